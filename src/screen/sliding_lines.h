// Lines that slide in from a side to their rows, one after another, each
// centred on its row in its own font: how questions and warnings appear.
#pragma once

#include <string>
#include <vector>

#include "platform/graph.h"

enum class SlideFrom { Left, Right };

// A stroked font and its size (TriplexFont or SmallFont, from graph.h).
struct TextFont {
    int font;
    int size;
};

// The fonts of the question screens: a question among others, one that
// stands alone, a headline, a note under a question and what a yes means.
constexpr TextFont kQuestionFont{TriplexFont, 1};
constexpr TextFont kLargeQuestionFont{TriplexFont, 2};
constexpr TextFont kHeadlineFont{TriplexFont, 3};
constexpr TextFont kNoteFont{SmallFont, 4};
constexpr TextFont kConsequenceFont{SmallFont, 5};

struct SlidingLine {
    int row;
    SlideFrom from;
    TextFont font;
    std::string text;
};

void UseTextFont(const TextFont& font);

// Slides each line in, in order; the last line's font stays in effect.
void SlideInLines(const std::vector<SlidingLine>& lines);
