#include "database/picker.h"

#include <array>
#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "lottery/database_summary.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"
#include "store/catalogue_lines.h"

namespace {

constexpr int kRows = 4;
constexpr int kEntriesPerView = 2 * kRows;
constexpr int kShownTextLimit = 16;  // what a cell has room for

struct PickerLayout {
    int gridLeft, gridTop, gridRight, gridBottom;
    int gridColour, gridFillColour;
    std::array<int, kRows - 1> dividerRows;
    int dividerColumn;
    std::array<int, 2> cellLefts;
    std::array<int, kRows> cellTops;
    int cellWidth, cellHeight;
    std::array<int, 2> textCentres;
    std::array<int, kRows> nameRows;
    int fileNameDrop;  // the file name stands this far below the lottery name
    int boxColour, boxFillColour;
    int boxFillInset;
    int shadowColour, normalColour, highlightColour;
    // The saved grid image reaches one pixel past its thick outline; the
    // saved empty cell just covers the thick lines round it.
    int gridImageMargin, cellImageMargin;
};

// Every value named by its field, so that none can slip into its
// neighbour's place.
constexpr PickerLayout MakePickerGeometry() {
    PickerLayout g{};
    g.gridLeft = 45, g.gridTop = 75, g.gridRight = 595, g.gridBottom = 275;
    g.gridColour = DarkGray, g.gridFillColour = LightGray;
    g.dividerRows = {125, 175, 225};
    g.dividerColumn = 320;
    g.cellLefts = {45, 320};
    g.cellTops = {75, 125, 175, 225};
    g.cellWidth = 275, g.cellHeight = 50;
    g.textCentres = {184, 459};
    g.nameRows = {91, 141, 191, 241};
    g.fileNameDrop = 20;
    g.boxColour = LightMagenta, g.boxFillColour = Blue, g.boxFillInset = 5;
    g.shadowColour = DarkGray, g.normalColour = White, g.highlightColour = Yellow;
    g.gridImageMargin = 2, g.cellImageMargin = 1;
    return g;
}

constexpr PickerLayout PickerGeometry = MakePickerGeometry();

constexpr const PickerLayout& G = PickerGeometry;

struct PickerEntry {
    std::string fileName;     // as the catalogue lists it
    std::string lotteryName;  // cut to what a cell shows
    std::string extras;       // the balls of an own drum or a bonus ball, as the game calls them
};

// What the picker holds while it is on screen.
struct PickerScreen {
    std::vector<PickerEntry> entries;
    int columns = 0;
    ImageBuffer grid;
    // One empty cell per grid column: the fill pattern repeats every four
    // pixels across and the columns stand 275 apart, so a left cell put back
    // over a right one would show its pattern shifted.
    ImageBuffer emptyCells[2];
    PickerCursor drawnBox;  // where the box was last drawn, on both pages
};

std::vector<PickerEntry> LoadPickerTable() {
    std::vector<PickerEntry> entries;
    for (const std::string& fileName : ReadCatalogue()) {
        const DatabaseSummary summary = ReadDatabaseSummary(fileName, kShownTextLimit);
        entries.push_back({fileName, summary.lotteryName, ListedExtras(summary)});
    }
    return entries;
}

// Entries past the last one of the catalogue are blank.
const PickerEntry& EntryAt(const PickerScreen& screen, int number) {
    static const PickerEntry blank;
    if (number < 1 || number > static_cast<int>(screen.entries.size())) return blank;
    return screen.entries[number - 1];
}

void DrawGrid() {
    SetLineStyle(0, 0, ThickWidth);
    SetColor(G.gridColour);
    Rectangle(G.gridLeft, G.gridTop, G.gridRight, G.gridBottom);
    SetFillStyle(InterleaveFill, G.gridFillColour);
    FloodFill(G.gridLeft + 5, G.gridTop + 5, G.gridColour);
    for (int y : G.dividerRows) Line(G.gridLeft, y, G.gridRight, y);
    Line(G.dividerColumn, G.gridTop, G.dividerColumn, G.gridBottom);
}

void SaveImages(PickerScreen& screen) {
    const int g = G.gridImageMargin, m = G.cellImageMargin;
    GetImage(G.gridLeft - g, G.gridTop - g, G.gridRight + g, G.gridBottom + g, screen.grid);
    for (int column = 0; column < 2; ++column) {
        const int left = G.cellLefts[column], top = G.cellTops[0];
        GetImage(left - m, top - m, left + G.cellWidth + m, top + G.cellHeight + m,
                 screen.emptyCells[column]);
    }
}

void DrawEntryText(const std::string& text, int x, int y, int colour) {
    if (text.empty()) return;
    SetColor(G.shadowColour);
    OutTextXY(x - 2, y - 1, text);
    SetColor(colour);
    OutTextXY(x, y, text);
}

// One entry's two texts in its cell; column and row within the view.
void DrawEntry(const PickerEntry& entry, int column, int row, int colour) {
    const int x = G.textCentres[column - 1], y = G.nameRows[row - 1];
    SetTextJustify(CenterText, CenterText);
    UseTriplexFont(2);
    DrawEntryText(entry.lotteryName, x, y, colour);
    UseSmallFont(5);
    // The file name of a newer shape does not say what its extra balls are,
    // so they are named beside it.
    const std::string extras = entry.extras.empty() ? "" : " + " + entry.extras;
    DrawEntryText(entry.fileName.substr(0, kShownTextLimit) + extras, x, y + G.fileNameDrop, colour);
}

void DrawViewEntries(const PickerScreen& screen, int first) {
    PutImage(G.gridLeft - G.gridImageMargin, G.gridTop - G.gridImageMargin, screen.grid, 0);
    const int firstEntry = kRows * (first - 1) + 1;
    const int count = static_cast<int>(screen.entries.size());
    for (int i = 0; i < kEntriesPerView && firstEntry + i <= count; ++i) {
        DrawEntry(EntryAt(screen, firstEntry + i), i / kRows + 1, i % kRows + 1, G.normalColour);
    }
}

void ShowArrows(int first, int columns) {
    if (first > 1 && first + 1 < columns) {
        ShowMoreBoth();
    } else if (first > 1) {
        ShowMoreLeft();
    } else if (columns > 2) {
        ShowMoreRight();
    }
}

// The whole grid from its saved image, with the entries of the view, on
// both pages; then the arrows that say where more entries lie.
void DrawView(const PickerScreen& screen, int first) {
    DrawOnBothPages([&] { DrawViewEntries(screen, first); });
    ShowArrows(first, screen.columns);
}

void EraseBox(const PickerScreen& screen, const PickerCursor& box) {
    const int m = G.cellImageMargin;
    PutImage(G.cellLefts[box.column - 1] - m, G.cellTops[box.row - 1] - m,
             screen.emptyCells[box.column - 1], 0);
    DrawEntry(EntryAt(screen, EntryUnderBox(box)), box.column, box.row, G.normalColour);
}

void DrawBoxAt(const PickerScreen& screen, const PickerCursor& box) {
    const int left = G.cellLefts[box.column - 1], top = G.cellTops[box.row - 1];
    SetLineStyle(0, 0, ThickWidth);
    SetColor(G.boxColour);
    Rectangle(left, top, left + G.cellWidth, top + G.cellHeight);
    SetFillStyle(InterleaveFill, G.boxFillColour);
    FloodFill(left + G.boxFillInset, top + G.boxFillInset, G.boxColour);
    DrawEntry(EntryAt(screen, EntryUnderBox(box)), box.column, box.row, G.highlightColour);
}

// Only the cell the box leaves and the cell it enters are drawn; after a
// view shift the grid was just redrawn and there is nothing to erase.
void MoveBox(PickerScreen& screen, const PickerCursor& box, bool eraseFirst) {
    DrawOnBothPages([&] {
        if (eraseFirst) EraseBox(screen, screen.drawnBox);
        DrawBoxAt(screen, box);
    });
    screen.drawnBox = box;
}

// The catalogue read again, as the picker reads it when it opens; the box
// stays where it was, or goes to the first cell when its view is gone.
void ListCatalogueAgain(PickerScreen& screen, PickerCursor& cursor) {
    screen.entries = LoadPickerTable();
    screen.columns = PickerColumns(static_cast<int>(screen.entries.size()));
    if (cursor.first > 1 && cursor.first + 1 > screen.columns) cursor = PickerCursor{};
}

void OpenPickerScreen(const std::string& title) {
    DrawPickerFrame(WideDotFill);
    SetColor(White);
    DropInTitle(title);
    PickerKeyHints();
}

// Each cell of the view that holds a database, as a tap may choose it: the
// keys that move the box there without shifting the view.
std::vector<TapBox> CellTapBoxes(const PickerScreen& screen, const PickerCursor& cursor) {
    std::vector<TapBox> boxes;
    for (int column = 1; column <= 2; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            const PickerCursor cell{cursor.first, column, row};
            if (EntryAt(screen, EntryUnderBox(cell)).fileName.empty()) continue;
            std::string keys;
            if (column != cursor.column) keys += {'\0', static_cast<char>(column == 2 ? kScanRight : kScanLeft)};
            for (int step = cursor.row; step != row; step += row > cursor.row ? 1 : -1) {
                keys += {'\0', static_cast<char>(row > cursor.row ? kScanDown : kScanUp)};
            }
            const int left = G.cellLefts[column - 1], top = G.cellTops[row - 1];
            boxes.push_back(TapBox{left, top, left + G.cellWidth, top + G.cellHeight, keys});
        }
    }
    return boxes;
}

}  // namespace

