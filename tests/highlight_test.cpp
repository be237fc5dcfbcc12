// The main menu's highlight moves without leaving anything behind: where it
// was, the menu is again exactly as it was drawn, on both pages.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/graph.h"
#include "program_run.h"
#include "shell/program.h"

namespace {

// The rows of the six items' highlights, and the margin the menu saves above
// and below each one (across it saves x 38 to 602).
struct ItemBox {
    int top, bottom;
};
constexpr ItemBox kItemBoxes[] = {{61, 106}, {96, 141}, {131, 176}, {166, 211}, {201, 246}, {236, 281}};
constexpr int kSavedMargin = 2, kSavedLeft = 38, kSavedRight = 602;

bool InSavedBox(int item, int x, int y) {
    const ItemBox& box = kItemBoxes[item - 1];
    return x >= kSavedLeft && x <= kSavedRight && y >= box.top - kSavedMargin && y <= box.bottom + kSavedMargin;
}

// The highlight's rectangle stands round an item on this page.
bool Highlighted(const std::uint8_t* page, int item) {
    const ItemBox& box = kItemBoxes[item - 1];
    auto at = [page](int x, int y) { return page[y * kScreenWidth + x]; };
    return at(320, box.top) == 13 && at(320, box.bottom) == 13 && at(40, (box.top + box.bottom) / 2) == 13 &&
           at(600, (box.top + box.bottom) / 2) == 13;
}

PageCapture Copy(const std::uint8_t* pixels) {
    return PageCapture(pixels, pixels + static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
}

struct MenuRun {
    std::array<PageCapture, 2> drawn;  // both pages just before the first highlight
    ScriptRun run;
};

// Runs the program to the main menu and through the keys, keeping both pages
// as they were when the menu had been drawn and the first highlight had not.
MenuRun RunMenu(const std::string& folder, const std::string& keys) {
    MenuRun menu;
    bool highlightSeen = false;
    ScriptOptions options;
    options.directory = folder;
    options.idleLimitSeconds = 5;
    options.script = "Space " + keys + " shot0:after0.png shot1:after1.png Esc Space";
    options.onPageShown = [&](const FrameRecord&) {
        if (highlightSeen) return;
        if (Highlighted(PagePixels(0), 1) || Highlighted(PagePixels(1), 1)) {
            highlightSeen = true;
            return;
        }
        menu.drawn[0] = Copy(PagePixels(0));
        menu.drawn[1] = Copy(PagePixels(1));
    };
    menu.run = RunScripted(options, RunZanbora);
    EXPECT_TRUE(highlightSeen);
    return menu;
}

TEST(MainMenuHighlight, MovingItLeavesTheMenuAsItWasDrawn) {
    struct Case {
        const char* keys;
        int highlighted;  // the item the highlight ends on
    };
    const Case cases[] = {
        {"Down", 2},
        {"Down Down", 3},
        {"Up", 6},  // wraps from the first item to the last
        {"Down Up", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        TempDir folder;
        MenuRun menu = RunMenu(folder.path(), c.keys);
        ASSERT_EQ(menu.run.exitCode, 0);
        for (int page : {0, 1}) {
            SCOPED_TRACE("page " + std::to_string(page));
            const PageCapture& drawn = menu.drawn[page];
            const PageCapture& after = menu.run.shots.at("after" + std::to_string(page) + ".png");
            ASSERT_EQ(drawn.size(), after.size());
            // The reference is the finished menu: its title and footer are
            // there, and no highlight yet.
            ASSERT_NE(drawn, PageCapture(drawn.size(), 0));
            for (int item = 1; item <= 6; ++item) EXPECT_FALSE(Highlighted(drawn.data(), item)) << item;
            EXPECT_TRUE(Highlighted(after.data(), c.highlighted));

            // Outside the box the highlight now stands in, every pixel is
            // as the menu drew it.
            int differing = 0;
            std::string first;
            for (int y = 0; y < kScreenHeight; ++y) {
                for (int x = 0; x < kScreenWidth; ++x) {
                    if (InSavedBox(c.highlighted, x, y)) continue;
                    const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
                    if (drawn[i] == after[i]) continue;
                    if (differing++ < 6) first += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
                }
            }
            EXPECT_EQ(differing, 0) << "left behind at" << first;
        }
    }
}

}  // namespace
