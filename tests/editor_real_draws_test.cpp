// The published Powerball drawings of November 1997 to December 2000, typed
// into a new database through the editor in shuffled order: after Esc the
// file holds them in date order across the year 2000, and both analyses
// give what they give on the file sorted beforehand.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_screen.h"
#include "lottery/analyses.h"
#include "picks/analysis_screens.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "script_host.h"
#include "temp_dir.h"

namespace {

const std::string kCsv = ZBR_SOURCE_DIR "/tests/data/powerball-1997-2000.csv";
constexpr const char* kEdited = "US49$_5.ZBR";
constexpr const char* kSorted = "SORTED.ZBR";
const std::vector<std::string> kHeader = {"$", "Powerball", "5", "49", "US", "80,089,128"};
const std::string kTemplate = "MMDDYY____________";

std::string ReadWhole(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

std::string TwoDigits(const std::string& number) {
    return number.size() == 1 ? "0" + number : number;
}

// date MM/DD/YYYY, white balls a|b|c|d|e, red ball: one draw line each, in
// the file's (date) order.
std::vector<std::string> DrawLinesOfCsv() {
    std::istringstream csv(ReadWhole(kCsv));
    std::string row;
    std::getline(csv, row);  // the column names
    std::vector<std::string> lines;
    while (std::getline(csv, row)) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (row.empty()) continue;
        std::istringstream fields(row);
        std::string date, whites, red;
        std::getline(fields, date, ',');
        std::getline(fields, whites, ',');
        std::getline(fields, red, ',');
        std::string line = date.substr(0, 2) + date.substr(3, 2) + date.substr(8, 2);
        std::istringstream balls(whites);
        std::string ball;
        while (std::getline(balls, ball, '|')) line += TwoDigits(ball);
        lines.push_back(line + TwoDigits(red));
    }
    return lines;
}

int RunEditorOnTheDatabase() {
    ResetGraphics();
    ResetSavedImageSlots();
    try {
        AddBuiltInDrivers();
        StartGraphics();
        RunEditor(kEdited);
        CloseGraph();
        return 0;
    } catch (const RunErrorException& error) {
        CloseGraph();
        return error.code;
    }
}

std::vector<std::string> LinesBehindTheHeader(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    std::size_t index = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) break;
        if (index++ >= kHeader.size()) lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

PickResult Analyse(const std::string& file, bool topPicks) {
    AnalysisInput input;
    EXPECT_TRUE(ReadAnalysisInput(file, topPicks ? kTopPicksLineLength : kMostFrequentLineLength,
                                  input));
    return topPicks ? RankTopPicks(input.header, input.lines)
                    : RankMostFrequent(input.header, input.lines);
}

TEST(EditorRealDraws, ShuffledDrawsTypedInComeOutInDateOrderAndAnalyseAlike) {
    const std::vector<std::string> inDateOrder = DrawLinesOfCsv();
    ASSERT_EQ(inDateOrder.size(), 331u);
    ASSERT_EQ(inDateOrder.front(), "110197222528333720");
    ASSERT_EQ(inDateOrder.back(), "123000232629384635");

    std::vector<std::string> shuffled = inDateOrder;
    std::mt19937 random(2000);
    for (std::size_t i = shuffled.size() - 1; i > 0; --i) {
        std::swap(shuffled[i], shuffled[random() % (i + 1)]);
    }
    ASSERT_NE(shuffled, inDateOrder);

    TempDir folder;
    std::vector<std::string> empty = kHeader;
    empty.push_back(kTemplate);
    folder.Write(kEdited, DosLines(empty));
    // Every field two digits and Enter: the cursor goes on by itself, from the
    // powerball to the month of the next line.
    std::string script;
    for (const std::string& line : shuffled) {
        for (std::size_t field = 0; field < line.size(); field += 2) {
            script += "\"" + line.substr(field, 2) + "\" Enter ";
        }
    }
    script += "Esc";
    ScriptOptions options;
    options.directory = folder.path();
    options.script = script;
    options.idleLimitSeconds = 5;
    ScriptRun run = RunScripted(options, RunEditorOnTheDatabase);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.scriptEndedWaiting) << "a value was refused";

    std::vector<std::string> expected = inDateOrder;
    expected.push_back(kTemplate);
    EXPECT_EQ(LinesBehindTheHeader(folder.Read(kEdited)), expected);

    std::vector<std::string> sorted = kHeader;
    sorted.insert(sorted.end(), expected.begin(), expected.end());
    folder.Write(kSorted, DosLines(sorted));
    SetWorkingDirectory(folder.path());
    for (bool topPicks : {false, true}) {
        PickResult edited = Analyse(kEdited, topPicks);
        PickResult reference = Analyse(kSorted, topPicks);
        EXPECT_FALSE(reference.mainNumbers.empty());
        EXPECT_EQ(edited.mainNumbers, reference.mainNumbers) << (topPicks ? "top picks" : "most");
        EXPECT_EQ(edited.powerballNumbers, reference.powerballNumbers);
    }
    SetWorkingDirectory(".");
}

}  // namespace
