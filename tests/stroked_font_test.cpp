// The stroked fonts: reading the carried glyph data, the sizes of the texts,
// justification, and drawing that can be undone exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "screen/builtin_data.h"
#include "screen/process_state.h"

namespace {

struct InkBox {
    int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    int width() const { return right - left + 1; }
};

// The bounding box of every non-black pixel of the active page.
InkBox Ink() {
    InkBox box;
    const std::uint8_t* pixels = PagePixels(GetActivePage());
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (pixels[y * kScreenWidth + x] == 0) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

std::vector<int> LitPixels() {
    std::vector<int> lit;
    const std::uint8_t* pixels = PagePixels(GetActivePage());
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
        if (pixels[i] != 0) lit.push_back(i);
    }
    return lit;
}

int CountColour(int colour) {
    const std::uint8_t* pixels = PagePixels(GetActivePage());
    return static_cast<int>(std::count(pixels, pixels + kScreenWidth * kScreenHeight, colour));
}

InkBox Drawn(int x, int y, const std::string& text) {
    ClearDevice();
    OutTextXY(x, y, text);
    return Ink();
}

std::vector<int> DrawnPixels(int x, int y, const std::string& text) {
    ClearDevice();
    OutTextXY(x, y, text);
    return LitPixels();
}

void RegisterAllFonts() {
    for (std::string_view data : {kBuiltInTriplexFont, kBuiltInSmallFont, kBuiltInSansSerifFont,
                                  kBuiltInGothicFont}) {
        ASSERT_GT(RegisterBGIfont(std::string(data)), 0);
    }
}

class StrokedFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        RegisterAllFonts();
        SetColor(15);
    }
};

const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// --- Reading the data ---

TEST(StrokedFontData, EachCarriedFontRegistersUnderItsNumber) {
    struct Case {
        std::string_view data;
        int number;
    };
    const Case cases[] = {{kBuiltInTriplexFont, TriplexFont},
                          {kBuiltInSmallFont, SmallFont},
                          {kBuiltInSansSerifFont, SansSerifFont},
                          {kBuiltInGothicFont, GothicFont}};
    for (const Case& c : cases) {
        ResetGraphics();
        EXPECT_EQ(RegisterBGIfont(std::string(c.data)), c.number);
        EXPECT_EQ(GraphResult(), grOk);
        // Registered under that number and no other: only it draws.
        for (int font = TriplexFont; font <= GothicFont; ++font) {
            SetTextStyle(font, 0, 4);
            EXPECT_EQ(Drawn(100, 100, "H").empty(), font != c.number) << "font " << font;
        }
    }
}

std::string Triplex() { return std::string(kBuiltInTriplexFont); }

// The data without its last n lines.
std::string WithoutLastLines(std::string data, int n) {
    while (n-- > 0) {
        data.pop_back();  // the final line end
        data.erase(data.rfind('\n') + 1);
    }
    return data;
}

// The data with the first occurrence of `from` after the header replaced.
std::string Replaced(std::string data, const std::string& from, const std::string& to) {
    std::size_t at = data.find(from, data.find('\n'));
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) data.replace(at, from.size(), to);
    return data;
}

TEST(StrokedFontData, MalformedDataIsRefused) {
    const std::string good = Triplex();
    const std::size_t firstRecord = good.find('\n') + 1;
    const std::string body = good.substr(firstRecord);
    struct Case {
        const char* what;
        std::string data;
    };
    const Case cases[] = {
        {"empty", ""},
        {"garbage", "this is not a font\n"},
        {"header alone", "ZBRFONT 1 Triplex\n"},
        {"no header", body},
        {"header names another font", "ZBRFONT 1 Small\n" + body},
        {"unknown font number", "ZBRFONT 5 Triplex\n" + body},
        {"cut inside a record", good.substr(0, good.size() / 2)},
        {"records missing at the end", WithoutLastLines(good, 3)},
        {"count larger than the record", Replaced(good, "  1JZ", " 40JZ")},
        {"count not a number", Replaced(good, "  1JZ", "  xJZ")},
        {"no bounds", Replaced(good, "  1JZ", "  0")},
        {"control character as coordinate", Replaced(good, "  1JZ", "  1J\x01")},
        {"pen-up code malformed", Replaced(good, " R", " Q")},
    };
    for (const Case& c : cases) {
        ResetGraphics();
        EXPECT_LT(RegisterBGIfont(c.data), 0) << c.what;
        EXPECT_EQ(GraphResult(), grInvalidFont) << c.what;
        SetTextStyle(TriplexFont, 0, 4);
        EXPECT_TRUE(Drawn(100, 100, "H").empty()) << c.what;
    }
}

