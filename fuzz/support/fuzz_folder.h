// The folder a fuzz target's files live in: one per process, emptied before
// every input, so that each run starts from the files it writes itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The working directory of the program under test, empty and made current
// (SetWorkingDirectory) on return. Its parent holds OUTSIDE.ZBR, a database
// that no name read from a data file may ever reach.
const std::string& FreshWorkFolder();

// Exact bytes in and out of the work folder.
void WriteWorkFile(const std::string& name, const std::uint8_t* data, std::size_t size);
void WriteWorkFile(const std::string& name, const std::string& bytes);
// The bytes of a file; false when it is missing.
bool ReadWorkFile(const std::string& name, std::string& bytes);
void MakeWorkSubfolder(const std::string& name);

// The lottery name written into OUTSIDE.ZBR.
extern const char* const kOutsideLotteryName;

// Stops the run with a message when a property of the code under test does
// not hold; libFuzzer keeps the input that did it.
[[noreturn]] void Finding(const std::string& what);
inline void Require(bool holds, const std::string& what) {
    if (!holds) Finding(what);
}
