// Pieces that open and build most screens.
#pragma once

#include <string>

#include "platform/graph.h"

// Runs a drawing on page 1 and shows page 1, then on page 0 and shows page 0:
// the way every screen puts the same picture on both pages. Ends with page 0
// active and visible.
template <typename Drawing>
void DrawOnBothPages(Drawing&& draw) {
    for (int page : {1, 0}) {
        SetActivePage(page);
        draw();
        SetVisualPage(page);
    }
}

// The usual opening of a screen: the standard frame with its panel in the
// given fill pattern, and the title dropped in, Triplex size 4, until its
// bottom edge stands on row 45.
void OpenScreen(int pattern, const std::string& title);

// The title alone, as OpenScreen drops it, over a frame the caller drew.
void DropInTitle(const std::string& title);