TEST(StrokedFontData, RefusedDataKeepsTheFontAlreadyKnown) {
    ResetGraphics();
    ASSERT_EQ(RegisterBGIfont(Triplex()), TriplexFont);
    SetTextStyle(TriplexFont, 0, 4);
    std::vector<int> before = DrawnPixels(100, 100, "Zanbora");
    EXPECT_LT(RegisterBGIfont(Triplex().substr(0, 5000)), 0);
    std::vector<int> after = DrawnPixels(100, 100, "Zanbora");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(before, after);
}

// Long records wrapped over lines of at most 72 characters, with CR LF line
// ends, as such files are also found.
std::string WrappedWithCrLf(const std::string& data) {
    std::string out;
    std::size_t at = 0;
    while (at < data.size()) {
        std::size_t end = data.find('\n', at);
        std::string line = data.substr(at, end - at);
        at = end == std::string::npos ? data.size() : end + 1;
        for (std::size_t piece = 0; piece < line.size() || piece == 0; piece += 72) {
            out += line.substr(piece, 72) + "\r\n";
        }
    }
    return out;
}

TEST(StrokedFontData, WrappedRecordsAndCrLfReadAsTheSameFont) {
    const std::string text = "Quick Pick (Zanbora) 1234567890 @#$%&*?";
    ResetGraphics();
    ASSERT_EQ(RegisterBGIfont(Triplex()), TriplexFont);
    SetTextStyle(TriplexFont, 0, 4);
    std::vector<int> plain = DrawnPixels(10, 100, text);

    std::string wrapped = WrappedWithCrLf(Triplex());
    auto lines = [](const std::string& data) { return std::count(data.begin(), data.end(), '\n'); };
    ASSERT_GT(lines(wrapped), lines(Triplex()) + 50);  // many records did wrap
    ResetGraphics();
    ASSERT_EQ(RegisterBGIfont(wrapped), TriplexFont);
    SetTextStyle(TriplexFont, 0, 4);
    std::vector<int> fromWrapped = DrawnPixels(10, 100, text);
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(plain, fromWrapped);
}

TEST(StrokedFontData, ResetGraphicsForgetsTheFonts) {
    ResetGraphics();
    RegisterAllFonts();
    ResetGraphics();
    for (int font = TriplexFont; font <= GothicFont; ++font) {
        SetTextStyle(font, 0, 4);
        EXPECT_TRUE(Drawn(100, 100, "H").empty());
        EXPECT_EQ(TextWidth("H"), 0);
    }
}

// --- Sizes ---

struct FontDesign {
    int font;
    const char* name;
    double height, depth, capWidth;  // at size 4
};
constexpr FontDesign kDesigns[] = {
    {TriplexFont, "Triplex", 24, 7, 19},
    {SmallFont, "Small", 7, 2, 6},
    {SansSerifFont, "SansSerif", 25, 7, 19},
    {GothicFont, "Gothic", 25, 7, 19},
};

double SizeFactor(int size) {
    constexpr double kFactors[] = {3.0 / 5, 2.0 / 3, 3.0 / 4, 1, 4.0 / 3, 5.0 / 3, 2, 5.0 / 2, 3, 4};
    return kFactors[size - 1];
}

