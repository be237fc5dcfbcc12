// The whole program on the script host: first start, the framing screens and
// the main menu.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace {

// The expected bytes of a freshly made default database, CR LF line ends included. Tests compare
// whole files with it, so a changed field, order or line end fails them. The second line is the
// lottery name the menu shows.
const std::string kDefaultDatabase =
    "$\r\nDefault Lottery\r\n5\r\n45\r\nST\r\n54,979,155\r\nMMDDYY____________\r\n";

// Pixel rows of the upper and lower edge of one item's highlight rectangle.
struct MenuBox {
    int top, bottom;
};
// Entry i belongs to item i + 1. The boxes start 35 rows apart but span 45, so neighbours overlap
// by 10 rows: item 2 starts at 96 while item 1 ends at 106.
constexpr MenuBox kMenuBoxes[] = {{61, 106}, {96, 141}, {131, 176},
                                  {166, 211}, {201, 246}, {236, 281}};

// The item whose highlight rectangle stands on a captured page, or 0.
int HighlightedItem(const PageCapture& page) {
    int found = 0;
    for (int item = 1; item <= 6; ++item) {
        const MenuBox& box = kMenuBoxes[item - 1];
        // All four sides must show colour 13. The side probes sit 20 rows below the top, a row
        // that lies in no neighbouring box: for item 2 that is row 116, between the end of item 1
        // at 106 and the start of item 3 at 131.
        if (PixelAt(page, 320, box.top) == 13 && PixelAt(page, 320, box.bottom) == 13 &&
            PixelAt(page, 40, box.top + 20) == 13 && PixelAt(page, 600, box.top + 20) == 13) {
            // A second match fails the test but the loop goes on, so the later item is the one
            // returned.
            EXPECT_EQ(found, 0) << "two highlights";
            found = item;
        }
    }
    return found;
}

// The modification time in nanoseconds, so that a file rewritten with the same bytes within one
// second still shows up as changed. The seconds are widened to 64 bits before the multiplication,
// which would overflow 32 bits.
std::int64_t ModifiedNs(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

TEST(FirstStart, CreatesTheThreeFilesAndTheMenuNamesTheDefaultLottery) {
    TempDir folder;
    // The first Space leaves the title, the two shots capture page 0 and page 1 of the menu, Esc
    // goes to the farewell screen and the last Space ends the program.
    ScriptRun run = RunProgram(folder.path(), "Space shot0:m0.png shot1:m1.png Esc Space");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n");
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), "ST45$_5.ZBR\r\n");
    EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefaultDatabase);

    // The footer: lottery name at the left, file name at the right, in light
    // blue Small 5, on both pages.
    std::vector<TextRecord> names = TextsNamed(run, "Default Lottery");
    // Fatal on purpose: the code below indexes both records, one for each page.
    ASSERT_EQ(names.size(), 2u);
    for (const TextRecord& name : names) {
        EXPECT_EQ(name.x, 15);
        EXPECT_EQ(name.y, 320);
        EXPECT_EQ(name.colour, 9);
        EXPECT_EQ(name.font, 2);
        EXPECT_EQ(name.size, 5);
        EXPECT_EQ(name.horizontal, 0);
    }
    EXPECT_NE(names[0].page, names[1].page);
    std::vector<TextRecord> files = TextsNamed(run, "ST45$_5.ZBR");
    ASSERT_EQ(files.size(), 2u);
    // Horizontal setting 2 is right justification, so 620 is where the file name ends, not where
    // it starts.
    EXPECT_EQ(files[0].x, 620);
    EXPECT_EQ(files[0].horizontal, 2);

    // Checked before the map lookups, so that a capture that was not made fails here instead of
    // throwing from at().
    ASSERT_EQ(run.shots.count("m0.png"), 1u);
    const PageCapture& page0 = run.shots.at("m0.png");
    const PageCapture& page1 = run.shots.at("m1.png");
    EXPECT_EQ(HighlightedItem(page0), 1);
    EXPECT_EQ(HighlightedItem(page1), 1);
    // The two upper rules blink against each other; the bottom rule is steady.
    EXPECT_EQ(PixelAt(page1, 20, 24), 13);
    // Each page holds one phase of the blink. The rule at row 24 is 5 here and 13 on page 1, the
    // rule at row 34 the other way round, so showing the pages in turn swaps the two colours.
    EXPECT_EQ(PixelAt(page0, 20, 24), 5);
    EXPECT_EQ(PixelAt(page1, 20, 34), 5);
    EXPECT_EQ(PixelAt(page0, 20, 34), 13);
    EXPECT_EQ(PixelAt(page1, 20, 310), 5);
    EXPECT_EQ(PixelAt(page0, 20, 310), 5);
}

