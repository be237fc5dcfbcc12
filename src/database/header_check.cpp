#include "database/header_check.h"

#include "database/conversions.h"

std::vector<std::string> HeaderProblem(const DatabaseHeader& header) {
    int ballsInAll = header.ballCount + (header.hasPowerball ? 1 : 0);
    if (ballsInAll < kFewestBallsInAll || ballsInAll > kMostBallsInAll) {
        std::string balls = "This lottery draws " + IntToText(header.ballCount) + " balls";
        if (header.hasPowerball) balls += " and a powerball";
        return {balls + ".", "Only " + IntToText(kFewestBallsInAll) + " to " +
                                 IntToText(kMostBallsInAll) + " balls in all can be shown."};
    }
    if (header.highestNumber < header.ballCount || header.highestNumber > kLargestStorableNumber) {
        return {"The highest number is " + IntToText(header.highestNumber) + ".",
                "It must lie from " + IntToText(header.ballCount) + " (the number of balls) to " +
                    IntToText(kLargestStorableNumber) + "."};
    }
    return {};
}
