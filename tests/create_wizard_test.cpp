// The create-database wizard, run as the whole program on the script host:
// the answers it takes and refuses, the files it writes or leaves alone, the
// catalogue's order, the current database, and the failures it reports.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "child_run.h"
#include "database/review_screen.h"
#include "lottery/new_database.h"
#include "platform/graph.h"
#include "program_run.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "store/data_files.h"

namespace {

const std::string kDefaultBytes =
    DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"});

// Main-menu item 4, from the title screen on.
const std::string kOpenWizard = "Space Down Down Down Enter ";
// From the main menu to the end of the program.
const std::string kLeave = " Esc Space";

std::string Typed(const std::string& answer) {
    return "\"" + answer + "\" Enter ";
}

// The five answers, the review's "Y", and the make-current answer.
std::string Answers(const std::string& name, const std::string& balls, const std::string& powerball,
                    const std::string& highest, const std::string& state,
                    const std::string& makeCurrent = "N") {
    return kOpenWizard + Typed(name) + Typed(balls) + Typed(powerball) + Typed(highest) +
           Typed(state) + Typed("Y") + Typed(makeCurrent) + kLeave;
}

using Folder = std::map<std::string, std::string>;

Folder Contents(const TempDir& dir) {
    Folder contents;
    for (const std::string& name : dir.Names()) contents[name] = dir.Read(name);
    return contents;
}

// A folder after an earlier start: the default database, current and listed.
void SetUpDefault(const TempDir& dir) {
    dir.Write("ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
    dir.Write("ST45$_5.ZBR", kDefaultBytes);
    dir.Write("CONTROL.ZBR", "ST45$_5.ZBR\r\n");
}

// The lottery name in the main menu's footer, each time the menu was drawn.
std::vector<std::string> FooterNames(const ScriptRun& run) {
    std::vector<std::string> names;
    for (const TextRecord& text : run.texts) {
        if (text.page == 0 && text.x == 15 && text.y == 320 && text.font == SmallFont) {
            names.push_back(text.text);
        }
    }
    return names;
}

// Lotto Texas, 6 of 54 without a powerball, up to the review's "Y".
const std::string kTexasAnswers = kOpenWizard + Typed("Lotto Texas") + Typed("6") + Typed("N") +
                                  Typed("54") + Typed("TX") + Typed("Y");

// The two pages differ only in the rules above the panel, which blink.
bool SameBelowTheRules(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    const std::size_t start = static_cast<std::size_t>(50) * kScreenWidth;
    return a.size() == b.size() && std::equal(a.begin() + start, a.end(), b.begin() + start);
}

struct AnswerCase {
    const char* what;
    std::string script;
    const char* fileName;
    std::string bytes;
};

TEST(CreateWizard, AcceptsAndRefusesAnswersAsTheLimitsSay) {
    const std::string noRecords6 = "MMDDYY____________";
    const AnswerCase cases[] = {
        {"a one-character name is refused; two blanks are a name",
         kOpenWizard + Typed("A") + Typed("  ") + Typed("6") + Typed("N") + Typed("54") + Typed("TX") +
             Typed("Y") + Typed("N") + kLeave,
         "TX54_6.ZBR", DosLines({"  ", "6", "54", "TX", "25,827,165", noRecords6})},
        {"3, 7 and a blank are refused as the number of balls",
         kOpenWizard + Typed("Pick") + Typed("3") + Typed("7") + Typed(" ") + Typed("4") + Typed("N") +
             Typed("20") + Typed("TX") + Typed("Y") + Typed("N") + kLeave,
         "TX20_4.ZBR", DosLines({"Pick", "4", "20", "TX", "4,845", "MMDDYY________"})},
        {"for 6 balls 11 and 61 are refused, 12 accepted",
         kOpenWizard + Typed("Six") + Typed("6") + Typed("N") + Typed("11") + Typed("61") + Typed("12") +
             Typed("TX") + Typed("Y") + Typed("N") + kLeave,
         "TX12_6.ZBR", DosLines({"Six", "6", "12", "TX", "924", noRecords6})},
        {"for 6 balls 60 is accepted; the largest odds",
         Answers("Big", "6", "y", "60", "CA"), "CA60$_6.ZBR",
         DosLines({"$", "Big", "6", "60", "CA", "3,003,831,600", noRecords6 + "__"})},
        {"09 for 4 balls goes into the name and the file as typed",
         Answers("Pick Four", "4", "Y", "09", "ST"), "ST09$_4.ZBR",
         DosLines({"$", "Pick Four", "4", "09", "ST", "1,134", "MMDDYY__________"})},
        {"one letter is refused as a state; a letter and a blank are kept",
         kOpenWizard + Typed("Blank") + Typed("5") + Typed("N") + Typed("30") + Typed("T") + Typed("T ") +
             Typed("Y") + Typed("N") + kLeave,
         "T 30_5.ZBR", DosLines({"Blank", "5", "30", "T ", "142,506", "MMDDYY__________"})},
        {"a lower-case y is Y; other letters are refused; the state is upper-cased",
         kOpenWizard + Typed("Power") + Typed("5") + Typed("Q") + Typed("y") + Typed("45") + Typed("fl") +
             Typed("Y") + Typed("N") + kLeave,
         "FL45$_5.ZBR", DosLines({"$", "Power", "5", "45", "FL", "54,979,155", "MMDDYY____________"})},
    };
    for (const AnswerCase& c : cases) {
        TempDir dir;
        SetUpDefault(dir);
        ScriptRun run = RunProgram(dir.path(), c.script);
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.error;
        EXPECT_FALSE(run.scriptEndedWaiting) << c.what;
        EXPECT_EQ(dir.Read(c.fileName), c.bytes) << c.what;
        EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({c.fileName[0] < 'S' ? c.fileName : "ST45$_5.ZBR",
                                                      c.fileName[0] < 'S' ? "ST45$_5.ZBR" : c.fileName}))
            << c.what;
        EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n") << c.what << ": N keeps the current one";
        EXPECT_EQ(dir.Names().size(), 4u) << c.what << ": nothing else is left";
    }
}

TEST(CreateWizard, EscAtAnyQuestionAndNoAtTheReviewWriteNothing) {
    const std::string before = kOpenWizard;
    const std::string scripts[] = {
        before + "\"Lotto\" Esc",
        before + Typed("Lotto") + "\"5\" Esc",
        before + Typed("Lotto") + Typed("5") + "Esc",
        before + Typed("Lotto") + Typed("5") + Typed("N") + "\"4\" Esc",
        before + Typed("Lotto") + Typed("5") + Typed("N") + Typed("40") + "\"T\" Esc",
        before + Typed("Lotto") + Typed("5") + Typed("N") + Typed("40") + Typed("TX") + "Esc",
        before + Typed("Lotto") + Typed("5") + Typed("N") + Typed("40") + Typed("TX") + Typed("N"),
        before + Typed("Lotto") + Typed("5") + Typed("N") + Typed("40") + Typed("TX") + "\"Q\" Enter Esc",
        // The overwrite warning: N and Esc leave the old file as it was.
        before + Typed("Other") + Typed("5") + Typed("Y") + Typed("45") + Typed("ST") + Typed("Y") + Typed("N"),
        before + Typed("Other") + Typed("5") + Typed("Y") + Typed("45") + Typed("ST") + Typed("Y") + "Esc",
    };
    for (const std::string& script : scripts) {
        TempDir dir;
        SetUpDefault(dir);
        const Folder old = Contents(dir);
        ScriptRun run = RunProgram(dir.path(), script + kLeave);
        EXPECT_EQ(run.exitCode, 0) << script;
        EXPECT_FALSE(run.scriptEndedWaiting) << script << ": back in the menu and left";
        EXPECT_EQ(Contents(dir), old) << script;
        EXPECT_EQ(FooterNames(run).size(), 2u) << script << ": the menu came back once";
    }
}

TEST(CreateWizard, OverwritingTheCurrentDatabaseKeepsItsLineAndReloadsItsName) {
    TempDir dir;
    dir.Write("ZBRDATA.ZBR", "TX54_6.ZBR\r\n");
    dir.Write("TX54_6.ZBR", DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165",
                                       "010298010203040506", "MMDDYY____________"}));
    dir.Write("ST45$_5.ZBR", kDefaultBytes);
    dir.Write("CONTROL.ZBR", DosLines({"ST45$_5.ZBR", "TX54_6.ZBR"}));
    ScriptRun run = RunProgram(dir.path(), kOpenWizard + Typed("Texas Two") + Typed("6") + Typed("n") +
                                               Typed("54") + Typed("tx") + Typed("Y") +
                                               "shot0:warning0.png shot1:warning1.png " + Typed("Y") + kLeave);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_FALSE(run.scriptEndedWaiting) << "no make-current question for the current database";
    EXPECT_EQ(dir.Read("TX54_6.ZBR"),
              DosLines({"Texas Two", "6", "54", "TX", "25,827,165", "MMDDYY____________"}));
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX54_6.ZBR"}));
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), "TX54_6.ZBR\r\n");
    EXPECT_EQ(FooterNames(run), (std::vector<std::string>{"Lotto Texas", "Texas Two"}));
    EXPECT_TRUE(TextsNamed(run, "the CURRENT database file? (Y/N)").empty());
    std::vector<TextRecord> exists = TextsNamed(run, "TX54_6.ZBR already exist!");
    ASSERT_FALSE(exists.empty());
    EXPECT_EQ(exists.back().x, 322) << "slid in to the centre, the white copy 2 to the right";
    EXPECT_EQ(exists.back().y, 141);
    // WARNING! flashes: yellow on page 0, red on page 1.
    std::vector<TextRecord> warning = TextsNamed(run, "WARNING!");
    ASSERT_EQ(warning.size(), 2u);
    EXPECT_EQ(warning[0].page, 1);
    EXPECT_EQ(warning[0].colour, Red);
    EXPECT_EQ(warning[1].page, 0);
    EXPECT_EQ(warning[1].colour, Yellow);
    EXPECT_EQ(PixelAt(run.shots.at("warning0.png"), 320, 265 - 12), LightMagenta) << "the answer box";
    EXPECT_NE(run.shots.at("warning0.png"), run.shots.at("warning1.png"));
}

