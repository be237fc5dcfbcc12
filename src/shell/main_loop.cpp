#include "database/data_files.h"
#include "picks/analysis_menu.h"
#include "picks/quick_pick.h"
#include "screen/graphics_start.h"
#include "shell/main_menu.h"

namespace {

// Runs the screen behind a menu choice; each returns when the user leaves it.
// The screens of items 3 to 7 are not part of the program yet, so those
// choices come straight back to a freshly drawn menu.
void RunChosenScreen(int choice) {
    const CurrentDatabase& current = Current();
    switch (choice) {
        case 1: QuickPick(); break;
        case 2: AnalysisMenu(current.currentFileName, current.currentLotteryName); break;
        default: break;
    }
}

}  // namespace

void RunMainMenu() {
    do {
        DrawMainMenu();
        ChooseMainMenuItem();
        ClearBothPages();
        RunChosenScreen(Shell().menuChoice);
    } while (Shell().menuChoice > 0);
}
