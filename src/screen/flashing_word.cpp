/*
 * Draws a word at one centre on both pages, each page taking its own colour from the word.
 */
#include "screen/flashing_word.h"

#include "screen/graphics_start.h"
#include "screen/screen_opening.h"

void DrawFlashingWord(const FlashingWord& word) {
    UseTriplexFont(word.triplexSize);
    SetTextJustify(CenterText, CenterText);
    DrawOnBothPages([&] {
        SetColor(word.colourOnPage[GetActivePage()]);
        OutTextXY(word.x, word.y, word.text);
    });
}
