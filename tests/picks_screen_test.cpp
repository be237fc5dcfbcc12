// The quick pick, the analysis sub-menu and its result screens, run on the
// script host against database files on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "lottery/pick_labels.h"
#include "picks/analysis_menu.h"
#include "picks/quick_pick.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "store/conversions.h"
#include "store/data_files.h"

namespace {

constexpr int kBallLabelRow = 225;  // a ball's label stands 5 above its centre
// The colours tell the balls apart: a main ball's label is drawn in 8, the powerball's in 15.
constexpr int kLabelColour = 8, kPowerballLabelColour = 15;
constexpr const char* kDatabaseName = "TX10$_4.ZBR";

// What the entry function runs; an entry takes no arguments, so the test
// tells it here.
struct ScreenUnderTest {
    // False runs the quick pick, true the analysis sub-menu, so a default-constructed value means
    // the quick pick.
    bool analysis = false;
    std::string fileName = kDatabaseName;
    std::string lotteryName;  // what the main loop would hand the sub-menu
};
// Shared by the run helpers and RunScreen. The helpers assign a fresh value before they start a
// run, so no setting leaks from an earlier test.
ScreenUnderTest screen;

// The entry handed to RunScripted. It runs many times over the tests, so the graphics state and
// the saved image slots are reset before the drivers are added and graphics starts. The graphics
// are closed on both ways out, and a run error becomes the returned code, which keeps it apart
// from the 0 of a normal end.
int RunScreen() {
    ResetGraphics();
    ResetSavedImageSlots();
    try {
        AddBuiltInDrivers();
        StartGraphics();
        if (screen.analysis) {
            AnalysisMenu(screen.fileName, screen.lotteryName);
        } else {
            QuickPick(screen.fileName);
        }
        CloseGraph();
        return 0;
    } catch (const RunErrorException& error) {
        CloseGraph();
        return error.code;
    }
}

// Builds the text of a database: an optional "$" line that marks a powerball game, the name, the
// count of main balls, the highest number, "TX", the odds, the draws, and a closing pattern line.
// The values are written unchecked, which lets the bad-header tests store counts such as 0 or -2.
std::string Database(bool powerball, const std::string& name, int balls, int highest,
                     const std::string& odds, const std::vector<std::string>& draws) {
    std::string text = powerball ? "$\r\n" : "";
    text += name + "\r\n" + std::to_string(balls) + "\r\n" + std::to_string(highest) +
            "\r\nTX\r\n" + odds + "\r\n";
    for (const std::string& draw : draws) text += draw + "\r\n";
    text += "MMDDYY";
    // One "__" stands for one two-digit number, so the pattern is as long as a draw line: 4 balls
    // and a powerball give 6 + 5 * 2 = 16 characters, like "0105980603071004". With -2 balls and a
    // powerball the limit is -1 and no pair is added.
    for (int i = 0; i < balls + (powerball ? 1 : 0); ++i) text += "__";
    return text + "\r\n";
}

// Runs one script in the test's own folder. The error check sits here so that each test gets it
// without asking, with the script printed when it fails. What to run must already be in the shared
// screen settings.
ScriptRun Run(const TempDir& folder, const std::string& script,
              const std::string& clock = "12:00:00") {
    ScriptOptions options;
    options.directory = folder.path();
    options.script = script;
    options.clock = clock;
    options.idleLimitSeconds = 5;
    ScriptRun run = RunScripted(options, RunScreen);
    EXPECT_EQ(run.error, "") << script;
    return run;
}

ScriptRun RunQuickPick(const TempDir& folder, const std::string& script,
                       const std::string& clock = "12:00:00") {
    screen = ScreenUnderTest{};
    return Run(folder, script, clock);
}

// The default lottery name differs from the names the tests write into their headers, so a test
// can tell whether the screen shows the caller's name or the file's.
ScriptRun RunAnalysisMenu(const TempDir& folder, const std::string& script,
                          const std::string& lotteryName = "Caller Lotto") {
    screen = ScreenUnderTest{};
    screen.analysis = true;
    screen.lotteryName = lotteryName;
    return Run(folder, script);
}

// A finished ball as its label shows in the text log: the label in Triplex
// size 4, centred on (x + 10, y - 5).
struct Ball {
    // The ball's own x, worked back from the label: a label centred at 63 belongs to the ball at
    // 53.
    int x;
    // Taken from the label's colour and not from its place in the row, so the tests can check
    // separately that the powerball comes last.
    bool powerball;
    std::string label;
    bool operator==(const Ball& other) const {
        return x == other.x && powerball == other.powerball && label == other.label;
    }
};

// Finds the balls through their labels: only text on the given page, in Triplex size 4 and on the
// label row counts. The result keeps the order of the text log, so balls from several draws follow
// one another, and an empty list means that no ball was labelled.
std::vector<Ball> FinishedBalls(const ScriptRun& run, int page) {
    std::vector<Ball> balls;
    for (const TextRecord& text : run.texts) {
        if (text.page != page || text.font != TriplexFont || text.size != 4 ||
            text.y != kBallLabelRow) {
            continue;
        }
        // Without this check a label in some third colour would pass as a main ball, since the
        // next line only compares with the powerball's colour.
        EXPECT_TRUE(text.colour == kLabelColour || text.colour == kPowerballLabelColour);
        balls.push_back(Ball{text.x - 10, text.colour == kPowerballLabelColour, text.text});
    }
    return balls;
}

std::vector<int> XsOf(const std::vector<Ball>& balls) {
    std::vector<int> xs;
    for (const Ball& ball : balls) xs.push_back(ball.x);
    return xs;
}

std::vector<std::string> LabelsOf(const std::vector<Ball>& balls) {
    std::vector<std::string> labels;
    for (const Ball& ball : balls) labels.push_back(ball.label);
    return labels;
}

bool Drew(const ScriptRun& run, const std::string& text) { return !TextsNamed(run, text).empty(); }

// Used for messages of which a test knows only a part, such as "more than", so the rest of the
// wording may change freely.
bool DrewTextContaining(const ScriptRun& run, const std::string& part) {
    return std::any_of(run.texts.begin(), run.texts.end(), [&](const TextRecord& text) {
        return text.text.find(part) != std::string::npos;
    });
}

// Where a moving text comes to rest: the white copy 2 right and 1 down of
// the point, on page 1 (the last page each moving text redraws).
bool RestsAt(const ScriptRun& run, const std::string& text, int x, int y) {
    for (const TextRecord& record : TextsNamed(run, text)) {
        // A text resting at (320, 97) is found as white text recorded at (322, 98). Callers pass
        // the point itself, never the shifted position.
        if (record.page == 1 && record.colour == 15 && record.x == x + 2 && record.y == y + 1) {
            return true;
        }
    }
    return false;
}

struct RowCase {
    bool powerball;
    int balls;
    std::vector<int> xs;  // the powerball, when there is one, last
};

// The total with the powerball decides the row, so 4 balls and a powerball share the positions of
// 5 plain balls. The steps between neighbours are 146, 121, 104 and 91 for totals of 4, 5, 6 and
// 7.
TEST(QuickPickScreen, EveryBallTotalUsesItsRowWithThePowerballLast) {
    const RowCase cases[] = {
        {false, 4, {94, 240, 386, 532}},
        {false, 5, {71, 192, 313, 434, 555}},
        {true, 4, {71, 192, 313, 434, 555}},
        {false, 6, {53, 157, 261, 365, 469, 573}},
        {true, 5, {53, 157, 261, 365, 469, 573}},
        {false, 7, {41, 132, 223, 314, 405, 496, 587}},
        {true, 6, {41, 132, 223, 314, 405, 496, 587}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balls << " balls" << (c.powerball ? " + powerball" : ""));
        TempDir folder;
        folder.Write(kDatabaseName, Database(c.powerball, "Row Lotto", c.balls, 20, "9,999", {}));
        ScriptRun run = RunQuickPick(folder, "Esc");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_FALSE(run.scriptEndedWaiting);
        for (int page : {0, 1}) {
            std::vector<Ball> balls = FinishedBalls(run, page);
            // Stops the test on a mismatch, because the checks below rely on the count being
            // right. It compares order too, so the balls must be drawn from left to right.
            ASSERT_EQ(XsOf(balls), c.xs) << "page " << page;
            std::set<std::string> mains;
            for (std::size_t i = 0; i < balls.size(); ++i) {
                bool last = i + 1 == balls.size();
                // Without a powerball the expected value is false for the last ball as well.
                EXPECT_EQ(balls[i].powerball, c.powerball && last) << "ball " << i;
                int number = TextToInt(balls[i].label);
                EXPECT_GE(number, 1);
                EXPECT_LE(number, 20);
                // A set drops repeats, so its size falls below the ball count if a main number
                // comes twice. The powerball stays out, because it may equal a main number.
                if (!balls[i].powerball) mains.insert(balls[i].label);
            }
            EXPECT_EQ(mains.size(), static_cast<std::size_t>(c.balls)) << "main balls repeat";
        }
    }
}

// A powerball file begins with the "$" line, so the name is on the second line. The odds are kept
// as text, commas included, and only get "1 : " in front.
TEST(QuickPickScreen, TheBoxShowsTheNameAfterTheMarkerAndTheOddsAsStored) {
    TempDir folder;
    folder.Write(kDatabaseName, Database(true, "Lone Star", 5, 45, "54,979,155", {}));
    ScriptRun run = RunQuickPick(folder, "Esc");
    EXPECT_TRUE(RestsAt(run, "Lone Star", 320, 97));
    EXPECT_TRUE(RestsAt(run, "1 : 54,979,155", 320, 137));
    EXPECT_FALSE(Drew(run, "$"));
    EXPECT_TRUE(RestsAt(run, "Random Drawing (Quick Pick)", 320, 45));
}

TEST(QuickPickScreen, TheBoxAndBallsStandOnBothPages) {
    TempDir folder;
    folder.Write(kDatabaseName, Database(true, "Lone Star", 5, 45, "54,979,155", {}));
    ScriptRun run = RunQuickPick(folder, "shot0:q0.png shot1:q1.png Esc");
    // Stops here if the capture is absent, since at() below throws for an unknown name.
    ASSERT_EQ(run.shots.count("q0.png"), 1u);
    for (const char* name : {"q0.png", "q1.png"}) {
        SCOPED_TRACE(name);
        const PageCapture& page = run.shots.at(name);
        // The box outline is light magenta, thick, at (30, 75)-(605, 170).
        EXPECT_EQ(PixelAt(page, 30, 120), 13);
        EXPECT_EQ(PixelAt(page, 605, 120), 13);
        EXPECT_EQ(PixelAt(page, 320, 170), 13);
        // The face of each ball is white; the powerball's is light red.
        EXPECT_EQ(PixelAt(page, 53 + 30, 230 + 20), 15);
        // Five balls and a powerball use the six-ball row, which puts the last ball at 573. The
        // sample lies 20 right of the label's centre and 25 below it, so that it meets the face
        // and not the digits.
        EXPECT_EQ(PixelAt(page, 573 + 30, 230 + 20), 12);
        // Between two balls the panel shows through.
        EXPECT_NE(PixelAt(page, 53 + 52, 230), 15);
    }
}

// Cuts the balls of page 0 into draws: 18 balls at 6 per draw give three groups, starting at 0, 6
// and 12. The group size must not be zero, or the loop would never advance.
std::vector<std::vector<Ball>> DrawsOf(const ScriptRun& run, std::size_t ballsPerDraw) {
    std::vector<Ball> balls = FinishedBalls(run, 0);
    std::vector<std::vector<Ball>> draws;
    for (std::size_t at = 0; at + ballsPerDraw <= balls.size(); at += ballsPerDraw) {
        draws.emplace_back(balls.begin() + at, balls.begin() + at + ballsPerDraw);
    }
    // The loop leaves an incomplete last group out, so this check is what reports a draw with too
    // few or too many balls.
    EXPECT_EQ(balls.size() % ballsPerDraw, 0u);
    return draws;
}

TEST(QuickPickScreen, EnterReplacesEveryBallAndOtherKeysChangeNothing) {
    TempDir folder;
    folder.Write(kDatabaseName, Database(true, "Lone Star", 5, 45, "54,979,155", {}));
    // The screen draws once on entry and once per Enter, which makes three draws. If "x", Space or
    // Left drew as well, the count below would be higher.
    ScriptRun run = RunQuickPick(folder, "\"x\" Space Left Enter Enter Esc");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::vector<Ball>> draws = DrawsOf(run, 6);
    ASSERT_EQ(draws.size(), 3u);
    for (const std::vector<Ball>& draw : draws) {
        EXPECT_EQ(XsOf(draw), (std::vector<int>{53, 157, 261, 365, 469, 573}));
        EXPECT_TRUE(draw.back().powerball);
    }
    // Each draw is seeded from the clock of its own key press, so the sets
    // differ.
    EXPECT_NE(LabelsOf(draws[0]), LabelsOf(draws[1]));
    EXPECT_NE(LabelsOf(draws[1]), LabelsOf(draws[2]));
}

TEST(QuickPickScreen, TheSameClockGivesTheSamePicks) {
    TempDir folder;
    folder.Write(kDatabaseName, Database(true, "Lone Star", 6, 49, "13,983,816", {}));
    std::vector<Ball> first = FinishedBalls(RunQuickPick(folder, "Esc", "08:30:00"), 0);
    std::vector<Ball> again = FinishedBalls(RunQuickPick(folder, "Esc", "08:30:00"), 0);
    std::vector<Ball> later = FinishedBalls(RunQuickPick(folder, "Esc", "08:30:01"), 0);
    // Two empty lists would be equal too, so the count of 6 balls and a powerball is settled
    // before the comparison.
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first, again);
    EXPECT_NE(LabelsOf(first), LabelsOf(later));
}

