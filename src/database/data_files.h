// The catalogue and settings files, the first start and the current
// database. The database files themselves are read and written in lottery/.
// Byte by byte: docs/file-formats.md, "The catalogue, CONTROL.ZBR" and "The settings, ZBRDATA.ZBR".
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/text_file.h"

constexpr const char* kSettingsFileName = "ZBRDATA.ZBR";
constexpr const char* kCatalogueFileName = "CONTROL.ZBR";
constexpr const char* kDefaultDatabaseName = "ST45$_5.ZBR";
// Whoever rewrites the catalogue reads its lines whole, however long: a line
// cut short would name another file, and its database would drop out of the
// catalogue.
constexpr int kWholeCatalogueLine = std::numeric_limits<int>::max();

// The current database, held for the whole run.
struct CurrentDatabase {
    std::string currentFileName;
    std::string currentLotteryName;
};
CurrentDatabase& Current();
void ResetCurrentDatabase();

void EnsureDataFiles();
void LoadCurrentLottery();

// True when the settings file names no database of the folder: an empty
// name, one that is not a bare file name, or a file that is not there. A
// file that is there but cannot be opened is not missing: loading it ends the
// program naming why, and nothing is written over it.
bool CurrentDatabaseIsMissing();
// Makes another database current when the one named is missing: the first
// of the catalogue that opens, or, with none, the default database, written
// again where it is missing and listed where it is not. The settings file is
// replaced safely; a file that cannot be written ends the program, as at the
// first start. True when the default database was the way out.
bool ReplaceMissingCurrentDatabase();
// Sorts CONTROL.ZBR by state (its first two characters), in place; done when
// there is none, refused with the old catalogue as it was. A catalogue that
// cannot be read, or whose replacement fails while it is written, is a
// run-time error unless the caller takes write failures as refusals.
FileOutcome SortCatalogue(OnWriteFailure onWriteFailure = OnWriteFailure::EndProgram);
