// Which database headers the pick screens can work with. Quick pick and both
// analyses refuse the same headers with the same message, so a database
// never gives picks on one screen that another calls impossible.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"

// A row of balls on the result screen holds 4 to 7 balls: the main balls
// and the extra balls the player picks (a bonus ball is not shown).
constexpr int kFewestBallsInAll = 4;
constexpr int kMostBallsInAll = 7;

// The two lines that explain why no picks can be shown for this header, or
// none when it can be worked with: 4 to 7 balls in all, a highest number
// from the ball count (so the main balls can all differ) to 99, and an own
// drum that holds at least as many numbers as it draws balls.
std::vector<std::string> HeaderProblem(const DatabaseHeader& header);
