#include "picks/random_draw.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace {

int DrawNumber(int highestNumber) { return RandomBelow(highestNumber) + 1; }

bool AlreadyDrawn(const std::vector<int>& balls, int number) {
    return std::find(balls.begin(), balls.end(), number) != balls.end();
}

}  // namespace

RandomDraw DrawRandomNumbers(const LotteryShape& shape) {
    const int mainBalls = shape.mainBalls, highestNumber = shape.highestNumber;
    RandomDraw draw;
    if (highestNumber < 1) return draw;
    // More balls than numbers could never all differ: draw no more than the
    // range holds rather than loop for ever.
    int count = std::clamp(mainBalls, 0, highestNumber);
    while (static_cast<int>(draw.mainBalls.size()) < count) {
        int number = DrawNumber(highestNumber);
        if (!AlreadyDrawn(draw.mainBalls, number)) draw.mainBalls.push_back(number);
    }
    if (HasPowerball(shape) && ExtraHighestNumber(shape) >= 1) {
        draw.powerball = DrawNumber(ExtraHighestNumber(shape));
    }
    return draw;
}