// Heights are read from the drawn pixels alone: 'H' stands on the baseline,
// 'g' and 'p' hang below it.
TEST_F(StrokedFontTest, HeightDepthAndCapitalWidthFollowTheFontTable) {
    SetTextJustify(LeftText, TopText);
    for (const FontDesign& d : kDesigns) {
        for (int size : {1, 4, 6}) {
            SCOPED_TRACE(std::string(d.name) + " size " + std::to_string(size));
            SetTextStyle(d.font, 0, size);
            InkBox capital = Drawn(50, 100, "H");
            InkBox descenders = Drawn(50, 100, "Hgp");
            // In two halves, so that the large sizes stay on the screen.
            int capitals = Drawn(10, 100, "ABCDEFGHIJKLM").width() + Drawn(10, 100, "NOPQRSTUVWXYZ").width();
            double k = SizeFactor(size);
            EXPECT_NEAR(capital.bottom - capital.top, d.height * k, 1.0);
            EXPECT_NEAR(descenders.bottom - capital.bottom, d.depth * k, 1.0);
            EXPECT_NEAR(capitals / 26.0, d.capWidth * k, 1.0);
            EXPECT_NEAR(TextWidth(kAlphabet) / 26.0, d.capWidth * k, 1.0);
            EXPECT_EQ(TextHeight("Hg"), descenders.bottom - capital.top);
        }
    }
}

// The box of the font table at one size, in whole pixels, halves rounded up.
int ScaledToSize(int pixelsAtSizeFour, int size) {
    constexpr int kNum[] = {3, 2, 3, 1, 4, 5, 2, 5, 3, 4};
    constexpr int kDen[] = {5, 3, 4, 1, 3, 3, 1, 2, 1, 1};
    return (2 * pixelsAtSizeFour * kNum[size - 1] + kDen[size - 1]) / (2 * kDen[size - 1]);
}

// The toolkit saves and restores fixed boxes around texts, so no glyph may
// reach above the height or below the depth of its font, not even the
// brackets, braces and the bar that the fonts draw taller than the capitals.
TEST_F(StrokedFontTest, EveryGlyphStaysInsideTheBoxOfItsFontAtEverySize) {
    const int x = 100, y = 30;  // the top of the box
    SetTextJustify(LeftText, TopText);
    for (const FontDesign& d : kDesigns) {
        for (int size = 1; size <= 10; ++size) {
            SetTextStyle(d.font, 0, size);
            const int height = ScaledToSize(static_cast<int>(d.height), size);
            const int depth = ScaledToSize(static_cast<int>(d.depth), size);
            ASSERT_EQ(TextHeight("H"), height + depth) << d.name << " size " << size;
            int tallest = y + height, deepest = y + height;
            for (int c = 32; c <= 126; ++c) {
                const std::string glyph(1, static_cast<char>(c));
                InkBox ink = Drawn(x, y, glyph);
                if (ink.empty()) continue;
                EXPECT_GE(ink.top, y) << d.name << " size " << size << " '" << glyph << "'";
                EXPECT_LE(ink.bottom, y + height + depth) << d.name << " size " << size << " '" << glyph << "'";
                tallest = std::min(tallest, ink.top);
                deepest = std::max(deepest, ink.bottom);
            }
            // The box is used, not just respected: the tallest glyphs reach
            // its top and the deepest its foot.
            EXPECT_EQ(tallest, y) << d.name << " size " << size;
            EXPECT_EQ(deepest, y + height + depth) << d.name << " size " << size;
        }
    }
}

// The capitals keep their height when the taller glyphs are fitted: the
// brackets and the bar end level with the top of 'H'.
TEST_F(StrokedFontTest, TallGlyphsEndLevelWithTheCapitals) {
    SetTextJustify(LeftText, BottomText);
    for (const FontDesign& d : kDesigns) {
        for (int size : {1, 4, 10}) {
            SetTextStyle(d.font, 0, size);
            const int capitalTop = Drawn(100, 200, "H").top;
            for (const char* glyph : {"(", ")", "[", "]", "{", "}", "|"}) {
                EXPECT_EQ(Drawn(100, 200, glyph).top, capitalTop) << d.name << " size " << size << " " << glyph;
            }
        }
    }
}

TEST_F(StrokedFontTest, SizesOutsideOneToTenAreClamped) {
    const std::string text = "Lottery";
    SetTextStyle(TriplexFont, 0, 1);
    int smallest = TextWidth(text);
    SetTextStyle(TriplexFont, 0, 10);
    int largest = TextWidth(text);
    ASSERT_LT(smallest, largest);
    SetTextStyle(TriplexFont, 0, 0);
    EXPECT_EQ(TextWidth(text), smallest);
    SetTextStyle(TriplexFont, 0, -3);
    EXPECT_EQ(TextWidth(text), smallest);
    SetTextStyle(TriplexFont, 0, 11);
    EXPECT_EQ(TextWidth(text), largest);
}

