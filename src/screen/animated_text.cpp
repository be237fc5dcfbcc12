// Texts that fade in and out in grey levels, and shadowed texts that drop in,
// rise in and slide in, drawing each frame on the page that is not shown.
#include "screen/animated_text.h"

#include <algorithm>
#include <array>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/toolkit_internal.h"

namespace {

constexpr int kShadowColour = DarkGray;
constexpr int kTextColour = White;
constexpr int kFadeInColours[] = {DarkGray, LightGray, White};
constexpr int kFadeOutColours[] = {LightGray, DarkGray, Black};
constexpr int kFadePauseMs = 70;

// Half-height and half-width per character of the box a fade saves.
constexpr int kFadeBoxHalfHeight = 15;
constexpr int kFadeBoxHalfWidthPerChar = 7;

constexpr int kDropStart = 5;
constexpr int kRiseStart = 349;
constexpr int kBandMargin = 20;

// Slot 0 is never used: the program numbers its slots from 1.
struct SavedImageSlotTable {
    std::array<ImageBuffer, kSavedImageSlotCount + 1> box;
    std::array<bool, kSavedImageSlotCount + 1> filled{};
};

SavedImageSlotTable SavedImageSlots;

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSavedImageSlotCount; }

template <std::size_t N>
void DrawFade(const std::string& text, int x, int y, const int (&colours)[N]) {
    for (int colour : colours) {
        SetColor(colour);
        OutTextXY(x, y, text);
        Delay(kFadePauseMs);
    }
}

int FadeHalfWidth(const std::string& text) {
    return kFadeBoxHalfWidthPerChar * static_cast<int>(text.size());
}

// The path of a moving text: where it starts, where it stops, and where its
// saved band goes back on every frame.
struct Motion {
    int start, target;
    bool countsUp;  // drops and slides from the left count up, the others down
    int bandX1, bandY1, bandX2, bandY2;
    bool horizontal;  // p is the x of the text at a fixed row, else its y at x 320
    int row;
};

// One step towards the target, shortened so that it never passes it.
int Advance(const Motion& m, int p, int step) {
    return m.countsUp ? std::min(p + step, m.target) : std::max(p - step, m.target);
}

bool Arrived(const Motion& m, int p) { return m.countsUp ? p >= m.target : p <= m.target; }

void DrawAt(const Motion& m, const ImageBuffer& band, const std::string& text, int p) {
    int x = m.horizontal ? p : (GetMaxX() + 1) / 2;
    int y = m.horizontal ? m.row : p;
    DrawMovingTextFrame(band, m.bandX1, m.bandY1, text, x, y);
}

// Every frame starts from the saved band, so texts the moving one passes over
// come out unharmed. Ends with page 1 active after its final redraw.
void MoveText(const Motion& m, const std::string& text, int step) {
    ImageBuffer a, b;
    SetActivePage(0);
    GetImage(m.bandX1, m.bandY1, m.bandX2, m.bandY2, a);
    SetActivePage(1);
    GetImage(m.bandX1, m.bandY1, m.bandX2, m.bandY2, b);
    int p = m.start;
    do {
        p = Advance(m, p, step);
        SetActivePage(1);
        DrawAt(m, b, text, p);
        SetVisualPage(1);
        p = Advance(m, p, step);
        SetActivePage(0);
        DrawAt(m, a, text, p);
        SetVisualPage(0);
    } while (!Arrived(m, p));
    SetActivePage(1);
    DrawAt(m, b, text, p);
}

Motion SlideMotion(int start, bool countsUp, int row) {
    return Motion{start, (GetMaxX() + 1) / 2, countsUp, 0, row - kBandMargin, GetMaxX(), row + 30, true, row};
}

}  // namespace

void ResetSavedImageSlots() { SavedImageSlots = SavedImageSlotTable{}; }

void DrawShadowedText(const std::string& text, int x, int y) {
    SetColor(kShadowColour);
    OutTextXY(x, y, text);
    SetColor(kTextColour);
    OutTextXY(x + 2, y + 1, text);
}

void DrawMovingTextFrame(const ImageBuffer& band, int bandX, int bandY,
                         const std::string& text, int x, int y) {
    PutImage(bandX, bandY, band, 0);
    DrawShadowedText(text, x, y);
}

void FlashCentreMessage(const std::string& text, int holdTenths) {
    const int cx = (GetMaxX() + 1) / 2;
    const int cy = (GetMaxY() + 1) / 2;
    ImageBuffer saved;
    GetImage(10, cy - 25, GetMaxX() + 1 - 10, cy + 25, saved);
    SetTextJustify(CenterText, CenterText);
    DrawFade(text, cx, cy, kFadeInColours);
    Delay(100 * holdTenths);
    DrawFade(text, cx, cy, kFadeOutColours);
    PutImage(10, cy - 25, saved, 0);
}

void FadeInText(const std::string& text, int x, int y, int slot) {
    const int w = FadeHalfWidth(text);
    SetActivePage(0);
    SetVisualPage(0);
    // A slot number outside the table still fades the text; there is just
    // nothing to put back later.
    if (ValidSlot(slot)) {
        GetImage(x - w, y - kFadeBoxHalfHeight, x + w, y + kFadeBoxHalfHeight, SavedImageSlots.box[slot]);
        SavedImageSlots.filled[slot] = true;
    }
    SetTextJustify(CenterText, CenterText);
    DrawFade(text, x, y, kFadeInColours);
    SetActivePage(1);
    SetColor(kTextColour);
    OutTextXY(x, y, text);
    SetActivePage(0);
}

void FadeOutText(const std::string& text, int x, int y, int slot) {
    const int w = FadeHalfWidth(text);
    SetActivePage(0);
    SetVisualPage(0);
    SetTextJustify(CenterText, CenterText);
    DrawFade(text, x, y, kFadeOutColours);
    if (!ValidSlot(slot) || !SavedImageSlots.filled[slot]) return;
    // What lay under the text on page 0 goes to both pages, so the pages agree
    // again however page 1 looked before.
    const ImageBuffer& box = SavedImageSlots.box[slot];
    PutImage(x - w, y - kFadeBoxHalfHeight, box, 0);
    SetActivePage(1);
    PutImage(x - w, y - kFadeBoxHalfHeight, box, 0);
    SetActivePage(0);
    SavedImageSlots.box[slot] = ImageBuffer{};
    SavedImageSlots.filled[slot] = false;
}

void DropInText(const std::string& text, int row, int step, bool centred) {
    SetTextJustify(CenterText, centred ? CenterText : BottomText);
    MoveText(Motion{kDropStart, row, true, 10, 0, 630, row + kBandMargin, false, row}, text, step);
    SetActivePage(0);
}

void RiseInText(const std::string& text, int row, int step, bool centred) {
    SetTextJustify(CenterText, centred ? CenterText : TopText);
    // The band reaches one line past the foot of the screen; the part beyond
    // it is simply not saved.
    MoveText(Motion{kRiseStart, row, false, 10, row - kBandMargin, 630, GetMaxY() + 1, false, row}, text, step);
}

void SlideInFromLeft(const std::string& text, int row, int step) {
    SetTextJustify(CenterText, CenterText);
    MoveText(SlideMotion(0, true, row), text, step);
}

void SlideInFromRight(const std::string& text, int row, int step) {
    SetTextJustify(CenterText, CenterText);
    MoveText(SlideMotion(GetMaxX(), false, row), text, step);
}
