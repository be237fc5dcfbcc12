#include "picks/analysis_menu.h"

#include "picks/analysis_screens.h"
#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/screen_opening.h"
#include "screen/selector.h"

namespace {

constexpr int kChooseMostFrequent = 1, kChooseTopPicks = 2;

constexpr SelectorRow AnalysisMenuRows[] = {
    {101, 146, 118, "Most Frequently Drawn Numbers"},
    {201, 246, 218, "The ZBR Top Picks"},
};

constexpr int kItemDropRow = 120, kItemRiseRow = 220, kItemStep = 44;

void DrawAnalysisMenu(const std::string& databaseFile, const std::string& lotteryName) {
    DrawPickerFrame(CloseDotFill);
    DrawOnBothPages([] {
        SetTextJustify(CenterText, CenterText);
        SetColor(Yellow);
        UseSmallFont(4);
        OutTextXY(kCentreX, 299, "PRESS [ESC] TO EXIT");
    });
    DropInTitle("Draw Based On Current Database");
    UseTriplexFont(2);
    DropInText(AnalysisMenuRows[0].text, kItemDropRow, kItemStep, true);
    RiseInText(AnalysisMenuRows[1].text, kItemRiseRow, kItemStep, true);
    SetTextJustify(CenterText, CenterText);
    SelectorFooter(databaseFile, lotteryName);
}

// With two items Up and Down both move to the other one.
int ChooseAnalysis() { return ChooseRow(MenuOf(AnalysisMenuRows, LightMagenta)); }

}  // namespace

void AnalysisMenu(const std::string& databaseFile, const std::string& lotteryName) {
    int choice;
    do {
        DrawAnalysisMenu(databaseFile, lotteryName);
        choice = ChooseAnalysis();
        if (choice == kChooseMostFrequent) MostFrequentNumbers(databaseFile, lotteryName);
        if (choice == kChooseTopPicks) TopPicks(databaseFile, lotteryName);
    } while (choice != kSelectorLeft);
}