TEST(CreateWizard, ANewDatabaseFollowsTheEntriesOfItsState) {
    // Appended last, sorted in after the TX entry already listed.
    TempDir dir;
    dir.Write("ZBRDATA.ZBR", "CA47$_5.ZBR\r\n");
    dir.Write("CA47$_5.ZBR", DosLines({"$", "Fantasy", "5", "47", "CA", "71,523,144", "MMDDYY____________"}));
    dir.Write("TX49_5.ZBR", DosLines({"Cash Five", "5", "49", "TX", "1,906,884", "MMDDYY__________"}));
    dir.Write("CONTROL.ZBR", DosLines({"TX49_5.ZBR", "CA47$_5.ZBR"}));
    RunProgram(dir.path(), Answers("Lotto Texas", "6", "N", "54", "TX"));
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"CA47$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"}));

    // An entry listed before the sort keeps its place among its state's.
    TempDir other;
    other.Write("ZBRDATA.ZBR", "CA47$_5.ZBR\r\n");
    other.Write("CA47$_5.ZBR", dir.Read("CA47$_5.ZBR"));
    other.Write("TX54_6.ZBR", dir.Read("TX54_6.ZBR"));
    other.Write("CONTROL.ZBR", DosLines({"TX54_6.ZBR", "CA47$_5.ZBR"}));
    RunProgram(other.path(), Answers("Cash Five", "5", "N", "49", "TX"));
    EXPECT_EQ(other.Read("CONTROL.ZBR"), DosLines({"CA47$_5.ZBR", "TX54_6.ZBR", "TX49_5.ZBR"}));
}

