// Whole files named by a path that the user gave on a command line, outside
// the data folder's bare-name rule: the companion's CSV input.
#pragma once

#include <string>

// The exact bytes of the file; false with the system's reason when it cannot
// be read.
bool ReadOutsideFile(const std::string& path, std::string& bytes, std::string& reason);
