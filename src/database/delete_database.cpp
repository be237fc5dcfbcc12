#include "database/delete_database.h"

#include <string>
#include <vector>

#include "database/picker.h"
#include "lottery/current_database.h"
#include "lottery/database_file.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "screen/frames.h"
#include "screen/key_wait.h"
#include "screen/message_screen.h"
#include "screen/screen_opening.h"
#include "screen/sliding_lines.h"
#include "screen/warning_question.h"
#include "store/catalogue_lines.h"
#include "store/data_files.h"

namespace {

constexpr const char* kDeleteTitle = "Delete A Lottery Database File";
constexpr const char* kScreenTitle = "The Zanbora";
constexpr int kNameLineLimit = 255;

void ShowRefusal(const std::string& currentLotteryName) {
    OpenScreen(WideDotFill, kScreenTitle);
    PressAnyKeyPrompt();
    SlideInLines({
        {160, SlideFrom::Left, kLargeQuestionFont, "Unable to delete " + currentLotteryName + "!"},
        {190, SlideFrom::Right, kConsequenceFont, "(" + currentLotteryName + " is the CURRENT database file)"},
    });
    WaitKeyBlinking();
}

// File names match as the file layer matches them, without regard to case,
// so a settings line in other letters still protects its database.
// The settings file names the current database; the name the program holds
// counts as well, so that a settings file removed while the program runs
// never lets the database the menu calls current be erased.
bool IsCurrent(const std::string& fileName, const std::string& heldName, std::string& currentFileName) {
    if (ReadSettingsLine(currentFileName) && SameNameIgnoringCase(fileName, currentFileName)) return true;
    currentFileName = heldName;
    return SameNameIgnoringCase(fileName, heldName);
}

// Takes the database off the catalogue, and only once the new catalogue is
// in place erases its file: a line must never be left naming a file that is
// gone. Every line naming the file goes, for the same reason.
void RemoveDatabase(const std::string& fileName) {
    std::vector<std::string> kept;
    bool listed = false;
    for (const std::string& entry : ReadCatalogue()) {
        if (SameNameIgnoringCase(entry, fileName)) {
            listed = true;
        } else {
            kept.push_back(entry);
        }
    }
    if (!listed) return;
    if (!WriteCatalogue(kept)) {
        ShowMessageScreen(kDeleteTitle, {std::string(kCatalogueFileName) + " cannot be written,",
                                         "so nothing was deleted."});
        return;
    }
    // A name from the catalogue that reaches outside this folder is only
    // ever taken off the list.
    if (!IsBareFileName(fileName)) {
        ShowMessageScreen(kDeleteTitle, {ShownName(fileName) + " was taken off the list;",
                                         "a file outside this folder is never erased."});
        return;
    }
    if (TextFileExists(fileName) && !EraseTextFile(fileName)) {
        ShowMessageScreen(kDeleteTitle, {ShownName(fileName) + " was taken off the list,",
                                         "but the file cannot be erased."});
    }
}

}  // namespace

void DeleteDatabase(const std::string& heldCurrentName) {
    const std::string chosen = PickDatabase(kDeleteTitle);
    if (chosen.empty()) return;
    std::string currentFileName;
    if (IsCurrent(chosen, heldCurrentName, currentFileName)) {
        ShowRefusal(ReadLotteryName(currentFileName, kNameLineLimit));
        return;
    }
    const bool confirmed = AskWarningQuestion(
        kScreenTitle, {"DELETE " + ReadLotteryName(chosen, kNameLineLimit) + "?", "Do you wish to delete it? (Y/N)",
                       "(deleting " + chosen + " will make the data unretrievable)"});
    if (confirmed) RemoveDatabase(chosen);
}
