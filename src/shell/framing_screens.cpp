#include "shell/framing_screens.h"

#include "picks/ball_row.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/animated_text.h"
#include "screen/balls.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"

namespace {

constexpr const char* kAuthorCredit = "by the Zanbora developers";
constexpr const char* kVersion = "v2.97";
constexpr const char* kTitleBallLetters[] = {"Z", "A", "N", "B", "O", "R", "A"};
constexpr int kTitleBallRow = 145;

void DrawOuterBorder() {
    SetLineStyle(0, 0, ThickWidth);
    SetColor(Blue);
    Rectangle(1, 5, GetMaxX() - 5, GetMaxY() - 4);
}

// The two long rules exchange their colours between the pages, so they
// blink against each other while the title waits.
void DrawTitleRules(int upperColour, int lowerColour) {
    SetColor(upperColour);
    Line(15, 72, GetMaxX() - 19, 72);
    SetColor(lowerColour);
    Line(15, 217, GetMaxX() - 19, 217);
}

}  // namespace

void SplashScreen() {
    ClearBothPages();
    Delay(50);
    DrawOuterBorder();
    Delay(1000);
    UseTriplexFont(1);
    FlashCentreMessage("written by ...", 20);
    UseTriplexFont(2);
    FlashCentreMessage(kAuthorCredit, 20);
}

void TitleScreen() {
    for (int page : {1, 0}) {
        SetActivePage(page);
        DrawOuterBorder();
    }
    SetActivePage(1);
    DrawTitleRules(LightMagenta, Magenta);
    SetActivePage(0);
    DrawTitleRules(Magenta, LightMagenta);

    UseTriplexFont(4);
    DropInText("The", 65, 4, true);

    // The seven-ball row of the result screens, 91 pixels apart.
    const BallRow& row = *BallRowFor(kMostBallsShown);
    for (int ball = 0; ball < kMostBallsShown; ++ball) {
        if (ball % 2 == 0) {
            DrawBall(row.x[ball], kTitleBallRow, kTitleBallLetters[ball]);
        } else {
            DrawPowerball(row.x[ball], kTitleBallRow, kTitleBallLetters[ball]);
        }
    }

    UseTriplexFont(4);
    SlideInFromRight(kVersion, 210, 40);

    // The slide leaves page 1 active: the grey prompt goes there first.
    UseSansSerifFont(1);
    SetColor(DarkGray);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(kCentreX, 320, "(Press Any Key to Continue)");
    SetActivePage(0);
    SetColor(LightMagenta);
    OutTextXY(kCentreX, 320, "(Press Any Key to Continue)");

    WaitKeyBlinking();
}

void ExitScreen() {
    OpenScreen(WideDotFill, "The Zanbora");
    UseTriplexFont(3);
    SlideInFromLeft("Thank you for using", 155, 80);
    SlideInFromRight("the Zanbora!", 185, 80);
    PressAnyKeyPrompt();
    WaitKeyBlinking();
}
