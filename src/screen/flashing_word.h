// A word drawn in one colour on page 0 and another on page 1, so that it
// flashes while a key wait flips the pages.
#pragma once

#include "platform/graph.h"

struct FlashingWord {
    const char* text;
    int x, y;             // its centre
    int triplexSize;
    int colourOnPage[2];  // index: the page
};

// Over every screen that asks before something is lost.
constexpr FlashingWord kWarningWord{"WARNING!", kCentreX, 90, 6, {Yellow, Red}};

// Draws the word centred on its place on both pages; page 0 ends active
// and visible.
void DrawFlashingWord(const FlashingWord& word);
