// How often each number was drawn, as a bar chart on the screen page in the
// program's own style.
#pragma once

#include <vector>

#include "database/data_files.h"
#include "draws/drawings.h"

// Draws the chart in the standard frame, on both pages; page 0 holds the
// picture to keep (the graphics must be started). Main balls
// stand as light cyan bars, the most frequently drawn ones yellow; with a
// powerball a light red bar beside each gives its count as the powerball.
void DrawFrequencyChart(const DatabaseHeader& header, const std::vector<Drawing>& drawings);
