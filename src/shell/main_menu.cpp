#include "shell/main_menu.h"

#include "database/data_files.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"

namespace {

ShellState shell;

struct MainMenuRow {
    const char* text;
    int boxTop;
    int boxBottom;
    int textRow;
};

constexpr MainMenuRow MainMenuRows[] = {
    {"Random Drawing (Quick Pick)", 61, 106, 78},
    {"Draw Based On Current Database", 96, 141, 113},
    {"Change Current Database File", 131, 176, 148},
    {"Create A Lottery Database File", 166, 211, 183},
    {"Edit A Lottery Database File", 201, 246, 218},
    {"Delete A Lottery Database File", 236, 281, 254},
};
constexpr int kMainMenuItems = sizeof MainMenuRows / sizeof MainMenuRows[0];

// The highlight is identical on both pages, so it stays steady while the
// pages alternate.
void DrawHighlight(const MainMenuRow& row) {
    SetColor(13);
    SetFillStyle(WideDotFill, 1);
    Rectangle(40, row.boxTop, 600, row.boxBottom);
    FloodFill(85, row.boxTop + 2, 13);
    UseTriplexFont(4);
    SetTextJustify(CenterText, CenterText);
    SetColor(8);
    OutTextXY(318, row.textRow - 1, row.text);
    SetColor(15);
    OutTextXY(320, row.textRow, row.text);
}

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
        const MainMenuRow& row = MainMenuRows[shell.menuChoice - 1];
        ImageBuffer onPage0, onPage1;
        SetActivePage(0);
        GetImage(38, row.boxTop - 2, 602, row.boxBottom + 2, onPage0);
        SetActivePage(1);
        GetImage(38, row.boxTop - 2, 602, row.boxBottom + 2, onPage1);

        SetActivePage(1);
        DrawHighlight(row);
        SetVisualPage(1);
        SetActivePage(0);
        DrawHighlight(row);
        SetVisualPage(0);

        char key = ReadMenuKey();

        SetActivePage(1);
        PutImage(38, row.boxTop - 2, onPage1, 0);
        SetActivePage(0);
        PutImage(38, row.boxTop - 2, onPage0, 0);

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
