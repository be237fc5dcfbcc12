// The quick pick's random numbers.
#pragma once

#include <vector>

#include "lottery/lottery_shape.h"

struct RandomDraw {
    std::vector<int> mainBalls;  // in the order drawn, all different
    int powerball = 0;           // 0 when the lottery has none
};

// Draws from the generator as it is seeded: each main ball uniformly from 1
// to the highest number, drawn again while it equals an earlier one; then
// the powerball from its range, independently of the main balls. Callers
// make sure that the highest number is at least the main balls, so distinct
// balls exist.
RandomDraw DrawRandomNumbers(const LotteryShape& shape);
