// The short message screen that the pick screens show instead of a result
// when the database cannot give a meaningful one.
#pragma once

#include <string>
#include <vector>

#include "database/data_files.h"

// Draws the frame, drops in the title and shows one or two lines of text,
// then waits for a key.
void ShowPickMessage(const std::string& title, const std::vector<std::string>& lines);

// The lines that explain why a header's balls have no row on the screen, or
// none when they fit (4 to 7 balls in all).
std::vector<std::string> BallTotalProblem(const DatabaseHeader& header);

void ShowCannotOpen(const std::string& title, const std::string& fileName);
void ShowTooManyLines(const std::string& title);
