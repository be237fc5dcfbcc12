// A ticket checked on databases of the games of today, made as a user makes
// them: `create --game`, then an import of a results file holding one drawing
// of every match class. Each row of the report must count that one drawing,
// give its date and carry the name of the game's prize tier for that class,
// written out here as the games pay them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "draws_run.h"
#include "temp_dir.h"

namespace {

// One class of match for the ticket 1 2 ... (main balls) + 1 2 ... (extra
// balls), and its row in the report.
struct ClassRow {
    int main, extra;
    bool bonus;
    const char* row;  // the class and its tier, as the report names it
};

struct Game {
    const char* key;
    const char* database;  // the file `create --game` writes
    const char* columns;   // the results file's header
    int mainBalls, highest;
    int extraBalls, extraHighest;  // the balls of an own drum
    bool bonusBall;
    std::vector<ClassRow> classes;  // every class, best first
};

const Game kGames[] = {
    {"powerball", "US69E265.ZBR", "date,balls,powerball", 5, 69, 1, 26, false,
     {{5, 1, false, "5 + powerball: jackpot"},
      {5, 0, false, "5: second prize"},
      {4, 1, false, "4 + powerball: third prize"},
      {4, 0, false, "4: fourth prize"},
      {3, 1, false, "3 + powerball: fifth prize"},
      {3, 0, false, "3: sixth prize"},
      {2, 1, false, "2 + powerball: seventh prize"},
      {2, 0, false, "2"},
      {1, 1, false, "1 + powerball: eighth prize"},
      {1, 0, false, "1"},
      {0, 1, false, "0 + powerball: ninth prize"},
      {0, 0, false, "0"}}},
    {"euromillions", "FR50D125.ZBR", "date,balls,extra1,extra2", 5, 50, 2, 12, false,
     {{5, 2, false, "5 + 2 extra: jackpot"},
      {5, 1, false, "5 + 1 extra: second prize"},
      {5, 0, false, "5: third prize"},
      {4, 2, false, "4 + 2 extra: fourth prize"},
      {4, 1, false, "4 + 1 extra: fifth prize"},
      {4, 0, false, "4: seventh prize"},
      {3, 2, false, "3 + 2 extra: sixth prize"},
      {3, 1, false, "3 + 1 extra: ninth prize"},
      {3, 0, false, "3: tenth prize"},
      {2, 2, false, "2 + 2 extra: eighth prize"},
      {2, 1, false, "2 + 1 extra: twelfth prize"},
      {2, 0, false, "2: thirteenth prize"},
      {1, 2, false, "1 + 2 extra: eleventh prize"},
      {1, 1, false, "1 + 1 extra"},
      {1, 0, false, "1"},
      {0, 2, false, "0 + 2 extra"},
      {0, 1, false, "0 + 1 extra"},
      {0, 0, false, "0"}}},
    // All six drawn as main balls leave none to meet the bonus ball. The
    // bonus ball pays only with five; four or three with it win what four
    // or three win.
    {"uk-lotto", "UK59B__6.ZBR", "date,balls,bonus", 6, 59, 0, 0, true,
     {{6, 0, false, "6: jackpot"},
      {5, 0, true, "5 + bonus: second prize"},
      {5, 0, false, "5: third prize"},
      {4, 0, true, "4 + bonus: fourth prize"},
      {4, 0, false, "4: fourth prize"},
      {3, 0, true, "3 + bonus: fifth prize"},
      {3, 0, false, "3: fifth prize"},
      {2, 0, true, "2 + bonus: sixth prize"},
      {2, 0, false, "2: sixth prize"},
      {1, 0, true, "1 + bonus"},
      {1, 0, false, "1"},
      {0, 0, true, "0 + bonus"},
      {0, 0, false, "0"}}},
    // Here two with the bonus ball is a tier of its own, above two alone.
    {"lotto-649", "CA49B__6.ZBR", "date,balls,bonus", 6, 49, 0, 0, true,
     {{6, 0, false, "6: jackpot"},
      {5, 0, true, "5 + bonus: second prize"},
      {5, 0, false, "5: third prize"},
      {4, 0, true, "4 + bonus: fourth prize"},
      {4, 0, false, "4: fourth prize"},
      {3, 0, true, "3 + bonus: fifth prize"},
      {3, 0, false, "3: fifth prize"},
      {2, 0, true, "2 + bonus: sixth prize"},
      {2, 0, false, "2: seventh prize"},
      {1, 0, true, "1 + bonus"},
      {1, 0, false, "1"},
      {0, 0, true, "0 + bonus"},
      {0, 0, false, "0"}}},
    {"lotto-max", "CA50B__7.ZBR", "date,balls,bonus", 7, 50, 0, 0, true,
     {{7, 0, false, "7: jackpot"},
      {6, 0, true, "6 + bonus: second prize"},
      {6, 0, false, "6: third prize"},
      {5, 0, true, "5 + bonus: fourth prize"},
      {5, 0, false, "5: fifth prize"},
      {4, 0, true, "4 + bonus: sixth prize"},
      {4, 0, false, "4: seventh prize"},
      {3, 0, true, "3 + bonus: eighth prize"},
      {3, 0, false, "3: ninth prize"},
      {2, 0, true, "2 + bonus"},
      {2, 0, false, "2"},
      {1, 0, true, "1 + bonus"},
      {1, 0, false, "1"},
      {0, 0, true, "0 + bonus"},
      {0, 0, false, "0"}}},
};

// The k-th class's drawing is on a day of March 2020 of its own, the days
// out of the classes' order, so that the import has to sort them and each
// row's date tells which drawing it counted.
std::string DateOf(std::size_t k, std::size_t classes) {
    const int day = 1 + static_cast<int>((k * 7) % classes);
    return std::string("2020-03-") + (day < 10 ? "0" : "") + std::to_string(day);
}

// The drawing that matches the ticket in exactly this class, by the game's
// rules: the ticket's first numbers, then the highest numbers of the drum,
// which the ticket does not hold; the same in an own drum; a bonus ball that
// is the ticket's next number when it is to meet the ticket, and otherwise a
// number neither the ticket nor the drawing holds.
std::string ResultsRow(const Game& game, const ClassRow& c, const std::string& date) {
    std::string row = date + ",";
    for (int k = 0; k < game.mainBalls; ++k) {
        row += (k ? "|" : "") + std::to_string(k < c.main ? k + 1 : game.highest - (k - c.main));
    }
    for (int k = 0; k < game.extraBalls; ++k) {
        row += "," + std::to_string(k < c.extra ? k + 1 : game.extraHighest - (k - c.extra));
    }
    if (game.bonusBall) row += "," + std::to_string(c.bonus ? c.main + 1 : game.highest - game.mainBalls);
    return row + "\n";
}

std::string TicketArguments(const Game& game) {
    std::string arguments;
    for (int k = 1; k <= game.mainBalls; ++k) arguments += " " + std::to_string(k);
    if (game.extraBalls > 0) arguments += " --extra";
    for (int k = 1; k <= game.extraBalls; ++k) arguments += " " + std::to_string(k);
    return arguments;
}

struct ShownRow {
    std::string row;
    int drawings;
    std::string date;
    bool operator==(const ShownRow& other) const {
        return row == other.row && drawings == other.drawings && date == other.date;
    }
};

std::ostream& operator<<(std::ostream& out, const ShownRow& shown) {
    return out << "\"" << shown.row << "\" " << shown.drawings << " " << shown.date;
}

// The class rows of the human report: the lines after the "matched" heading
// up to the blank line.
std::vector<ShownRow> ClassRowsOf(const std::string& report) {
    std::vector<ShownRow> rows;
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line) && line.rfind("matched ", 0) != 0) {
    }
    const std::regex classRow(R"(^(\S.*\S|\S) +(\d+)(  (\d{4}-\d\d-\d\d))?$)");
    while (std::getline(lines, line) && !line.empty()) {
        std::smatch match;
        if (!std::regex_match(line, match, classRow)) {
            ADD_FAILURE() << "not a class row: \"" << line << "\"";
            continue;
        }
        rows.push_back(ShownRow{match[1], std::stoi(match[2]), match[4]});
    }
    return rows;
}