// The first run creates the files and the second must leave them alone. Contents and modification
// times are both compared, because rewriting a file with equal bytes would pass a comparison of
// contents alone.
TEST(FirstStart, ALaterStartChangesNoFile) {
    TempDir folder;
    ASSERT_EQ(RunProgram(folder.path(), "Space Esc Space").exitCode, 0);
    const char* names[] = {"ZBRDATA.ZBR", "CONTROL.ZBR", "ST45$_5.ZBR"};
    std::vector<std::string> before;
    std::vector<std::int64_t> times;
    for (const char* name : names) {
        before.push_back(folder.Read(name));
        times.push_back(ModifiedNs(folder.path() + "/" + name));
    }
    ASSERT_EQ(RunProgram(folder.path(), "Space Esc Space").exitCode, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(folder.Read(names[i]), before[i]) << names[i];
        EXPECT_EQ(ModifiedNs(folder.path() + "/" + names[i]), times[i]) << names[i];
    }
}

// A settings file that names no database of the folder (its file erased by
// hand, the line left empty, a name with a path) would end every start. The
// start says what is missing on a message screen and goes on with the first
// listed database that opens, or with the default database made again,
// written through the safe replace; a database that is there is never
// written over, and the next start goes straight to the menu.
TEST(StartWithoutTheCurrentDatabase, SaysWhatIsMissingAndGoesOnWithAnotherDatabase) {
    const std::string texas = DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"});
    const std::string myDefault = DosLines({"$", "My Lottery", "5", "45", "ST", "54,979,155",
                                            "031298051220334108", "MMDDYY____________"});
    // One damaged folder and its outcome. settings becomes ZBRDATA.ZBR and files holds whatever
    // else is in the folder; the two lines are the expected message; the last three are the
    // database then current, the lottery name inside it and the expected CONTROL.ZBR.
    struct Case {
        const char* what;
        std::string settings;
        std::vector<std::pair<std::string, std::string>> files;
        std::string missingLine, goesOnLine;
        std::string current, lotteryName, catalogueAfter;
    } cases[] = {
        {"the file erased by hand", "GONE.ZBR\r\n",
         {{"CONTROL.ZBR", DosLines({"GONE.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"})}, {"TX54_6.ZBR", texas}},
         "The current database GONE.ZBR is missing,", "so TX54_6.ZBR is the current database now.",
         "TX54_6.ZBR", "Lotto Texas", DosLines({"GONE.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"})},
        {"an empty settings file", "", {{"CONTROL.ZBR", DosLines({"TX54_6.ZBR"})}, {"TX54_6.ZBR", texas}},
         "ZBRDATA.ZBR names no current database,", "so TX54_6.ZBR is the current database now.",
         "TX54_6.ZBR", "Lotto Texas", DosLines({"TX54_6.ZBR"})},
        {"an empty line and nothing else", "\r\n", {},
         "ZBRDATA.ZBR names no current database,", "so the default database ST45$_5.ZBR is current.",
         "ST45$_5.ZBR", "Default Lottery", DosLines({"ST45$_5.ZBR"})},
        // Nothing listed opens: the default is made again and sorted in.
        {"no listed database opens", "GONE.ZBR\r\n",
         {{"CONTROL.ZBR", DosLines({"UK59B__6.ZBR", "GONE.ZBR"})}},
         "The current database GONE.ZBR is missing,", "so the default database ST45$_5.ZBR is current.",
         "ST45$_5.ZBR", "Default Lottery", DosLines({"GONE.ZBR", "ST45$_5.ZBR", "UK59B__6.ZBR"})},
        // A name from a file shows escaped; a listed name with a path is
        // never opened, and a default database that is there is kept.
        {"a name that clears the screen", "\x1b[2J.ZBR\r\n",
         {{"CONTROL.ZBR", DosLines({"../ST45$_5.ZBR"})}, {"ST45$_5.ZBR", myDefault}},
         "The current database \\x1B[2J.ZBR is missing,", "so the default database ST45$_5.ZBR is current.",
         "ST45$_5.ZBR", "My Lottery", DosLines({"../ST45$_5.ZBR", "ST45$_5.ZBR"})},
        {"a name with a path", "../ST45$_5.ZBR\r\n", {{"ST45$_5.ZBR", myDefault}},
         "The current database ../ST45$_5.ZBR is not in this folder,",
         "so the default database ST45$_5.ZBR is current.", "ST45$_5.ZBR", "My Lottery",
         DosLines({"ST45$_5.ZBR"})},
    };
    for (const Case& c : cases) {
        // The program's folder lies one level down, so that "../ST45$_5.ZBR" names a file that
        // really exists. A start that followed the path would find a database there instead of
        // reporting it.
        TempDir outer;
        const std::string folder = outer.MakeFolder("data");
        outer.Write("ST45$_5.ZBR", kDefaultDatabase);  // beside the folder: never taken
        outer.Write("data/ZBRDATA.ZBR", c.settings);
        for (const auto& file : c.files) outer.Write("data/" + file.first, file.second);
        // The message takes a key; then past the title to the menu and out.
        ScriptRun run = RunProgram(folder, "Space Space Esc Space");
        EXPECT_EQ(run.exitCode, 0) << c.what;
        // The program must end with the keys given and not be left waiting for one more.
        EXPECT_FALSE(run.scriptEndedWaiting) << c.what;
        EXPECT_EQ(TextsNamed(run, c.missingLine).size(), 4u) << c.what << ": shadow and text on both pages";
        EXPECT_EQ(TextsNamed(run, c.goesOnLine).size(), 4u) << c.what;
        // The lottery name tells which contents were loaded: "My Lottery" and "Default Lottery"
        // both live under the name ST45$_5.ZBR, so the file name alone could not show whether the
        // existing file was kept.
        EXPECT_FALSE(TextsNamed(run, c.lotteryName).empty()) << c.what << ": the menu names it";
        EXPECT_EQ(outer.Read("data/ZBRDATA.ZBR"), c.current + "\r\n") << c.what;
        // Taking a listed database leaves the catalogue as it was, names of missing files
        // included. Falling back to the default adds its name and sorts the list: UK59B__6, GONE
        // becomes GONE, ST45$_5, UK59B__6.
        EXPECT_EQ(outer.Read("data/CONTROL.ZBR"), c.catalogueAfter) << c.what;
        for (const auto& file : c.files) {
            // The catalogue may rightly change and was compared above; every database put into the
            // folder must keep its bytes.
            if (file.first != "CONTROL.ZBR") {
                EXPECT_EQ(outer.Read("data/" + file.first), file.second) << c.what << ": " << file.first;
            }
        }
        if (c.lotteryName == "Default Lottery") {
            EXPECT_EQ(outer.Read("data/ST45$_5.ZBR"), kDefaultDatabase) << c.what;
        }
        // The copy outside the folder must not have been written through the "../" name either.
        EXPECT_EQ(outer.Read("ST45$_5.ZBR"), kDefaultDatabase) << c.what;
        // No temporary file of the safe replace may stay behind, whether a dot file or
        // CREATING.TMP.
        for (const std::string& name : outer.Names("data")) {
            EXPECT_TRUE(name[0] != '.' && name != "CREATING.TMP") << c.what << ": " << name << " is left";
        }

        // One Space fewer than before, since the repaired settings leave no message to dismiss.
        ScriptRun next = RunProgram(folder, "Space Esc Space");
        EXPECT_EQ(next.exitCode, 0) << c.what << ": the next start";
        EXPECT_TRUE(TextsNamed(next, c.missingLine).empty()) << c.what << ": the next start";
        EXPECT_FALSE(TextsNamed(next, c.lotteryName).empty()) << c.what << ": the next start";
    }
}

