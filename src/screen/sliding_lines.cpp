#include "screen/sliding_lines.h"

#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"

namespace {

constexpr int kSlideStep = 80;

}  // namespace

void UseTextFont(const TextFont& font) {
    if (font.font == SmallFont) {
        UseSmallFont(font.size);
    } else {
        UseTriplexFont(font.size);
    }
}

void SlideInLines(const std::vector<SlidingLine>& lines) {
    for (const SlidingLine& line : lines) {
        UseTextFont(line.font);
        if (line.from == SlideFrom::Left) {
            SlideInFromLeft(line.text, line.row, kSlideStep);
        } else {
            SlideInFromRight(line.text, line.row, kSlideStep);
        }
    }
}
