#include "draws/commands.h"

#include <cstdio>
#include <vector>

#include "database/conversions.h"
#include "draws/backtest.h"
#include "draws/chart.h"
#include "draws/drawings.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "screen/graphics_start.h"
#include "script_host.h"

namespace {

void Refuse(const std::string& message) { std::fprintf(stderr, "tzbr2-draws: %s\n", message.c_str()); }

// Reads the database's drawings, or says why it cannot.
bool LoadDrawings(const std::string& database, DatabaseHeader& header, std::vector<Drawing>& drawings) {
    if (!IsBareFileName(database)) {
        Refuse(database + ": a database is named by its file name in the data folder, without a path");
        return false;
    }
    if (!ReadDrawings(database, header, drawings)) {
        Refuse(database + ": cannot be opened");
        return false;
    }
    return true;
}

std::string JoinedBalls(const Drawing& drawing) {
    std::string text;
    for (int ball : drawing.balls) text += (text.empty() ? "" : "|") + IntToText(ball);
    return text;
}

}  // namespace

int ExportDrawings(const std::string& database) {
    DatabaseHeader header;
    std::vector<Drawing> drawings;
    if (!LoadDrawings(database, header, drawings)) return kExitRefused;
    std::string text = header.hasPowerball ? "date,balls,powerball\n" : "date,balls\n";
    for (const Drawing& drawing : drawings) {
        text += IsoDate(drawing) + "," + JoinedBalls(drawing);
        if (header.hasPowerball) text += "," + IntToText(drawing.powerball);
        text += "\n";
    }
    std::fputs(text.c_str(), stdout);
    return kExitDone;
}

int BacktestDrawings(const std::string& database, int skipFirst, std::uint32_t seed) {
    DatabaseHeader header;
    std::vector<Drawing> drawings;
    if (!LoadDrawings(database, header, drawings)) return kExitRefused;
    if (header.ballCount < 1 || header.highestNumber < header.ballCount) {
        Refuse(database + ": a lottery of " + IntToText(header.ballCount) + " balls up to " +
               IntToText(header.highestNumber) + " cannot be picked for");
        return kExitRefused;
    }
    if (static_cast<int>(drawings.size()) <= skipFirst) {
        Refuse(database + " holds " + IntToText(static_cast<int>(drawings.size())) +
               " drawings; the test needs more than the first " + IntToText(skipFirst) + " (see --from)");
        return kExitRefused;
    }
    BacktestResult result = RunBacktest(header, drawings, skipFirst, seed);
    std::fputs(BacktestReport(header, result).c_str(), stdout);
    return kExitDone;
}

int ChartDrawings(const std::string& database, const std::string& pngPath) {
    DatabaseHeader header;
    std::vector<Drawing> drawings;
    if (!LoadDrawings(database, header, drawings)) return kExitRefused;
    AddBuiltInDrivers();
    StartGraphics();
    DrawFrequencyChart(header, drawings);
    bool written = WritePagePng(pngPath, PagePixels(0));
    CloseGraph();
    if (!written) {
        Refuse(pngPath + ": cannot be written");
        return kExitRefused;
    }
    return kExitDone;
}
