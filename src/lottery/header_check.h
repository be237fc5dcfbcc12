// Which database headers the pick screens can work with. Quick pick and both
// analyses refuse the same headers with the same message, so a database
// never gives picks on one screen that another calls impossible.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"

// A row of balls on the result screen holds 4 to 7 balls: the main balls
// and the extra balls the player picks (a bonus ball is not shown).
constexpr int kFewestBallsInAll = kFewestMainBalls;
constexpr int kMostBallsInAll = kMostPickedBalls;

// The two lines that explain why no picks can be shown for this header, or
// none when it can be worked with: the rule's play verdict (shape_rule.h),
// so a header the pick screens take is one the editor, the companion and the
// upload take too.
std::vector<std::string> HeaderProblem(const DatabaseHeader& header);
