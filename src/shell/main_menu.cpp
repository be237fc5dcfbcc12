#include "shell/main_menu.h"

#include "database/data_files.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/menu_highlight.h"

namespace {

ShellState shell;

constexpr HighlightRow MainMenuRows[] = {
    {61, 106, 78, "Random Drawing (Quick Pick)"},
    {96, 141, 113, "Draw Based On Current Database"},
    {131, 176, 148, "Change Current Database File"},
    {166, 211, 183, "Create A Lottery Database File"},
    {201, 246, 218, "Edit A Lottery Database File"},
    {236, 281, 254, "Delete A Lottery Database File"},
};
constexpr int kMainMenuItems = sizeof MainMenuRows / sizeof MainMenuRows[0];

bool IsMenuKey(char key) {
    return key == kScanUp || key == kScanDown || key == kKeyEnter || key == kKeyEsc ||
           key == '?' || key == '/';
}

// Everything else, the 0 before an arrow's scan code included, is dropped.
char ReadMenuKey() {
    for (;;) {
        WaitKeyFlipping();
        char key = ReadKey();
        if (IsMenuKey(key)) return key;
    }
}

}  // namespace

ShellState& Shell() { return shell; }
void ResetShell() { shell = ShellState{}; }

void DrawMainMenu() {
    const CurrentDatabase& current = Current();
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
    SelectorFooter(current.currentFileName, current.currentLotteryName);
    SetTextJustify(CenterText, CenterText);
}

void ChooseMainMenuItem() {
    SetLineStyle(0, 0, ThickWidth);
    SetFillStyle(WideDotFill, 1);
    shell.menuChoice = 1;
    for (;;) {
        const HighlightRow& row = MainMenuRows[shell.menuChoice - 1];
        UnderHighlight under = SaveUnderHighlight(row);
        DrawHighlight(row);
        char key = ReadMenuKey();
        RemoveHighlight(row, under);

        switch (key) {
            case kScanUp:
                shell.menuChoice = shell.menuChoice == 1 ? kMainMenuItems : shell.menuChoice - 1;
                break;
            case kScanDown:
                shell.menuChoice = shell.menuChoice == kMainMenuItems ? 1 : shell.menuChoice + 1;
                break;
            case kKeyEnter:
                return;
            case kKeyEsc:
                shell.menuChoice = 0;
                return;
            default:  // '?' or '/'
                shell.menuChoice = kHelpChoice;
                return;
        }
    }
}