TEST_F(StrokedFontTest, LargerSizesAreLarger) {
    for (const FontDesign& d : kDesigns) {
        int previous = 0;
        for (int size = 1; size <= 10; ++size) {
            SetTextStyle(d.font, 0, size);
            EXPECT_GT(TextWidth(kAlphabet), previous) << d.name << " size " << size;
            previous = TextWidth(kAlphabet);
        }
    }
}

// --- Widths and fits ---

TEST_F(StrokedFontTest, TextWidthSumsTheCharactersAndBoundsTheInk) {
    const char* const texts[] = {"H", "Zanbora", "[Up/Down Arrows][Enter Selects]", "1 : 54,979,155", "i"};
    for (const FontDesign& d : kDesigns) {
        for (int size : {1, 3, 4}) {
            SetTextStyle(d.font, 0, size);
            SetTextJustify(LeftText, TopText);
            for (const char* text : texts) {
                SCOPED_TRACE(std::string(d.name) + " " + std::to_string(size) + " \"" + text + "\"");
                std::string s(text);
                int width = TextWidth(s);
                int sum = 0;
                for (char c : s) sum += TextWidth(std::string(1, c));
                EXPECT_EQ(width, sum);
                ASSERT_LT(20 + width, kScreenWidth);  // all of it on the screen
                InkBox ink = Drawn(20, 100, s);
                ASSERT_FALSE(ink.empty());
                EXPECT_GE(ink.left, 20);
                EXPECT_LE(ink.right, 20 + width);
                // The side bearings are small: the ink of a word fills most
                // of its width.
                if (s.size() > 3) {
                    EXPECT_GE(ink.width(), width * 3 / 4);
                }
            }
        }
    }
}

// Text is laid out glyph after glyph by the advances alone, so a glyph whose
// strokes run past the next pen point would be drawn under its neighbour: the
// Triplex "J" once advanced by nothing and "IJK" showed as "IK". Every glyph
// that draws anything starts at or after its pen point and ends at the next
// one at the latest, in every font at every size; a glyph may touch the next
// pen column (many strokes end on the glyph's bound) but not pass it.
TEST_F(StrokedFontTest, NoGlyphReachesTheNextPenPoint) {
    const int x = 100, y = 30;
    SetTextJustify(LeftText, TopText);
    for (const FontDesign& d : kDesigns) {
        for (int size = 1; size <= 10; ++size) {
            SetTextStyle(d.font, 0, size);
            for (int c = 33; c <= 126; ++c) {
                const std::string glyph(1, static_cast<char>(c));
                SCOPED_TRACE(std::string(d.name) + " size " + std::to_string(size) + " '" + glyph + "'");
                const InkBox ink = Drawn(x, y, glyph);
                ASSERT_FALSE(ink.empty());
                EXPECT_GE(ink.left, x);
                EXPECT_LE(ink.right, x + TextWidth(glyph));
            }
        }
    }
}

// Two glyphs side by side cover what each covers alone, moved by the first
// one's advance, and nothing of one lies on the other.
TEST_F(StrokedFontTest, NeighbouringCapitalsDoNotOverlap) {
    SetTextJustify(LeftText, TopText);
    for (const FontDesign& d : kDesigns) {
        SetTextStyle(d.font, 0, 1);
        for (const char* pair : {"IJ", "JK", "Ja", "JJ", "WM", "fj"}) {
            SCOPED_TRACE(std::string(d.name) + " \"" + pair + "\"");
            const std::string first(1, pair[0]), second(1, pair[1]);
            std::vector<int> alone = DrawnPixels(20, 100, first);
            const std::vector<int> next = DrawnPixels(20 + TextWidth(first), 100, second);
            const std::size_t firstCount = alone.size();
            alone.insert(alone.end(), next.begin(), next.end());
            std::sort(alone.begin(), alone.end());
            EXPECT_TRUE(std::adjacent_find(alone.begin(), alone.end()) == alone.end())
                << "a pixel is drawn by both glyphs";
            EXPECT_EQ(DrawnPixels(20, 100, pair), alone);
            EXPECT_GT(firstCount, 0u);
        }
    }
}