TEST(FirstStart, AFolderThatCannotHoldTheSettingsEndsWithAClearMessage) {
    TempDir folder;
    // Capturing has to begin before the run, because the whole output is compared, not just
    // searched for the message.
    testing::internal::CaptureStdout();
    ScriptRun run = RunProgram(folder.path() + "/missing", "Space Esc Space");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(out, "Runtime error 3: cannot create ST45$_5.ZBR in " + folder.path() +
                       "/missing: the folder does not exist\n");
    EXPECT_TRUE(TextsNamed(run, "The Zanbora").empty()) << "the menu must never come up";
}

TEST(SplashScreen, ItsMessagesComeAtTheirTimesAndTheTitleAfterAbout5900ms) {
    TempDir folder;
    ScriptRun run = RunProgram(folder.path(), "Space Esc Space");
    std::vector<TextRecord> written = TextsNamed(run, "written by ...");
    ASSERT_FALSE(written.empty());
    // 50 ms after clearing, then a second with the blue border alone.
    EXPECT_EQ(written.front().ms, 1050u);
    EXPECT_EQ(written.front().colour, 8);
    // Fade in (3 x 70 ms), hold 2 s, fade out (3 x 70 ms).
    const TextRecord& lastWritten = written.back();
    EXPECT_EQ(lastWritten.colour, 0);
    // The fade-out draws at 0, 70 and 140 ms after the hold, so the last drawing, in black, comes
    // at 1050 + 210 + 2000 + 140 = 3400 ms, 70 ms before the fade is over.
    EXPECT_EQ(lastWritten.ms, 1050u + 210 + 2000 + 140);
    std::vector<TextRecord> title = TextsNamed(run, "The");
    ASSERT_FALSE(title.empty());
    // Two messages of 2420 ms each follow the opening 1050 ms, which puts the title at 5890 ms.
    EXPECT_EQ(title.front().ms, 1050u + 2 * (210 + 2000 + 210));
}

