// The moving highlight of the selector menus: a light-magenta box over one
// row, filled with blue wide dots, with the row's text shadowed over it. It
// is the same on both pages, so it stays steady while the pages alternate.
#pragma once

#include "platform/graph.h"

struct HighlightRow {
    int boxTop;
    int boxBottom;
    int textRow;
    const char* text;
};

// What lies under the highlight of a row, one saved image per page.
struct UnderHighlight {
    ImageBuffer page0;
    ImageBuffer page1;
};

// Saves the area around the row's box on page 0 and on page 1.
UnderHighlight SaveUnderHighlight(const HighlightRow& row);
// Draws the highlight on page 1 and shows it, then on page 0 and shows it.
void DrawHighlight(const HighlightRow& row);
// Puts both saved areas back, page 1 first, which removes the highlight.
void RemoveHighlight(const HighlightRow& row, const UnderHighlight& under);
