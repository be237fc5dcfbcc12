// Graphics start-up with the driver and fonts that the program carries, the
// font choices and the two-page clear.
#include "screen/graphics_start.h"

#include <cstdio>

#include "platform/graph.h"
#include "platform/host.h"
#include "screen/builtin_data.h"
#include "screen/toolkit_internal.h"

namespace {

constexpr int kHorizontalDirection = 0;

// The order in which the graphics layer learns of them: the driver first,
// then the fonts as the screens were designed around them.
const BuiltInItem BuiltInItems[] = {
    {"EGA/VGA", kBuiltInEgaVgaDriver, true},
    {"SansSerif", kBuiltInSansSerifFont, false},
    {"Small", kBuiltInSmallFont, false},
    {"Triplex", kBuiltInTriplexFont, false},
    {"Gothic", kBuiltInGothicFont, false},
};

[[noreturn]] void EndWithMessage(const std::string& message) {
    std::fputs(message.c_str(), stdout);
    std::fflush(stdout);
    throw ProgramExit{1};
}

}  // namespace

void RegisterBuiltIns(const BuiltInItem* items, int count) {
    for (int k = 0; k < count; ++k) {
        std::string data(items[k].data);
        int result = items[k].isDriver ? RegisterBGIdriver(data) : RegisterBGIfont(data);
        if (result < 0) GraphicsFailure(items[k].name);
    }
}

void AddBuiltInDrivers() {
    RegisterBuiltIns(BuiltInItems, static_cast<int>(sizeof BuiltInItems / sizeof BuiltInItems[0]));
}

void GraphicsFailure(const std::string& name) {
    EndWithMessage(name + ": " + GraphErrorMsg(GraphResult()) + "\n");
}

void StartGraphics() {
    int driver = VGA;
    int mode = VGAMed;
    InitGraph(driver, mode, "");
    int code = GraphResult();
    if (code != grOk) EndWithMessage("Graphics init error: " + GraphErrorMsg(code) + "\n");
}

void UseTriplexFont(int size) { SetTextStyle(TriplexFont, kHorizontalDirection, size); }

void UseSmallFont(int size) { SetTextStyle(SmallFont, kHorizontalDirection, size); }

void UseSansSerifFont(int size) { SetTextStyle(SansSerifFont, kHorizontalDirection, size); }

// The visible page is left alone so that whatever is shown stays steady
// until the caller flips to the freshly cleared picture.
void ClearBothPages() {
    SetActivePage(1);
    ClearDevice();
    SetActivePage(0);
    ClearDevice();
}
