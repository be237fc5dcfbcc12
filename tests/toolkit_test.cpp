// The screen toolkit run on the script host: small entry functions start the
// graphics as the program does and then call one toolkit operation, and the
// tests read the frame log, the text log and the two pages afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graph.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "program_run.h"
#include "screen/animated_text.h"
#include "screen/balls.h"
#include "screen/builtin_data.h"
#include "screen/frames.h"
#include "screen/key_wait.h"
#include "screen/graphics_start.h"
#include "screen/toolkit_internal.h"
#include "script_host.h"

namespace {

// ---- Running a body of drawing on the script host ----

std::function<void()> body;
bool startGraphics = true;

struct Snapshot {
    PageCapture page[2];
    int active, visual;
};
std::vector<Snapshot> snapshots;
std::vector<int> keysRead;  // codes the body read after the operation

void Snap() {
    Snapshot s;
    for (int p = 0; p < 2; ++p) {
        const std::uint8_t* pixels = PagePixels(p);
        s.page[p].assign(pixels, pixels + kScreenWidth * kScreenHeight);
    }
    s.active = GetActivePage();
    s.visual = GetVisualPage();
    snapshots.push_back(std::move(s));
}

int ToolkitEntry() {
    AddBuiltInDrivers();
    if (startGraphics) StartGraphics();
    if (body) body();
    return 0;
}

ScriptRun RunEntry(const std::string& script) {
    ScriptOptions options;
    options.script = script;
    options.clock = "00:00:00";
    options.idleLimitSeconds = 5;
    return RunScripted(options, ToolkitEntry);
}

// The pages shown by the start-up alone, so a test sees only its body's.
std::size_t StartupFrameCount() {
    static std::size_t count = [] {
        body = nullptr;
        return RunEntry("").frames.size();
    }();
    return count;
}

ScriptRun RunBody(std::function<void()> drawing, const std::string& script = "") {
    StartupFrameCount();
    body = std::move(drawing);
    snapshots.clear();
    keysRead.clear();
    ResetSavedImageSlots();
    return RunEntry(script);
}

std::vector<FrameRecord> BodyFrames(const ScriptRun& run) {
    std::size_t skip = StartupFrameCount();
    return std::vector<FrameRecord>(run.frames.begin() + static_cast<long>(std::min(skip, run.frames.size())),
                                    run.frames.end());
}

std::vector<int> PagesOf(const std::vector<FrameRecord>& frames) {
    std::vector<int> pages;
    for (const FrameRecord& f : frames) pages.push_back(f.page);
    return pages;
}

std::vector<TextRecord> TextsIn(const ScriptRun& run, const std::string& text) {
    std::vector<TextRecord> out;
    for (const TextRecord& t : run.texts) {
        if (t.text == text) out.push_back(t);
    }
    return out;
}

std::vector<TextRecord> TextsColoured(const std::vector<TextRecord>& texts, int colour) {
    std::vector<TextRecord> out;
    for (const TextRecord& t : texts) {
        if (t.colour == colour) out.push_back(t);
    }
    return out;
}

// Sets every pixel of both pages to one colour, without a text.
void PaintBothPages(int colour) {
    for (int p = 1; p >= 0; --p) {
        SetActivePage(p);
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) PutPixel(x, y, colour);
        }
    }
}

void PaintBlock(int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) PutPixel(x, y, colour);
    }
}

int CountColour(const PageCapture& page, int x1, int y1, int x2, int y2, int colour) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) count += PixelAt(page, x, y) == colour;
    }
    return count;
}

using PixelSet = std::set<std::pair<int, int>>;

PixelSet PixelsWhere(const PageCapture& page, int x1, int y1, int x2, int y2,
                     const std::function<bool(int)>& test) {
    PixelSet set;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (test(PixelAt(page, x, y))) set.insert({x, y});
        }
    }
    return set;
}

bool SameBox(const PageCapture& a, const PageCapture& b, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (PixelAt(a, x, y) != PixelAt(b, x, y)) return false;
        }
    }
    return true;
}

// Runs a piece of code with standard output going to a file, and returns
// what it wrote.
std::string CaptureStdout(const std::function<void()>& code) {
    std::fflush(stdout);
    char name[] = "/tmp/zanbora-stdout-XXXXXX";
    int file = mkstemp(name);
    int saved = dup(1);
    dup2(file, 1);
    code();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::string text;
    char buffer[256];
    lseek(file, 0, SEEK_SET);
    for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    close(file);
    unlink(name);
    return text;
}

// ---- Graphics start-up ----

TEST(GraphicsStart, OpensBothPagesWithPageZeroActiveAndShownAndEveryFontKnown) {
    std::vector<int> widths;
    ScriptRun run = RunBody([&] {
        for (int font : {TriplexFont, SmallFont, SansSerifFont, GothicFont}) {
            SetTextStyle(font, 0, 4);
            widths.push_back(TextWidth("M"));
        }
        Snap();
    });
    ASSERT_EQ(run.exitCode, 0) << run.error;
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].active, 0);
    EXPECT_EQ(snapshots[0].visual, 0);
    for (int width : widths) EXPECT_GT(width, 0);
}

TEST(GraphicsStart, ScreenThatCannotOpenIsReportedAndEndsWithCodeOne) {
    // Without the display driver the graphics layer finds no hardware, as on
    // a machine without VGA graphics.
    ScriptRun run;
    std::string out = CaptureStdout([&] {
        run = RunScripted(ScriptOptions{}, [] {
            StartGraphics();
            PutPixel(0, 0, 15);  // never reached
            return 0;
        });
    });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(out, "Graphics init error: Graphics hardware not detected\n");
    EXPECT_EQ(PixelAt(PageCapture(PagePixels(0), PagePixels(0) + kScreenWidth * kScreenHeight), 0, 0), 0);
}

const std::string kBadFont = "ZBRFONT 2 Small\nnot glyphs at all";

