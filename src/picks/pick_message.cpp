#include "picks/pick_message.h"

#include "lottery/analyses.h"
#include "lottery/header_check.h"
#include "picks/ball_row.h"
#include "screen/message_screen.h"
#include "store/conversions.h"

// The header check refuses exactly the totals that have no row of balls.
static_assert(kFewestBallsInAll == kFewestBallsShown && kMostBallsInAll == kMostBallsShown,
              "the header check and the ball rows must agree");

void ShowCannotOpen(const std::string& title, const std::string& fileName) {
    ShowMessageScreen(title, {"The current database cannot be opened:",
                            fileName.empty() ? std::string("(no file name)") : fileName});
}

void ShowTooManyLines(const std::string& title) {
    ShowMessageScreen(title, {"The database holds more than " +
                                CountText(kMostDrawings) + " draws,",
                            "more than this program can work with."});
}
