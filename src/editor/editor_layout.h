// Where the editor draws: the grid's columns and rows, the cursor box over a
// cell, and the places and colours of the side boxes' texts.
#pragma once

#include "lottery/editor_data.h"
#include "platform/graph.h"

// The columns by the number of ball columns: the month's x, and the first
// ball's offset from it and the ball columns' spacing. The grid moves left
// as it grows; for 8 ball columns the balls close up a little, still far
// enough apart that the cursor box of one column never touches its
// neighbour's digits, so the widest grid still fits its box.
struct GridColumnLayout {
    int ballColumns;
    int monthX, firstBallOffset, ballSpacing;
};
constexpr GridColumnLayout GridColumnLayouts[] = {
    {4, 100, 130, 32}, {5, 85, 130, 32}, {6, 70, 130, 32}, {7, 55, 130, 32}, {8, 52, 118, 30},
};
constexpr int kDayOffset = 40, kYearOffset = 80;
// The ":" after the month and after the day.
constexpr int kFirstColonOffset = 20, kSecondColonOffset = 60;
constexpr int kRowSpacing = 25, kRowBase = 60;

constexpr int kCurrentLineX = 510, kCurrentLineY = 88;
constexpr int kLineCountX = 510, kLineCountY = 143;
constexpr int kStateBallX = 505, kStateBallY = 230;

constexpr int kCellColour = White, kPowerballColour = LightRed, kBonusColour = LightCyan;
constexpr int kColonColour = LightGray;
constexpr int kCursorColour = LightMagenta, kSideNumberColour = Yellow;
// The grid and the two upper side boxes are solid blue: a text is removed by
// drawing it again in blue.
constexpr int kGridBackground = Blue;

struct CellBox {
    int x1, y1, x2, y2;
};

int MonthX(const DatabaseHeader& header);
// The centre of grid column c (1-based) and of grid row j (1 to 8).
int ColumnCentreX(const DatabaseHeader& header, int column);
int RowCentreY(int row);
CellBox CursorBoxAt(const DatabaseHeader& header, int row, int column);