// The two scripts differ only in the wait before Enter. The first draw, made on entry, must match,
// while the second must follow the clock at the key press; a seed taken once at the start would
// make both second draws equal.
TEST(QuickPickScreen, EveryDrawIsSeededFromTheClockOfItsOwnKeyPress) {
    TempDir folder;
    folder.Write(kDatabaseName, Database(true, "Lone Star", 6, 49, "13,983,816", {}));
    ScriptRun soon = RunQuickPick(folder, "wait:2000 Enter Esc", "08:30:00");
    ScriptRun late = RunQuickPick(folder, "wait:5000 Enter Esc", "08:30:00");
    std::vector<std::vector<Ball>> soonDraws = DrawsOf(soon, 7);
    std::vector<std::vector<Ball>> lateDraws = DrawsOf(late, 7);
    ASSERT_EQ(soonDraws.size(), 2u);
    ASSERT_EQ(lateDraws.size(), 2u);
    // The same start gives the same first draw; a later Enter, another one.
    EXPECT_EQ(soonDraws[0], lateDraws[0]);
    EXPECT_NE(LabelsOf(soonDraws[1]), LabelsOf(lateDraws[1]));
}

// With 4 balls from 1 to 4 each draw must use up the whole range, so any repeat shows at once as a
// missing number. Entry and three Enters give four draws.
TEST(QuickPickScreen, TheSmallestRangeStillGivesDistinctBalls) {
    TempDir folder;
    folder.Write(kDatabaseName, Database(false, "Tight Lotto", 4, 4, "1", {}));
    ScriptRun run = RunQuickPick(folder, "Enter Enter Enter Esc");
    std::vector<std::vector<Ball>> draws = DrawsOf(run, 4);
    ASSERT_EQ(draws.size(), 4u);
    for (const std::vector<Ball>& draw : draws) {
        std::vector<std::string> labels = LabelsOf(draw);
        // The draw order is random, so the labels are sorted first. Sorting them as text is enough
        // here because they are single digits.
        std::sort(labels.begin(), labels.end());
        EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4"}));
    }
}

