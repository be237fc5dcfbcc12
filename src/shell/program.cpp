#include "shell/program.h"

#include "database/data_files.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "screen/program_entry.h"
#include "shell/framing_screens.h"
#include "shell/main_menu.h"

namespace {

// Every run starts from a clean slate, so the program can be run again in the
// same process (the tests do).
void ResetProgramState() {
    ResetGraphics();
    ResetKeyboard();
    ResetSavedImageSlots();
    ResetCurrentDatabase();
}

}  // namespace

int RunZanbora() {
    ResetProgramState();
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
