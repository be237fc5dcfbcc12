#include "picks/analysis_menu.h"

#include "picks/analysis_screens.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/menu_highlight.h"

namespace {

constexpr int kLeaveMenu = 0, kChooseMostFrequent = 1, kChooseTopPicks = 2;

constexpr HighlightRow AnalysisMenuRows[] = {
    {101, 146, 118, "Most Frequently Drawn Numbers"},
    {201, 246, 218, "The ZBR Top Picks"},
};

constexpr int kItemDropRow = 120, kItemRiseRow = 220, kItemStep = 44;

void DrawAnalysisMenu(const std::string& databaseFile, const std::string& lotteryName) {
    DrawPickerFrame(CloseDotFill);
    for (int page : {1, 0}) {
        SetActivePage(page);
        SetTextJustify(CenterText, CenterText);
        SetColor(14);
        UseSmallFont(4);
        OutTextXY(320, 299, "PRESS [ESC] TO EXIT");
        SetVisualPage(page);
    }
    UseTriplexFont(4);
    DropInText("Draw Based On Current Database", 45, 5, false);
    UseTriplexFont(2);
    DropInText(AnalysisMenuRows[0].text, kItemDropRow, kItemStep, true);
    RiseInText(AnalysisMenuRows[1].text, kItemRiseRow, kItemStep, true);
    SetTextJustify(CenterText, CenterText);
    SelectorFooter(databaseFile, lotteryName);
}

// Up, Down, Enter and Esc; every other character is consumed. An arrow's
// leading 0 is one of those others, so its scan code acts alone.
char ReadMenuKey() {
    for (;;) {
        WaitKeyFlipping();
        char key = ReadKey();
        if (key == kScanUp || key == kScanDown || key == kKeyEnter || key == kKeyEsc) return key;
    }
}

int ChooseAnalysis() {
    int choice = kChooseMostFrequent;
    for (;;) {
        const HighlightRow& row = AnalysisMenuRows[choice - 1];
        UnderHighlight under = SaveUnderHighlight(row);
        DrawHighlight(row);
        char key = ReadMenuKey();
        RemoveHighlight(row, under);
        // With two items Up and Down both move to the other one.
        if (key == kScanUp || key == kScanDown) {
            choice = choice == kChooseMostFrequent ? kChooseTopPicks : kChooseMostFrequent;
        } else if (key == kKeyEnter) {
            return choice;
        } else {
            return kLeaveMenu;
        }
    }
}

}  // namespace

void AnalysisMenu(const std::string& databaseFile, const std::string& lotteryName) {
    int choice;
    do {
        DrawAnalysisMenu(databaseFile, lotteryName);
        choice = ChooseAnalysis();
        if (choice == kChooseMostFrequent) MostFrequentNumbers(databaseFile, lotteryName);
        if (choice == kChooseTopPicks) TopPicks(databaseFile, lotteryName);
    } while (choice != kLeaveMenu);
}
