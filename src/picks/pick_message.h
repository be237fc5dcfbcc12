// Why the pick screens show a message instead of a result: the database
// cannot give a meaningful one.
#pragma once

#include <string>
#include <vector>

#include "database/data_files.h"

// The lines that explain why a header's balls have no row on the screen, or
// none when they fit (4 to 7 balls in all).
std::vector<std::string> BallTotalProblem(const DatabaseHeader& header);

void ShowCannotOpen(const std::string& title, const std::string& fileName);
void ShowTooManyLines(const std::string& title);
