#include "database/current_database.h"

#include "database/data_files.h"
#include "platform/text_file.h"

namespace {

constexpr int kSettingsLineLimit = 255;

}  // namespace

FileOutcome MakeDatabaseCurrent(const std::string& fileName) {
    FileOutcome written = ReplaceTextFile(kSettingsFileName, {fileName});
    if (!written) return written;
    EnsureDataFiles();
    LoadCurrentLottery();
    return written;
}

bool ReadSettingsLine(std::string& fileName) {
    TextFile settings;
    if (!OpenTextFile(settings, kSettingsFileName)) return false;
    fileName = ReadTextLine(settings, kSettingsLineLimit);
    CloseTextFile(settings);
    return true;
}
