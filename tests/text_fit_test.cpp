// A name shortened in the middle so that it fits the room a screen gives it.
#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "screen/builtin_data.h"
#include "screen/text_fit.h"

namespace {

class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGraphics();
        ASSERT_GT(RegisterBGIfont(std::string(kBuiltInTriplexFont)), 0);
        SetTextStyle(TriplexFont, 0, 1);
    }
};

TEST_F(TextFitTest, ATextThatFitsIsLeftWhole) {
    const std::string text = "C:\\TZBR is not a valid directory name.";
    EXPECT_EQ(ShortenedToFit(text, TextWidth(text)), text);
    EXPECT_EQ(ShortenedToFit("", 0), "");
}

// Too wide: its start and its end stay, the middle gives way to "...", and
// what is left is as long as the room allows.
TEST_F(TextFitTest, ATooWideTextKeepsItsStartAndEnd) {
    const std::string text = "Q:\\" + std::string(20, 'm') + "\\LAST";
    for (int room : {TextWidth(text) - 1, 300, 120, 60}) {
        SCOPED_TRACE(room);
        const std::string shown = ShortenedToFit(text, room);
        const std::size_t dots = shown.find("...");
        ASSERT_NE(dots, std::string::npos) << shown;
        EXPECT_LE(TextWidth(shown), room);
        EXPECT_EQ(text.substr(0, dots), shown.substr(0, dots));
        const std::string tail = shown.substr(dots + 3);
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        // One more character of the text would no longer fit.
        const std::size_t kept = dots + tail.size();
        EXPECT_LT(kept, text.size());
        const std::string longer = text.substr(0, dots + 1) + "..." + tail;
        const std::string longerTail = text.substr(0, dots) + "..." + text.substr(text.size() - tail.size() - 1);
        EXPECT_TRUE(TextWidth(longer) > room || TextWidth(longerTail) > room) << shown;
    }
    EXPECT_EQ(ShortenedToFit(text, 1), "...") << "no room: only the dots";
}

}  // namespace
