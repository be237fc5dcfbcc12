// The draws companion's import, export and create commands, run as the
// program they are, on real files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "draws/csv_drawings.h"
#include "draws/drawings.h"
#include "draws_run.h"
#include "editor/editor_screen.h"
#include "lottery/analyses.h"
#include "lottery/database_file.h"
#include "lottery/editor_data.h"
#include "picks/analysis_menu.h"
#include "platform/outside_file.h"
#include "platform/text_file.h"
#include "screen/graphics_start.h"
#include "script_host.h"
#include "store/conversions.h"
#include "temp_dir.h"

namespace {

const std::string kSharedCsv = ZBR_SOURCE_DIR "/tests/data/powerball-1997-2000.csv";
constexpr const char* kPowerball = "US49$_5.ZBR";

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::vector<std::string> NewDatabase(bool powerball, int balls, int highest) {
    std::vector<std::string> lines;
    if (powerball) lines.push_back("$");
    std::string pattern = "MMDDYY";
    for (int k = 0; k < balls + (powerball ? 1 : 0); ++k) pattern += "__";
    for (std::string line : {std::string("Powerball"), IntToText(balls), IntToText(highest), std::string("US"),
                             std::string("1,906,884"), pattern}) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<Drawing> SharedDrawings() {
    std::string text, reason;
    EXPECT_TRUE(ReadOutsideFile(kSharedCsv, text, reason)) << reason;
    DatabaseHeader header;
    header.shape = ClassicShape(5, 49, true);
    std::vector<CsvRow> rows;
    EXPECT_TRUE(ReadCsvDrawings(text, header, CsvOptions{}, rows, reason)) << reason;
    std::vector<Drawing> drawings;
    for (const CsvRow& row : rows) drawings.push_back(row.drawing);
    return drawings;
}

// Types every drawing into the editor's screen through the script host, in
// shuffled order as a user might, and leaves it with Esc, which sorts and
// saves. Every field is two digits and Enter; the cursor goes on by itself.
std::string editedFile;
int EditorEntry() {
    AddBuiltInDrivers();
    StartGraphics();
    RunEditor(editedFile);
    return 0;
}

void TypeIntoEditor(const std::string& folder, const std::vector<Drawing>& drawings,
                    const std::string& fileName = kPowerball) {
    std::vector<Drawing> shuffled = drawings;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(20001230));
    std::string script;
    for (const Drawing& drawing : shuffled) {
        std::string line = RecordLine(drawing);
        for (std::size_t field = 0; field < line.size(); field += 2) {
            script += "\"" + line.substr(field, 2) + "\" Enter ";
        }
    }
    ScriptOptions options;
    options.directory = folder;
    options.script = script + "Esc";
    options.idleLimitSeconds = 5;
    editedFile = fileName;
    ScriptRun run = RunScripted(options, EditorEntry);
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.scriptEndedWaiting) << "a value was refused";
}

// The ball labels of the result screens, as the text log has them.
std::vector<std::vector<std::string>> ResultLabels(const ScriptRun& run) {
    std::vector<std::vector<std::string>> screens;
    bool inScreen = false;
    for (const TextRecord& text : run.texts) {
        if (text.text == "(Press Any Key To Continue)") inScreen = false;
        if (text.page != 0 || text.font != 1 || text.size != 4 || text.y != 225) continue;
        if (!inScreen) screens.emplace_back();
        inScreen = true;
        screens.back().push_back(text.text);
    }
    return screens;
}

std::vector<std::string> Expected(const PickResult& result, int balls) {
    std::vector<std::string> labels;
    for (int k = 0; k < balls; ++k) labels.push_back(IntToText(result.mainNumbers[static_cast<std::size_t>(k)]));
    labels.push_back(IntToText(result.powerballNumbers[0]));
    return labels;
}

std::string analysedFile;
int AnalysisEntry() {
    AddBuiltInDrivers();
    StartGraphics();
    AnalysisMenu(analysedFile, "Powerball");
    return 0;
}

