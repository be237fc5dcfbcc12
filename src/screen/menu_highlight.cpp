#include "screen/menu_highlight.h"

#include "screen/graphics_start.h"

namespace {

constexpr int kSavedLeft = 38, kSavedRight = 602, kSavedMargin = 2;
constexpr int kBoxLeft = 40, kBoxRight = 600;
constexpr int kFillX = 85;

void DrawHighlightOnActivePage(const HighlightRow& row) {
    SetLineStyle(0, 0, ThickWidth);
    SetFillStyle(WideDotFill, 1);
    SetColor(13);
    Rectangle(kBoxLeft, row.boxTop, kBoxRight, row.boxBottom);
    // The fill covers the row's own text inside the box with the pattern.
    FloodFill(kFillX, row.boxTop + 2, 13);
    UseTriplexFont(4);
    SetTextJustify(CenterText, CenterText);
    SetColor(8);
    OutTextXY(318, row.textRow - 1, row.text);
    SetColor(15);
    OutTextXY(320, row.textRow, row.text);
}

}  // namespace

UnderHighlight SaveUnderHighlight(const HighlightRow& row) {
    UnderHighlight under;
    SetActivePage(0);
    GetImage(kSavedLeft, row.boxTop - kSavedMargin, kSavedRight, row.boxBottom + kSavedMargin, under.page0);
    SetActivePage(1);
    GetImage(kSavedLeft, row.boxTop - kSavedMargin, kSavedRight, row.boxBottom + kSavedMargin, under.page1);
    return under;
}

void DrawHighlight(const HighlightRow& row) {
    for (int page : {1, 0}) {
        SetActivePage(page);
        DrawHighlightOnActivePage(row);
        SetVisualPage(page);
    }
}

void RemoveHighlight(const HighlightRow& row, const UnderHighlight& under) {
    SetActivePage(1);
    PutImage(kSavedLeft, row.boxTop - kSavedMargin, under.page1, 0);
    SetActivePage(0);
    PutImage(kSavedLeft, row.boxTop - kSavedMargin, under.page0, 0);
}
