#include "picks/pick_message.h"

#include "database/conversions.h"
#include "picks/analyses.h"
#include "picks/ball_row.h"
#include "screen/message_screen.h"

std::vector<std::string> BallTotalProblem(const DatabaseHeader& header) {
    int shown = BallsShown(header.ballCount, header.hasPowerball);
    if (BallRowFor(shown) != nullptr) return {};
    std::string balls = "This lottery draws " + IntToText(header.ballCount) + " balls";
    if (header.hasPowerball) balls += " and a powerball";
    return {balls + ".",
            "Only " + IntToText(kFewestBallsShown) + " to " + IntToText(kMostBallsShown) +
                " balls in all can be shown."};
}

void ShowCannotOpen(const std::string& title, const std::string& fileName) {
    ShowMessageScreen(title, {"The current database cannot be opened:",
                            fileName.empty() ? std::string("(no file name)") : fileName});
}

void ShowTooManyLines(const std::string& title) {
    ShowMessageScreen(title, {"The database holds more than " +
                                IntToText(static_cast<int>(kMostDatabaseLines) - 1) + " draws,",
                            "more than this program can work with."});
}
