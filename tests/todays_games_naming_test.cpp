// The picker, the wizard's review and the help pages name the extra balls as
// the games of today do: "powerball", "2 extra balls", "bonus ball".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "temp_dir.h"
#include "todays_games.h"

namespace {

const TodaysGame& Game(const std::string& name) {
    for (const TodaysGame& game : TodaysGames()) {
        if (game.name == name) return game;
    }
    static const TodaysGame none{"none", LotteryShape{}};
    ADD_FAILURE() << "no game " << name;
    return none;
}

bool Drew(const ScriptRun& run, const std::string& text) { return !TextsNamed(run, text).empty(); }

TEST(TodaysGamesNaming, ThePickerNamesTheExtraBallsBesideTheFileName) {
    TempDir dir;
    dir.Write("ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
    dir.Write("ST45$_5.ZBR",
              DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"}));
    dir.Write("POWER.ZBR", GameDatabaseBytes(Game("Powerball")));
    dir.Write("EURO.ZBR", GameDatabaseBytes(Game("EuroMillions")));
    dir.Write("UK.ZBR", GameDatabaseBytes(Game("UK Lotto")));
    dir.Write("CONTROL.ZBR", DosLines({"ST45$_5.ZBR", "POWER.ZBR", "EURO.ZBR", "UK.ZBR"}));
    ScriptRun run = RunProgram(dir.path(), "Space Down Down Enter Esc Esc Space");
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_TRUE(Drew(run, "ST45$_5.ZBR")) << "a classic file name stands alone";
    EXPECT_TRUE(Drew(run, "POWER.ZBR + powerball"));
    EXPECT_TRUE(Drew(run, "EURO.ZBR + 2 extra balls"));
    EXPECT_TRUE(Drew(run, "UK.ZBR + bonus ball"));
    EXPECT_TRUE(Drew(run, "EuroMillions"));
}

TEST(TodaysGamesNaming, TheReviewNamesTheExtraBallsAndTheirDrum) {
    struct Case {
        std::vector<std::string> answers;  // from the name to the state
        const char* label;
        const char* answer;
    } cases[] = {
        {{"Powerball", "5", "Y", "+", "N", "1", "69", "26", "US"}, "Powerball, own drum", "1-26"},
        {{"EuroMillions", "5", "Y", "+", "N", "2", "50", "12", "EU"}, "2 extra balls, own drum", "1-12"},
        {{"UK Lotto", "6", "Y", "+", "Y", "6", "59", "UK"}, "Is there a bonus ball", "Yes"},
        {{"Classic", "5", "Y", "45", "ST"}, "Is there a powerball", "Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        std::string script = "Space Down Down Down Enter ";
        for (const std::string& answer : c.answers) script += "\"" + answer + "\" Enter ";
        ScriptRun run = RunProgram(dir.path(), script + "\"N\" Enter Esc Space");
        ASSERT_EQ(run.exitCode, 0) << run.error;
        const std::vector<TextRecord> labels = TextsNamed(run, c.label);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front().x, 160);
        EXPECT_EQ(labels.front().y, 140);
        bool answered = false;
        for (const TextRecord& text : TextsNamed(run, c.answer)) answered |= text.x == 480 && text.y == 140;
        EXPECT_TRUE(answered);
        EXPECT_TRUE(c.label == std::string("Is there a powerball") || !Drew(run, "Is there a powerball"));
    }
}

TEST(TodaysGamesNaming, TheHelpPagesNameTheCurrentGamesExtraBalls) {
    struct Case {
        const char* game;
        std::vector<std::string> lines;  // on the quick pick page and the two screens of the edit page
    } cases[] = {
        {"EuroMillions",
         {"lottery balls, the 2 extra balls of their own drum last.",
          "press [RETURN] to accept it.  The 2 extra balls go in the last two columns",
          "No duplicate lottery numbers per line are allowed; the 2 extra balls only"}},
        {"Lotto Max",
         {"lottery balls; the bonus ball is drawn, never picked, so none is shown.",
          "press [RETURN] to accept it.  The bonus ball goes in the last column and",
          "No duplicate lottery numbers per line are allowed, the bonus ball included."}},
        {"Powerball",
         {"lottery balls, the powerball of its own drum last.",
          "press [RETURN] to accept it.  Powerball numbers go in the last column and",
          "the powerball numbers.  If a line does not contain data in each segment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        TempDir dir;
        MakeGameCurrent(dir, Game(c.game), "GAME.ZBR");
        ScriptRun run = RunProgram(dir.path(), "Space \"?\" Enter Space Down Down Down Down Enter Space Space Esc Esc Space");
        ASSERT_EQ(run.exitCode, 0) << run.error;
        ASSERT_FALSE(run.scriptEndedWaiting);
        for (const std::string& line : c.lines) EXPECT_TRUE(Drew(run, line)) << line;
        EXPECT_FALSE(Drew(run, "lottery balls, the powerball last when the lottery has one."));
    }
}

}  // namespace