struct BadHeaderCase {
    const char* what;
    bool powerball;
    int balls, highest;
    const char* explanation;  // part of the message
};

// The limit of 4 to 7 counts the powerball: 7 main balls with one make 8 and are refused. The
// highest number must be at least the count of main balls, since they may not repeat, and must fit
// in two digits.
TEST(QuickPickScreen, HeadersThatCannotBeDrawnGetAMessageAndTheScreenReturnsAfterAKey) {
    const BadHeaderCase cases[] = {
        {"three balls in all", false, 3, 45, "4 to 7 balls"},
        {"eight balls in all", true, 7, 45, "4 to 7 balls"},
        {"no balls", false, 0, 45, "4 to 7 balls"},
        {"negative balls", true, -2, 45, "4 to 7 balls"},
        {"range smaller than the balls", false, 5, 4, "highest number"},
        {"range of nothing", true, 4, 0, "highest number"},
        {"range beyond two digits", false, 5, 120, "highest number"},
    };
    for (const BadHeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        folder.Write(kDatabaseName, Database(c.powerball, "Odd Lotto", c.balls, c.highest, "1", {}));
        // The script holds one ordinary key and no Esc, so that key alone must dismiss the message
        // and end the screen.
        ScriptRun run = RunQuickPick(folder, "\"x\"");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_FALSE(run.scriptEndedWaiting);
        EXPECT_TRUE(DrewTextContaining(run, c.explanation));
        EXPECT_TRUE(Drew(run, "(Press Any Key To Continue)"));
        EXPECT_TRUE(FinishedBalls(run, 0).empty());
        EXPECT_TRUE(RestsAt(run, "Random Drawing (Quick Pick)", 320, 45));
    }
}

