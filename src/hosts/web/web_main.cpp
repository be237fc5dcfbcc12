// The program in a web page. Its data folder is kept in the browser's storage
// (page.js loads it before this runs); when the program ends, the page offers
// to start it again, and files the user chooses meanwhile are still added.
#include "platform/text_file.h"
#include "screen/process_state.h"
#include "shell/program.h"
#include "web_drawings.h"
#include "web_files.h"
#include "web_page.h"

namespace {

constexpr int kIdleWaitMs = 1000;

void WaitForRestart(int exitCode) {
    WebProgramEnded(exitCode);
    while (!WebRestartAsked()) {
        AddChosenDatabases();
        RunDrawingsRequests();
        WebWaitForPage(kIdleWaitMs);
    }
}

}  // namespace

int main() {
    for (;;) {
        ResetProcessState();
        SetWorkingDirectory(kWebDataFolder);
        WaitForRestart(RunZanbora());
    }
}
