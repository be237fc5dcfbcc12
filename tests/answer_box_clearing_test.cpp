// Every answer box that a refused answer is wiped from, run in the whole
// program: after the refusal the screen is again exactly what it was while
// the question first waited, on both pages. Once the clearing fill ran out
// through a gap that a typed capital had left in a thin border and flooded
// the review screen with the panel hatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "temp_dir.h"

namespace {

const std::string kOpenWizard = "Space Down Down Down Enter ";
const std::string kDefault =
    DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"});
const std::string kCashFive = DosLines({"Cash Five", "5", "49", "TX", "1,906,884", "MMDDYY__________"});

std::string Typed(const std::string& text) { return "\"" + text + "\" Enter "; }

struct BoxCase {
    const char* question;
    std::string reach;                 // keys up to the question, its box waiting empty
    std::vector<std::string> refused;  // answers the question turns down, one after another
    bool afterCreating = false;        // asked once TX54_6.ZBR is written
};

// Wide, tall and deep characters of each class, and the empty answer.
const std::vector<std::string> kRefusedLetters = {"Q", "W", "J", "M", "", "G", " "};
const std::vector<std::string> kRefusedDigits = {"9", "0", "", " ", "8"};

std::vector<BoxCase> Cases() {
    const std::string texas = kOpenWizard + Typed("Lotto Texas") + Typed("6") + Typed("N") + Typed("54") +
                              Typed("TX");
    const std::string again = kOpenWizard + Typed("Default Lottery") + Typed("5") + Typed("Y") + Typed("45") +
                              Typed("ST") + Typed("Y");
    return {
        {"lottery name", kOpenWizard, {"W", "J", "", "Q", "g"}},
        {"number of balls", kOpenWizard + Typed("Lotto Texas"), {"9", "3", "7", "", " ", "0"}},
        {"powerball", kOpenWizard + Typed("Lotto Texas") + Typed("6"), kRefusedLetters},
        {"highest number", kOpenWizard + Typed("Lotto Texas") + Typed("6") + Typed("N"),
         {"99", "61", "11", "", "8 ", "00"}},
        {"state", kOpenWizard + Typed("Lotto Texas") + Typed("6") + Typed("N") + Typed("54"),
         {"W", "Q", "J", "", " "}},
        {"review (thin border)", texas, kRefusedLetters},
        {"overwrite warning", again, kRefusedLetters},
        {"make current", texas + Typed("Y"), kRefusedLetters, true},
        {"delete warning", "Space Up Enter Down Enter ", kRefusedLetters},
    };
}

TEST(AnswerBoxClearing, ARefusedAnswerLeavesTheScreenAsTheQuestionFirstShowedIt) {
    for (const BoxCase& c : Cases()) {
        SCOPED_TRACE(c.question);
        TempDir folder;
        folder.Write("ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
        folder.Write("ST45$_5.ZBR", kDefault);
        folder.Write("TX49_5.ZBR", kCashFive);
        folder.Write("CONTROL.ZBR", DosLines({"ST45$_5.ZBR", "TX49_5.ZBR"}));
        std::string script = c.reach + "shot0:before0.png shot1:before1.png ";
        for (std::size_t i = 0; i < c.refused.size(); ++i) {
            const std::string n = std::to_string(i);
            script += Typed(c.refused[i]) + "shot0:after" + n + "_0.png shot1:after" + n + "_1.png ";
        }
        // Esc leaves every one of these questions; the main menu is left too.
        script += "Esc Esc Esc Space";
        const ScriptRun run = RunProgram(folder.path(), script);
        ASSERT_EQ(run.exitCode, 0);
        for (int page : {0, 1}) {
            const std::string suffix = "_" + std::to_string(page) + ".png";
            const auto before = run.shots.find("before" + std::to_string(page) + ".png");
            ASSERT_NE(before, run.shots.end());
            for (std::size_t i = 0; i < c.refused.size(); ++i) {
                SCOPED_TRACE("refused \"" + c.refused[i] + "\", page " + std::to_string(page));
                const auto after = run.shots.find("after" + std::to_string(i) + suffix);
                ASSERT_NE(after, run.shots.end());
                int differing = 0, firstX = -1, firstY = -1;
                for (int y = 0; y < 350; ++y) {
                    for (int x = 0; x < 640; ++x) {
                        if (PixelAt(before->second, x, y) == PixelAt(after->second, x, y)) continue;
                        if (differing++ == 0) firstX = x, firstY = y;
                    }
                }
                EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
            }
        }
        // Nothing was written by a refused answer.
        EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault);
        EXPECT_TRUE(folder.Exists("TX49_5.ZBR"));
        EXPECT_EQ(folder.Exists("TX54_6.ZBR"), c.afterCreating);
        EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n");
    }
}

}  // namespace
