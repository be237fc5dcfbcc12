// The one check of a database header that quick pick and both analyses make:
// the same headers refused, with the same two lines on the same message
// screen, on all three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lottery/header_check.h"
#include "picks/analysis_menu.h"
#include "picks/quick_pick.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "store/data_files.h"

namespace {

// One table of headers drives both tests: the first asks HeaderProblem directly, the second writes
// each header into a small database file and opens it on the three screens by script. Whether a
// header was refused is judged from the texts drawn during the run: either the result box with the
// odds or the two lines of the message must appear, never both. RunPickScreen takes no arguments,
// so the choice of screen reaches it through runAnalysisMenu, which has to be set before each run.
constexpr const char* kDatabaseName = "TX45_5.ZBR";
constexpr const char* kOdds = "7,777";

struct HeaderCase {
    const char* what;
    bool powerball;
    // The powerball is not included in balls; it comes on top when the flag above is set.
    int balls, highest;
    std::vector<std::string> problem;  // empty: the header is worked with
};

// "In all" includes the powerball: 3 balls and a powerball make 4 and are accepted, 7 and a
// powerball make 8 and are refused.
const std::string kBallLines = "Only 4 to 7 balls in all can be shown.";

const std::vector<HeaderCase> kHeaders = {
    {"highest 0", false, 5, 0, {"The highest number is 0.", "It must lie from 5 (the number of balls) to 99."}},
    {"highest 1", false, 5, 1, {"The highest number is 1.", "It must lie from 5 (the number of balls) to 99."}},
    {"highest -45", true, 5, -45,
     {"The highest number is -45.", "It must lie from 5 (the number of balls) to 99."}},
    {"6 balls, highest 5", false, 6, 5,
     {"The highest number is 5.", "It must lie from 6 (the number of balls) to 99."}},
    {"highest above two digits", false, 5, 100,
     {"The highest number is 100.", "It must lie from 5 (the number of balls) to 99."}},
    {"3 balls in all", false, 3, 45, {"This lottery draws 3 balls.", kBallLines}},
    {"8 balls in all", true, 7, 45, {"This lottery draws 7 balls and a powerball.", kBallLines}},
    {"no balls", false, 0, 45, {"This lottery draws 0 balls.", kBallLines}},
    {"negative balls", true, -1, 45, {"This lottery draws -1 balls and a powerball.", kBallLines}},
    {"too many balls and too small a range", false, 9, 2, {"This lottery draws 9 balls.", kBallLines}},
    {"the smallest range", false, 5, 5, {}},
    // 4 balls in all would fit the row, but no screen works with 3 main balls.
    {"3 balls and a powerball", true, 3, 6,
     {"This lottery draws 3 balls and a powerball.", "Only 4 to 7 main balls can be shown."}},
    {"6 balls and a powerball", true, 6, 45, {}},
    {"the widest range", false, 7, 99, {}},
};

std::string Database(const HeaderCase& c) {
    // A first line of "$" marks a powerball lottery. The single draw row is the same in every
    // case, whatever the ball count, so the files differ only in their headers.
    std::string text = c.powerball ? "$\r\n" : "";
    text += "Odd Lotto\r\n" + std::to_string(c.balls) + "\r\n" + std::to_string(c.highest) +
            "\r\nTX\r\n" + kOdds + "\r\n" + "010198" + "0102030405" + "\r\nMMDDYY__________\r\n";
    return text;
}

TEST(HeaderCheck, TheTableOfHeaders) {
    for (const HeaderCase& c : kHeaders) {
        DatabaseHeader header;
        header.shape = ClassicShape(c.balls, c.highest, c.powerball);
        // An accepted header must give an empty list, which is what its row in the table holds.
        EXPECT_EQ(HeaderProblem(header), c.problem) << c.what;
    }
}

// Which screen the runs below open: quick pick, or the analysis sub-menu
// with the keys that choose one analysis.
bool runAnalysisMenu = false;

int RunPickScreen() {
    // The function runs again for every pairing of header and screen, so both resets come before
    // graphics start.
    ResetGraphics();
    ResetSavedImageSlots();
    try {
        AddBuiltInDrivers();
        StartGraphics();
        if (runAnalysisMenu) {
            AnalysisMenu(kDatabaseName, "Odd Lotto");
        } else {
            QuickPick(kDatabaseName);
        }
        CloseGraph();
        return 0;
    } catch (const RunErrorException& error) {
        // The graph is closed on this way out too, and the error's code is returned instead of the
        // exception leaving the function.
        CloseGraph();
        return error.code;
    }
}

struct Screen {
    const char* title;
    bool analysis;
    const char* script;  // to the screen, a key for its message, and out
};
// The analyses are reached through the sub-menu, so their scripts first choose an entry: Enter
// takes the first, Down Enter the second. After that all three go on with the same Space Esc.
const Screen kScreens[] = {
    {"Random Drawing (Quick Pick)", false, "Space Esc"},
    {"Most Frequently Drawn Numbers", true, "Enter Space Esc"},
    {"The ZBR Top Picks", true, "Down Enter Space Esc"},
};

TEST(HeaderCheck, QuickPickAndBothAnalysesRefuseTheSameHeadersAlike) {
    for (const HeaderCase& c : kHeaders) {
        TempDir folder;
        folder.Write(kDatabaseName, Database(c));
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(c.what) + " on " + screen.title);
            runAnalysisMenu = screen.analysis;
            ScriptOptions options;
            options.directory = folder.path();
            options.script = screen.script;
            options.idleLimitSeconds = 5;
            ScriptRun run = RunScripted(options, RunPickScreen);
            EXPECT_EQ(run.exitCode, 0);
            // The title is expected for refused headers as well, which shows that the run reached
            // the intended screen.
            EXPECT_FALSE(TextsNamed(run, screen.title).empty());
            // The result box names the odds; a refused header never gets one.
            bool resultShown = !TextsNamed(run, std::string("1 : ") + kOdds).empty();
            EXPECT_EQ(resultShown, c.problem.empty());
            bool messageShown = false;
            for (const TextRecord& text : run.texts) {
                // rfind with position 0 tests whether the text starts with the phrase. Either kind
                // of refusal counts, whatever its numbers, so an accepted header fails on any such
                // message and not just on an expected one.
                messageShown = messageShown || text.text.rfind("The highest number is", 0) == 0 ||
                               text.text.rfind("This lottery draws", 0) == 0;
            }
            EXPECT_EQ(messageShown, !c.problem.empty());
            // Does nothing for an accepted header; for a refused one both lines must have been
            // drawn exactly as in the table.
            for (const std::string& line : c.problem) {
                EXPECT_FALSE(TextsNamed(run, line).empty()) << line;
            }
        }
    }
}

}  // namespace
