#include "editor/editor_layout.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kBoxLeft = 17, kBoxRight = 16, kBoxAbove = 9, kBoxBelow = 15;

// A ball count outside the table never reaches the grid (the load refuses
// it); clamping keeps the lookup inside the table all the same.
const GridColumnLayout& LayoutOf(const DatabaseHeader& header) {
    constexpr int kLayouts = static_cast<int>(std::size(GridColumnLayouts));
    const int index = std::clamp(BallColumns(header) - GridColumnLayouts[0].ballColumns, 0, kLayouts - 1);
    return GridColumnLayouts[index];
}

}  // namespace

int MonthX(const DatabaseHeader& header) { return LayoutOf(header).monthX; }

int ColumnCentreX(const DatabaseHeader& header, int column) {
    const GridColumnLayout& layout = LayoutOf(header);
    const int x0 = layout.monthX;
    switch (column) {
        case 1: return x0;
        case 2: return x0 + kDayOffset;
        case 3: return x0 + kYearOffset;
        default: return x0 + layout.firstBallOffset + layout.ballSpacing * (column - kFirstBallColumn);
    }
}

int RowCentreY(int row) {
    return kRowSpacing * row + kRowBase;
}

CellBox CursorBoxAt(const DatabaseHeader& header, int row, int column) {
    int x = ColumnCentreX(header, column), y = RowCentreY(row);
    return CellBox{x - kBoxLeft, y - kBoxAbove, x + kBoxRight, y + kBoxBelow};
}
