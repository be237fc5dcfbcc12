// The help menu in the whole program: reached with "?" or "/" from the main
// menu, its topics arriving, the light-blue highlight with its wrap, the
// pages it opens, and the ways back.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "program_run.h"

namespace {

constexpr const char* kHelpTitle = "The ZBR: Help Menu";
constexpr const char* kMainTitle = "The Zanbora";

struct Topic {
    const char* text;
    int itemRow;
    int barTop, barBottom, barTextRow;
    const char* pageTitle;
};

constexpr Topic kTopics[] = {
    {"Random Drawing (Quick Pick)", 80, 61, 106, 78, "HF>Random Draw (Quick Pick)"},
    {"Draw Based On Current Database", 115, 96, 141, 113, "HF>Draw Based On Current Database"},
    {"Change Current Database File", 150, 131, 176, 148, "HF>Change Current Database File"},
    {"Create A Lottery Database File", 185, 166, 211, 183, "HF>Create A Lottery Database File"},
    {"Edit A Lottery Database File", 220, 201, 246, 218, "HF>Edit A Lottery Database File"},
    {"Delete A Lottery Database File", 255, 236, 281, 253, "HF>Delete A Lottery Database File"},
};

const Topic& TopicOf(int topic) { return kTopics[topic - 1]; }

// Index of the first record with this text in [from, to); -1 when none.
int IndexOf(const ScriptRun& run, const std::string& text, std::size_t from = 0,
            std::size_t to = SIZE_MAX) {
    for (std::size_t k = from; k < run.texts.size() && k < to; ++k) {
        if (run.texts[k].text == text) return static_cast<int>(k);
    }
    return -1;
}

// Where a moving text came to rest: its shadow copy on page 0 at the point,
// drawn once at the end of every move.
std::vector<int> RestIndexes(const ScriptRun& run, const std::string& text, int x, int y,
                             int font, int size) {
    std::vector<int> found;
    for (std::size_t k = 0; k < run.texts.size(); ++k) {
        const TextRecord& r = run.texts[k];
        if (r.text == text && r.page == 0 && r.colour == DarkGray && r.x == x && r.y == y &&
            r.font == font && r.size == size) {
            found.push_back(static_cast<int>(k));
        }
    }
    return found;
}

// The highlight's text: white, Triplex 4, centred on x 320 and its bar's
// text row.
bool IsHighlightText(const TextRecord& r) {
    return r.font == TriplexFont && r.size == 4 && r.colour == White && r.x == kCentreX &&
           r.horizontal == CenterText && r.vertical == CenterText;
}

// The topic whose light-blue bar stands on a captured page, or 0.
int HighlightedTopic(const PageCapture& page) {
    int found = 0;
    for (int topic = 1; topic <= 6; ++topic) {
        const Topic& t = TopicOf(topic);
        if (PixelAt(page, 40, t.barTop + 20) == LightBlue &&
            PixelAt(page, 600, t.barTop + 20) == LightBlue &&
            PixelAt(page, 320, t.barTop) == LightBlue && PixelAt(page, 320, t.barBottom) == LightBlue) {
            EXPECT_EQ(found, 0) << "two highlights";
            found = topic;
        }
    }
    return found;
}

int TitlesShown(const ScriptRun& run, int* onlyTopic) {
    int shown = 0;
    for (int topic = 1; topic <= 6; ++topic) {
        if (!TextsNamed(run, TopicOf(topic).pageTitle).empty()) {
            ++shown;
            *onlyTopic = topic;
        }
    }
    return shown;
}

TEST(HelpMenu, TheTitleAndTheTopicsArriveInTheirOrderFromTheirSides) {
    TempDir folder;
    ScriptRun run = RunProgram(folder.path(), "Space \"?\" shot0:m0.png shot1:m1.png Esc Esc Space");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.scriptEndedWaiting);

    std::vector<int> title = RestIndexes(run, kHelpTitle, kCentreX, 35, TriplexFont, 4);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(run.texts[title[0]].vertical, BottomText);
    const std::size_t start = static_cast<std::size_t>(title[0]);

