// The state a process keeps between two runs of a program, and the one
// place that puts it back as it was at start-up. It stands with the screen
// toolkit, whose state it resets with the platform's and the store's, so
// that every program and host above it can reset the process.
#pragma once

// What a run of the program or the installer changes as it goes: the
// graphics (pages, palette, styles, fonts), the keyboard, the fades' saved
// boxes, the last entry field and the current database. Every run starts
// with it reset, so either program can run again in the same process (the
// tests do, and the page restarts the program).
void ResetRunState();

// All of the process's state as at start-up: the run state, the text files'
// folder (the current one) with fault injection off, no data folder held
// and locks working, and an empty drive table. Every host calls it before it sets up its own folder and drives,
// and so does every test fixture before it arranges its files.
void ResetProcessState();
