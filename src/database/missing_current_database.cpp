#include "database/missing_current_database.h"

#include <string>

#include "lottery/first_start.h"
#include "platform/text_file.h"
#include "screen/graphics_start.h"
#include "screen/message_screen.h"

namespace {

constexpr const char* kStartTitle = "The Zanbora";

std::string WhatIsMissing(const std::string& missingName) {
    if (missingName.empty()) return std::string(kSettingsFileName) + " names no current database,";
    if (!IsBareFileName(missingName)) {
        return "The current database " + ShownName(missingName) + " is not in this folder,";
    }
    return "The current database " + ShownName(missingName) + " is missing,";
}

}  // namespace

// Every start would otherwise end with a file-not-found error before the
// menu, and no screen of the program could change the settings file again.
// The files are written before the message, so that it never tells of a
// change that a full disk then refused.
void EnsureCurrentDatabaseIsThere() {
    if (!CurrentDatabaseIsMissing()) return;
    const std::string missingName = Current().currentFileName;
    const bool tookDefault = ReplaceMissingCurrentDatabase();
    const std::string now = ShownName(Current().currentFileName);
    ShowMessageScreen(kStartTitle, {WhatIsMissing(missingName),
                                    tookDefault ? "so the default database " + now + " is current."
                                                : "so " + now + " is the current database now."});
    ClearBothPages();
}
