#include "screen/message_screen.h"

#include <cstddef>

#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kFirstLineRow = 140, kLineSpacing = 50;
constexpr std::size_t kLinesShown = 2;
constexpr int kWidestLine = 580;

void DrawShadowedLine(int row, const std::string& text) {
    UseTriplexFont(2);
    if (TextWidth(text) > kWidestLine) UseTriplexFont(1);
    SetTextJustify(CenterText, CenterText);
    DrawShadowedText(text, kCentreX, row);
}

}  // namespace

void ShowMessageScreen(const std::string& title, const std::vector<std::string>& lines) {
    OpenScreen(HatchFill, title);
    DrawOnBothPages([&] {
        for (std::size_t i = 0; i < lines.size() && i < kLinesShown; ++i) {
            DrawShadowedLine(kFirstLineRow + static_cast<int>(i) * kLineSpacing, lines[i]);
        }
    });
    PressAnyKeyPrompt();
    WaitKeyBlinking();
}
