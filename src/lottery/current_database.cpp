#include "lottery/current_database.h"

#include "lottery/first_start.h"
#include "platform/text_file.h"

namespace {

constexpr int kSettingsLineLimit = 255;

}  // namespace

FileOutcome MakeDatabaseCurrent(const std::string& fileName) {
    // A disk that fills up while the line is written refuses it like one
    // that cannot take the file at all: the old settings stay as they were.
    FileOutcome written = ReplaceTextFile(kSettingsFileName, {fileName}, OnWriteFailure::Refuse);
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