TEST(CreateWizard, ADatabaseIsListedOnceWhateverWasLeftOnDisk) {
    // A file that is there but not listed (a catalogue that could not take its
    // line before, or lost it): replacing it lists it, or the picker would
    // never offer the database just made.
    TempDir dir;
    SetUpDefault(dir);
    dir.Write("TX54_6.ZBR", DosLines({"Old Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"}));
    ScriptRun run = RunProgram(dir.path(), kTexasAnswers + Typed("Y") + Typed("N") + kLeave);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_FALSE(TextsNamed(run, "TX54_6.ZBR already exist!").empty());
    EXPECT_EQ(dir.Read("TX54_6.ZBR"),
              DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"}));
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX54_6.ZBR"}));

    // A line left for a file that is gone (removed outside the program) is
    // not doubled when the database is made again; a listing in other
    // letters is the same name.
    TempDir gone;
    SetUpDefault(gone);
    gone.Write("CONTROL.ZBR", DosLines({"ST45$_5.ZBR", "tx54_6.zbr"}));
    run = RunProgram(gone.path(), Answers("Lotto Texas", "6", "N", "54", "TX"));
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_TRUE(gone.Exists("TX54_6.ZBR"));
    EXPECT_EQ(gone.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "tx54_6.zbr"}));
}

