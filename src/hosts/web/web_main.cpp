// The program in a web page. Its data folder is kept in the browser's storage
// (page.js loads it before this runs); when the program ends, the page offers
// to start it again, and what the user asks of the page meanwhile still runs:
// with no screen open, every moment is a safe point.
#include "platform/text_file.h"
#include "screen/process_state.h"
#include "shell/program.h"
#include "web_files.h"
#include "web_page.h"
#include "web_requests.h"

namespace {

constexpr int kIdleWaitMs = 1000;

void WaitForRestart(int exitCode) {
    WebProgramEnded(exitCode);
    while (!WebRestartAsked()) {
        RunPageRequests();
        WebWaitForPage(kIdleWaitMs);
    }
}

}  // namespace

int main() {
    StartPageRequests();
    for (;;) {
        ResetProcessState();
        SetWorkingDirectory(kWebDataFolder);
        WaitForRestart(RunZanbora());
    }
}
