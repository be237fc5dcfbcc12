#include "database/current_database.h"

#include "database/data_files.h"
#include "platform/text_file.h"

namespace {

constexpr int kSettingsLineLimit = 255;

}  // namespace

bool MakeDatabaseCurrent(const std::string& fileName) {
    TextFile settings;
    if (!CreateTextFile(settings, kSettingsFileName)) return false;
    WriteTextLine(settings, fileName);
    CloseTextFile(settings);
    EnsureDataFiles();
    LoadCurrentLottery();
    return true;
}

bool ReadSettingsLine(std::string& fileName) {
    TextFile settings;
    if (!OpenTextFile(settings, kSettingsFileName)) return false;
    fileName = ReadTextLine(settings, kSettingsLineLimit);
    CloseTextFile(settings);
    return true;
}