TEST(CreateWizard, ACatalogueLastLineWithoutItsLineEndKeepsItsEntry) {
    TempDir dir;
    SetUpDefault(dir);
    dir.Write("CONTROL.ZBR", "ST45$_5.ZBR");
    RunProgram(dir.path(), Answers("Lotto Texas", "6", "N", "54", "TX"));
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX54_6.ZBR"}));
}

TEST(CreateWizard, MakingTheNewDatabaseCurrentChangesTheFooter) {
    TempDir dir;
    SetUpDefault(dir);
    ScriptRun run = RunProgram(dir.path(), Answers("Lotto Texas", "6", "N", "54", "TX", "y"));
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), "TX54_6.ZBR\r\n");
    EXPECT_EQ(FooterNames(run), (std::vector<std::string>{"Default Lottery", "Lotto Texas"}));
    // Esc counts as N, and other letters are asked again.
    TempDir second;
    SetUpDefault(second);
    run = RunProgram(second.path(), kOpenWizard + Typed("Lotto Texas") + Typed("6") + Typed("N") +
                                        Typed("54") + Typed("TX") + Typed("Y") + "\"Q\" Enter Esc" + kLeave);
    EXPECT_FALSE(run.scriptEndedWaiting);
    EXPECT_EQ(second.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n");
    EXPECT_EQ(FooterNames(run), (std::vector<std::string>{"Default Lottery", "Default Lottery"}));
    EXPECT_TRUE(second.Exists("TX54_6.ZBR"));
}

TEST(CreateWizard, TheNameIsShownInThePromptsExactlyAsTyped) {
    TempDir dir;
    SetUpDefault(dir);
    ScriptRun run = RunProgram(dir.path(), Answers("{file} {lowest}", "5", "N", "40", "TX"));
    EXPECT_FALSE(TextsNamed(run, "(if {file} {lowest} has a powerball DO NOT include it here)").empty());
    EXPECT_FALSE(TextsNamed(run, "in {file} {lowest}? (10-60)").empty());
    EXPECT_FALSE(TextsNamed(run, "Would you like to make {file} {lowest}").empty());
    EXPECT_EQ(dir.Read("TX40_5.ZBR").substr(0, 17), "{file} {lowest}\r\n");
}

// The wizard run without root's powers, so that permissions bind: exit code,
// whether the script ran dry, and how often each text was drawn.
std::string RunUnprivilegedWizard(const TempDir& dir, const std::string& script,
                                  const std::vector<std::string>& texts) {
    ChildOutcome outcome = RunUnprivileged(dir.path(), [&] {
        ScriptRun run = RunProgram(dir.path(), script);
        std::string summary = std::to_string(run.exitCode) + (run.scriptEndedWaiting ? " dry" : "");
        for (const std::string& text : texts) summary += " " + std::to_string(TextsNamed(run, text).size());
        return summary;
    });
    EXPECT_TRUE(outcome.exited);
    return outcome.text;
}

