// Lottery balls: a shaded oval with its label that grows from a dot on
// page 0 and is drawn finished on page 1.
#include "screen/balls.h"

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/graphics_start.h"
#include "screen/toolkit_internal.h"

namespace {

struct BallStyle {
    int body, face, label, ring;
};

constexpr BallStyle kOrdinaryBall{LightGray, White, DarkGray, LightGray};
constexpr BallStyle kPowerball{Red, LightRed, White, Red};

constexpr int kGrowthSteps = 20;
constexpr int kGrowthPauseMs = 25;
constexpr int kNotchColour = Black;

// The label's font grows with the ball; before step 10 the ball is too small
// to carry a label at all.
void UseLabelFont(int d) {
    if (d <= 2) UseTriplexFont(4 / d);
    else if (d <= 3) UseTriplexFont(1);
    else if (d <= 4) UseSmallFont(5);
    else if (d <= 5) UseSmallFont(4);
    else if (d <= 6) UseSmallFont(3);
    else if (d <= 8) UseSmallFont(2);
    else if (d <= 10) UseSmallFont(1);
}

void DrawBallStep(int x, int y, const std::string& label, const BallStyle& style, int d) {
    SetColor(style.body);
    SetFillStyle(SolidFill, style.body);
    FillEllipse(x, y, 40 / d, 33 / d);
    SetColor(style.face);
    SetFillStyle(SolidFill, style.face);
    FillEllipse(x + 5 / d, y, 40 / d, 33 / d);
    FillEllipse(x + 10 / d, y, 39 / d, 33 / d);
    SetColor(style.label);
    UseLabelFont(d);
    SetTextJustify(CenterText, CenterText);
    if (d < 10) OutTextXY(x + 10 / d, y - 5 / d, label);
    if (d == 1) {
        SetColor(style.ring);
        Circle(x + 5, y, 45);
        PutPixel(x + 25, y - 31, kNotchColour);
        PutPixel(x + 25, y + 31, kNotchColour);
    }
}

void DrawGrowth(int x, int y, const std::string& label, const BallStyle& style, bool pause) {
    for (int d = kGrowthSteps; d >= 1; --d) {
        DrawBallStep(x, y, label, style, d);
        if (pause) Delay(kGrowthPauseMs);
    }
}

void DrawStyledBall(int x, int y, const std::string& label, const BallStyle& style) {
    SetLineStyle(0, 0, NormWidth);
    // Only page 0 is paced, so the growth can be watched there; page 1 gets
    // the finished ball at once.
    SetActivePage(0);
    DrawGrowth(x, y, label, style, true);
    SetActivePage(1);
    DrawGrowth(x, y, label, style, false);
    SetActivePage(0);
}

}  // namespace

void DrawGrowingBall(int x, int y, const std::string& label, bool powerball, bool pauseEachStep) {
    DrawGrowth(x, y, label, powerball ? kPowerball : kOrdinaryBall, pauseEachStep);
}

void DrawBall(int x, int y, const std::string& label) { DrawStyledBall(x, y, label, kOrdinaryBall); }

void DrawPowerball(int x, int y, const std::string& label) { DrawStyledBall(x, y, label, kPowerball); }
