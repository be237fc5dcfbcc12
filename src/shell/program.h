// The entry of the main program, shared by the window and the runner.
#pragma once

// Runs the whole program from start-up to the farewell screen on whatever
// host is linked, and returns its exit code: 0 after the farewell screen, 1
// when graphics cannot start, N after run-time error N.
int RunZanbora();