int PickerColumns(int entryCount) {
    return entryCount <= 0 ? 0 : (entryCount + kRows - 1) / kRows;
}

int EntryUnderBox(const PickerCursor& cursor) {
    return kRows * (cursor.first + cursor.column - 2) + cursor.row;
}

PickerCursor MovedPickerCursor(const PickerCursor& cursor, char key, int columns) {
    PickerCursor moved = cursor;
    const bool canShiftLeft = cursor.first > 1;
    const bool canShiftRight = cursor.first + 1 < columns;
    switch (static_cast<unsigned char>(key)) {
        case kScanUp:
            if (cursor.row > 1) {
                --moved.row;
            } else if (cursor.column == 2) {
                moved.column = 1;
                moved.row = kRows;
            } else if (canShiftLeft) {
                --moved.first;
                moved.row = kRows;
            }
            break;
        case kScanDown:
            if (cursor.row < kRows) {
                ++moved.row;
            } else if (cursor.column == 1) {
                moved.column = 2;
                moved.row = 1;
            } else if (canShiftRight) {
                ++moved.first;
                moved.row = 1;
            }
            break;
        case kScanLeft:
            if (cursor.column == 2) {
                moved.column = 1;
            } else if (canShiftLeft) {
                --moved.first;
            }
            break;
        case kScanRight:
            if (cursor.column == 1) {
                moved.column = 2;
            } else if (canShiftRight) {
                ++moved.first;
            }
            break;
        default: break;
    }
    return moved;
}

