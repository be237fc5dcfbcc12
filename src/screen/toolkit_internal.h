// Pieces of the screen toolkit that its tests and benchmarks reach directly.
// Screens use the operations of the other screen headers instead.
#pragma once

#include <string>
#include <string_view>

#include "platform/graph.h"

// One item that the program carries for the graphics layer: the display
// driver or a stroked font, with the name its refusal is reported under.
struct BuiltInItem {
    const char* name;
    std::string_view data;
    bool isDriver;
};

// Offers the items in order; the first one refused ends the program through
// GraphicsFailure with its name.
void RegisterBuiltIns(const BuiltInItem* items, int count);

// One frame of a moving text on the active page: the saved band goes back
// with its top-left corner at (bandX, bandY), then the shadowed text is drawn
// at (x, y). Showing the page is the caller's step.
void DrawMovingTextFrame(const ImageBuffer& band, int bandX, int bandY,
                         const std::string& text, int x, int y);

// The ball in all 20 growth steps on the active page; pauseEachStep adds the
// 25 ms pause after each step that lets page 0 be watched growing.
void DrawGrowingBall(int x, int y, const std::string& label, bool powerball, bool pauseEachStep);

// The highest slot number of the saved boxes of the fades.
constexpr int kSavedImageSlotCount = 32;
