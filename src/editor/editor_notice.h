// A short notice over the editor's own screen, for what the user must know
// before typing on (a value that could not be saved, a full table).
#pragma once

#include <string>
#include <vector>

// Shows the lines in a box over the grid and the side boxes, waits for a
// key and puts back what the box covered, on both pages.
void ShowEditorNotice(const std::vector<std::string>& lines);
