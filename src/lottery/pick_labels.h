// The ball labels through which an analysis hands its numbers to the result
// screen.
#pragma once

#include <array>
#include <string>

#include "lottery/lottery_shape.h"

constexpr int kPickLabelCount = kLargestStorableNumber;

struct PickLabels {
    // Index 1 to 99 as the screens count them; index 0 is never used.
    std::array<std::string, kPickLabelCount + 1> mainLabels;
    std::array<std::string, kPickLabelCount + 1> powerballLabels;
};

// Every label its own number ("1" to "99").
PickLabels NumberedPickLabels();