TEST_F(StrokedFontTest, CharactersTheFontsDoNotHoldTakeNoRoom) {
    SetTextStyle(SmallFont, 0, 5);
    EXPECT_EQ(TextWidth("line\r"), TextWidth("line"));
    EXPECT_EQ(TextWidth(std::string("a\x01\xE9" "b")), TextWidth("ab"));
    ClearDevice();
    OutTextXY(20, 100, "line\r");
    std::vector<int> withReturn = LitPixels();
    EXPECT_EQ(DrawnPixels(20, 100, "line"), withReturn);
}

// The program's widest texts must fit where it puts them.
TEST_F(StrokedFontTest, TheWidestTextsFit) {
    struct Case {
        int font, size;
        std::string text;
        int room;
    };
    const Case cases[] = {
        {TriplexFont, 4, "Draw Based On Current Database", 560},
        {TriplexFont, 4, "Delete A Lottery Database File", 560},
        {TriplexFont, 4, "Create A Lottery Database File", 560},
        {TriplexFont, 4, "Random Drawing (Quick Pick)", 560},
        {TriplexFont, 1, "(Press [ENTER] To Redraw -OR- [ESC] To Exit)", 640},
        {TriplexFont, 1, "(Press [ENTER] To Accept -OR- [ESC] To Exit)", 640},
        {SmallFont, 5, "The Create A Lottery Database File option enables you to create databases for", 605},
        {SmallFont, 5, "by any means intended to be an accurate guide to future lottery numbers.  WOW", 605},
        {SmallFont, 6, "[Left/Up/Down/Right Arrows][Enter Selects]", 605},
    };
    SetTextJustify(CenterText, CenterText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetTextStyle(c.font, 0, c.size);
        EXPECT_LE(TextWidth(c.text), c.room);
        InkBox ink = Drawn(320, 175, c.text);
        EXPECT_LE(ink.width(), c.room);
        EXPECT_GE(ink.left, 320 - c.room / 2);
        EXPECT_LE(ink.right, 320 + c.room / 2);
    }
    EXPECT_EQ(std::string(cases[6].text).size(), 77u);
    EXPECT_EQ(std::string(cases[7].text).size(), 77u);
}

// --- Justification ---

TEST_F(StrokedFontTest, VerticalJustificationPlacesTheBoxOnThePoint) {
    const int y = 175;
    for (const FontDesign& d : kDesigns) {
        for (int size : {1, 4, 6}) {
            SCOPED_TRACE(std::string(d.name) + " size " + std::to_string(size));
            SetTextStyle(d.font, 0, size);
            SetTextJustify(LeftText, TopText);
            InkBox top = Drawn(100, y, "Hgp");
            SetTextJustify(LeftText, BottomText);
            InkBox bottom = Drawn(100, y, "Hgp");
            SetTextJustify(LeftText, CenterText);
            InkBox centre = Drawn(100, y, "Hgp");

            EXPECT_EQ(top.top, y);  // hangs below the point
            EXPECT_EQ(bottom.bottom, y);  // stands above it
            EXPECT_LE(std::abs((y - centre.top) - (centre.bottom - y)), 1);
            // Only the place changes, not the shape.
            EXPECT_EQ(top.bottom - top.top, bottom.bottom - bottom.top);
            EXPECT_EQ(top.bottom - top.top, centre.bottom - centre.top);
        }
    }
}

TEST_F(StrokedFontTest, HorizontalJustificationUsesTextWidth) {
    const std::string text = "Change Current Database";
    const int x = 320;
    for (const FontDesign& d : kDesigns) {
        SCOPED_TRACE(d.name);
        SetTextStyle(d.font, 0, 2);
        int width = TextWidth(text);
        SetTextJustify(LeftText, TopText);
        InkBox left = Drawn(x, 100, text);
        SetTextJustify(RightText, TopText);
        InkBox right = Drawn(x, 100, text);
        SetTextJustify(CenterText, TopText);
        InkBox centre = Drawn(x, 100, text);

        EXPECT_EQ(right.left - left.left, -width);
        EXPECT_EQ(centre.left - left.left, -(width / 2));
        EXPECT_GE(left.left, x);
        EXPECT_LE(right.right, x);
        EXPECT_LE(std::abs((centre.left + centre.right) / 2 - x), 2);
    }
}

