#include "picks/analysis_menu.h"

#include "picks/analysis_screens.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"

namespace {

constexpr int kLeaveMenu = 0, kChooseMostFrequent = 1, kChooseTopPicks = 2;

struct AnalysisMenuRow {
    int boxTop, boxBottom, textRow;
    const char* text;
};
constexpr AnalysisMenuRow AnalysisMenuRows[] = {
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

void DrawHighlight(const AnalysisMenuRow& row) {
    for (int page : {1, 0}) {
        SetActivePage(page);
        SetLineStyle(0, 0, ThickWidth);
        SetFillStyle(WideDotFill, 1);
        SetColor(13);
        Rectangle(40, row.boxTop, 600, row.boxBottom);
        FloodFill(85, row.boxTop + 2, 13);
        UseTriplexFont(4);
        SetTextJustify(CenterText, CenterText);
        SetColor(8);
        OutTextXY(318, row.textRow - 1, row.text);
        SetColor(15);
        OutTextXY(320, row.textRow, row.text);
        SetVisualPage(page);
    }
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
        const AnalysisMenuRow& row = AnalysisMenuRows[choice - 1];
        ImageBuffer under[2];
        for (int page : {0, 1}) {
            SetActivePage(page);
            GetImage(38, row.boxTop - 2, 602, row.boxBottom + 2, under[page]);
        }
        DrawHighlight(row);
        char key = ReadMenuKey();
        for (int page : {1, 0}) {
            SetActivePage(page);
            PutImage(38, row.boxTop - 2, under[page], 0);
        }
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
