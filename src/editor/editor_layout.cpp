#include "editor/editor_layout.h"

#include <algorithm>

namespace {

constexpr int kBoxLeft = 17, kBoxRight = 16, kBoxAbove = 9, kBoxBelow = 15;

}  // namespace

// A ball count outside the table never reaches the grid (the load refuses
// it); clamping keeps the lookup inside the table all the same.
int MonthX(const DatabaseHeader& header) {
    int index = std::clamp(BallColumns(header) - kFewestMainBalls, 0, 3);
    return MonthColumnX[index];
}

int ColumnCentreX(const DatabaseHeader& header, int column) {
    int x0 = MonthX(header);
    switch (column) {
        case 1: return x0;
        case 2: return x0 + kDayOffset;
        case 3: return x0 + kYearOffset;
        default: return x0 + kFirstBallOffset + kBallSpacing * (column - 4);
    }
}

int RowCentreY(int row) {
    return kRowSpacing * row + kRowBase;
}

CellBox CursorBoxAt(const DatabaseHeader& header, int row, int column) {
    int x = ColumnCentreX(header, column), y = RowCentreY(row);
    return CellBox{x - kBoxLeft, y - kBoxAbove, x + kBoxRight, y + kBoxBelow};
}
