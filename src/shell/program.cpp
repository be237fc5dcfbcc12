#include "shell/program.h"

#include "database/missing_current_database.h"
#include "lottery/first_start.h"
#include "platform/folder_lock.h"
#include "platform/graph.h"
#include "screen/graphics_start.h"
#include "screen/process_state.h"
#include "screen/program_entry.h"
#include "shell/framing_screens.h"
#include "shell/main_menu.h"

int RunZanbora() {
    ResetRunState();
    return RunToExitCode([] {
        // Held to the end of the run: another program in the same folder
        // would silently undo this one's saves, or this one its.
        WorkingFolderLock folder(FolderAccess::Writing);
        AddBuiltInDrivers();
        StartGraphics();
        EnsureDataFiles();
        EnsureCurrentDatabaseIsThere();
        LoadCurrentLottery();
        SplashScreen();
        TitleScreen();
        RunMainMenu();
        ExitScreen();
        CloseGraph();
        return 0;
    });
}
