#include "shell/program.h"

#include <cstdio>
#include <string>

#include "database/data_files.h"
#include "platform/graph.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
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

void ReportLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int RunZanbora() {
    ResetProgramState();
    try {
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
    } catch (const RunErrorException& error) {
        CloseGraph();
        ReportLine(error.message);
        return error.code;
    } catch (const ProgramExit& exit) {
        CloseGraph();
        return exit.code;
    }
}