TEST(DrawsImport, TheRealDrawingsImportAsTheEditorWouldHaveSavedThemTypedIn) {
    TempDir imported, typed;
    imported.Write(kPowerball, DosLines(NewDatabase(true, 5, 49)));
    typed.Write(kPowerball, DosLines(NewDatabase(true, 5, 49)));

    DrawsOutcome outcome = RunDraws(imported, std::string("import '") + kPowerball + "' " + Quoted(kSharedCsv));
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "imported 331, already there 0, refused 0\n");
    std::vector<Drawing> drawings = SharedDrawings();
    TypeIntoEditor(typed.path(), drawings);
    ASSERT_EQ(imported.Read(kPowerball), typed.Read(kPowerball));

    // Both analyses, run by the program on the imported file, show what they
    // compute from the drawings typed in.
    std::vector<std::string> lines;
    for (const Drawing& drawing : drawings) lines.push_back(RecordLine(drawing));
    std::vector<std::string> sorted = lines;
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        auto key = [](const std::string& l) { return std::make_tuple(FullYear(TextToInt(l.substr(4, 2))), l.substr(0, 2), l.substr(2, 2)); };
        return key(a) < key(b);
    });
    sorted.push_back("MMDDYY____________");
    DatabaseHeader header;
    header.shape = ClassicShape(5, 49, true);

    ScriptOptions options;
    options.directory = imported.path();
    options.script = "Enter Space Down Enter Space Esc";
    options.idleLimitSeconds = 5;
    analysedFile = kPowerball;
    ScriptRun run = RunScripted(options, AnalysisEntry);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    std::vector<std::vector<std::string>> screens = ResultLabels(run);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0], Expected(RankMostFrequent(header, sorted), 5));
    EXPECT_EQ(screens[1], Expected(RankTopPicks(header, sorted), 5));
}

TEST(DrawsImport, ExportThenImportIntoAnEmptyCopyGivesTheSameFile) {
    TempDir first, second;
    first.Write(kPowerball, DosLines(NewDatabase(true, 5, 49)));
    second.Write(kPowerball, DosLines(NewDatabase(true, 5, 49)));
    ASSERT_EQ(RunDraws(first, std::string("import '") + kPowerball + "' " + Quoted(kSharedCsv)).code, 0);
    DrawsOutcome exported = RunDraws(first, std::string("export '") + kPowerball + "'");
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(exported.out.rfind("date,balls,powerball\n1997-11-01,22|25|28|33|37,20\n", 0), 0u) << exported.out.substr(0, 80);
    second.Write("export.csv", exported.out);
    DrawsOutcome again = RunDraws(second, std::string("import '") + kPowerball + "' " + Quoted(second.PathOf("export.csv")));
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(second.Read(kPowerball), first.Read(kPowerball));
}

Drawing Draw(const std::string& iso, std::vector<int> balls, std::vector<int> extras = {}) {
    Drawing drawing;
    drawing.year = TextToInt(iso.substr(0, 4));
    drawing.month = TextToInt(iso.substr(5, 2));
    drawing.day = TextToInt(iso.substr(8, 2));
    drawing.balls = std::move(balls);
    drawing.extras = std::move(extras);
    return drawing;
}

// The drawings the files of tests/data/layouts hold, each file in its own
// layout and order.
const std::vector<Drawing> kLayoutPowerball = {
    Draw("2020-09-02", {1, 12, 24, 40, 43}, {10}), Draw("2020-09-05", {7, 15, 22, 38, 45}, {4}),
    Draw("2020-09-09", {3, 11, 19, 44, 41}, {23}), Draw("2020-09-12", {5, 9, 27, 33, 36}, {35}),
    Draw("2020-09-16", {2, 18, 30, 41, 42}, {12}), Draw("2020-09-19", {8, 13, 26, 39, 44}, {1}),
    Draw("2020-09-23", {14, 20, 31, 45, 32}, {17}), Draw("2020-09-26", {11, 21, 27, 36, 42}, {24}),
};
const std::vector<Drawing> kLayoutSixBalls = {
    Draw("2024-12-04", {3, 14, 22, 31, 40, 45}), Draw("2024-12-07", {1, 8, 17, 26, 38, 49}),
    Draw("2024-12-11", {5, 12, 19, 27, 36, 44}), Draw("2024-12-14", {6, 11, 23, 29, 35, 47}),
    Draw("2024-12-18", {2, 9, 15, 28, 39, 43}), Draw("2024-12-21", {4, 13, 24, 30, 37, 48}),
};
// The same drawings with the bonus ball drawn after them.
const std::vector<Drawing> kLayoutSixAndBonus = {
    Draw("2024-12-04", {3, 14, 22, 31, 40, 45}, {9}), Draw("2024-12-07", {1, 8, 17, 26, 38, 49}, {33}),
    Draw("2024-12-11", {5, 12, 19, 27, 36, 44}, {2}), Draw("2024-12-14", {6, 11, 23, 29, 35, 47}, {41}),
    Draw("2024-12-18", {2, 9, 15, 28, 39, 43}, {20}), Draw("2024-12-21", {4, 13, 24, 30, 37, 48}, {16}),
};
// Two stars of their own drum; one equals a main ball of its drawing, and
// one drawing's balls stand in the order drawn.
const std::vector<Drawing> kLayoutTwoStars = {
    Draw("2024-12-03", {7, 18, 25, 33, 42}, {4, 9}), Draw("2024-12-06", {1, 14, 27, 38, 50}, {1, 11}),
    Draw("2024-12-10", {5, 12, 23, 38, 49}, {2, 8}), Draw("2024-12-13", {14, 21, 34, 39, 48}, {6, 12}),
    Draw("2024-12-17", {3, 45, 16, 9, 44}, {10, 1}), Draw("2024-12-20", {2, 19, 23, 28, 47}, {3, 11}),
};
const std::vector<Drawing> kLayoutSevenAndBonus = {
    Draw("2024-12-03", {3, 14, 22, 31, 40, 45, 50}, {9}), Draw("2024-12-06", {1, 8, 17, 26, 38, 49, 2}, {33}),
    Draw("2024-12-10", {5, 12, 19, 27, 36, 44, 50}, {1}), Draw("2024-12-13", {6, 11, 23, 29, 35, 47, 10}, {41}),
    Draw("2024-12-17", {2, 9, 15, 28, 39, 43, 7}, {20}), Draw("2024-12-20", {4, 13, 24, 30, 37, 48, 1}, {16}),
};

