#include "picks/pick_message.h"

#include <cstddef>

#include "database/conversions.h"
#include "picks/analyses.h"
#include "picks/ball_row.h"
#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"

namespace {

constexpr int kTitleRow = 45, kTitleStep = 5;
constexpr int kFirstLineRow = 140, kLineSpacing = 50;
// Lines wider than this at size 2 are drawn at size 1.
constexpr int kWidestLine = 580;

void DrawShadowedLine(int row, const std::string& text) {
    UseTriplexFont(2);
    if (TextWidth(text) > kWidestLine) UseTriplexFont(1);
    SetTextJustify(CenterText, CenterText);
    DrawShadowedText(text, 320, row);
}

}  // namespace

void ShowPickMessage(const std::string& title, const std::vector<std::string>& lines) {
    DrawScreenFrame(HatchFill);
    UseTriplexFont(4);
    DropInText(title, kTitleRow, kTitleStep, false);
    for (int page : {1, 0}) {
        SetActivePage(page);
        for (std::size_t i = 0; i < lines.size() && i < 2; ++i) {
            DrawShadowedLine(kFirstLineRow + static_cast<int>(i) * kLineSpacing, lines[i]);
        }
        SetVisualPage(page);
    }
    PressAnyKeyPrompt();
    WaitKeyBlinking();
}

std::vector<std::string> BallTotalProblem(const DatabaseHeader& header) {
    int shown = BallsShown(header.ballCount, header.hasPowerball);
    if (BallRowFor(shown) != nullptr) return {};
    std::string balls = "This lottery draws " + IntToText(header.ballCount) + " balls";
    if (header.hasPowerball) balls += " and a powerball";
    return {balls + ".",
            "Only " + IntToText(kFewestBallsShown) + " to " + IntToText(kMostBallsShown) +
                " balls in all can be shown."};
}

void ShowCannotOpen(const std::string& title, const std::string& fileName) {
    ShowPickMessage(title, {"The current database cannot be opened:",
                            fileName.empty() ? std::string("(no file name)") : fileName});
}

void ShowTooManyLines(const std::string& title) {
    ShowPickMessage(title, {"The database holds more than " +
                                IntToText(static_cast<int>(kMostDatabaseLines) - 1) + " draws,",
                            "more than this program can work with."});
}
