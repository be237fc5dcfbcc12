// The ball labels through which an analysis hands its numbers to the result
// screen. They live for the whole run; each analysis overwrites them.
#pragma once

#include <array>
#include <string>

constexpr int kPickLabelCount = 60;

struct PickLabels {
    // Index 1 to 60 as the screens count them; index 0 is never used.
    std::array<std::string, kPickLabelCount + 1> mainLabels;
    std::array<std::string, kPickLabelCount + 1> powerballLabels;
};

PickLabels& Labels();

// Every label back to its own number ("1" to "60"), as a fresh start has.
void ResetPickLabels();