std::string LayoutFile(const std::string& name) { return ZBR_SOURCE_DIR "/tests/data/layouts/" + name; }

TEST(DrawsImport, EveryPublishedLayoutImportsAsTheDrawingsTypedIntoTheEditor) {
    // Each database as it was made: the classic ones written out, today's
    // games by the companion's create --game.
    struct Database {
        const char* file;
        std::vector<std::string> lines;  // empty: made by create --game
        const char* game;
        const std::vector<Drawing>& drawings;
    };
    const Database databases[] = {
        {"US59$_5.ZBR", {"$", "Powerball", "5", "59", "US", "295,376,774", "MMDDYY____________"}, "", kLayoutPowerball},
        {"UK49_6.ZBR", {"Lotto", "6", "49", "UK", "13,983,816", "MMDDYY____________"}, "", kLayoutSixBalls},
        {"FR50D125.ZBR", {}, "euromillions", kLayoutTwoStars},
        {"FI50D125.ZBR", {}, "eurojackpot", kLayoutTwoStars},
        {"UK59B__6.ZBR", {}, "uk-lotto", kLayoutSixAndBonus},
        {"CA49B__6.ZBR", {}, "lotto-649", kLayoutSixAndBonus},
        {"CA50B__7.ZBR", {}, "lotto-max", kLayoutSevenAndBonus},
    };
    auto makeEmpty = [](const TempDir& dir, const Database& database) {
        if (!database.lines.empty()) {
            dir.Write(database.file, DosLines(database.lines));
            return;
        }
        DrawsOutcome created = RunDraws(dir, std::string("create --game ") + database.game);
        ASSERT_EQ(created.code, 0) << created.err;
        ASSERT_TRUE(dir.Exists(database.file)) << created.out;
    };
    std::map<std::string, std::string> typed;
    for (const Database& database : databases) {
        TempDir dir;
        makeEmpty(dir, database);
        TypeIntoEditor(dir.path(), database.drawings, database.file);
        typed[database.file] = dir.Read(database.file);
        ASSERT_NE(typed[database.file], "") << database.file;
    }

    struct Case {
        const char* file;
        const char* database;
    };
    const Case cases[] = {
        {"ny-winning-numbers.csv", "US59$_5.ZBR"},  // newest first, CR LF, the powerball last in the column
        {"mega-ball-column.csv", "US59$_5.ZBR"},
        {"german-semicolons.csv", "UK49_6.ZBR"},   // byte order mark, DD.MM.YYYY, the Superzahl left alone
        {"euromillions-lucky-stars.csv", "FR50D125.ZBR"},       // a column per star, D-Mon-YYYY
        {"euromillions-winning-numbers.csv", "FR50D125.ZBR"},   // all seven in one column, the stars last
        {"eurojackpot-eurozahlen.csv", "FI50D125.ZBR"},         // both extra balls joined in one column
        {"uk-ball-columns.csv", "UK59B__6.ZBR"},
        {"day-first-slashes.csv", "UK59B__6.ZBR"},  // tabs, D/M/YYYY
        {"canada-649-bonus-number.csv", "CA49B__6.ZBR"},  // ignored columns before the date
        {"lotto-max-bonus.csv", "CA50B__7.ZBR"},          // seven joined by hyphens, the bonus in its own column
    };
    for (const Case& c : cases) {
        const Database* database = nullptr;
        for (const Database& d : databases) {
            if (std::string(d.file) == c.database) database = &d;
        }
        ASSERT_NE(database, nullptr) << c.database;
        TempDir dir;
        makeEmpty(dir, *database);
        DrawsOutcome outcome = RunDraws(dir, std::string("import '") + c.database + "' " + Quoted(LayoutFile(c.file)));
        EXPECT_EQ(outcome.code, 0) << c.file << "\n" << outcome.err;
        EXPECT_EQ(outcome.out, "imported " + IntToText(static_cast<int>(database->drawings.size())) +
                                   ", already there 0, refused 0\n")
            << c.file << " into " << c.database;
        EXPECT_EQ(dir.Read(c.database), typed[c.database]) << c.file << " into " << c.database;
    }
}

