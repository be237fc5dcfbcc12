// The quick pick's random numbers.
#pragma once

#include <vector>

struct RandomDraw {
    std::vector<int> mainBalls;  // in the order drawn, all different
    int powerball = 0;           // 0 when the lottery has none
};

// Draws from the generator as it is seeded: each main ball uniformly from 1
// to highestNumber, drawn again while it equals an earlier one; then the
// powerball from the same range, independently of the main balls. Callers
// make sure that highestNumber >= mainBalls >= 0, so distinct balls exist.
RandomDraw DrawRandomNumbers(int mainBalls, int highestNumber, bool hasPowerball);
