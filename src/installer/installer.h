// The installer: asks where the main program shall live, checks or makes
// that directory, and writes TEMP.BAT (which copies the program there and
// starts it) and the launcher C:\TZBR.BAT.
#pragma once

#include <string>

// Runs the whole installer on whatever host is linked, from a clean state,
// in the drive and directory of the text files' working directory (the
// drive table must be set first). Returns its exit code: 0 at a normal end,
// 1 when graphics cannot start, N after run-time error N.
int RunInstaller();

// The program: graphics, the first question, back to the start directory.
int InstallerMain();

// The first question, install to C:\TZBR? Returns the start directory.
std::string ConfirmDefaultDirectory();

// The question for another directory, repeated until a usable one or Esc.
void AskInstallDirectory(const std::string& startDirectory);

// Makes the target directory if it is missing and the user agrees, goes back
// to the start directory and writes the batch files there and at C:\.
void InstallTo(const std::string& targetDirectory, const std::string& startDirectory);