std::string PickDatabase(const std::string& title) {
    OpenPickerScreen(title);
    PickerScreen screen;
    screen.entries = LoadPickerTable();
    screen.columns = PickerColumns(static_cast<int>(screen.entries.size()));
    DrawOnBothPages(DrawGrid);
    SaveImages(screen);

    PickerCursor cursor;
    bool viewChanged = true, boxMoved = true;
    for (;;) {
        if (viewChanged) DrawView(screen, cursor.first);
        if (viewChanged || boxMoved) MoveBox(screen, cursor, !viewChanged);
        // The picker lists the folder while it waits: what the web page asks
        // for runs now, and a database it added is listed at once.
        ShowTapBoxes(CellTapBoxes(screen, cursor));
        const char key = ReadCommandKeyAtSafePoint();
        ShowTapBoxes({});
        if (key == kFolderChanged) {
            ListCatalogueAgain(screen, cursor);
            viewChanged = true;
            continue;
        }
        if (key == kKeyEsc) return "";
        if (key == kKeyEnter) {
            const PickerEntry& chosen = EntryAt(screen, EntryUnderBox(cursor));
            // A catalogue line naming one of the folder's own files is shown
            // as it is, but never chosen: made current, edited or deleted it
            // would be written over as a database or erased, and with it
            // every database's listing or the folder's lock.
            if (!chosen.fileName.empty() && !IsFolderOwnFileName(chosen.fileName)) return chosen.fileName;
        }
        const PickerCursor moved = MovedPickerCursor(cursor, key, screen.columns);
        viewChanged = moved.first != cursor.first;
        boxMoved = !(moved == cursor);
        cursor = moved;
    }
}