TEST(QuickPickScreen, TheWidestRangesThatFitAreDrawnNormally) {
    TempDir folder;
    // Takes both upper limits together, 7 balls and a highest number of 99, to show that the
    // limits themselves are still accepted.
    folder.Write(kDatabaseName, Database(false, "Wide Lotto", 7, 99, "1", {}));
    ScriptRun run = RunQuickPick(folder, "Esc");
    EXPECT_EQ(FinishedBalls(run, 0).size(), 7u);
    EXPECT_FALSE(Drew(run, "(Press Any Key To Continue)"));
}

TEST(QuickPickScreen, AMissingDatabaseIsReportedNotDrawn) {
    TempDir folder;
    // The folder is left empty. The failed opening must end as a message that Enter dismisses,
    // with exit code 0, and not as a run error.
    ScriptRun run = RunQuickPick(folder, "Enter");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.scriptEndedWaiting);
    EXPECT_TRUE(DrewTextContaining(run, "cannot be opened"));
    EXPECT_TRUE(Drew(run, kDatabaseName));
    EXPECT_TRUE(FinishedBalls(run, 0).empty());
}

// The highlight's white text in Triplex 4, one entry per time it is drawn
// (both pages get it; page 0 is counted).
std::vector<int> HighlightSequence(const ScriptRun& run) {
    std::vector<int> items;
    for (const TextRecord& text : run.texts) {
        if (text.page != 0 || text.font != TriplexFont || text.size != 4 || text.colour != 15 ||
            text.x != 320 || text.vertical != CenterText) {
            continue;
        }
        // The row matters as well as the words, because a result screen shows the same words as
        // its title near row 45. Item 1 stands on row 118 and item 2 on row 218.
        if (text.y == 118 && text.text == "Most Frequently Drawn Numbers") items.push_back(1);
        if (text.y == 218 && text.text == "The ZBR Top Picks") items.push_back(2);
    }
    return items;
}

