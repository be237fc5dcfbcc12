// Lines that slide in from a side to their rows, one after another, each
// centred on its row in its own font: how questions and warnings appear.
#pragma once

#include <string>
#include <vector>

enum class SlideFrom { Left, Right };

// A stroked font and its size (TriplexFont or SmallFont, from graph.h).
struct TextFont {
    int font;
    int size;
};

struct SlidingLine {
    int row;
    SlideFrom from;
    TextFont font;
    std::string text;
};

void UseTextFont(const TextFont& font);

// Slides each line in, in order; the last line's font stays in effect.
void SlideInLines(const std::vector<SlidingLine>& lines);
