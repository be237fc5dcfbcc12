// The two batch files that the installer leaves behind.
// Byte by byte: docs/file-formats.md, "The installer's batch files".
#pragma once

#include <string>
#include <vector>

// TEMP.BAT when the installation goes ahead: copy the program files into the
// target, change into it and start the program.
std::vector<std::string> TempBatchLines(const std::string& targetDirectory);

// C:\TZBR.BAT: from the root of drive C, change into the target and start
// the program.
std::vector<std::string> LauncherLines(const std::string& targetDirectory);

// TEMP.BAT of one empty line, written at start so that running it does
// nothing unless the installation goes ahead.
void WriteEmptyTempBatch();

// TEMP.BAT in the current directory, anew.
void WriteTempBatch(const std::string& targetDirectory);

// TZBR.BAT at the root of drive C, anew.
void WriteLauncher(const std::string& targetDirectory);

// True when a typed directory holds only characters that mean nothing to
// the command interpreter, so the batch lines built from it do only what
// they say.
bool IsPlainBatchPath(const std::string& directory);