// The dates of the closest drawings listed after the class rows.
std::vector<std::string> ClosestDates(const std::string& report) {
    std::vector<std::string> dates;
    std::size_t heading = report.find("closest drawing");
    if (heading == std::string::npos) return dates;
    std::istringstream lines(report.substr(heading));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        if (!line.empty()) dates.push_back(line.substr(0, 10));
    }
    return dates;
}

TEST(PresetClasses, OneDrawingOfEachClassIsCountedDatedAndNamedAfterItsTier) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.key);
        TempDir dir;
        DrawsOutcome created = RunDraws(dir, std::string("create --game ") + game.key);
        ASSERT_EQ(created.code, 0) << created.err;

        const std::size_t classes = game.classes.size();
        std::string results = std::string(game.columns) + "\n";
        for (std::size_t k = 0; k < classes; ++k) results += ResultsRow(game, game.classes[k], DateOf(k, classes));
        dir.Write("results.csv", results);
        DrawsOutcome imported =
            RunDraws(dir, std::string("import ") + game.database + " '" + dir.PathOf("results.csv") + "'");
        ASSERT_EQ(imported.code, 0) << imported.err;
        ASSERT_EQ(imported.out, "imported " + std::to_string(classes) + ", already there 0, refused 0\n")
            << results;

        const std::string check = std::string("check ") + game.database + TicketArguments(game);
        DrawsOutcome csv = RunDraws(dir, check + " --csv");
        ASSERT_EQ(csv.code, 0) << csv.err;
        std::string expectedCsv = "main,extra,bonus,drawings,last_date\n";
        for (std::size_t k = 0; k < classes; ++k) {
            const ClassRow& c = game.classes[k];
            expectedCsv += std::to_string(c.main) + "," + std::to_string(c.extra) + "," + (c.bonus ? "1" : "0") +
                           ",1," + DateOf(k, classes) + "\n";
        }
        EXPECT_EQ(csv.out, expectedCsv) << results;

        DrawsOutcome human = RunDraws(dir, check);
        ASSERT_EQ(human.code, 0) << human.err;
        std::vector<ShownRow> expectedRows;
        for (std::size_t k = 0; k < classes; ++k) {
            expectedRows.push_back(ShownRow{game.classes[k].row, 1, DateOf(k, classes)});
        }
        EXPECT_EQ(ClassRowsOf(human.out), expectedRows) << human.out;

        // The ten closest are the drawings of the ten best classes, best first.
        std::vector<std::string> closest;
        for (std::size_t k = 0; k < 10; ++k) closest.push_back(DateOf(k, classes));
        EXPECT_EQ(ClosestDates(human.out), closest) << human.out;
    }
}

}  // namespace
