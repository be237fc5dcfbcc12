#include "picks/analysis_menu.h"

#include "picks/analysis_screens.h"
#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/screen_opening.h"
#include "screen/menu.h"

namespace {

// One row per analysis: its item and the screen that shows its picks.
Menu AnalysisChoices(const std::string& databaseFile, const std::string& lotteryName) {
    Menu menu;
    menu.items = {
        {"Most Frequently Drawn Numbers", 120, Entrance::Drop, 1,
         [=] { MostFrequentNumbers(databaseFile, lotteryName); }},
        {"The ZBR Top Picks", 220, Entrance::Rise, 2, [=] { TopPicks(databaseFile, lotteryName); }},
    };
    menu.highlightColour = LightMagenta;
    return menu;
}

void DrawAnalysisMenu(const Menu& menu, const std::string& databaseFile, const std::string& lotteryName) {
    DrawPickerFrame(CloseDotFill);
    DrawOnBothPages([] {
        SetTextJustify(CenterText, CenterText);
        SetColor(Yellow);
        UseSmallFont(4);
        OutTextXY(kCentreX, 299, "PRESS [ESC] TO EXIT");
    });
    DropInTitle("Draw Based On Current Database");
    DrawMenuItems(menu);
    SetTextJustify(CenterText, CenterText);
    SelectorFooter(databaseFile, lotteryName);
}

}  // namespace

// With two items Up and Down both move to the other one.
void AnalysisMenu(const std::string& databaseFile, const std::string& lotteryName) {
    const Menu menu = AnalysisChoices(databaseFile, lotteryName);
    RunMenu(menu, [&] { DrawAnalysisMenu(menu, databaseFile, lotteryName); });
}
