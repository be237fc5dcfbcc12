#include "editor/editor_navigation.h"

#include "platform/keyboard.h"

namespace {

CursorMove Home(EditorData& data) {
    data.topLine = data.cursorRow = data.cursorColumn = 1;
    return CursorMove{true, false};
}

// With eight lines or fewer the whole table is in view and End does nothing.
CursorMove End(EditorData& data) {
    if (data.lineCount - (kGridRows - 1) <= 1) return CursorMove{};
    data.topLine = data.lineCount - (kGridRows - 1);
    data.cursorRow = kGridRows;
    data.cursorColumn = 1;
    return CursorMove{true, false};
}

bool WindowPassesTheTable(const EditorData& data) {
    return data.topLine + (kGridRows - 1) > data.lineCount;
}

CursorMove Left(EditorData& data, int lastColumn) {
    CursorMove move{true, false};
    if (--data.cursorColumn >= 1) return move;
    data.cursorColumn = lastColumn;
    if (--data.cursorRow >= 1) return move;
    data.cursorRow = 1;
    move.scrolled = true;
    if (--data.topLine >= 1) return move;
    // At the first cell Left does nothing.
    data.topLine = data.cursorRow = data.cursorColumn = 1;
    return CursorMove{};
}

CursorMove Right(EditorData& data, int lastColumn) {
    CursorMove move{true, false};
    if (++data.cursorColumn <= lastColumn) return move;
    data.cursorColumn = 1;
    ++data.cursorRow;
    if (data.cursorRow > data.lineCount) {
        // The last field of the template line: nowhere further to go.
        --data.cursorRow;
        data.cursorColumn = lastColumn;
        return CursorMove{};
    }
    if (data.cursorRow <= kGridRows) return move;
    ++data.topLine;
    data.cursorRow = kGridRows;
    move.scrolled = true;
    if (!WindowPassesTheTable(data)) return move;
    --data.topLine;
    data.cursorColumn = lastColumn;
    return CursorMove{};
}

CursorMove Up(EditorData& data) {
    CursorMove move{true, false};
    if (--data.cursorRow >= 1) return move;
    data.cursorRow = 1;
    move.scrolled = true;
    if (--data.topLine >= 1) return move;
    data.topLine = 1;
    move.scrolled = false;
    return move;
}

CursorMove Down(EditorData& data) {
    CursorMove move{true, false};
    ++data.cursorRow;
    if (data.cursorRow > data.lineCount) {
        --data.cursorRow;
        move.moved = false;
    }
    if (data.cursorRow <= kGridRows) return move;
    ++data.topLine;
    data.cursorRow = kGridRows;
    move.scrolled = true;
    if (!WindowPassesTheTable(data)) return move;
    --data.topLine;
    return CursorMove{};
}

// A page up from the first page goes home instead.
CursorMove PageUp(EditorData& data) {
    data.topLine -= kGridRows;
    if (data.topLine >= 1) return CursorMove{true, false};
    data.topLine += kGridRows;
    return Home(data);
}

// A page down past the table goes to its end instead.
CursorMove PageDown(EditorData& data) {
    data.topLine += kGridRows;
    if (!WindowPassesTheTable(data)) return CursorMove{true, false};
    data.topLine -= kGridRows;
    return End(data);
}

}  // namespace

bool IsCursorKey(int key) {
    switch (key) {
        case kScanLeft: case kScanRight: case kScanUp: case kScanDown:
        case kScanPgUp: case kScanPgDn: case kScanHome: case kScanEnd: return true;
        default: return false;
    }
}

CursorMove MoveCursor(EditorData& data, int key) {
    const int lastColumn = GridColumns(data.header);
    switch (key) {
        case kScanLeft: return Left(data, lastColumn);
        case kScanRight: return Right(data, lastColumn);
        case kScanUp: return Up(data);
        case kScanDown: return Down(data);
        case kScanPgUp: return PageUp(data);
        case kScanPgDn: return PageDown(data);
        case kScanHome: return Home(data);
        case kScanEnd: return End(data);
        default: return CursorMove{};
    }
}