struct RefusalCase {
    const char* name;
    bool refuseDriver;
    int refusedIndex;  // which item of the table is bad
    const char* expected;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class BuiltInRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(BuiltInRefusal, FirstRefusedItemIsNamedAndLaterItemsAreNotOffered) {
    const RefusalCase& c = GetParam();
    static RefusalCase current;
    current = c;
    ScriptRun run;
    std::string out = CaptureStdout([&] {
        run = RunScripted(ScriptOptions{}, [] {
            std::string badDriver = "not a driver";
            BuiltInItem items[] = {
                {"EGA/VGA", current.refuseDriver ? std::string_view(badDriver) : kBuiltInEgaVgaDriver, true},
                {"SansSerif", kBuiltInSansSerifFont, false},
                {"Small", kBuiltInSmallFont, false},
                {"Triplex", kBuiltInTriplexFont, false},
                {"Gothic", kBuiltInGothicFont, false},
            };
            if (!current.refuseDriver) items[current.refusedIndex].data = kBadFont;
            RegisterBuiltIns(items, 5);
            return 0;
        });
    });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(out, c.expected);
    // Gothic comes last: a refusal before it leaves it unknown.
    SetTextStyle(GothicFont, 0, 4);
    EXPECT_EQ(TextWidth("M"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Items, BuiltInRefusal,
    testing::Values(RefusalCase{"Driver", true, 0, "EGA/VGA: Invalid graphics driver\n"},
                    RefusalCase{"SansSerif", false, 1, "SansSerif: Invalid font file\n"},
                    RefusalCase{"Small", false, 2, "Small: Invalid font file\n"},
                    RefusalCase{"Triplex", false, 3, "Triplex: Invalid font file\n"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(GraphicsStart, GraphicsFailureReportsTheLatestErrorText) {
    ScriptRun run;
    std::string out = CaptureStdout([&] {
        run = RunScripted(ScriptOptions{}, []() -> int {
            RegisterBGIfont("garbage");
            GraphicsFailure("Gothic");
        });
    });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(out, "Gothic: Invalid font file\n");
}

TEST(GraphicsStart, ClearBothPagesKeepsTheVisiblePageAndLeavesPageZeroActive) {
    ScriptRun run = RunBody([] {
        PaintBothPages(6);
        SetVisualPage(1);
        SetActivePage(1);
        ClearBothPages();
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    const Snapshot& s = snapshots[0];
    EXPECT_EQ(s.visual, 1);
    EXPECT_EQ(s.active, 0);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(CountColour(s.page[p], 0, 0, 639, 349, 0), 640 * 350) << p;
    // Clearing is not a page flip.
    EXPECT_EQ(PagesOf(BodyFrames(run)), (std::vector<int>{1}));
}

TEST(GraphicsStart, FontChoicesSetFontAndSize) {
    ScriptRun run = RunBody([] {
        UseTriplexFont(4);
        OutTextXY(100, 100, "a");
        UseSmallFont(6);
        OutTextXY(100, 100, "b");
        UseSansSerifFont(2);
        OutTextXY(100, 100, "c");
    });
    std::vector<std::pair<int, int>> seen;
    for (const char* t : {"a", "b", "c"}) {
        auto texts = TextsIn(run, t);
        ASSERT_EQ(texts.size(), 1u);
        seen.push_back({texts[0].font, texts[0].size});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 4}, {2, 6}, {3, 2}}));
}

// ---- Moving texts ----

enum class Move { Drop, DropCentred, Rise, RiseCentred, SlideLeft, SlideRight };

void DoMove(Move move, const std::string& text, int row, int step) {
    switch (move) {
        case Move::Drop: DropInText(text, row, step, false); break;
        case Move::DropCentred: DropInText(text, row, step, true); break;
        case Move::Rise: RiseInText(text, row, step, false); break;
        case Move::RiseCentred: RiseInText(text, row, step, true); break;
        case Move::SlideLeft: SlideInFromLeft(text, row, step); break;
        case Move::SlideRight: SlideInFromRight(text, row, step); break;
    }
}

struct MoveCase {
    const char* name;
    Move move;
    int row, step;
    std::vector<int> positions;  // of each frame shown, then the final redraw
    int vertical;
    int activeAfter;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MovingText : public testing::TestWithParam<MoveCase> {};

TEST_P(MovingText, FramesAlternatePagesThroughEveryPositionAndEndOnBothPages) {
    const MoveCase& c = GetParam();
    ScriptRun run = RunBody([&] {
        UseTriplexFont(4);
        DoMove(c.move, "Moving", c.row, c.step);
        Snap();
    });
    ASSERT_EQ(run.exitCode, 0) << run.error;
    bool horizontal = c.move == Move::SlideLeft || c.move == Move::SlideRight;
    std::vector<TextRecord> shadows = TextsColoured(TextsIn(run, "Moving"), 8);
    std::vector<TextRecord> whites = TextsColoured(TextsIn(run, "Moving"), 15);
    ASSERT_EQ(shadows.size(), whites.size());
    std::vector<int> positions, pages;
    for (std::size_t k = 0; k < shadows.size(); ++k) {
        const TextRecord& s = shadows[k];
        positions.push_back(horizontal ? s.x : s.y);
        pages.push_back(s.page);
        EXPECT_EQ(horizontal ? s.y : s.x, horizontal ? c.row : 320);
        EXPECT_EQ(whites[k].x, s.x + 2);
        EXPECT_EQ(whites[k].y, s.y + 1);
        EXPECT_EQ(whites[k].page, s.page);
        EXPECT_EQ(s.horizontal, CenterText);
        EXPECT_EQ(s.vertical, c.vertical);
    }
    EXPECT_EQ(positions, c.positions);
    // Frames go to page 1, then page 0, and so on; the final redraw is on page 1.
    std::vector<int> expectedPages;
    for (std::size_t k = 0; k + 1 < c.positions.size(); ++k) expectedPages.push_back(k % 2 == 0 ? 1 : 0);
    std::vector<int> shownPages = expectedPages;
    expectedPages.push_back(1);
    EXPECT_EQ(pages, expectedPages);
    EXPECT_EQ(PagesOf(BodyFrames(run)), shownPages);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].active, c.activeAfter);
    EXPECT_EQ(snapshots[0].visual, 0);
    // The moving texts leave the same finished picture on both pages.
    EXPECT_EQ(snapshots[0].page[0], snapshots[0].page[1]);
    EXPECT_GT(CountColour(snapshots[0].page[0], 0, 0, 639, 349, 15), 0);
}

std::vector<int> Range(int from, int to, int by) {
    std::vector<int> out;
    for (int v = from; by > 0 ? v <= to : v >= to; v += by) out.push_back(v);
    return out;
}

std::vector<int> WithFinal(std::vector<int> v) {
    v.push_back(v.back());
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovingText,
    testing::Values(
        MoveCase{"DropToRow35", Move::Drop, 35, 5, WithFinal(Range(10, 35, 5)), BottomText, 0},
        MoveCase{"DropFirstStepReachesRow", Move::Drop, 8, 5, {8, 8, 8}, BottomText, 0},
        MoveCase{"DropUnevenStep", Move::DropCentred, 150, 44, {49, 93, 137, 150, 150}, CenterText, 0},
        MoveCase{"RiseToRow309", Move::Rise, 309, 5, WithFinal(Range(344, 309, -5)), TopText, 1},
        MoveCase{"RiseCentred", Move::RiseCentred, 200, 60, {289, 229, 200, 200, 200}, CenterText, 1},
        MoveCase{"SlideLeftStep80", Move::SlideLeft, 100, 80, {80, 160, 240, 320, 320}, CenterText, 1},
        MoveCase{"SlideLeftShortLastStep", Move::SlideLeft, 100, 100, {100, 200, 300, 320, 320}, CenterText, 1},
        MoveCase{"SlideRightShortLastStep", Move::SlideRight, 100, 100, {539, 439, 339, 320, 320}, CenterText, 1}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// Marks on both pages inside the band that the text passes over, away from
// where it stops.
void DrawBandMarks() {
    for (int p = 1; p >= 0; --p) {
        SetActivePage(p);
        PaintBlock(300, 2, 340, 9, 14);
        PaintBlock(30, 20, 60, 70, 3);
    }
}

TEST(MovingText, PassesOverOtherDrawingWithoutHarmingIt) {
    // What both pages should hold: the marks and the text drawn at its row.
    RunBody([] {
        DrawBandMarks();
        UseTriplexFont(4);
        SetTextJustify(CenterText, BottomText);
        SetActivePage(0);
        DrawShadowedText("Passing", 320, 60);
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    const PageCapture expected = snapshots[0].page[0];
    RunBody([] {
        DrawBandMarks();
        UseTriplexFont(4);
        DropInText("Passing", 60, 5, false);
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].page[0], expected);
    EXPECT_EQ(snapshots[0].page[1], expected);
    EXPECT_EQ(CountColour(snapshots[0].page[0], 300, 2, 340, 9, 14), 41 * 8);
}

TEST(MovingText, FramesTakeNoVirtualTime) {
    ScriptRun run = RunBody([] {
        UseTriplexFont(4);
        RiseInText("Quick", 185, 5, true);
    });
    std::vector<FrameRecord> frames = BodyFrames(run);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().ms, frames.back().ms);
    // Each shown frame differs from the one shown before it on that page.
    for (std::size_t k = 2; k < frames.size(); ++k) EXPECT_NE(frames[k].hash, frames[k - 2].hash) << k;
}

// ---- Fades ----

struct FadeLog {
    std::vector<int> colours, pages;
    std::vector<std::uint64_t> ms;
};

FadeLog FadeLogOf(const ScriptRun& run, const std::string& text) {
    FadeLog log;
    for (const TextRecord& t : TextsIn(run, text)) {
        log.colours.push_back(t.colour);
        log.pages.push_back(t.page);
        log.ms.push_back(t.ms);
    }
    return log;
}

TEST(Fades, FadeInAndOutDrawGreyLevelsSeventyMillisecondsApart) {
    ScriptRun run = RunBody([] {
        UseTriplexFont(2);
        SetActivePage(1);
        SetVisualPage(1);
        FadeInText("Hello", 320, 100, 3);
        Snap();
        FadeOutText("Hello", 320, 100, 3);
        Snap();
    });
    FadeLog log = FadeLogOf(run, "Hello");
    EXPECT_EQ(log.colours, (std::vector<int>{8, 7, 15, 15, 7, 8, 0}));
    EXPECT_EQ(log.pages, (std::vector<int>{0, 0, 0, 1, 0, 0, 0}));
    ASSERT_EQ(log.ms.size(), 7u);
    std::uint64_t t = log.ms[0];
    EXPECT_EQ(log.ms, (std::vector<std::uint64_t>{t, t + 70, t + 140, t + 210, t + 210, t + 280, t + 350}));
    EXPECT_EQ(run.virtualMs, t + 420);
    for (const TextRecord& r : TextsIn(run, "Hello")) {
        EXPECT_EQ(r.horizontal, CenterText);
        EXPECT_EQ(r.vertical, CenterText);
    }
    ASSERT_EQ(snapshots.size(), 2u);
    for (const Snapshot& s : snapshots) {
        EXPECT_EQ(s.active, 0);
        EXPECT_EQ(s.visual, 0);
    }
    EXPECT_GT(CountColour(snapshots[0].page[1], 250, 85, 390, 115, 15), 0);
}

// Page 0 and page 1 hold different pictures under the text; fading out puts
// page 0's picture back on both, and only inside the box.
void DrawDifferentPages() {
    SetActivePage(0);
    PaintBlock(200, 70, 440, 130, 3);
    SetActivePage(1);
    PaintBlock(200, 70, 440, 130, 5);
}

TEST(Fades, FadeOutPutsPageZerosBoxBackOnBothPages) {
    RunBody([] {
        DrawDifferentPages();
        Snap();
        UseTriplexFont(1);
        FadeInText("Hello", 320, 100, 1);
        FadeOutText("Hello", 320, 100, 1);
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 2u);
    const PageCapture& before0 = snapshots[0].page[0];
    const PageCapture& before1 = snapshots[0].page[1];
    const Snapshot& after = snapshots[1];
    const int w = 7 * 5;
    EXPECT_TRUE(SameBox(after.page[0], before0, 0, 0, 639, 349));
    EXPECT_TRUE(SameBox(after.page[1], before0, 320 - w, 85, 320 + w, 115));
    // Outside the box page 1 keeps its own picture.
    EXPECT_TRUE(SameBox(after.page[1], before1, 200, 70, 320 - w - 1, 130));
    EXPECT_TRUE(SameBox(after.page[1], before1, 200, 70, 440, 84));
    EXPECT_EQ(PixelAt(after.page[1], 320 + w + 1, 100), 5);
}

TEST(Fades, NestedSlotsAreReleasedInStackOrder) {
    RunBody([] {
        DrawDifferentPages();
        Snap();
        UseTriplexFont(1);
        FadeInText("Outer", 300, 100, 1);
        FadeInText("Inner", 320, 105, 2);
        FadeOutText("Inner", 320, 105, 2);
        FadeOutText("Outer", 300, 100, 1);
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[1].page[0], snapshots[0].page[0]);
    EXPECT_TRUE(SameBox(snapshots[1].page[1], snapshots[0].page[0], 300 - 35, 85, 300 + 35, 115));
}

TEST(Fades, EmptyOrOutOfRangeSlotsOnlyFadeTheText) {
    for (int slot : {0, -1, kSavedImageSlotCount + 1, 4}) {
        RunBody([slot] {
            PaintBothPages(3);
            UseTriplexFont(2);
            FadeInText("Hello", 320, 100, slot);
            // A reset empties every slot, so slot 4 has nothing left to put back.
            ResetSavedImageSlots();
            FadeOutText("Hello", 320, 100, slot);
            Snap();
        });
        ASSERT_EQ(snapshots.size(), 1u);
        // The black strokes of the faded-out text stay on page 0; page 1 keeps
        // the white copy.
        EXPECT_GT(CountColour(snapshots[0].page[0], 250, 85, 390, 115, 0), 0) << slot;
        EXPECT_GT(CountColour(snapshots[0].page[1], 250, 85, 390, 115, 15), 0) << slot;
        EXPECT_EQ(snapshots[0].active, 0);
    }
}

TEST(Fades, FlashCentreMessageDrawsOnTheActivePageAndPutsTheBoxBack) {
    ScriptRun run = RunBody([] {
        PaintBothPages(2);
        SetActivePage(1);
        PaintBlock(5, 140, 634, 210, 6);
        Snap();
        UseTriplexFont(2);
        FlashCentreMessage("Saved", 20);
        Snap();
    });
    FadeLog log = FadeLogOf(run, "Saved");
    EXPECT_EQ(log.colours, (std::vector<int>{8, 7, 15, 7, 8, 0}));
    EXPECT_EQ(log.pages, (std::vector<int>(6, 1)));
    ASSERT_EQ(log.ms.size(), 6u);
    std::uint64_t t = log.ms[0];
    EXPECT_EQ(log.ms, (std::vector<std::uint64_t>{t, t + 70, t + 140, t + 2210, t + 2280, t + 2350}));
    for (const TextRecord& r : TextsIn(run, "Saved")) {
        EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(320, 175));
    }
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[1].page[1], snapshots[0].page[1]);
    EXPECT_EQ(snapshots[1].page[0], snapshots[0].page[0]);
    EXPECT_EQ(snapshots[1].active, 1);
    EXPECT_EQ(snapshots[1].visual, 0);
    EXPECT_TRUE(BodyFrames(run).empty());
}

// ---- Waiting for a key ----

struct WaitCase {
    const char* name;
    bool flipping;            // WaitKeyFlipping, else WaitKeyBlinking
    bool keyBeforeCall;       // a key is already in the buffer
    const char* script;
    std::vector<std::pair<int, std::uint64_t>> shown;  // page, virtual ms
    std::uint64_t returnsAt;
    std::vector<int> readAfter;  // what the next reads give
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class KeyWait : public testing::TestWithParam<WaitCase> {};

std::uint64_t returnedAt;
bool bufferEmptyAfter;

TEST_P(KeyWait, ShowsThePagesInTurnUntilAKeyIsThere) {
    static WaitCase c;
    c = GetParam();
    ScriptRun run = RunBody([] {
        if (c.keyBeforeCall) PushKey('k');
        if (c.flipping) WaitKeyFlipping();
        else WaitKeyBlinking();
        returnedAt = HostTimeOfDayMs();
        Snap();
        for (std::size_t k = 0; k < c.readAfter.size(); ++k) {
            keysRead.push_back(static_cast<unsigned char>(ReadKey()));
        }
        bufferEmptyAfter = KeyBufferEmpty();
    }, c.script);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    std::vector<std::pair<int, std::uint64_t>> shown;
    for (const FrameRecord& f : BodyFrames(run)) shown.push_back({f.page, f.ms});
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(returnedAt, c.returnsAt);
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].visual, 0);
    EXPECT_EQ(keysRead, c.readAfter);
    EXPECT_TRUE(bufferEmptyAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, KeyWait,
    testing::Values(
        // A key already waiting still lets one whole cycle run, and is taken.
        WaitCase{"BlinkingKeyAlreadyWaiting", false, true, "", {{1, 0}, {0, 400}}, 800, {}},
        WaitCase{"BlinkingLooksOnlyAfterWholeCycles", false, false, "at:850 \"a\" Enter",
                 {{1, 0}, {0, 400}, {1, 800}, {0, 1200}}, 1600, {13}},
        // Only the 0 of an arrow is taken; its scan code stays for the next read.
        WaitCase{"BlinkingLeavesTheScanCode", false, false, "Up", {{1, 0}, {0, 400}}, 800, {72}},
        // A key during page 1's half ends it at once and shows page 0.
        WaitCase{"FlippingKeyDuringPageOne", true, false, "at:150 \"a\"", {{1, 0}, {0, 150}}, 150, {'a'}},
        WaitCase{"FlippingKeyDuringPageZero", true, false, "at:550 \"a\"", {{1, 0}, {0, 400}}, 550, {'a'}},
        WaitCase{"FlippingSecondCycle", true, false, "at:1000 \"a\"", {{1, 0}, {0, 400}, {1, 800}, {0, 1000}},
                 1000, {'a'}},
        WaitCase{"FlippingKeyAlreadyWaiting", true, true, "", {{1, 0}, {0, 0}}, 0, {'k'}}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// ---- Frames ----

constexpr unsigned char kPatternRows[][8] = {
    // by pattern number 7, 9, 10, 11
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
};

const unsigned char* RowsOfPattern(int pattern) {
    switch (pattern) {
        case 7: return kPatternRows[0];
        case 9: return kPatternRows[1];
        case 10: return kPatternRows[2];
        default: return kPatternRows[3];
    }
}

// Every pixel of the box shows the pattern in colour 1 on black, aligned to
// the screen.
void ExpectPattern(const PageCapture& page, int pattern, int colour, int x1, int y1, int x2, int y2) {
    const unsigned char* rows = RowsOfPattern(pattern);
    int wrong = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            bool set = (rows[y % 8] >> (7 - x % 8)) & 1;
            wrong += PixelAt(page, x, y) != (set ? colour : 0);
        }
    }
    EXPECT_EQ(wrong, 0) << "pattern " << pattern << " in " << x1 << "," << y1;
}

// The colour of the 3-pixel rule across its whole width, or -1 when mixed.
int RuleColour(const PageCapture& page, int y) {
    int colour = PixelAt(page, 15, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int x = 15; x <= 620; ++x) {
            if (PixelAt(page, x, y + dy) != colour) return -1;
        }
    }
    return colour;
}

enum class FrameKind { Screen, Picker, Editor };

struct FrameCase {
    const char* name;
    FrameKind kind;
    int pattern;
    int bottomRule;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class ScreenFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(ScreenFrames, RulesBlinkAndThePanelIsPatterned) {
    static FrameCase c;
    c = GetParam();
    ScriptRun run = RunBody([] {
        PaintBothPages(12);
        switch (c.kind) {
            case FrameKind::Screen: DrawScreenFrame(c.pattern); break;
            case FrameKind::Picker: DrawPickerFrame(c.pattern); break;
            case FrameKind::Editor: DrawEditorFrame(c.pattern); break;
        }
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    const Snapshot& s = snapshots[0];
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.visual, 0);
    const int otherBottom = c.bottomRule == 305 ? 310 : 305;
    for (int page = 0; page < 2; ++page) {
        const PageCapture& p = s.page[page];
        EXPECT_EQ(RuleColour(p, 34), page == 1 ? 13 : 5) << page;
        EXPECT_EQ(RuleColour(p, 44), page == 1 ? 5 : 13) << page;
        EXPECT_EQ(RuleColour(p, c.bottomRule), 5) << page;
        EXPECT_EQ(CountColour(p, 15, otherBottom, 620, otherBottom, 5), 0) << page;
        // The frame clears what was there before.
        EXPECT_EQ(CountColour(p, 0, 0, 639, 349, 12), 0) << page;
        // Panel outline, 3 pixels wide in colour 1.
        for (int x : {14, 15, 16}) EXPECT_EQ(PixelAt(p, x, 200), 1) << page;
        for (int y : {59, 60, 61}) EXPECT_EQ(PixelAt(p, 300, y), 1) << page;
        EXPECT_EQ(PixelAt(p, 300, 53), 0) << page;
        if (c.kind == FrameKind::Editor) {
            for (int x : {29, 30, 31}) EXPECT_EQ(PixelAt(p, x, 150), 13) << page;
            EXPECT_EQ(CountColour(p, 40, 80, 390, 270, 1), 351 * 191) << page;
            EXPECT_EQ(CountColour(p, 420, 75, 600, 108, 1), 181 * 34) << page;
            EXPECT_EQ(CountColour(p, 420, 130, 600, 164, 1), 181 * 35) << page;
            ExpectPattern(p, 11, 1, 420, 186, 600, 275);
            ExpectPattern(p, c.pattern, 1, 20, 65, 25, 275);
            ExpectPattern(p, c.pattern, 1, 410, 65, 410, 275);
        } else {
            ExpectPattern(p, c.pattern, 1, 18, 63, 617, 286);
        }
    }
    // Page 0 stays shown while page 1 is drawn; then page 1 is shown while
    // page 0 is drawn; then page 0.
    std::vector<FrameRecord> frames = BodyFrames(run);
    EXPECT_EQ(PagesOf(frames), (std::vector<int>{0, 1, 0}));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].hash, PageHash(s.page[1].data()));
    EXPECT_EQ(frames[2].hash, PageHash(s.page[0].data()));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ScreenFrames,
    testing::Values(FrameCase{"ScreenHatch", FrameKind::Screen, 7, 305},
                    FrameCase{"ScreenInterleave", FrameKind::Screen, 9, 305},
                    FrameCase{"PickerWideDots", FrameKind::Picker, 10, 310},
                    FrameCase{"PickerCloseDots", FrameKind::Picker, 11, 310},
                    FrameCase{"EditorHatch", FrameKind::Editor, 7, 310}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

struct HintExpect {
    const char* text;
    int x, y, horizontal, vertical;
};

struct BackgroundCase {
    const char* name;
    bool mainMenu;
    std::vector<HintExpect> hints;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }

class MenuBackgrounds : public testing::TestWithParam<BackgroundCase> {};

TEST_P(MenuBackgrounds, ClearDrawRulesPanelAndYellowHints) {
    static BackgroundCase c;
    c = GetParam();
    ScriptRun run = RunBody([] {
        PaintBothPages(12);
        if (c.mainMenu) MainMenuKeyHints();
        else HelpExitHint();
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    const Snapshot& s = snapshots[0];
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.visual, 0);
    for (int page = 0; page < 2; ++page) {
        const PageCapture& p = s.page[page];
        EXPECT_EQ(RuleColour(p, 24), page == 1 ? 13 : 5) << page;
        EXPECT_EQ(RuleColour(p, 34), page == 1 ? 5 : 13) << page;
        EXPECT_EQ(RuleColour(p, 310), 5) << page;
        EXPECT_EQ(CountColour(p, 0, 0, 639, 349, 12), 0) << page;
        for (int y : {52, 53, 54}) EXPECT_EQ(PixelAt(p, 300, y), 1) << page;
        ExpectPattern(p, 11, 1, 18, 56, 617, 286);
        EXPECT_GT(CountColour(p, 15, 292, 620, 306, 14), 0) << page;
    }
    // Page 0 is drawn first, while page 1 is shown.
    EXPECT_EQ(PagesOf(BodyFrames(run)), (std::vector<int>{1, 0}));
    for (const HintExpect& h : c.hints) {
        std::vector<TextRecord> texts = TextsIn(run, h.text);
        ASSERT_EQ(texts.size(), 2u) << h.text;
        for (std::size_t k = 0; k < 2; ++k) {
            const TextRecord& t = texts[k];
            EXPECT_EQ(t.page, k == 0 ? 0 : 1);
            EXPECT_EQ(std::vector<int>({t.x, t.y, t.colour, t.font, t.size, t.horizontal, t.vertical}),
                      std::vector<int>({h.x, h.y, 14, SmallFont, 4, h.horizontal, h.vertical}))
                << h.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, MenuBackgrounds,
    testing::Values(BackgroundCase{"MainMenu", true,
                                   {{"PRESS [ESC] TO EXIT", 65, 294, LeftText, TopText},
                                    {"PRESS [?] FOR HELP", 570, 294, RightText, TopText}}},
                    BackgroundCase{"Help", false, {{"PRESS [ESC] TO EXIT", 320, 294, CenterText, TopText}}}),
    [](const testing::TestParamInfo<BackgroundCase>& info) { return std::string(info.param.name); });

// ---- Selector footer ----

const std::string kSelectorHint = "[Up/Down Arrows][Enter Selects]";

TEST(SelectorFooter, UpAndDownBlinkInTurnExactlyOverTheirWordsInTheHint) {
    RunBody([] {
        UseSmallFont(6);
        SetTextJustify(CenterText, CenterText);
        SetColor(15);
        OutTextXY(320, 320, kSelectorHint);
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    PixelSet hintAlone = PixelsWhere(snapshots[0].page[0], 0, 300, 639, 340, [](int c) { return c != 0; });
    ASSERT_FALSE(hintAlone.empty());

    ScriptRun run = RunBody([] {
        SelectorFooter("", "");
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    const Snapshot& s = snapshots[0];
    for (int page = 0; page < 2; ++page) {
        // The recoloured words cover the hint's own pixels and nothing else:
        // no stray pixel of a misplaced word, nothing of the hint missing.
        EXPECT_EQ(PixelsWhere(s.page[page], 0, 300, 639, 340, [](int c) { return c != 0; }), hintAlone) << page;
    }
    PixelSet up1 = PixelsWhere(s.page[1], 0, 300, 639, 340, [](int c) { return c == 8; });
    PixelSet down1 = PixelsWhere(s.page[1], 0, 300, 639, 340, [](int c) { return c == 13; });
    PixelSet up0 = PixelsWhere(s.page[0], 0, 300, 639, 340, [](int c) { return c == 13; });
    PixelSet down0 = PixelsWhere(s.page[0], 0, 300, 639, 340, [](int c) { return c == 8; });
    ASSERT_FALSE(up1.empty());
    ASSERT_FALSE(down1.empty());
    EXPECT_EQ(up1, up0);
    EXPECT_EQ(down1, down0);
    EXPECT_LT(std::prev(up1.end())->first, down1.begin()->first);
    // Up and Down sit left of the centre, where they fall in the hint.
    EXPECT_LT(std::prev(down1.end())->first, 320);
    EXPECT_EQ(PagesOf(BodyFrames(run)), (std::vector<int>{1, 0}));
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.visual, 0);
}

TEST(SelectorFooter, NamesStandAtBothEndsInLightBlue) {
    ScriptRun run = RunBody([] {
        SelectorFooter("ST45$_5.ZBR", "State Lotto");
        Snap();
    });
    struct Expect {
        const char* text;
        int x, horizontal;
    };
    for (const Expect& e : {Expect{"ST45$_5.ZBR", 620, RightText}, Expect{"State Lotto", 15, LeftText}}) {
        std::vector<TextRecord> texts = TextsIn(run, e.text);
        ASSERT_EQ(texts.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(texts[k].page, k == 0 ? 1 : 0);
            EXPECT_EQ(std::vector<int>({texts[k].x, texts[k].y, texts[k].colour, texts[k].font, texts[k].size,
                                        texts[k].horizontal, texts[k].vertical}),
                      std::vector<int>({e.x, 320, 9, SmallFont, 5, e.horizontal, CenterText}));
        }
    }
    ASSERT_EQ(snapshots.size(), 1u);
    for (int page = 0; page < 2; ++page) {
        EXPECT_GT(CountColour(snapshots[0].page[page], 560, 305, 620, 335, 9), 0);
        EXPECT_GT(CountColour(snapshots[0].page[page], 15, 305, 80, 335, 9), 0);
    }
}

// ---- MORE arrows ----

enum class More { Left, Right, Both };

struct MoreCase {
    const char* name;
    std::vector<More> calls;
    bool left, right;  // which arrows remain
};

void PrintTo(const MoreCase& c, std::ostream* os) { *os << c.name; }

class MoreArrows : public testing::TestWithParam<MoreCase> {};

TEST_P(MoreArrows, LeaveOnlyTheLastChosenArrowsBlinking) {
    static MoreCase c;
    c = GetParam();
    ScriptRun run = RunBody([] {
        for (More m : c.calls) {
            if (m == More::Left) ShowMoreLeft();
            else if (m == More::Right) ShowMoreRight();
            else ShowMoreBoth();
        }
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    const Snapshot& s = snapshots[0];
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.visual, 0);
    struct Side {
        bool shown;
        int x1, x2;
    };
    for (const Side& side : {Side{c.left, 0, 200}, Side{c.right, 440, 639}}) {
        EXPECT_EQ(CountColour(s.page[1], side.x1, 305, side.x2, 340, 8) > 0, side.shown) << side.x1;
        EXPECT_EQ(CountColour(s.page[0], side.x1, 305, side.x2, 340, 14) > 0, side.shown) << side.x1;
        // Nothing else is left on either page.
        EXPECT_EQ(CountColour(s.page[1], side.x1, 305, side.x2, 340, 14), 0);
        EXPECT_EQ(CountColour(s.page[0], side.x1, 305, side.x2, 340, 8), 0);
    }
    // Each call shows page 1 and then page 0.
    std::vector<int> expected;
    for (std::size_t k = 0; k < c.calls.size(); ++k) expected.insert(expected.end(), {1, 0});
    EXPECT_EQ(PagesOf(BodyFrames(run)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, MoreArrows,
    testing::Values(MoreCase{"Both", {More::Both}, true, true},
                    MoreCase{"LeftAfterBoth", {More::Both, More::Left}, true, false},
                    MoreCase{"RightAfterLeft", {More::Left, More::Right}, false, true},
                    MoreCase{"LeftAfterRight", {More::Right, More::Left}, true, false},
                    MoreCase{"RightAfterBoth", {More::Both, More::Right}, false, true}),
    [](const testing::TestParamInfo<MoreCase>& info) { return std::string(info.param.name); });

TEST(MoreArrows, ArrowsStandAtTheirPoints) {
    ScriptRun run = RunBody([] { ShowMoreBoth(); });
    for (auto [text, x] : {std::pair<const char*, int>{"<< MORE", 60}, {"MORE >>", 580}}) {
        std::vector<TextRecord> texts = TextsIn(run, text);
        ASSERT_EQ(texts.size(), 2u);
        for (const TextRecord& t : texts) {
            EXPECT_EQ(std::vector<int>({t.x, t.y, t.font, t.size, t.horizontal, t.vertical}),
                      std::vector<int>({x, 322, SmallFont, 4, CenterText, CenterText}));
        }
    }
}

// ---- Prompts and key hints ----

TEST(Prompts, PressAnyKeyBlinksGreyAndLightMagenta) {
    ScriptRun run = RunBody([] {
        PressAnyKeyPrompt();
        Snap();
    });
    std::vector<TextRecord> texts = TextsIn(run, "(Press Any Key To Continue)");
    ASSERT_EQ(texts.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const TextRecord& t = texts[k];
        EXPECT_EQ(std::vector<int>({t.page, t.x, t.y, t.colour, t.font, t.size, t.horizontal, t.vertical}),
                  std::vector<int>({k == 0 ? 1 : 0, 320, 309, k == 0 ? 8 : 13, TriplexFont, 1, CenterText, TopText}));
    }
    EXPECT_EQ(PagesOf(BodyFrames(run)), (std::vector<int>{1, 0}));
    EXPECT_EQ(snapshots[0].active, 0);
}

struct RisingPromptCase {
    const char* name;
    void (*operation)();
    const char* text;
    int font, size, row;
};

void PrintTo(const RisingPromptCase& c, std::ostream* os) { *os << c.name; }

class RisingPrompts : public testing::TestWithParam<RisingPromptCase> {};

TEST_P(RisingPrompts, RiseToTheirRowTopAligned) {
    static RisingPromptCase c;
    c = GetParam();
    ScriptRun run = RunBody([] {
        c.operation();
        Snap();
    });
    std::vector<TextRecord> shadows = TextsColoured(TextsIn(run, c.text), 8);
    ASSERT_FALSE(shadows.empty());
    EXPECT_EQ(shadows.front().y, 344);
    EXPECT_EQ(shadows.back().y, c.row);
    EXPECT_EQ(shadows.back().page, 1);
    for (const TextRecord& t : shadows) {
        EXPECT_EQ(std::vector<int>({t.font, t.size, t.horizontal, t.vertical}),
                  std::vector<int>({c.font, c.size, CenterText, TopText}));
    }
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].visual, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, RisingPrompts,
    testing::Values(
        RisingPromptCase{"Redraw", RedrawOrExitPrompt, "(Press [ENTER] To Redraw -OR- [ESC] To Exit)", TriplexFont, 1, 309},
        RisingPromptCase{"Accept", AcceptOrExitPrompt, "(Press [ENTER] To Accept -OR- [ESC] To Exit)", TriplexFont, 1, 309},
        RisingPromptCase{"Picker", PickerKeyHints, "[Left/Up/Down/Right Arrows][Enter Selects]", SmallFont, 6, 312},
        RisingPromptCase{"Editor", EditorKeyHints, "[Left/Up/Down/Right Arrows][Enter Selects]", SmallFont, 6, 312}),
    [](const testing::TestParamInfo<RisingPromptCase>& info) { return std::string(info.param.name); });

TEST(Prompts, AcceptOrExitLeavesPageOneActive) {
    RunBody([] {
        AcceptOrExitPrompt();
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].active, 1);
}

struct KeyHintsCase {
    const char* name;
    void (*operation)();
    std::vector<HintExpect> hints;
};

void PrintTo(const KeyHintsCase& c, std::ostream* os) { *os << c.name; }

class ListKeyHints : public testing::TestWithParam<KeyHintsCase> {};

TEST_P(ListKeyHints, YellowHintsFollowOnPageOneThenPageZero) {
    static KeyHintsCase c;
    c = GetParam();
    ScriptRun run = RunBody([] {
        c.operation();
        Snap();
    });
    std::size_t hintCount = 0;
    for (const TextRecord& t : run.texts) hintCount += t.colour == 14;
    EXPECT_EQ(hintCount, 2 * c.hints.size());
    for (const HintExpect& h : c.hints) {
        std::vector<TextRecord> texts = TextsIn(run, h.text);
        ASSERT_EQ(texts.size(), 2u) << h.text;
        for (std::size_t k = 0; k < 2; ++k) {
            const TextRecord& t = texts[k];
            EXPECT_EQ(std::vector<int>({t.page, t.x, t.y, t.colour, t.font, t.size, t.horizontal, t.vertical}),
                      std::vector<int>({k == 0 ? 1 : 0, h.x, h.y, 14, SmallFont, 4, h.horizontal, h.vertical}))
                << h.text;
        }
    }
    // After the rise, page 1 and then page 0 are shown with their hints.
    std::vector<int> pages = PagesOf(BodyFrames(run));
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(std::vector<int>(pages.end() - 2, pages.end()), (std::vector<int>{1, 0}));
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].active, 0);
    EXPECT_EQ(snapshots[0].visual, 0);
    for (int page = 0; page < 2; ++page) EXPECT_GT(CountColour(snapshots[0].page[page], 15, 290, 620, 305, 14), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, ListKeyHints,
    testing::Values(KeyHintsCase{"Picker", PickerKeyHints, {{"PRESS [ESC] TO EXIT", 320, 299, CenterText, CenterText}}},
                    KeyHintsCase{"Editor", EditorKeyHints,
                                 {{"PRESS [ESC] TO EXIT", 320, 299, CenterText, CenterText},
                                  {"[PAGE-UP/PAGE-DOWN]", 65, 294, LeftText, TopText},
                                  {"[HOME/END/DELETE]", 570, 294, RightText, TopText}}}),
    [](const testing::TestParamInfo<KeyHintsCase>& info) { return std::string(info.param.name); });

// ---- Balls ----

struct BallCase {
    const char* name;
    bool powerball;
    int body, face, label, ring;
};

void PrintTo(const BallCase& c, std::ostream* os) { *os << c.name; }

class Balls : public testing::TestWithParam<BallCase> {};

constexpr int kBallX = 200, kBallY = 150;
constexpr int kBackground = 2;

void DrawBallCase(bool powerball, const std::string& label) {
    PaintBothPages(kBackground);
    SetVisualPage(0);
    if (powerball) DrawPowerball(kBallX, kBallY, label);
    else DrawBall(kBallX, kBallY, label);
}

TEST_P(Balls, PiecesStandAtTheirPlacesOnBothPages) {
    static BallCase c;
    c = GetParam();
    RunBody([] {
        DrawBallCase(c.powerball, "7");
        Snap();
    });
    ASSERT_EQ(snapshots.size(), 1u);
    const Snapshot& s = snapshots[0];
    EXPECT_EQ(s.active, 0);
    const int x = kBallX, y = kBallY;
    for (int page = 0; page < 2; ++page) {
        const PageCapture& p = s.page[page];
        EXPECT_EQ(PixelAt(p, x - 38, y), c.body) << page;
        EXPECT_EQ(PixelAt(p, x - 38, y + 5), c.body) << page;
        EXPECT_EQ(PixelAt(p, x + 35, y + 10), c.face) << page;
        EXPECT_EQ(PixelAt(p, x + 10, y + 25), c.face) << page;
        EXPECT_GT(CountColour(p, x, y - 20, x + 20, y + 10, c.label), 0) << page;
        // The ring: circle of radius 45 about (x + 5, y), 35 high.
        EXPECT_EQ(PixelAt(p, x + 50, y), c.ring) << page;
        EXPECT_EQ(PixelAt(p, x - 40, y), c.ring) << page;
        EXPECT_EQ(PixelAt(p, x + 5, y - 35), c.ring) << page;
        EXPECT_EQ(PixelAt(p, x + 5, y + 35), c.ring) << page;
        EXPECT_EQ(PixelAt(p, x + 25, y - 31), 0) << page;
        EXPECT_EQ(PixelAt(p, x + 25, y + 31), 0) << page;
        // Outside the ring the picture is untouched.
        EXPECT_EQ(PixelAt(p, x + 52, y), kBackground) << page;
        EXPECT_EQ(PixelAt(p, x + 5, y - 37), kBackground) << page;
        EXPECT_EQ(PixelAt(p, x - 42, y), kBackground) << page;
    }
    EXPECT_EQ(s.page[0], s.page[1]);
}

INSTANTIATE_TEST_SUITE_P(Styles, Balls,
                         testing::Values(BallCase{"Ordinary", false, 7, 15, 8, 7},
                                         BallCase{"Powerball", true, 4, 12, 15, 4}),
                         [](const testing::TestParamInfo<BallCase>& info) { return std::string(info.param.name); });

TEST(Balls, PageZeroGrowsInPacedStepsAndPageOneAtOnce) {
    ScriptRun run = RunBody([] { DrawBall(kBallX, kBallY, "Z"); });
    std::vector<TextRecord> labels = TextsIn(run, "Z");
    ASSERT_EQ(labels.size(), 18u);
    struct Step {
        int d, font, size;
    };
    const Step steps[] = {{9, SmallFont, 1}, {8, SmallFont, 2}, {7, SmallFont, 2},  {6, SmallFont, 3},
                          {5, SmallFont, 4}, {4, SmallFont, 5}, {3, TriplexFont, 1}, {2, TriplexFont, 2},
                          {1, TriplexFont, 4}};
    const std::uint64_t start = run.virtualMs - 500;
    for (int k = 0; k < 18; ++k) {
        const TextRecord& t = labels[k];
        const Step& step = steps[k % 9];
        const int page = k < 9 ? 0 : 1;
        // Steps 20 to 10 carry no label; each step on page 0 ends with 25 ms.
        const std::uint64_t ms = page == 0 ? start + 25 * (20 - step.d) : start + 500;
        EXPECT_EQ(std::vector<int>({t.page, t.x, t.y, t.colour, t.font, t.size, t.horizontal, t.vertical}),
                  std::vector<int>({page, kBallX + 10 / step.d, kBallY - 5 / step.d, 8, step.font, step.size,
                                    CenterText, CenterText}))
            << "d " << step.d;
        EXPECT_EQ(t.ms, ms) << "d " << step.d << " page " << page;
    }
    // Drawing a ball shows no page of its own.
    EXPECT_TRUE(BodyFrames(run).empty());
}

TEST(Balls, TwoDigitLabelIsCentredLikeALetter) {
    for (const char* label : {"60", "A"}) {
        RunBody([label] {
            DrawBallCase(false, label);
            Snap();
        });
        ASSERT_EQ(snapshots.size(), 1u);
        PixelSet ink = PixelsWhere(snapshots[0].page[0], kBallX - 20, kBallY - 30, kBallX + 40, kBallY + 20,
                                   [](int c) { return c == 8; });
        ASSERT_FALSE(ink.empty()) << label;
        int left = ink.begin()->first, right = std::prev(ink.end())->first;
        EXPECT_LE(std::abs((left + right) / 2 - (kBallX + 10)), 2) << label;
    }
}

TEST(Balls, LeavesThinLinesCentredTriplexRingColourAndSolidFaceFill) {
    ScriptRun run = RunBody([] {
        DrawPowerball(kBallX, kBallY, "9");
        OutTextXY(400, 50, "probe");
        Line(400, 300, 500, 300);
        FillEllipse(550, 300, 10, 8);
        Snap();
    });
    std::vector<TextRecord> probe = TextsIn(run, "probe");
    ASSERT_EQ(probe.size(), 1u);
    EXPECT_EQ(std::vector<int>({probe[0].colour, probe[0].font, probe[0].size, probe[0].horizontal, probe[0].vertical}),
              std::vector<int>({4, TriplexFont, 4, CenterText, CenterText}));
    ASSERT_EQ(snapshots.size(), 1u);
    const PageCapture& p = snapshots[0].page[0];
    EXPECT_EQ(PixelAt(p, 450, 300), 4);
    EXPECT_EQ(PixelAt(p, 450, 299), 0);
    EXPECT_EQ(PixelAt(p, 450, 301), 0);
    EXPECT_EQ(CountColour(p, 545, 296, 555, 304, 12), 11 * 9);
}

}  // namespace
