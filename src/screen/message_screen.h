// The short message screen in the program's style: the standard frame, a
// title, one or two shadowed lines, and a wait for a key. Screens show it
// when something the user asked for cannot be done, so that nothing fails
// silently.
#pragma once

#include <string>
#include <vector>

// Lines wider than the screen allows at Triplex size 2 are drawn at size 1;
// a third line and more are not shown.
void ShowMessageScreen(const std::string& title, const std::vector<std::string>& lines);