// The adjacent literals join into one line per draw: date, four main numbers, powerball. Main
// numbers 1 and 9 come three times, 2, 3, 7 and 10 twice, 4 and 6 once; the four powerballs 4, 2,
// 9 and 7 come once each.
std::vector<std::string> WorkedExampleDraws() {
    // 4 balls from 1 to 10 with a powerball.
    return {"010598" "06030710" "04", "011298" "01020903" "02", "011998" "10010409" "09",
            "012698" "02070901" "07"};
}

TEST(AnalysisMenuScreen, UpAndDownWrapBetweenTheTwoItemsAndEscLeaves) {
    TempDir folder;
    folder.Write(kDatabaseName, Database(true, "Menu Lotto", 4, 10, "210", {}));
    ScriptRun run = RunAnalysisMenu(folder, "Up Up Down Down \"x\" Space \"P\" \"H\" Esc");
    EXPECT_EQ(run.exitCode, 0);
    // The script's own Esc must be enough to leave the menu.
    EXPECT_FALSE(run.scriptEndedWaiting);
    // Ignored keys draw no highlight; "P" and "H" act as Down and Up.
    EXPECT_EQ(HighlightSequence(run), (std::vector<int>{1, 2, 1, 2, 1, 2, 1}));
    EXPECT_TRUE(RestsAt(run, "Draw Based On Current Database", 320, 45));
    // The footer names the file and the lottery the caller passed.
    EXPECT_TRUE(Drew(run, kDatabaseName));
    EXPECT_TRUE(Drew(run, "Caller Lotto"));
}