TEST(TitleScreen, KeysTypedDuringTheSplashEndItAfterOneFullBlinkCycle) {
    TempDir folder;
    // The key arrives at 100 ms, before the first message at 1050 ms, and must still count once
    // the title is up.
    ScriptRun run = RunProgram(folder.path(), "at:100 Space Esc Space");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<TextRecord> prompt = TextsNamed(run, "(Press Any Key to Continue)");
    ASSERT_EQ(prompt.size(), 2u);
    std::vector<TextRecord> hints = TextsNamed(run, "PRESS [ESC] TO EXIT");
    ASSERT_FALSE(hints.empty());
    // The second prompt completes the title's two pages; the menu's hint may first appear 800 ms
    // later, the length of one blink cycle.
    EXPECT_EQ(hints.front().ms, prompt.back().ms + 800);
}

TEST(TitleScreen, SpellsTheNameOnSevenBallsAndBlinksItsRulesAndPrompt) {
    TempDir folder;
    ScriptRun run = RunProgram(folder.path(), "shot0:t0.png shot1:t1.png Space Esc Space");
    ASSERT_EQ(run.shots.count("t0.png"), 1u);
    const PageCapture& page0 = run.shots.at("t0.png");
    const PageCapture& page1 = run.shots.at("t1.png");
    const int xs[] = {41, 132, 223, 314, 405, 496, 587};
    const char* letters[] = {"Z", "A", "N", "B", "O", "R", "A"};
    for (int ball = 0; ball < 7; ++ball) {
        const int x = xs[ball];
        // Balls 2, 4 and 6 are the red ones, with colours 4 and 12 and a white letter; the others
        // use 7 and 15 with a grey letter.
        const bool power = ball % 2 == 1;
        for (const PageCapture* page : {&page0, &page1}) {
            SCOPED_TRACE("ball " + std::to_string(ball + 1));
            EXPECT_EQ(PixelAt(*page, x - 38, 145), power ? 4 : 7) << "body crescent";
            EXPECT_EQ(PixelAt(*page, x + 35, 165), power ? 12 : 15) << "face";
            EXPECT_EQ(PixelAt(*page, x + 5, 145 - 35), power ? 4 : 7) << "ring top";
            EXPECT_EQ(PixelAt(*page, x + 25, 145 - 31), 0) << "upper notch";
            EXPECT_EQ(PixelAt(*page, x + 25, 145 + 31), 0) << "lower notch";
        }
        // The letter A stands on balls 2 and 7, so a record counts only if place, font, size and
        // colour all fit: x = 142 in colour 15 for ball 2, x = 597 in colour 8 for ball 7.
        bool labelled = false;
        for (const TextRecord& text : TextsNamed(run, letters[ball])) {
            if (text.x == x + 10 && text.y == 140 && text.font == 1 && text.size == 4 &&
                text.colour == (power ? 15 : 8)) {
                labelled = true;
            }
        }
        EXPECT_TRUE(labelled) << "label of ball " << ball + 1;
    }
    EXPECT_EQ(PixelAt(page1, 20, 72), 13);
    EXPECT_EQ(PixelAt(page0, 20, 72), 5);
    EXPECT_EQ(PixelAt(page1, 20, 217), 5);
    EXPECT_EQ(PixelAt(page0, 20, 217), 13);

    std::vector<TextRecord> prompt = TextsNamed(run, "(Press Any Key to Continue)");
    ASSERT_EQ(prompt.size(), 2u);
    // Records come in drawing order, so this also fixes that page 1 is drawn before page 0.
    EXPECT_EQ(prompt[0].page, 1);
    EXPECT_EQ(prompt[0].colour, 8);
    EXPECT_EQ(prompt[1].page, 0);
    EXPECT_EQ(prompt[1].colour, 13);
    EXPECT_EQ(prompt[0].font, 3);
    std::vector<TextRecord> version = TextsNamed(run, "v2.97");
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(version.back().x, 322);  // the white copy of the shadowed text
    EXPECT_EQ(version.back().y, 211);
}