    // Each topic at its item row in Triplex 2, after the title, in the order
    // 1, 6, 2, 5, 3, 4; the main menu drew the same texts before, so only
    // what follows the help title counts.
    const int order[] = {1, 6, 2, 5, 3, 4};
    int previous = static_cast<int>(start);
    for (int topic : order) {
        const Topic& t = TopicOf(topic);
        int rest = -1;
        for (int k : RestIndexes(run, t.text, kCentreX, t.itemRow, TriplexFont, 2)) {
            if (k > previous) {
                rest = k;
                break;
            }
        }
        ASSERT_GT(rest, previous) << "topic " << topic << " out of order";
        // The first frame of its move shows where it came from.
        int firstIndex = IndexOf(run, t.text, static_cast<std::size_t>(previous) + 1);
        ASSERT_GE(firstIndex, 0);
        const TextRecord& first = run.texts[firstIndex];
        switch (topic) {
            case 1: case 3:  // dropping in, 44 at a time from the top
                EXPECT_EQ(first.x, kCentreX) << topic;
                EXPECT_EQ(first.y, 5 + 44) << topic;
                break;
            case 4: case 6:  // rising in from the foot
                EXPECT_EQ(first.x, kCentreX) << topic;
                EXPECT_EQ(first.y, 349 - 44) << topic;
                break;
            case 2:  // from the left
                EXPECT_EQ(first.x, 80);
                EXPECT_EQ(first.y, t.itemRow);
                break;
            case 5:  // from the right
                EXPECT_EQ(first.x, 639 - 80);
                EXPECT_EQ(first.y, t.itemRow);
                break;
        }
        previous = rest;
    }

    // The background's one hint, centred, and the selector's footer with no
    // names: everything from the help menu's background up to the main
    // menu's background that follows it.
    int helpBegin = -1;
    for (std::size_t k = 0; k < start && helpBegin < 0; ++k) {
        const TextRecord& r = run.texts[k];
        if (r.text == "PRESS [ESC] TO EXIT" && r.x == 320 && r.y == 294) helpBegin = static_cast<int>(k);
    }
    ASSERT_GE(helpBegin, 0) << "the help menu's hint stands centred";
    const int helpEnd = IndexOf(run, "PRESS [ESC] TO EXIT", start);
    ASSERT_GT(helpEnd, previous);
    EXPECT_EQ(IndexOf(run, "PRESS [?] FOR HELP", helpBegin, helpEnd), -1)
        << "the help menu offers no help key";
    EXPECT_GT(IndexOf(run, "[Up/Down Arrows][Enter Selects]", start, helpEnd), previous);
    EXPECT_EQ(IndexOf(run, "Default Lottery", helpBegin, helpEnd), -1)
        << "no names in the help footer";
    EXPECT_EQ(IndexOf(run, "ST45$_5.ZBR", helpBegin, helpEnd), -1);

    // The highlight starts on topic 1, light blue, the same on both pages.
    const PageCapture& m0 = run.shots.at("m0.png");
    const PageCapture& m1 = run.shots.at("m1.png");
    EXPECT_EQ(HighlightedTopic(m0), 1);
    EXPECT_EQ(HighlightedTopic(m1), 1);
    for (int y = 59; y <= 108; ++y) {
        for (int x = 38; x <= 602; ++x) ASSERT_EQ(PixelAt(m0, x, y), PixelAt(m1, x, y)) << x << "," << y;
    }
}

struct KeyCase {
    const char* keys;  // in the help menu
    int topic;         // whose page they open
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << "[" << c.keys << "] -> " << c.topic; }

class HelpHighlight : public testing::TestWithParam<KeyCase> {};

TEST_P(HelpHighlight, EnterOpensThePageOfTheHighlightedTopic) {
    const KeyCase& c = GetParam();
    TempDir folder;
    std::string keys = std::string("Space \"?\" ") + c.keys;
    ScriptRun run = RunProgram(folder.path(), keys + " Enter Space Space Esc Esc Space");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.scriptEndedWaiting);
    int shownTopic = 0;
    EXPECT_EQ(TitlesShown(run, &shownTopic), 1);
    EXPECT_EQ(shownTopic, c.topic);

    // The last highlight before the page stood on the topic's bar text row
    // (253 for the last topic, not the 255 of its item row).
    int page = IndexOf(run, TopicOf(c.topic).pageTitle);
    ASSERT_GE(page, 0);
    const TextRecord* last = nullptr;
    for (int k = 0; k < page; ++k) {
        if (IsHighlightText(run.texts[k])) last = &run.texts[k];
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text, TopicOf(c.topic).text);
    EXPECT_EQ(last->y, TopicOf(c.topic).barTextRow);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpHighlight,
    testing::Values(KeyCase{"", 1}, KeyCase{"Down", 2}, KeyCase{"Up", 6},
                    KeyCase{"Up Up", 5}, KeyCase{"Down Down Down Down Down", 6},
                    KeyCase{"Down Down Down Down Down Down", 1},  // Down on the last wraps
                    KeyCase{"Up Down", 1},
                    KeyCase{"\"P\" \"P\"", 3}, KeyCase{"\"H\"", 6},
                    // Other keys, "?" and "/" included, change nothing here.
                    KeyCase{"\"x\" Left Right Tab \"?\" \"/\" \"p\" Down", 2}));