TEST(CreateWizard, ADatabaseThatCannotBeCreatedIsReported) {
    if (HowToRunUnprivileged() == Unprivileged::Impossible) {
        GTEST_SKIP() << Describe(Unprivileged::Impossible);
    }
    TempDir dir;
    SetUpDefault(dir);
    const Folder old = Contents(dir);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    // The message waits for a key (the Space), then the menu comes back.
    EXPECT_EQ(RunUnprivilegedWizard(dir, kTexasAnswers + "Space" + kLeave,
                                    {"TX54_6.ZBR cannot be created", "(access denied)",
                                     "the CURRENT database file? (Y/N)"}),
              "0 4 4 0") << "shadow and text on both pages; no make-current question";
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(Contents(dir), old);

    // A folder in the database's place: the same message with its reason.
    TempDir taken;
    SetUpDefault(taken);
    taken.MakeFolder("TX54_6.ZBR");
    ScriptRun run = RunProgram(taken.path(), kTexasAnswers + "Space" + kLeave);
    EXPECT_FALSE(run.scriptEndedWaiting);
    EXPECT_EQ(TextsNamed(run, "TX54_6.ZBR cannot be created").size(), 4u);
    EXPECT_EQ(TextsNamed(run, "(it is a folder)").size(), 4u);
    EXPECT_EQ(taken.Read("CONTROL.ZBR"), "ST45$_5.ZBR\r\n");
}

// Read-only is the catalogue's own mode, so the wizard leaves it alone for
// every user alike: run as it is (as root, too) and without privileges.
TEST(CreateWizard, AReadOnlyCatalogueIsNotReplacedBehindItsBack) {
    const std::vector<std::string> said = {"TX54_6.ZBR cannot be added to CONTROL.ZBR",
                                           "(CONTROL.ZBR: it is read-only)"};
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "without privileges" : "as this user");
        if (dropped && HowToRunUnprivileged() == Unprivileged::Impossible) {
            GTEST_SKIP() << Describe(Unprivileged::Impossible);
        }
        TempDir dir;
        SetUpDefault(dir);
        ASSERT_EQ(::chmod(dir.PathOf("CONTROL.ZBR").c_str(), 0444), 0);
        const std::string script = kTexasAnswers + "Space " + Typed("N") + kLeave;
        if (dropped) {
            EXPECT_EQ(RunUnprivilegedWizard(dir, script, said), "0 4 4");
        } else {
            ScriptRun run = RunProgram(dir.path(), script);
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(TextsNamed(run, said[0]).size(), 4u);
            EXPECT_EQ(TextsNamed(run, said[1]).size(), 4u);
        }
        EXPECT_EQ(dir.Read("CONTROL.ZBR"), "ST45$_5.ZBR\r\n");
        EXPECT_TRUE(dir.Exists("TX54_6.ZBR"));
    }
}

TEST(CreateWizard, ACatalogueThatCannotBeAppendedToIsReported) {
    TempDir dir;
    dir.Write("ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
    dir.Write("ST45$_5.ZBR", kDefaultBytes);
    dir.MakeFolder("CONTROL.ZBR");
    ScriptRun run = RunProgram(dir.path(), kOpenWizard + Typed("Lotto Texas") + Typed("6") + Typed("N") +
                                               Typed("54") + Typed("TX") + Typed("Y") +
                                               "shot:message.png Space " + Typed("Y") + kLeave);
    EXPECT_EQ(run.exitCode, 0) << run.error;
    EXPECT_FALSE(run.scriptEndedWaiting);
    EXPECT_EQ(TextsNamed(run, "TX54_6.ZBR cannot be added to CONTROL.ZBR").size(), 4u);
    EXPECT_EQ(TextsNamed(run, "(CONTROL.ZBR: it is a folder)").size(), 4u);
    // The database exists all the same, and can still be made current.
    EXPECT_EQ(dir.Read("TX54_6.ZBR"),
              DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"}));
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), "TX54_6.ZBR\r\n");
    EXPECT_TRUE(dir.Names("CONTROL.ZBR").empty());
}