// The keys run from the title up to the moment of capture, so each case brings its own way past
// the title; item is the highlight expected then.
struct HighlightCase {
    const char* keys;
    int item;
};

class MainMenuHighlight : public testing::TestWithParam<HighlightCase> {};

TEST_P(MainMenuHighlight, EndsOnTheExpectedItem) {
    TempDir folder;
    const HighlightCase& c = GetParam();
    // The shots follow the case's keys directly and both pages are checked, since a highlight
    // moved on one page only would flicker between two items.
    ScriptRun run = RunProgram(folder.path(),
                               std::string(c.keys) + " shot0:m0.png shot1:m1.png Esc Space");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.shots.count("m0.png"), 1u);
    EXPECT_EQ(HighlightedItem(run.shots.at("m0.png")), c.item);
    EXPECT_EQ(HighlightedItem(run.shots.at("m1.png")), c.item);
}

// The highlight wraps at both ends: Up from item 1 gives 6, and six Downs lead back to 1. An arrow
// key arrives as a 0 followed by a letter code, P for Down and H for Up, which is why the typed
// capitals move the highlight too, while x, Tab and Left leave it in place.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuHighlight,
    testing::Values(HighlightCase{"Space Down", 2}, HighlightCase{"Space Up", 6},
                    HighlightCase{"Space Up Down", 1},
                    HighlightCase{"Space Down Down Down Down Down", 6},
                    HighlightCase{"Space Down Down Down Down Down Down", 1},
                    HighlightCase{"Space \"P\"", 2}, HighlightCase{"Space \"H\"", 6},
                    HighlightCase{"Space \"x\" Tab Left Down", 2},
                    // The title takes only the 0 of an arrow; the menu gets its code.
                    HighlightCase{"Down", 2}, HighlightCase{"Up", 6},
                    // Screens and help come back to a fresh menu on item 1.
                    HighlightCase{"Space Down Down Enter Esc", 1},
                    HighlightCase{"Space Down \"?\" Esc", 1},
                    HighlightCase{"Space Up \"/\" Down Esc", 1}));

TEST(MainMenu, EscShowsTheFarewellScreenAndAnExtendedKeyEndsTheProgram) {
    TempDir folder;
    // Left sends two codes, a 0 and a letter, and the farewell screen must take it as the one key
    // that ends the program.
    ScriptRun run = RunProgram(folder.path(), "Space Down Esc shot0:bye.png Left");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.scriptEndedWaiting);
    EXPECT_FALSE(TextsNamed(run, "Thank you for using").empty());
    EXPECT_FALSE(TextsNamed(run, "the Zanbora!").empty());
    // The capital T in "To" sets this prompt apart from the title screen's, which would otherwise
    // satisfy the check.
    EXPECT_FALSE(TextsNamed(run, "(Press Any Key To Continue)").empty());
    ASSERT_EQ(run.shots.count("bye.png"), 1u);
    // 0 means that no item is highlighted any more: the farewell screen has replaced the menu on
    // this page.
    EXPECT_EQ(HighlightedItem(run.shots.at("bye.png")), 0);
}

TEST(MainMenu, AnEmptyLotteryNameLeavesTheLeftOfTheFooterBlank) {
    TempDir folder;
    folder.Write("ZBRDATA.ZBR", "XX10_4.ZBR\r\n");
    // The empty second line is the lottery name; the other lines are filled in, so the database
    // still opens.
    folder.Write("XX10_4.ZBR", "$\r\n\r\n4\r\n10\r\nXX\r\n210\r\nMMDDYY__________\r\n");
    ScriptRun run = RunProgram(folder.path(), "Space shot0:m0.png shot1:m1.png Esc Space");
    ASSERT_EQ(run.exitCode, 0);
    // The footer is judged by its pixels, because an empty name gives no text to look up. Rows 311
    // to 330 start just below the bottom rule at row 310, and colour 9 is that of the footer
    // texts.
    for (const char* shot : {"m0.png", "m1.png"}) {
        const PageCapture& page = run.shots.at(shot);
        for (int y = 311; y <= 330; ++y) {
            for (int x = 0; x < 150; ++x) ASSERT_NE(PixelAt(page, x, y), 9) << x << "," << y;
        }
        bool fileNameShown = false;
        for (int y = 311; y <= 330 && !fileNameShown; ++y) {
            // The file name ends at x = 620, so some of its pixels must fall in this range.
            // Finding them shows that the footer was drawn at all and that the blank left side is
            // not just a missing footer.
            for (int x = 500; x < 640; ++x) fileNameShown |= PixelAt(page, x, y) == 9;
        }
        EXPECT_TRUE(fileNameShown);
    }
}

}  // namespace