TEST(DrawsImport, AnAmbiguousDayAndMonthFileIsRefusedWithTheOptionThatSettlesIt) {
    TempDir dir;
    const std::vector<std::string> empty = {"Lotto", "6", "49", "UK", "13,983,816", "MMDDYY____________"};
    dir.Write("UK49_6.ZBR", DosLines(empty));
    const std::string csv = Quoted(LayoutFile("day-month-ambiguous.csv"));
    DrawsOutcome refused = RunDraws(dir, "import UK49_6.ZBR " + csv);
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("reads both day first and month first (\"04/12/2024\" on line 2"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("--date-order dmy or --date-order mdy"), std::string::npos) << refused.err;
    EXPECT_EQ(dir.Read("UK49_6.ZBR"), DosLines(empty)) << "nothing is written";

    DrawsOutcome dayFirst = RunDraws(dir, "import UK49_6.ZBR " + csv + " --date-order dmy");
    EXPECT_EQ(dayFirst.code, 0) << dayFirst.err;
    EXPECT_EQ(dir.Read("UK49_6.ZBR"), DosLines({"Lotto", "6", "49", "UK", "13,983,816", "120424031422314045",
                                                "120724010817263849", "121124051219273644", "MMDDYY____________"}));
    EXPECT_EQ(RunDraws(dir, "import UK49_6.ZBR " + csv + " --date-order ymd").code, 2);
}

TEST(DrawsImport, ARepeatedImportFindsEveryDrawingAlreadyThereAndChangesNothing) {
    TempDir dir;
    dir.Write(kPowerball, DosLines(NewDatabase(true, 5, 49)));
    ASSERT_EQ(RunDraws(dir, std::string("import '") + kPowerball + "' " + Quoted(kSharedCsv)).code, 0);
    std::string before = dir.Read(kPowerball);
    DrawsOutcome again = RunDraws(dir, std::string("import '") + kPowerball + "' " + Quoted(kSharedCsv));
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out, "imported 0, already there 331, refused 0\n");
    EXPECT_EQ(dir.Read(kPowerball), before);
}

TEST(DrawsImport, RefusedRowsAreReportedByLineAndTheRestIsImported) {
    TempDir dir;
    dir.Write("TL10_4.ZBR", DosLines({"Test Lotto", "4", "10", "TL", "210", "01020301020304", "MMDDYY________"}));
    dir.Write("new.csv",
              "date,b1,b2,b3,b4\n"
              "2003-01-02,1,2,3,4\n"    // 2: already there
              "2003-01-02,1,2,3,5\n"    // 3: the same date with other numbers
              "2003-01-03,1,2,3,11\n"   // 4: above the highest
              "2003-01-04,1,2,2,4\n"    // 5: a repeated ball
              "2003-13-04,1,2,3,4\n"    // 6: a bad date
              "1949-01-04,1,2,3,4\n"    // 7: a year no database holds
              "2003-01-05,1,2\n"        // 8: a short row
              "2003-01-01,4,3,2,1\n");  // 9: new, and earlier than what is there
    DrawsOutcome outcome = RunDraws(dir, "import TL10_4.ZBR " + Quoted(dir.PathOf("new.csv")));
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out, "imported 1, already there 1, refused 6\n");
    const std::string file = dir.PathOf("new.csv");
    for (std::string line : {file + ":3: conflict: 2003-01-02 is already there with other numbers",
                             file + ":4: column 5 \"b4\": ball \"11\" is outside 1 to 10",
                             file + ":5: column 4 \"b3\": ball 2 is drawn twice (column 3 \"b2\" has it too)",
                             file + ":6: column 1 \"date\": there is no month 13",
                             file + ":7: column 1 \"date\": the year 1949 is outside 1951 to 2050",
                             file + ":8: found 2 of the 4 numbers (4 balls); the row ends at column 3 \"b2\""}) {
        EXPECT_NE(outcome.err.find(line), std::string::npos) << line << "\n" << outcome.err;
    }
    EXPECT_EQ(dir.Read("TL10_4.ZBR"),
              DosLines({"Test Lotto", "4", "10", "TL", "210", "01010304030201", "01020301020304", "MMDDYY________"}));
}

