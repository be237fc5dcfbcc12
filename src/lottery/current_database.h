// Which database is current: the settings file (named in store/data_files.h)
// rewritten, and the names reloaded from it.
// Byte by byte: docs/file-formats.md, "The settings, ZBRDATA.ZBR".
#pragma once

#include <string>

#include "platform/file_outcome.h"

// Rewrites ZBRDATA.ZBR by safe replace with fileName as its one line, then
// reloads the current names (EnsureDataFiles, LoadCurrentLottery). Refused,
// with nothing changed, when it cannot be written, a full disk included. The
// caller makes sure the database exists: loading its lottery name is a
// run-time error otherwise.
FileOutcome MakeDatabaseCurrent(const std::string& fileName);

// The line of ZBRDATA.ZBR; false when the settings file cannot be opened.
bool ReadSettingsLine(std::string& fileName);