// --- Drawing that can be undone ---

TEST_F(StrokedFontTest, MovingATextMovesEveryPixelAlike) {
    for (const FontDesign& d : kDesigns) {
        SetTextStyle(d.font, 0, 5);
        SetTextJustify(CenterText, CenterText);
        std::vector<int> here = DrawnPixels(300, 150, "The Zanbora");
        std::vector<int> moved = DrawnPixels(301, 153, "The Zanbora");
        ASSERT_EQ(here.size(), moved.size()) << d.name;
        for (std::size_t i = 0; i < here.size(); ++i) {
            ASSERT_EQ(moved[i], here[i] + 3 * kScreenWidth + 1) << d.name;
        }
    }
}

// A word drawn again in another colour must recolour all of it and nothing
// else; this is how the blinking words work.
TEST_F(StrokedFontTest, RedrawingInAnotherColourCoversExactlyTheSamePixels) {
    SetTextStyle(SmallFont, 0, 6);
    SetTextJustify(CenterText, CenterText);
    ClearDevice();
    SetColor(15);
    OutTextXY(320, 320, "[Up/Down Arrows][Enter Selects]");
    std::vector<int> white = LitPixels();
    SetColor(13);
    OutTextXY(320, 320, "[Up/Down Arrows][Enter Selects]");
    EXPECT_EQ(CountColour(15), 0);
    EXPECT_EQ(LitPixels(), white);
    EXPECT_EQ(CountColour(13), static_cast<int>(white.size()));
}

// A word drawn alone where it falls inside a centred text, its place found
// from TextWidth, covers just the pixels it has in the text.
TEST_F(StrokedFontTest, AWordDrawnAtItsPlaceInsideATextCoversItExactly) {
    const std::string hint = "[Up/Down Arrows][Enter Selects]";
    SetTextStyle(SmallFont, 0, 6);
    SetTextJustify(CenterText, CenterText);
    const int hintLeft = 320 - TextWidth(hint) / 2;
    const int upX = hintLeft + TextWidth("[") + TextWidth("Up") / 2;
    const int downX = hintLeft + TextWidth("[Up/") + TextWidth("Down") / 2;
    const int upAlone = static_cast<int>(DrawnPixels(upX, 320, "Up").size());
    const int downAlone = static_cast<int>(DrawnPixels(downX, 320, "Down").size());

    ClearDevice();
    SetColor(15);
    OutTextXY(320, 320, hint);
    std::vector<int> whole = LitPixels();
    SetColor(8);
    OutTextXY(upX, 320, "Up");
    SetColor(13);
    OutTextXY(downX, 320, "Down");
    EXPECT_EQ(LitPixels(), whole);  // nothing outside the hint's own strokes
    EXPECT_EQ(CountColour(8), upAlone);
    EXPECT_EQ(CountColour(13), downAlone);
    EXPECT_GT(CountColour(15), upAlone + downAlone);
}

TEST_F(StrokedFontTest, DrawingAgainInBlackLeavesNoTraceEvenWithThickLines) {
    SetLineStyle(0, 0, ThickWidth);
    for (const FontDesign& d : kDesigns) {
        for (int size : {1, 4, 10}) {
            SCOPED_TRACE(std::string(d.name) + " size " + std::to_string(size));
            SetTextStyle(d.font, 0, size);
            SetTextJustify(CenterText, CenterText);
            ClearDevice();
            SetColor(14);
            OutTextXY(320, 175, "The Zanbora");
            int thick = CountColour(14);
            EXPECT_GT(thick, 0);
            SetColor(0);
            OutTextXY(320, 175, "The Zanbora");
            EXPECT_TRUE(Ink().empty());

            // Strokes stay one pixel wide: the same count as with thin lines.
            SetLineStyle(0, 0, NormWidth);
            SetColor(14);
            ClearDevice();
            OutTextXY(320, 175, "The Zanbora");
            EXPECT_EQ(CountColour(14), thick);
            SetLineStyle(0, 0, ThickWidth);
        }
    }
}

