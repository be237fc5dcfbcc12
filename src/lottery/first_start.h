// The first start: the default database, the catalogue and the settings file
// written when there are none, the current database's lottery name loaded,
// and a missing current database replaced.
#pragma once

#include "store/data_files.h"

void EnsureDataFiles();
void LoadCurrentLottery();

// Makes another database current when the one named is missing: the first
// of the catalogue that opens, or, with none, the default database, written
// again where it is missing and listed where it is not. The settings file is
// replaced safely; a file that cannot be written ends the program, as at the
// first start. True when the default database was the way out.
bool ReplaceMissingCurrentDatabase();
