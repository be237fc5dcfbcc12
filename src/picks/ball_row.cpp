#include "picks/ball_row.h"

#include <cstddef>

#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/balls.h"
#include "screen/graphics_start.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kBoxLeft = 30, kBoxTop = 75, kBoxRight = 605, kBoxBottom = 170;
constexpr int kNameRow = 97, kOddsRow = 137, kSlideStep = 80;

void DrawBoxOnActivePage() {
    SetLineStyle(0, 0, ThickWidth);
    SetColor(LightMagenta);
    SetFillStyle(CloseDotFill, Blue);
    Rectangle(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
    FloodFill(kBoxLeft + 5, kBoxTop + 5, LightMagenta);
}

template <std::size_t N>
const BallRow* RowOf(const BallRow (&rows)[N], int ballsShown) {
    for (const BallRow& row : rows) {
        if (row.ballsShown == ballsShown) return &row;
    }
    return nullptr;
}

// A lottery with no extra ball or with the classic powerball has always had
// its balls at the classic places, whatever its count.
bool KeepsClassicRow(const LotteryShape& shape) {
    return shape.extra.kind == ExtraKind::None || shape.extra.kind == ExtraKind::Powerball;
}

const BallRow* ShapeRowFor(const LotteryShape& shape, int ballsShown) {
    return KeepsClassicRow(shape) ? RowOf(BallPositions, ballsShown) : RowOf(PanelBallPositions, ballsShown);
}

}  // namespace

const BallRow* BallRowFor(int ballsShown) { return RowOf(BallPositions, ballsShown); }

const BallRow* BallRowFor(const LotteryShape& shape) { return ShapeRowFor(shape, PickedBallCount(shape)); }

void DrawResultBox(const std::string& lotteryName, const std::string& oddsText) {
    DrawOnBothPages(DrawBoxOnActivePage);
    UseTriplexFont(4);
    SlideInFromLeft(lotteryName, kNameRow, kSlideStep);
    SlideInFromRight("1 : " + oddsText, kOddsRow, kSlideStep);
}

void DrawBallRow(const LotteryShape& shape, const std::vector<std::string>& mainLabels,
                 const std::vector<std::string>& extraLabels) {
    const int mains = static_cast<int>(mainLabels.size());
    const int extras = static_cast<int>(extraLabels.size());
    const BallRow* row = ShapeRowFor(shape, mains + extras);
    if (row == nullptr) return;
    for (int k = 0; k < mains; ++k) DrawBall(row->x[k], kBallRowY, mainLabels[k]);
    for (int k = 0; k < extras; ++k) DrawPowerball(row->x[mains + k], kBallRowY, extraLabels[k]);
}
