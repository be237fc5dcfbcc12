// The start when the settings file names a database that is not there (its
// file erased outside the program, or the settings line left empty).
#pragma once

// When the current database is missing, makes another one current (the
// first listed that opens, else the default made again) and says so on a
// message screen, so that no start ends for good on a missing file. Does
// nothing, and draws nothing, when the current database is there.
void EnsureCurrentDatabaseIsThere();