TEST(HelpMenu, EscReturnsToTheMainMenuWithItsFirstItemHighlighted) {
    for (const char* key : {"\"?\"", "\"/\""}) {
        SCOPED_TRACE(key);
        TempDir folder;
        ScriptRun run = RunProgram(folder.path(), std::string("Space Down Down ") + key +
                                                      " Down Esc shot0:back.png Esc Space");
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_FALSE(run.scriptEndedWaiting);
        int help = IndexOf(run, kHelpTitle);
        ASSERT_GE(help, 0) << "the key opens the help menu";
        int shownTopic = 0;
        EXPECT_EQ(TitlesShown(run, &shownTopic), 0) << "Esc opens no page";
        // The main menu is drawn afresh after help, its highlight on item 1.
        int menuAgain = IndexOf(run, kMainTitle, static_cast<std::size_t>(help));
        ASSERT_GT(menuAgain, help);
        const TextRecord* firstHighlight = nullptr;
        for (std::size_t k = static_cast<std::size_t>(menuAgain); k < run.texts.size(); ++k) {
            if (IsHighlightText(run.texts[k])) {
                firstHighlight = &run.texts[k];
                break;
            }
        }
        ASSERT_NE(firstHighlight, nullptr);
        EXPECT_EQ(firstHighlight->text, "Random Drawing (Quick Pick)");
        EXPECT_EQ(firstHighlight->y, 78);
        const PageCapture& back = run.shots.at("back.png");
        EXPECT_EQ(PixelAt(back, 40, 80), LightMagenta) << "the main menu's own highlight";
        EXPECT_EQ(HighlightedTopic(back), 0);
    }
}

TEST(HelpMenu, AfterAPageTheHelpMenuComesBackOnItsFirstTopic) {
    // Any key ends a page, Esc too: it leads back to the help menu, not
    // past it.
    TempDir folder;
    ScriptRun run = RunProgram(folder.path(),
                               "Space \"?\" Down Down Enter Esc shot0:again.png Esc Esc Space");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.scriptEndedWaiting);
    EXPECT_EQ(RestIndexes(run, kHelpTitle, kCentreX, 35, TriplexFont, 4).size(), 2u);
    EXPECT_FALSE(TextsNamed(run, TopicOf(3).pageTitle).empty());
    EXPECT_EQ(HighlightedTopic(run.shots.at("again.png")), 1);
    // The frame and panel of the page are gone under the menu's background.
    EXPECT_EQ(PixelAt(run.shots.at("again.png"), 100, 305), Black);
}

TEST(HelpMenu, TheEditTopicWaitsForAKeyOnEachOfItsTwoScreens) {
    TempDir folder;
    // One key only after Enter: the second screen is still waiting.
    ScriptRun oneKey = RunProgram(folder.path(), "Space \"?\" Up Up Enter Space");
    EXPECT_TRUE(oneKey.scriptEndedWaiting);
    EXPECT_EQ(RestIndexes(oneKey, kHelpTitle, kCentreX, 35, TriplexFont, 4).size(), 1u);

    ScriptRun run = RunProgram(folder.path(), "Space \"?\" Up Up Enter Space Space Esc Esc Space");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.scriptEndedWaiting);
    // The title drops in on each screen; the menu comes back after both.
    EXPECT_EQ(RestIndexes(run, TopicOf(5).pageTitle, kCentreX, 45, TriplexFont, 4).size(), 2u);
    EXPECT_EQ(RestIndexes(run, kHelpTitle, kCentreX, 35, TriplexFont, 4).size(), 2u);
}

TEST(HelpMenu, AnArrowThatEndsAPageMovesTheHighlightThatFollows) {
    // The page's wait takes only the 0 of an extended key; its scan code
    // reaches the help menu, which moves down to the second topic.
    TempDir folder;
    ScriptRun run = RunProgram(folder.path(),
                               "Space \"?\" Enter Down shot0:moved.png Esc Esc Space");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.scriptEndedWaiting);
    EXPECT_EQ(HighlightedTopic(run.shots.at("moved.png")), 2);
}

}  // namespace