TEST(DrawsImport, SinceLeavesOutOlderRowsAndADryRunWritesNothing) {
    TempDir dir;
    dir.Write(kPowerball, DosLines(NewDatabase(true, 5, 49)));
    std::string empty = dir.Read(kPowerball);
    DrawsOutcome dry = RunDraws(dir, std::string("import '") + kPowerball + "' " + Quoted(kSharedCsv) + " --dry-run");
    EXPECT_EQ(dry.code, 0);
    EXPECT_EQ(dry.out, "imported 331, already there 0, refused 0 (dry run: nothing written)\n");
    EXPECT_EQ(dir.Read(kPowerball), empty);

    DrawsOutcome since = RunDraws(dir, std::string("import '") + kPowerball + "' " + Quoted(kSharedCsv) + " --since 2000-12-23");
    EXPECT_EQ(since.code, 0) << since.err;
    EXPECT_EQ(since.out, "imported 3, already there 0, refused 0, before --since 328\n");
    EXPECT_EQ(RunDraws(dir, std::string("import '") + kPowerball + "' x.csv --since 2000-02-30").code, 2);
}

// A database of `stored` drawings, one a day from 1 January 1960, and a CSV
// of the `added` days after them.
struct Overflow {
    std::string database, csv;
};
Overflow DaysFrom1960(int stored, int added) {
    Overflow files;
    std::vector<std::string> lines = {"Big Lotto", "4", "10", "TL", "210"};
    Drawing day;
    day.balls = {1, 2, 3, 4};
    files.csv = "date,balls\n";
    int count = 0;
    for (int year = 1960; count < stored + added; ++year) {
        for (int month = 1; month <= 12 && count < stored + added; ++month) {
            for (int d = 1; d <= 28 && count < stored + added; ++d, ++count) {
                day.year = year;
                day.month = month;
                day.day = d;
                if (count < stored) lines.push_back(RecordLine(day));
                else files.csv += IsoDate(day) + ",1|2|3|4\n";
            }
        }
    }
    lines.push_back("MMDDYY________");
    files.database = DosLines(lines);
    return files;
}

// Past the classic 1749 an import goes on as before; past what a database
// holds nothing is written.
TEST(DrawsImport, AnImportIsRefusedOnlyPastWhatADatabaseHolds) {
    TempDir dir;
    Overflow classic = DaysFrom1960(1740, 10);
    dir.Write("TL10_4.ZBR", classic.database);
    dir.Write("more.csv", classic.csv);
    DrawsOutcome grown = RunDraws(dir, "import TL10_4.ZBR " + Quoted(dir.PathOf("more.csv")));
    EXPECT_EQ(grown.code, 0) << grown.err;
    EXPECT_EQ(grown.out, "imported 10, already there 0, refused 0\n");
    EXPECT_EQ(dir.Read("TL10_4.ZBR"), DaysFrom1960(1750, 0).database);

    Overflow full = DaysFrom1960(kMostDrawings - 9, 10);
    dir.Write("TL10_4.ZBR", full.database);
    dir.Write("more.csv", full.csv);
    DrawsOutcome over = RunDraws(dir, "import TL10_4.ZBR " + Quoted(dir.PathOf("more.csv")));
    EXPECT_EQ(over.code, 1);
    EXPECT_NE(over.err.find("would hold 10,001 drawings, more than the 10,000 a database holds; nothing was written"),
              std::string::npos)
        << over.err;
    EXPECT_EQ(dir.Read("TL10_4.ZBR"), full.database);
}