TEST(AnalysisMenuScreen, TheHighlightBoxMovesAndIsErasedOnBothPages) {
    TempDir folder;
    folder.Write(kDatabaseName, Database(true, "Menu Lotto", 4, 10, "210", {}));
    ScriptRun run = RunAnalysisMenu(
        folder, "shot0:one0.png shot1:one1.png Down shot0:two0.png shot1:two1.png Esc");
    // The at() calls below throw for a name that was not captured, so all four captures must exist
    // first.
    ASSERT_EQ(run.shots.size(), 4u);
    for (const char* name : {"one0.png", "one1.png"}) {
        const PageCapture& page = run.shots.at(name);
        EXPECT_EQ(PixelAt(page, 320, 101), 13) << name;
        EXPECT_EQ(PixelAt(page, 40, 120), 13) << name;
        // The two boxes stand 100 rows apart, like their texts, so row 201 would carry the box
        // colour only if item 2 were highlighted.
        EXPECT_NE(PixelAt(page, 320, 201), 13) << name;
    }
    for (const char* name : {"two0.png", "two1.png"}) {
        const PageCapture& page = run.shots.at(name);
        EXPECT_EQ(PixelAt(page, 320, 246), 13) << name;
        EXPECT_EQ(PixelAt(page, 600, 220), 13) << name;
        // Moving the highlight must clear the old box, not just draw a new one, and it must do so
        // on both pages.
        EXPECT_NE(PixelAt(page, 320, 101), 13) << name;
        EXPECT_NE(PixelAt(page, 40, 120), 13) << name;
    }
}

struct ResultCase {
    const char* script;
    // Serves both as the text of the menu item and as the title of the result screen.
    const char* title;
    std::vector<std::string> labels;  // the powerball last
};

