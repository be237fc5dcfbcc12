#include "help/help_pages.h"

#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kLineSize = 5;
constexpr int kLineStep = 80;

bool IsBlank(const char* text) { return text == nullptr || *text == '\0'; }

// The lines arrive alternately from either side: odd slots from the left,
// even slots from the right. Blank slots cost no time.
void SlideInLines(const HelpPage& page, const HelpScreen& screen) {
    UseSmallFont(kLineSize);
    for (int slot = screen.firstSlot; slot <= screen.lastSlot; ++slot) {
        const char* text = page.slots[slot];
        if (IsBlank(text)) continue;
        if (slot % 2 == 1) {
            SlideInFromLeft(text, HelpSlotRow(screen, slot), kLineStep);
        } else {
            SlideInFromRight(text, HelpSlotRow(screen, slot), kLineStep);
        }
    }
}

}  // namespace

int HelpSlotRow(const HelpScreen& screen, int slot) {
    return screen.firstRow + kHelpLineSpacing * slot;
}

// The slides read no keys, so a key typed while they run waits in the
// buffer for the blinking wait at the end of the screen.
void ShowHelpPage(int topic) { ShowHelpPage(topic, LotteryShape{}); }

void ShowHelpPage(int topic, const LotteryShape& shape) {
    const HelpPage page = HelpPageFor(topic, shape);
    for (int k = 0; k < page.screenCount; ++k) {
        OpenScreen(WideDotFill, page.title);
        SlideInLines(page, page.screens[k]);
        PressAnyKeyPrompt();
        WaitKeyBlinking();
    }
}
