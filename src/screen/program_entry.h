// The way both programs end: whatever happens inside, the graphics screen is
// closed before anything is written to the terminal.
#pragma once

#include <functional>

// Runs a program's body and gives its exit code: the body's own result; after
// a run-time error its code, once its report line is on standard output; or
// the code a host's exit carries (a closed window).
int RunToExitCode(const std::function<int()>& body);