TEST(AnalysisResults, TheWorkedExampleThroughBothAnalysesOnTheFiveBallRow) {
    // Ties go to the lower number: 1 and 9 lead with three draws each, then 2 and 3 come before 7
    // and 10, which were also drawn twice. The powerballs tie at one each, so 2 wins. The second
    // analysis ends on 4, drawn only once, so its result cannot come from a plain count.
    const ResultCase cases[] = {
        {"Enter Space Esc", "Most Frequently Drawn Numbers", {"1", "9", "2", "3", "2"}},
        {"Down Enter Space Esc", "The ZBR Top Picks", {"1", "9", "2", "4", "2"}},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir folder;
        folder.Write(kDatabaseName,
                     Database(true, "Header Name", 4, 10, "210", WorkedExampleDraws()));
        // Enter opens the analysis, Space leaves its result and Esc leaves the menu; the second
        // script first moves to item 2.
        ScriptRun run = RunAnalysisMenu(folder, c.script);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_FALSE(run.scriptEndedWaiting);
        for (int page : {0, 1}) {
            std::vector<Ball> balls = FinishedBalls(run, page);
            EXPECT_EQ(XsOf(balls), (std::vector<int>{71, 192, 313, 434, 555}));
            EXPECT_EQ(LabelsOf(balls), c.labels);
            // Calling back() on an empty list is undefined, so the test stops here when no ball
            // was found.
            ASSERT_FALSE(balls.empty());
            EXPECT_TRUE(balls.back().powerball);
            EXPECT_EQ(std::count_if(balls.begin(), balls.end(),
                                    [](const Ball& ball) { return ball.powerball; }),
                      1);
        }
        EXPECT_TRUE(RestsAt(run, c.title, 320, 45));
        // The box names the lottery the caller passed, with the file's odds.
        EXPECT_TRUE(RestsAt(run, "Caller Lotto", 320, 97));
        EXPECT_FALSE(Drew(run, "Header Name"));
        EXPECT_TRUE(RestsAt(run, "1 : 210", 320, 137));
        EXPECT_TRUE(Drew(run, "(Press Any Key To Continue)"));
        // A key leaves the result; the sub-menu comes back on item 1.
        std::vector<int> highlights = HighlightSequence(run);
        // The highlight is drawn at least on entry and again after the result. With a single entry
        // the check for item 1 would pass without the menu having come back.
        ASSERT_GE(highlights.size(), 2u);
        EXPECT_EQ(highlights.back(), 1);
    }
}

// Numbers above 60 are counted and shown like any other: 65 to 69 drawn three
// times each and 1 to 5 once, the powerball 66 three times.
TEST(AnalysisResults, NumbersAboveSixtyLeadBothAnalyses) {
    // The ranking runs 65, 66, 67, 68, 69, 1, 2. Taking every second entry gives 65, 67, 69 and 2,
    // and 66 joins as the partner of 65.
    const ResultCase cases[] = {
        {"Enter Space Esc", "Most Frequently Drawn Numbers", {"65", "66", "67", "68", "69", "66"}},
        // The pair ranking passes over every second entry, so 68 (ranked
        // fourth) gives way to 2, the partner of 1's neighbour in the ranking.
        {"Down Enter Space Esc", "The ZBR Top Picks", {"65", "66", "67", "69", "2", "66"}},
    };
    // The third and fourth draws list the numbers in another order, which must not change the
    // counts. Main balls and powerballs are counted apart, so 66 can appear in both places.
    const std::vector<std::string> draws = {"010220" "6566676869" "66", "010920" "0102030405" "01",
                                            "011620" "6967666568" "66", "012320" "6665696867" "66"};
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir folder;
        folder.Write(kDatabaseName, Database(true, "Powerball", 5, 69, "175,223,510", draws));
        ScriptRun run = RunAnalysisMenu(folder, c.script);
        EXPECT_EQ(run.exitCode, 0);
        for (int page : {0, 1}) EXPECT_EQ(LabelsOf(FinishedBalls(run, page)), c.labels);
    }
}

TEST(AnalysisResults, SixBallsAndAPowerballFillTheSevenBallRow) {
    TempDir folder;
    // The powerball 44 is as frequent as the main numbers but must stay out of the first six
    // places.
    std::vector<std::string> draws = {"010198" "010203040506" "44", "010298" "010203040506" "44"};
    folder.Write(kDatabaseName, Database(true, "Seven", 6, 45, "8,145,060", draws));
    ScriptRun run = RunAnalysisMenu(folder, "Enter Space Esc");
    std::vector<Ball> balls = FinishedBalls(run, 0);
    EXPECT_EQ(XsOf(balls), (std::vector<int>{41, 132, 223, 314, 405, 496, 587}));
    EXPECT_EQ(LabelsOf(balls), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "44"}));
    ASSERT_EQ(balls.size(), 7u);
    EXPECT_TRUE(balls[6].powerball);
    EXPECT_FALSE(balls[5].powerball);
}

