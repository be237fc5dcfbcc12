#include "database/delete_database.h"

#include <string>
#include <vector>

#include "database/catalogue_lines.h"
#include "database/current_database.h"
#include "database/data_files.h"
#include "database/entry_field.h"
#include "database/lottery_name.h"
#include "database/picker.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/message_screen.h"
#include "screen/screen_opening.h"

namespace {

constexpr const char* kDeleteTitle = "Delete A Lottery Database File";
constexpr const char* kScreenTitle = "The Zanbora";
constexpr int kNameLineLimit = 255;
constexpr int kSlideStep = 80;

// A line that slides in, centred on its row.
struct SlidingLine {
    int row;
    int font;
    int size;
    bool fromLeft;
};

constexpr SlidingLine RefusalLines[] = {
    {160, TriplexFont, 2, true},  // "Unable to delete " + name + "!"
    {190, SmallFont, 5, false},   // "(" + name + " is the CURRENT database file)"
};

constexpr SlidingLine WarningLines[] = {
    {140, TriplexFont, 3, true},   // "DELETE " + name + "?"
    {200, TriplexFont, 2, false},  // the question
    {220, SmallFont, 5, true},     // what deleting means
};

struct FlashingWord {
    const char* text;
    int x, y, size;
    int page0Colour, page1Colour;
};
constexpr FlashingWord WarningWord{"WARNING!", kCentreX, 90, 6, Yellow, Red};

struct AnswerField {
    int centreX, centreY, width, height, maxLength;
};
constexpr AnswerField DeleteAnswerField{kCentreX, 265, 40, 25, 1};

void SlideIn(const SlidingLine& line, const std::string& text) {
    if (line.font == SmallFont) {
        UseSmallFont(line.size);
    } else {
        UseTriplexFont(line.size);
    }
    if (line.fromLeft) {
        SlideInFromLeft(text, line.row, kSlideStep);
    } else {
        SlideInFromRight(text, line.row, kSlideStep);
    }
}

void ShowRefusal(const std::string& currentLotteryName) {
    OpenScreen(WideDotFill, kScreenTitle);
    PressAnyKeyPrompt();
    SlideIn(RefusalLines[0], "Unable to delete " + currentLotteryName + "!");
    SlideIn(RefusalLines[1], "(" + currentLotteryName + " is the CURRENT database file)");
    WaitKeyBlinking();
}

void DrawWarningWord() {
    UseTriplexFont(WarningWord.size);
    SetTextJustify(CenterText, CenterText);
    for (int page : {1, 0}) {
        SetActivePage(page);
        SetColor(page == 0 ? WarningWord.page0Colour : WarningWord.page1Colour);
        OutTextXY(WarningWord.x, WarningWord.y, WarningWord.text);
    }
}

void ShowWarning(const std::string& fileName) {
    OpenScreen(WideDotFill, kScreenTitle);
    AcceptOrExitPrompt();
    SlideIn(WarningLines[0], "DELETE " + ReadLotteryName(fileName, kNameLineLimit) + "?");
    SlideIn(WarningLines[1], "Do you wish to delete it? (Y/N)");
    SlideIn(WarningLines[2], "(deleting " + fileName + " will make the data unretrievable)");
    DrawWarningWord();
}

// "Y" or "N"; Esc counts as "N", and any other answer is wiped from the box
// and asked again.
bool AnsweredYes() {
    const AnswerField& f = DeleteAnswerField;
    for (;;) {
        UseTriplexFont(1);
        const FieldAnswer answer =
            EditField(f.centreX, f.centreY, f.width, f.height, f.maxLength, Yellow, Letters);
        if (answer.escaped || answer.text == "N") return false;
        if (answer.text == "Y") return true;
        ClearEntryBox(f.centreX, f.centreY);
    }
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
    ShowWarning(chosen);
    if (AnsweredYes()) RemoveDatabase(chosen);
}
