// A bar chart of every number of a database, on the screen page in the
// program's own style: how often each was drawn, how many drawings ago it
// was last drawn, or how often in the latest drawings.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "draws/drawings.h"

enum class ChartKind { Frequency, Overdue, Recent };

// "frequency", "overdue" or "recent"; false for anything else.
bool ParseChartKind(const std::string& text, ChartKind& kind);

// Draws the chart in the standard frame, on both pages; page 0 holds the
// picture to keep (the graphics must be started). The history is in date
// order; recent is the number of latest drawings the recent kind counts.
// A caption names the database, its drawings and their dates. Each drum
// has a panel on its own scale: the main balls light cyan, the highest
// ones yellow (for the recent kind: hot yellow, cold light magenta, and
// the mean that chance gives as a line), the extra balls light red.
void DrawNumberChart(const std::string& database, const DatabaseHeader& header,
                     const std::vector<Drawing>& history, ChartKind kind, int recent);