// The review's panels alone, then with the fifteen texts faded in and out:
// the pages must be exactly as before the fades.
struct ReviewPages {
    std::vector<std::uint8_t> before[2], shown[2], after[2];
};
ReviewPages review;
LotteryAnswers reviewed;

std::vector<std::uint8_t> PageCopy(int page) {
    const std::uint8_t* pixels = PagePixels(page);
    return std::vector<std::uint8_t>(pixels, pixels + kScreenWidth * kScreenHeight);
}

int RunReviewFades() {
    AddBuiltInDrivers();
    StartGraphics();
    DrawScreenFrame(WideDotFill);
    DrawReviewPanels();
    for (int page : {0, 1}) review.before[page] = PageCopy(page);
    FadeInReview(reviewed);
    for (int page : {0, 1}) review.shown[page] = PageCopy(page);
    FadeOutReview(reviewed);
    for (int page : {0, 1}) review.after[page] = PageCopy(page);
    return 0;
}

TEST(ReviewScreen, TheFadingTextsPutBackWhatTheyCoveredOnBothPages) {
    reviewed = LotteryAnswers{"WWWWWWWWWWWWWWW", "6", true, "60", "WW"};
    ScriptOptions options;
    options.idleLimitSeconds = 5;
    RunScripted(options, RunReviewFades);
    for (int page : {0, 1}) {
        EXPECT_NE(review.shown[page], review.before[page]) << "page " << page << " shows the texts";
        EXPECT_EQ(review.after[page], review.before[page]) << "page " << page;
    }
    EXPECT_TRUE(SameBelowTheRules(review.before[0], review.before[1])) << "the panels are alike on both pages";
}

TEST(ReviewScreen, ShowsTheAnswersBesideTheirLabels) {
    TempDir dir;
    SetUpDefault(dir);
    ScriptRun run = RunProgram(dir.path(), kOpenWizard + Typed("Lotto Texas") + Typed("6") + Typed("N") +
                                               Typed("54") + Typed("TX") + "shot0:r0.png shot1:r1.png Esc" + kLeave);
    const struct {
        const char* text;
        int x, y;
    } shown[] = {
        {"The lottery name", 160, 80}, {"Lotto Texas", 480, 80}, {"Number of balls drawn", 160, 110},
        {"6", 480, 110}, {"Is there a powerball", 160, 140}, {"No", 480, 140},
        {"Highest number drawn", 160, 170}, {"54", 480, 170}, {"State abbreviation", 160, 200},
        {"TX", 480, 200},
    };
    for (const auto& s : shown) {
        std::vector<TextRecord> texts = TextsNamed(run, s.text);
        ASSERT_FALSE(texts.empty()) << s.text;
        EXPECT_EQ(texts.back().x, s.x) << s.text;
        EXPECT_EQ(texts.back().y, s.y) << s.text;
    }
    EXPECT_EQ(TextsNamed(run, ">>").size(), 5u * 7u) << "five arrows: three fade-in draws, one on page 1, three fade-out draws";
    // The panels: the outline, a row in close dots and one interleaved.
    const PageCapture& r0 = run.shots.at("r0.png");
    EXPECT_EQ(PixelAt(r0, 32, 150), LightMagenta);
    EXPECT_EQ(PixelAt(r0, 608, 150), LightMagenta);
    EXPECT_EQ(PixelAt(r0, 100, 98), Black) << "a divider drawn again in black";
    EXPECT_EQ(PixelAt(r0, 32, 98), LightMagenta) << "the outline stays whole";
    EXPECT_TRUE(SameBelowTheRules(r0, run.shots.at("r1.png"))) << "nothing blinks but the rules";
}

}  // namespace
