#include "lottery/random_draw.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace {

int DrawNumber(int highestNumber) { return RandomBelow(highestNumber) + 1; }

bool AlreadyDrawn(const std::vector<int>& balls, int number) {
    return std::find(balls.begin(), balls.end(), number) != balls.end();
}

// As many different numbers from 1 to highestNumber as the drum holds, up
// to count, in the order drawn.
std::vector<int> DrawDistinct(int count, int highestNumber) {
    std::vector<int> balls;
    if (highestNumber < 1) return balls;
    const int wanted = std::clamp(count, 0, highestNumber);
    while (static_cast<int>(balls.size()) < wanted) {
        int number = DrawNumber(highestNumber);
        if (!AlreadyDrawn(balls, number)) balls.push_back(number);
    }
    return balls;
}

}  // namespace

RandomDraw DrawRandomNumbers(const LotteryShape& shape) {
    RandomDraw draw;
    draw.mainBalls = DrawDistinct(shape.mainBalls, shape.highestNumber);
    switch (shape.extra.kind) {
        case ExtraKind::Powerball:
            if (ExtraHighestNumber(shape) >= 1) draw.extraBalls.push_back(DrawNumber(ExtraHighestNumber(shape)));
            break;
        case ExtraKind::OwnDrum:
            draw.extraBalls = DrawDistinct(ExtraBallCount(shape), ExtraHighestNumber(shape));
            break;
        case ExtraKind::None:
        case ExtraKind::Bonus:
            break;
    }
    return draw;
}
