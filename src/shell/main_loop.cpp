#include "database/change_database.h"
#include "database/create_wizard.h"
#include "database/data_files.h"
#include "database/delete_database.h"
#include "editor/editor_screen.h"
#include "help/help_menu.h"
#include "picks/analysis_menu.h"
#include "picks/quick_pick.h"
#include "screen/graphics_start.h"
#include "shell/main_menu.h"

namespace {

// Runs the screen behind a menu choice; each returns when the user leaves it.
// A choice whose screen is not part of the program yet comes straight back
// to a freshly drawn menu.
void RunChosenScreen(MenuChoice choice, const CurrentDatabase& current) {
    switch (choice) {
        case 1: QuickPick(current.currentFileName); break;
        case 2: AnalysisMenu(current.currentFileName, current.currentLotteryName); break;
        case 3: ChangeCurrentDatabase(); break;
        case 4: CreateDatabase(); break;
        case 5: EditLotteryDatabase(); break;
        case 6: DeleteDatabase(current.currentFileName); break;
        case kHelpChoice: HelpMenu(); break;
        default: break;
    }
}

}  // namespace

void RunMainMenu() {
    MenuChoice choice;
    do {
        DrawMainMenu(Current().currentFileName, Current().currentLotteryName);
        choice = ChooseMainMenuItem();
        ClearBothPages();
        RunChosenScreen(choice, Current());
    } while (choice > kLeaveChoice);
}
