#include "screen/key_wait.h"

#include "platform/graph.h"
#include "platform/keyboard.h"

namespace {

constexpr int kBlinkHalfMs = 400;

// Waits up to one half of a blink with the keyboard polled every millisecond;
// a key already waiting ends it before it starts.
void WaitHalfFlip() {
    if (KeyPressed()) return;
    for (int ms = 0; ms < kBlinkHalfMs; ++ms) {
        Delay(1);
        if (KeyPressed()) return;
    }
}

}  // namespace

// The keyboard is looked at only after a whole cycle, so even a key that is
// already waiting lets both pages be seen once.
void WaitKeyBlinking() {
    do {
        SetVisualPage(1);
        Delay(kBlinkHalfMs);
        SetVisualPage(0);
        Delay(kBlinkHalfMs);
    } while (!KeyPressed());
    ReadKey();
}

void WaitKeyFlipping() {
    for (;;) {
        SetVisualPage(1);
        WaitHalfFlip();
        SetVisualPage(0);
        WaitHalfFlip();
        if (KeyPressed()) return;
    }
}

char ReadKeyFlipping() {
    WaitKeyFlipping();
    return ReadKey();
}

char ReadListedKey(std::string_view keys) {
    for (;;) {
        char key = ReadKeyFlipping();
        if (key != 0 && keys.find(key) != std::string_view::npos) return key;
    }
}

char ReadCommandKey() {
    for (;;) {
        char key = ReadKeyFlipping();
        if (key != 0) return key;
    }
}