TEST(AnalysisResults, AMissingDatabaseDrawsNothingAndTheMenuComesBack) {
    TempDir folder;
    // Nothing waits for a key after the failed opening, so the script goes straight on with Down.
    ScriptRun run = RunAnalysisMenu(folder, "Enter Down Enter Esc");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.scriptEndedWaiting);
    // One entry on entering, one when the first Enter returns, one for Down, and one for the
    // second return, which goes to item 1 although item 2 was chosen.
    EXPECT_EQ(HighlightSequence(run), (std::vector<int>{1, 1, 2, 1}));
    EXPECT_FALSE(RestsAt(run, "Most Frequently Drawn Numbers", 320, 45));
    EXPECT_FALSE(RestsAt(run, "The ZBR Top Picks", 320, 45));
    EXPECT_FALSE(Drew(run, "(Press Any Key To Continue)"));
}

// Identical draws keep the expected result the same for any count above zero. They fit a header of
// 4 balls with a powerball.
std::vector<std::string> ManyDraws(int count) {
    std::vector<std::string> draws;
    for (int i = 0; i < count; ++i) draws.push_back("010198" "01020304" "05");
    return draws;
}

TEST(AnalysisResults, TheFullestDatabaseIsShownAndALargerOneRefusedByBoth) {
    // Every draw is 1, 2, 3, 4 with the powerball 5. The top picks take 1
    // and its partner 2, then 3, whose partner 1 is taken, then 5.
    const ResultCase cases[] = {
        {"Enter Space Esc", "Most Frequently Drawn Numbers", {"1", "2", "3", "4", "5"}},
        {"Down Enter Space Esc", "The ZBR Top Picks", {"1", "2", "3", "5", "5"}},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir folder;
        // The classic limit of 1749 draws, and as much as a database holds.
        for (int draws : {1749, kMostDrawings}) {
            folder.Write(kDatabaseName, Database(true, "Full", 4, 10, "210", ManyDraws(draws)));
            ScriptRun full = RunAnalysisMenu(folder, c.script);
            EXPECT_EQ(LabelsOf(FinishedBalls(full, 0)), c.labels) << draws;
            // Exactly the limit is still accepted; the refusal starts one draw above it.
            EXPECT_FALSE(DrewTextContaining(full, "more than")) << draws;
        }

        // Writes the same name again in the same folder, now one draw over the limit.
        folder.Write(kDatabaseName, Database(true, "Full", 4, 10, "210", ManyDraws(kMostDrawings + 1)));
        ScriptRun over = RunAnalysisMenu(folder, c.script);
        EXPECT_EQ(over.exitCode, 0);
        EXPECT_FALSE(over.scriptEndedWaiting);
        EXPECT_TRUE(FinishedBalls(over, 0).empty());
        // The number is spelled out here, so a change to kMostDrawings means changing this text
        // too.
        EXPECT_TRUE(DrewTextContaining(over, "more than 10,000 draws"));
        EXPECT_TRUE(Drew(over, "(Press Any Key To Continue)"));
        // Unlike a missing database, a database that is too large still gets the title, with the
        // message below it.
        EXPECT_TRUE(RestsAt(over, c.title, 320, 45));
    }
}

TEST(AnalysisResults, BallTotalsWithoutARowGetTheQuickPickMessage) {
    for (const char* script : {"Enter Space Esc", "Down Enter Space Esc"}) {
        SCOPED_TRACE(script);
        TempDir folder;
        // Seven main balls and the powerball make 8, one more than the widest row holds.
        folder.Write(kDatabaseName, Database(true, "Big", 7, 45, "1", ManyDraws(3)));
        ScriptRun run = RunAnalysisMenu(folder, script);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_FALSE(run.scriptEndedWaiting);
        EXPECT_TRUE(FinishedBalls(run, 0).empty());
        EXPECT_TRUE(DrewTextContaining(run, "4 to 7 balls"));
        // Space dismisses the message and the menu returns on item 1, also when the analysis was
        // started from item 2.
        EXPECT_EQ(HighlightSequence(run).back(), 1);
    }
}

}  // namespace
