#include "screen/screen_opening.h"

#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"

namespace {

constexpr int kTitleRow = 45, kTitleStep = 5;

}  // namespace

void OpenScreen(int pattern, const std::string& title) {
    DrawScreenFrame(pattern);
    DropInTitle(title);
}

void DropInTitle(const std::string& title) {
    UseTriplexFont(4);
    DropInText(title, kTitleRow, kTitleStep, false);
}
