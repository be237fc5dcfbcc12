// The row of result balls and the box above it that names the lottery,
// shared by the quick pick and the analysis result screen.
#pragma once

#include <array>
#include <string>
#include <vector>

constexpr int kBallRowY = 230;
constexpr int kFewestBallsShown = 4;
constexpr int kMostBallsShown = 7;

// The x of each ball's centre, by the number of balls shown (main balls plus
// the extra balls the player picks); unused places are 0.
struct BallRow {
    int ballsShown;
    std::array<int, kMostBallsShown> x;
};
constexpr BallRow BallPositions[] = {
    {4, {94, 240, 386, 532}},
    {5, {71, 192, 313, 434, 555}},
    {6, {53, 157, 261, 365, 469, 573}},
    {7, {41, 132, 223, 314, 405, 496, 587}},
};

// The row for this many balls, or nullptr when no row holds that many.
const BallRow* BallRowFor(int ballsShown);

// The box (30, 75)-(605, 170) with the lottery name sliding in from the left
// and "1 : " and the odds from the right. Leaves page 1 active.
void DrawResultBox(const std::string& lotteryName, const std::string& oddsText);

// Plain balls labelled with the main labels, left to right, then the extra
// labels on powerballs in the last places. The caller has checked that a row
// exists for the total.
void DrawBallRow(const std::vector<std::string>& mainLabels, const std::vector<std::string>& extraLabels);
