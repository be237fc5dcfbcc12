#include "shell/main_menu.h"

#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/selector.h"

namespace {

constexpr SelectorRow MainMenuRows[] = {
    {61, 106, 78, "Random Drawing (Quick Pick)"},
    {96, 141, 113, "Draw Based On Current Database"},
    {131, 176, 148, "Change Current Database File"},
    {166, 211, 183, "Create A Lottery Database File"},
    {201, 246, 218, "Edit A Lottery Database File"},
    {236, 281, 254, "Delete A Lottery Database File"},
};

}  // namespace

void DrawMainMenu(const std::string& currentFileName, const std::string& currentLotteryName) {
    MainMenuKeyHints();
    UseTriplexFont(4);
    DropInText("The Zanbora", 35, 5, false);
    UseTriplexFont(2);
    SlideInFromLeft(MainMenuRows[0].text, 80, 80);
    SlideInFromRight(MainMenuRows[5].text, 255, 80);
    SlideInFromRight(MainMenuRows[1].text, 115, 80);
    SlideInFromLeft(MainMenuRows[4].text, 220, 80);
    DropInText(MainMenuRows[2].text, 150, 44, true);
    RiseInText(MainMenuRows[3].text, 185, 44, true);
    SelectorFooter(currentFileName, currentLotteryName);
    SetTextJustify(CenterText, CenterText);
}

MenuChoice ChooseMainMenuItem() {
    return ChooseRow(MenuOf(MainMenuRows, LightMagenta, "?/", kHelpChoice));
}
