// The database picker on the script host, over catalogues and database files
// on disk: where the box goes, which entries are in view, the arrows, what
// Enter and Esc return, and how little a box move redraws.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "database/picker.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"

namespace {

constexpr int kCellLefts[] = {45, 320};
constexpr int kCellTops[] = {75, 125, 175, 225};
constexpr int kTextCentres[] = {184, 459};
constexpr int kFileNameRows[] = {111, 161, 211, 261};

std::string picked = "(not returned)";
std::vector<int> keysAfter;

int PickerEntry() {
    ResetSavedImageSlots();
    try {
        AddBuiltInDrivers();
        StartGraphics();
        picked = PickDatabase("Change Current Database File");
        keysAfter.clear();
        while (KeyPressed()) keysAfter.push_back(static_cast<unsigned char>(ReadKey()));
        CloseGraph();
        return 0;
    } catch (const RunErrorException& error) {
        CloseGraph();
        return error.code;
    }
}

ScriptRun RunPicker(const std::string& folder, const std::string& script) {
    ScriptOptions options;
    options.directory = folder;
    options.script = script;
    options.idleLimitSeconds = 5;
    picked = "(not returned)";
    ScriptRun run = RunScripted(options, PickerEntry);
    EXPECT_EQ(run.error, "") << script;
    EXPECT_EQ(run.exitCode, 0) << script;
    return run;
}

char buffer[32];
std::string FileNameOf(int number) {
    std::snprintf(buffer, sizeof buffer, "L%03d_5.ZBR", number);
    return buffer;
}
std::string LotteryNameOf(int number) { return "Lotto " + std::to_string(number); }

// A catalogue of `count` databases, each file with its own lottery name.
void WriteDatabases(const TempDir& folder, int count) {
    std::vector<std::string> catalogue;
    for (int i = 1; i <= count; ++i) {
        catalogue.push_back(FileNameOf(i));
        folder.Write(FileNameOf(i), DosLines({LotteryNameOf(i), "5", "45", "ST", "1,221,759",
                                              "MMDDYY__________"}));
    }
    folder.Write("CONTROL.ZBR", DosLines(catalogue));
}

// Keys spaced in virtual time, so that what the picker draws in answer to
// each key carries a time of its own in the text log.
std::string Spaced(const std::string& keys) {
    std::string script;
    std::size_t at = 0;
    while (at < keys.size()) {
        std::size_t end = keys.find(' ', at);
        if (end == std::string::npos) end = keys.size();
        if (end > at) script += "wait:50 " + keys.substr(at, end - at) + " ";
        at = end + 1;
    }
    return script;
}

// The cells in view order: left column top to bottom, then the right one.
struct Cell {
    int column, row;  // 0-based
};
Cell CellAt(int index) { return Cell{index / 4, index % 4}; }

// The cell whose top and left edges are light magenta; -1 when none is.
int BoxCell(const PageCapture& page) {
    int found = -1;
    for (int i = 0; i < 8; ++i) {
        const Cell c = CellAt(i);
        const int left = kCellLefts[c.column], top = kCellTops[c.row];
        if (PixelAt(page, left + 137, top) == LightMagenta &&
            PixelAt(page, left, top + 25) == LightMagenta &&
            PixelAt(page, left + 275, top + 25) == LightMagenta &&
            PixelAt(page, left + 137, top + 50) == LightMagenta) {
            EXPECT_EQ(found, -1) << "two boxes";
            found = i;
        }
    }
    return found;
}

// True when a text stands in the cell's file-name band: only texts are
// white or yellow inside the grid.
bool CellShowsText(const PageCapture& page, int index) {
    const Cell c = CellAt(index);
    for (int y = kFileNameRows[c.row] - 6; y <= kFileNameRows[c.row] + 6; ++y) {
        for (int x = kCellLefts[c.column] + 5; x <= kCellLefts[c.column] + 270; ++x) {
            const int colour = PixelAt(page, x, y);
            if (colour == White || colour == Yellow) return true;
        }
    }
    return false;
}

// The file names that page 0 of a shot shows, cell by cell ("" for a blank
// cell): the last file name the log has drawn on page 0 at the cell's place,
// for each cell that shows a text at all.
std::vector<std::string> ShownFileNames(const ScriptRun& run, const PageCapture& page) {
    std::vector<std::string> shown(8);
    for (int i = 0; i < 8; ++i) {
        if (!CellShowsText(page, i)) continue;
        const Cell c = CellAt(i);
        for (const TextRecord& text : run.texts) {
            if (text.page == 0 && text.x == kTextCentres[c.column] &&
                text.y == kFileNameRows[c.row] && text.font == SmallFont) {
                shown[i] = text.text;
            }
        }
    }
    return shown;
}

// Whether an arrow is shown: yellow on page 0 and dark grey on page 1 around
// its place, so it flashes.
bool ArrowShown(const PageCapture& page0, const PageCapture& page1, int centreX) {
    bool yellow = false, grey = false;
    for (int y = 316; y <= 328; ++y) {
        for (int x = centreX - 25; x <= centreX + 25; ++x) {
            yellow = yellow || PixelAt(page0, x, y) == Yellow;
            grey = grey || PixelAt(page1, x, y) == DarkGray;
        }
    }
    EXPECT_EQ(yellow, grey) << "an arrow at " << centreX << " on one page only";
    return yellow;
}

std::vector<std::string> Names(std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (int n : numbers) names.push_back(n == 0 ? "" : FileNameOf(n));
    return names;
}

struct PickerCase {
    int databases;
    const char* keys;
    int boxCell;                     // where the box stands at the end
    std::vector<std::string> shown;  // the file names in view at the end
    bool moreLeft, moreRight;
    int chosen;  // the entry Enter then gives; 0 when Enter does nothing
};

TEST(Picker, TheBoxTheViewAndTheArrowsFollowTheKeys) {
    const PickerCase cases[] = {
        // Three: one blank cell below them, a blank right column; the box
        // goes into blank cells, and Enter there does nothing.
        {3, "", 0, Names({1, 2, 3, 0, 0, 0, 0, 0}), false, false, 1},
        {3, "Down Down Down", 3, Names({1, 2, 3, 0, 0, 0, 0, 0}), false, false, 0},
        {3, "Right Down", 5, Names({1, 2, 3, 0, 0, 0, 0, 0}), false, false, 0},
        {3, "Down Down", 2, Names({1, 2, 3, 0, 0, 0, 0, 0}), false, false, 3},
        {3, "Up Left", 0, Names({1, 2, 3, 0, 0, 0, 0, 0}), false, false, 1},
        // Eight: no arrows; Right and Down at the right border are ignored.
        {8, "Right Right Right", 4, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, false, 5},
        {8, "Right Down Down Down Down Down", 7, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, false, 8},
        {8, "Down Down Down Down", 4, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, false, 5},
        {8, "Down Down Down Down Up", 3, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, false, 4},
        {8, "\"M\" \"P\"", 5, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, false, 6},
        {8, "\"m\" \"p\" \"x\" Home End PgDn Tab Space", 0, Names({1, 2, 3, 4, 5, 6, 7, 8}),
         false, false, 1},
        // Nine: "MORE >>" from the start; one shift shows columns 2 and 3
        // with "<< MORE" only, the ninth entry over three blank cells.
        {9, "", 0, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, true, 1},
        {9, "Right Right", 4, Names({5, 6, 7, 8, 9, 0, 0, 0}), true, false, 9},
        {9, "Right Right Right", 4, Names({5, 6, 7, 8, 9, 0, 0, 0}), true, false, 9},
        {9, "Right Right Down", 5, Names({5, 6, 7, 8, 9, 0, 0, 0}), true, false, 0},
        {9, "Right Right Left Left", 0, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, true, 1},
        {9, "\"M\" \"M\" \"K\" \"K\"", 0, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, true, 1},
        // Down from the bottom right shifts and stands on the new right
        // column's top cell.
        {9, "Right Down Down Down Down", 4, Names({5, 6, 7, 8, 9, 0, 0, 0}), true, false, 9},
        // Up from the top left cell with the view shifted: the previous
        // column at the left, the box on its bottom cell.
        {9, "Right Right Left Up", 3, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, true, 4},
        {9, "Right Right Left Up Up Up Up Up", 0, Names({1, 2, 3, 4, 5, 6, 7, 8}), false, true, 1},
        // Seventeen: two shifts show columns 3 and 4 with both arrows, a
        // third shows columns 4 and 5 with "<< MORE" only.
        {17, "Right Right Right", 4, Names({9, 10, 11, 12, 13, 14, 15, 16}), true, true, 13},
        {17, "Right Right Right Right", 4, Names({13, 14, 15, 16, 17, 0, 0, 0}), true, false, 17},
        {17, "Right Right Right Right Right", 4, Names({13, 14, 15, 16, 17, 0, 0, 0}), true, false,
         17},
        {17, "Right Right Right Right Left Left", 0, Names({9, 10, 11, 12, 13, 14, 15, 16}), true,
         true, 9},
        {17, "Right Down Down Down Down Down Down Down Down", 4, Names({9, 10, 11, 12, 13, 14, 15, 16}),
         true, true, 13},
    };
    for (const PickerCase& c : cases) {
        TempDir folder;
        WriteDatabases(folder, c.databases);
        const std::string where = std::to_string(c.databases) + " databases, keys: " + c.keys;
        ScriptRun run = RunPicker(folder.path(),
                                  Spaced(c.keys) + " shot0:p0.png shot1:p1.png Enter Esc");
        const PageCapture& page0 = run.shots.at("p0.png");
        const PageCapture& page1 = run.shots.at("p1.png");
        EXPECT_EQ(BoxCell(page0), c.boxCell) << where;
        EXPECT_EQ(BoxCell(page1), c.boxCell) << where;
        EXPECT_EQ(ShownFileNames(run, page0), c.shown) << where;
        EXPECT_EQ(ArrowShown(page0, page1, 60), c.moreLeft) << where;
        EXPECT_EQ(ArrowShown(page0, page1, 580), c.moreRight) << where;
        EXPECT_EQ(picked, c.chosen == 0 ? "" : FileNameOf(c.chosen)) << where;
        // Nothing of an arrow key stays behind; after a choice the Esc that
        // followed it is still there for the caller.
        EXPECT_EQ(keysAfter, c.chosen == 0 ? std::vector<int>{} : std::vector<int>{kKeyEsc}) << where;
    }
}

TEST(Picker, EveryColumnOfALongCatalogueCanBeReached) {
    // More entries than the old fixed table held: the view shifts through
    // all 26 columns and back.
    TempDir folder;
    WriteDatabases(folder, 101);
    std::string toTheEnd = "Right";
    for (int i = 0; i < 30; ++i) toTheEnd += " Right";
    ScriptRun run = RunPicker(folder.path(), Spaced(toTheEnd) + " shot0:end0.png shot1:end1.png Enter");
    EXPECT_EQ(picked, FileNameOf(101));
    EXPECT_EQ(ShownFileNames(run, run.shots.at("end0.png")), Names({97, 98, 99, 100, 101, 0, 0, 0}));
    EXPECT_TRUE(ArrowShown(run.shots.at("end0.png"), run.shots.at("end1.png"), 60));
    EXPECT_FALSE(ArrowShown(run.shots.at("end0.png"), run.shots.at("end1.png"), 580));

    std::string andBack = toTheEnd;
    for (int i = 0; i < 30; ++i) andBack += " Left";
    run = RunPicker(folder.path(), Spaced(andBack) + " Enter");
    EXPECT_EQ(picked, FileNameOf(1));
}

TEST(Picker, AnEmptyCatalogueNeverShiftsTheView) {
    for (const char* catalogue : {"", "(none)"}) {
        TempDir folder;
        if (std::string(catalogue) != "(none)") folder.Write("CONTROL.ZBR", catalogue);
        ScriptRun run = RunPicker(folder.path(),
                                  Spaced("Right Right Right Down Down Down Down Down Down Down Down "
                                         "Left Left Left Up Up Up Up Up Up Up Up Enter") +
                                      " shot0:p0.png shot1:p1.png Esc");
        EXPECT_EQ(picked, "");
        EXPECT_TRUE(TextsNamed(run, "<< MORE").empty());
        EXPECT_TRUE(TextsNamed(run, "MORE >>").empty());
        EXPECT_EQ(ShownFileNames(run, run.shots.at("p0.png")), Names({0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(BoxCell(run.shots.at("p0.png")), 0);
    }
}

TEST(Picker, EscAtOnceReturnsNothing) {
    TempDir folder;
    WriteDatabases(folder, 9);
    ScriptRun run = RunPicker(folder.path(), "Esc");
    EXPECT_EQ(picked, "");
    EXPECT_TRUE(keysAfter.empty());
    // The screen stays up: the first entry highlighted in yellow on page 0.
    bool highlighted = false;
    for (const TextRecord& text : TextsNamed(run, FileNameOf(1))) {
        highlighted = highlighted || (text.page == 0 && text.colour == Yellow);
    }
    EXPECT_TRUE(highlighted);
}

TEST(Picker, TheCellsShowTheLotteryAndFileNamesInTheirPlaces) {
    TempDir folder;
    // A powerball lottery (marker line first), a name of 19 characters, a
    // file that is missing, and a catalogue line longer than a cell holds.
    folder.Write("CONTROL.ZBR",
                 DosLines({"PB45$_5.ZBR", "LONG_5.ZBR", "GONE_5.ZBR", "LONGFILENAME_OF_20.ZBR"}));
    folder.Write("PB45$_5.ZBR", DosLines({"$", "Power Lotto", "5", "45", "PB", "1", "MMDDYY____________"}));
    folder.Write("LONG_5.ZBR", DosLines({"ABCDEFGHIJKLMNOPQRS", "5", "45", "LO", "1", "MMDDYY__________"}));
    folder.Write("LONGFILENAME_OF_20.ZBR", DosLines({"Long File", "5", "45", "LO", "1", "MMDDYY__________"}));
    ScriptRun run = RunPicker(folder.path(), Spaced("Down Down Down") + " Enter");

    std::map<std::string, std::vector<TextRecord>> byText;
    for (const TextRecord& text : run.texts) byText[text.text].push_back(text);
    ASSERT_FALSE(byText["Power Lotto"].empty());
    const TextRecord& name = byText["Power Lotto"].front();
    EXPECT_EQ(name.font, TriplexFont);
    EXPECT_EQ(name.size, 2);
    EXPECT_EQ(name.horizontal, CenterText);
    EXPECT_EQ(name.vertical, 1);
    EXPECT_EQ(name.x, 184 - 2);  // the dark grey shadow comes first
    EXPECT_EQ(name.y, 91 - 1);
    EXPECT_EQ(name.colour, DarkGray);
    const TextRecord& file = byText["PB45$_5.ZBR"].back();
    EXPECT_EQ(file.font, SmallFont);
    EXPECT_EQ(file.size, 5);
    EXPECT_EQ(file.x, 184);
    EXPECT_EQ(file.y, 111);

    // A lottery name of 16 characters or more is cut to 16; so is a long
    // catalogue line on the screen, but Enter returns it whole.
    EXPECT_FALSE(byText["ABCDEFGHIJKLMNOP"].empty());
    EXPECT_TRUE(byText["ABCDEFGHIJKLMNOPQRS"].empty());
    EXPECT_FALSE(byText["LONGFILENAME_OF_"].empty());
    EXPECT_TRUE(byText["LONGFILENAME_OF_20.ZBR"].empty());
    EXPECT_FALSE(byText["Long File"].empty());
    EXPECT_EQ(picked, "LONGFILENAME_OF_20.ZBR");
    // The missing file's cell shows its file name and no lottery name.
    EXPECT_FALSE(byText["GONE_5.ZBR"].empty());
    for (const TextRecord& text : run.texts) {
        if (text.y == 191 || text.y == 190) ADD_FAILURE() << "a lottery name for GONE_5.ZBR: " << text.text;
    }
}

TEST(Picker, NamesThatAreNotBareAreShownButNeverOpened) {
    TempDir folder;
    const std::string inner = folder.MakeFolder("run");
    // A database file outside the working folder, which a "../" line names.
    folder.Write("OUT_5.ZBR", DosLines({"Outside Lotto", "5", "45", "OU", "1", "MMDDYY__________"}));
    folder.Write("run/CONTROL.ZBR", DosLines({"../OUT_5.ZBR", folder.PathOf("OUT_5.ZBR")}));

    ScriptRun run = RunPicker(inner, "Enter");
    EXPECT_EQ(picked, "../OUT_5.ZBR") << "the picker returns the line; its callers refuse it";
    EXPECT_TRUE(TextsNamed(run, "Outside Lotto").empty());
    EXPECT_FALSE(TextsNamed(run, "../OUT_5.ZBR").empty());
}

TEST(Picker, AListedFileThatCannotBeReadShowsWithoutALotteryName) {
    TempDir folder;
    // A folder where a database should be: it is there, but no file to read.
    folder.MakeFolder("DIR_5.ZBR");
    folder.Write("OK_5.ZBR", DosLines({"Fine Lotto", "5", "45", "OK", "1", "MMDDYY__________"}));
    folder.Write("CONTROL.ZBR", DosLines({"DIR_5.ZBR", "OK_5.ZBR"}));

    ScriptRun run = RunPicker(folder.path(), "Down Enter");
    EXPECT_EQ(picked, "OK_5.ZBR") << "the picker goes on past the unreadable entry";
    EXPECT_FALSE(TextsNamed(run, "DIR_5.ZBR").empty());
    EXPECT_FALSE(TextsNamed(run, "Fine Lotto").empty());
}

// What each key made the picker draw, grouped by the virtual time it was
// drawn at: keys are spaced, so each group is the answer to one key.
std::map<std::uint64_t, std::vector<TextRecord>> TextsByTime(const ScriptRun& run) {
    std::map<std::uint64_t, std::vector<TextRecord>> groups;
    for (const TextRecord& text : run.texts) groups[text.ms].push_back(text);
    return groups;
}

TEST(Picker, AMoveRedrawsTwoCellsAndOnlyAShiftRedrawsTheGrid) {
    TempDir folder;
    WriteDatabases(folder, 17);
    // Down (a move), Right (a move), Right (a shift), Left (a move), Left (a
    // shift), "x" (ignored).
    ScriptRun run = RunPicker(folder.path(), Spaced("Down Right Right Left Left \"x\"") +
                                                 " shot0:p0.png wait:50 Esc");
    std::vector<std::vector<TextRecord>> answers;
    for (auto& [ms, texts] : TextsByTime(run)) answers.push_back(texts);
    // The opening (title, hints, first view) comes first, then one group per
    // key that drew anything: the ignored "x" draws nothing.
    ASSERT_GE(answers.size(), 5u);
    answers.erase(answers.begin(), answers.end() - 5);

    auto countIn = [](const std::vector<TextRecord>& texts, int colour) {
        int n = 0;
        for (const TextRecord& text : texts) n += text.colour == colour;
        return n;
    };
    // A move: the cell left (two texts, each shadow and face) and the cell
    // entered, on both pages: 16 drawings, no other entry touched.
    for (int move : {0, 1, 3}) {
        const std::vector<TextRecord>& texts = answers[move];
        EXPECT_EQ(texts.size(), 16u) << "move " << move;
        EXPECT_EQ(countIn(texts, White), 4) << "move " << move;
        EXPECT_EQ(countIn(texts, Yellow), 4) << "move " << move;
        EXPECT_EQ(countIn(texts, DarkGray), 8) << "move " << move;
    }
    // A shift: all eight entries of the new view, each text with its
    // shadow, on both pages; the box's entry highlighted; the arrows in
    // yellow on page 0 (both after the first shift, the right one after the
    // shift back).
    struct Shift {
        int answer, yellow;
    };
    for (Shift shift : {Shift{2, 4 + 2}, Shift{4, 4 + 1}}) {
        const std::vector<TextRecord>& texts = answers[shift.answer];
        EXPECT_EQ(countIn(texts, White), 8 * 2 * 2) << "shift " << shift.answer;
        EXPECT_EQ(countIn(texts, Yellow), shift.yellow) << "shift " << shift.answer;
    }
    EXPECT_EQ(BoxCell(run.shots.at("p0.png")), 1);
}

TEST(Picker, TheBoxLeavesTheCellsAsTheyWere) {
    TempDir folder;
    WriteDatabases(folder, 8);
    ScriptRun run = RunPicker(folder.path(),
                              "shot0:a0.png shot1:a1.png " +
                                  Spaced("Right Down Down Down Left Up Up Up") +
                                  " shot0:b0.png shot1:b1.png Esc");
    EXPECT_TRUE(run.shots.at("a0.png") == run.shots.at("b0.png"));
    EXPECT_TRUE(run.shots.at("a1.png") == run.shots.at("b1.png"));
}

TEST(PickerCursor, MovesAsTheArrowsSay) {
    struct Move {
        PickerCursor from;
        char key;
        int columns;
        PickerCursor to;
    };
    const Move moves[] = {
        {{1, 1, 1}, kScanUp, 3, {1, 1, 1}},     // the top left of the first view
        {{1, 1, 1}, kScanLeft, 3, {1, 1, 1}},
        {{1, 2, 1}, kScanUp, 3, {1, 1, 4}},     // top right to bottom left
        {{2, 1, 1}, kScanUp, 3, {1, 1, 4}},     // a shift left onto the bottom cell
        {{1, 1, 4}, kScanDown, 3, {1, 2, 1}},   // bottom left to top right
        {{1, 2, 4}, kScanDown, 3, {2, 2, 1}},   // a shift right onto the top cell
        {{2, 2, 4}, kScanDown, 3, {2, 2, 4}},   // the last column is in view
        {{1, 2, 4}, kScanDown, 2, {1, 2, 4}},
        {{1, 2, 4}, kScanDown, 1, {1, 2, 4}},
        {{1, 2, 4}, kScanDown, 0, {1, 2, 4}},   // an empty catalogue never shifts
        {{1, 2, 2}, kScanRight, 0, {1, 2, 2}},
        {{1, 1, 2}, kScanRight, 0, {1, 2, 2}},  // but the box moves among blank cells
        {{1, 2, 3}, kScanRight, 5, {2, 2, 3}},
        {{4, 2, 3}, kScanRight, 5, {4, 2, 3}},
        {{4, 1, 3}, kScanLeft, 5, {3, 1, 3}},
        {{4, 2, 3}, kScanLeft, 5, {4, 1, 3}},
        {{1, 1, 2}, kScanUp, 5, {1, 1, 1}},
        {{1, 1, 2}, kKeyEnter, 5, {1, 1, 2}},
        {{1, 1, 2}, 'p', 5, {1, 1, 2}},
    };
    for (const Move& m : moves) {
        const PickerCursor to = MovedPickerCursor(m.from, m.key, m.columns);
        EXPECT_TRUE(to == m.to) << "from " << m.from.first << "/" << m.from.column << "/"
                                << m.from.row << " key " << int(m.key) << " over " << m.columns
                                << " gives " << to.first << "/" << to.column << "/" << to.row;
    }
    EXPECT_EQ(PickerColumns(0), 0);
    EXPECT_EQ(PickerColumns(1), 1);
    EXPECT_EQ(PickerColumns(8), 2);
    EXPECT_EQ(PickerColumns(9), 3);
    EXPECT_EQ(EntryUnderBox({3, 2, 1}), 13);
}

}  // namespace
