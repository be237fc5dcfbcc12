#include "shell/program.h"

#include "database/data_files.h"
#include "platform/graph.h"
#include "screen/graphics_start.h"
#include "screen/program_entry.h"
#include "shell/framing_screens.h"
#include "shell/main_menu.h"
#include "shell/process_state.h"

int RunZanbora() {
    ResetRunState();
    return RunToExitCode([] {
        AddBuiltInDrivers();
        StartGraphics();
        EnsureDataFiles();
        LoadCurrentLottery();
        SplashScreen();
        TitleScreen();
        RunMainMenu();
        ExitScreen();
        CloseGraph();
        return 0;
    });
}