TEST(DrawsCreate, ANewDatabaseIsWrittenAsTheWizardWritesItAndListedInItsPlace) {
    TempDir dir;
    dir.Write("CONTROL.ZBR", DosLines({"TX49_5.ZBR", "CA47$_5.ZBR"}));
    DrawsOutcome outcome = RunDraws(dir, "create 'Lotto Texas' 6 54 tx");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "created TX54_6.ZBR: Lotto Texas, 6 balls up to 54, odds 1 : 25,827,165\n");
    EXPECT_EQ(dir.Read("TX54_6.ZBR"), DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"}));
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"CA47$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"}));

    // The highest number as typed names the file and stands in it.
    ASSERT_EQ(RunDraws(dir, "create Pick 4 09 TX --powerball").code, 0);
    EXPECT_EQ(dir.Read("TX09$_4.ZBR"), DosLines({"$", "Pick", "4", "09", "TX", "1,134", "MMDDYY__________"}));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"CONTROL.ZBR", "TX09$_4.ZBR", "TX54_6.ZBR"}))
        << "no scratch file is left";
}

TEST(DrawsCreate, AnExistingDatabaseIsReplacedOnlyWhenAskedAndKeepsItsOneLine) {
    TempDir dir;
    dir.Write("CONTROL.ZBR", DosLines({"TX54_6.ZBR"}));
    dir.Write("TX54_6.ZBR", DosLines({"Old Texas", "6", "54", "TX", "25,827,165", "01010101020304050607", "MMDDYY____________"}));
    std::string old = dir.Read("TX54_6.ZBR");
    DrawsOutcome refused = RunDraws(dir, "create 'Lotto Texas' 6 54 TX");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("TX54_6.ZBR already exists; --replace"), std::string::npos) << refused.err;
    EXPECT_EQ(dir.Read("TX54_6.ZBR"), old);

    DrawsOutcome replaced = RunDraws(dir, "create 'Lotto Texas' 6 54 TX --replace");
    EXPECT_EQ(replaced.code, 0) << replaced.err;
    EXPECT_EQ(dir.Read("TX54_6.ZBR"), DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"}));
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"TX54_6.ZBR"}));
}

TEST(DrawsCreate, AReplacedDatabaseTheCatalogueDidNotNameGetsItsLine) {
    TempDir dir;
    dir.Write("CONTROL.ZBR", DosLines({"CA47$_5.ZBR"}));
    dir.Write("TX54_6.ZBR", DosLines({"Old Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"}));
    ASSERT_EQ(RunDraws(dir, "create 'Lotto Texas' 6 54 TX --replace").code, 0);
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"CA47$_5.ZBR", "TX54_6.ZBR"}));
    // A line in other letters names it already.
    dir.Write("CONTROL.ZBR", DosLines({"tx54_6.zbr"}));
    ASSERT_EQ(RunDraws(dir, "create 'Lotto Texas' 6 54 TX --replace").code, 0);
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"tx54_6.zbr"}));
}

TEST(DrawsCreate, AnswersTheWizardWouldRefuseAreRefusedWithTheRule) {
    struct Case {
        const char* arguments;
        const char* says;
    };
    const Case cases[] = {
        {"X 5 45 TX", "NAME \"X\": 2 to 15"},
        {"'Sixteen chars xx' 5 45 TX", "NAME"},
        {"Lotto 3 45 TX", "BALLS \"3\": 4 to 6"},
        {"Lotto 7 45 TX", "BALLS"},
        {"Lotto 55 45 TX", "BALLS"},
        {"Lotto 5 9 TX", "HIGHEST \"9\": 10 (twice the balls) to 60"},
        {"Lotto 5 61 TX", "HIGHEST"},
        {"Lotto 5 100 TX", "HIGHEST"},
        {"Lotto 5 4x TX", "HIGHEST"},
        {"Lotto 5 45 T", "STATE \"T\": two letters"},
        {"Lotto 5 45 T1", "STATE"},
        {"Lotto 5 45 TEX", "STATE"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        DrawsOutcome outcome = RunDraws(dir, std::string("create ") + c.arguments);
        EXPECT_EQ(outcome.code, 1) << c.arguments;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << c.arguments << ": " << outcome.err;
        EXPECT_TRUE(dir.Names().empty()) << c.arguments << ": nothing is written";
    }
    TempDir dir;
    EXPECT_EQ(RunDraws(dir, "create Lotto 5").code, 2) << "a missing answer is bad usage";
}

}  // namespace