// A text across an edge of the screen keeps exactly its visible part.
TEST_F(StrokedFontTest, TextsAcrossTheEdgesKeepTheirVisiblePart) {
    SetTextStyle(TriplexFont, 0, 6);
    SetTextJustify(LeftText, TopText);
    const std::string text = "HOME";
    const int x = 200, y = 100;
    std::vector<int> whole = DrawnPixels(x, y, text);
    InkBox box = Ink();
    ASSERT_FALSE(box.empty());
    struct Shift {
        int dx, dy;
    };
    // Moves that push a third of the text over the left, top, right and
    // bottom edges.
    const int across = box.width() / 3, down = (box.bottom - box.top) / 3;
    const Shift shifts[] = {{-box.left - across, 0},
                            {0, -box.top - down},
                            {kScreenWidth - 1 - box.right + across, 0},
                            {0, kScreenHeight - 1 - box.bottom + down}};
    for (const Shift& s : shifts) {
        std::vector<int> expected;
        for (int i : whole) {
            int px = i % kScreenWidth + s.dx, py = i / kScreenWidth + s.dy;
            if (px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight) {
                expected.push_back(py * kScreenWidth + px);
            }
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_LT(expected.size(), whole.size());
        EXPECT_EQ(DrawnPixels(x + s.dx, y + s.dy, text), expected) << s.dx << "," << s.dy;
    }
    // Far away it draws nothing, and nothing wraps round.
    EXPECT_TRUE(Drawn(-5000, 20000, text).empty());
    EXPECT_TRUE(Drawn(30000, -30000, text).empty());
}

TEST_F(StrokedFontTest, DrawsOnTheActivePageOnly) {
    SetTextStyle(TriplexFont, 0, 4);
    SetActivePage(1);
    ClearDevice();
    SetActivePage(0);
    ClearDevice();
    SetActivePage(1);
    OutTextXY(100, 100, "Page");
    EXPECT_FALSE(Ink().empty());
    SetActivePage(0);
    EXPECT_TRUE(Ink().empty());
}

// --- Without a font, and the text log ---

TEST(StrokedFontWithout, NoFontDrawsNothing) {
    ResetGraphics();
    SetColor(15);
    OutTextXY(100, 100, "nothing");  // the default font, which is not carried
    EXPECT_TRUE(Ink().empty());
    SetTextStyle(TriplexFont, 0, 4);  // selected but never registered
    OutTextXY(100, 100, "nothing");
    EXPECT_TRUE(Ink().empty());
    EXPECT_EQ(TextWidth("nothing"), 0);
    EXPECT_EQ(TextHeight("nothing"), 0);
}

std::vector<std::string> traced;

void Record(const TextTrace& t) {
    traced.push_back(std::to_string(t.page) + " " + std::to_string(t.x) + " " + std::to_string(t.y) +
                     " " + std::to_string(t.colour) + " " + std::to_string(t.font) + " " +
                     std::to_string(t.size) + " " + std::to_string(t.horizontal) + " " +
                     std::to_string(t.vertical) + " " + t.text);
}

TEST(StrokedFontTrace, EveryOutTextXYIsReportedOnceWithItsSettings) {
    ResetGraphics();
    traced.clear();
    SetTextTraceHook(Record);
    OutTextXY(1, 2, "before any font");
    RegisterAllFonts();
    SetActivePage(1);
    SetColor(13);
    SetTextStyle(SmallFont, 0, 6);
    SetTextJustify(CenterText, CenterText);
    OutTextXY(189, 320, "Up");
    SetActivePage(0);
    SetColor(8);
    SetTextStyle(TriplexFont, 0, 12);
    SetTextJustify(RightText, BottomText);
    OutTextXY(620, 45, "The Zanbora");
    SetTextTraceHook(nullptr);
    OutTextXY(0, 0, "not traced");

    const std::vector<std::string> expected = {
        "0 1 2 15 0 1 0 2 before any font",
        "1 189 320 13 2 6 1 1 Up",
        "0 620 45 8 1 10 2 0 The Zanbora",
    };
    EXPECT_EQ(traced, expected);
}

}  // namespace
