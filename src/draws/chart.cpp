#include "draws/chart.h"

#include <algorithm>
#include <string>

#include "database/conversions.h"
#include "picks/analyses.h"
#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kPlotLeft = 45, kPlotRight = 605, kPlotTop = 80, kBaseline = 262;
constexpr int kLabelRow = 268, kLegendRow = 322, kTitleRow = 18;

struct Plot {
    int numbers;    // 1 to numbers along the axis
    int slot;       // pixels per number
    int left;       // x of number 1's slot
    int highest;    // the largest count, the top of the scale
};

Plot PlotFor(int numbers, int highest) {
    Plot plot;
    plot.numbers = std::clamp(numbers, 1, kHighestCountedNumber);
    plot.slot = (kPlotRight - kPlotLeft) / plot.numbers;
    plot.left = kPlotLeft + ((kPlotRight - kPlotLeft) - plot.slot * plot.numbers) / 2;
    plot.highest = std::max(highest, 1);
    return plot;
}

void Bar(int x1, int x2, int count, const Plot& plot, int colour) {
    if (count <= 0 || x2 < x1) return;
    int top = kBaseline - count * (kBaseline - kPlotTop) / plot.highest;
    SetFillStyle(SolidFill, colour);
    SetColor(colour);
    SetLineStyle(0, 0, NormWidth);
    Rectangle(x1, top, x2, kBaseline);
    if (x2 - x1 >= 2 && kBaseline - top >= 2) FloodFill(x1 + 1, kBaseline - 1, colour);
}

void DrawAxis(const Plot& plot) {
    SetLineStyle(0, 0, NormWidth);
    SetColor(White);
    Line(plot.left - 4, kBaseline + 1, plot.left + plot.slot * plot.numbers + 2, kBaseline + 1);
    Line(plot.left - 4, kPlotTop, plot.left - 4, kBaseline + 1);
    UseSmallFont(4);
    SetTextJustify(CenterText, TopText);
    for (int number = 1; number <= plot.numbers; ++number) {
        if (number != 1 && number % 5 != 0) continue;
        OutTextXY(plot.left + plot.slot * (number - 1) + plot.slot / 2, kLabelRow, IntToText(number));
    }
    SetTextJustify(RightText, CenterText);
    OutTextXY(plot.left - 7, kPlotTop, IntToText(plot.highest));
    OutTextXY(plot.left - 7, kBaseline, "0");
}

void DrawLegend(const DatabaseHeader& header, int drawings) {
    UseSmallFont(5);
    SetTextJustify(LeftText, CenterText);
    SetColor(LightCyan);
    OutTextXY(15, kLegendRow, "main balls");
    SetColor(Yellow);
    OutTextXY(15 + TextWidth("main balls  "), kLegendRow, "the most frequent");
    if (header.hasPowerball) {
        SetColor(LightRed);
        OutTextXY(15 + TextWidth("main balls  the most frequent  "), kLegendRow, "powerball");
    }
    SetTextJustify(RightText, CenterText);
    SetColor(LightBlue);
    OutTextXY(620, kLegendRow, IntToText(drawings) + (drawings == 1 ? " drawing" : " drawings"));
}

}  // namespace

void DrawFrequencyChart(const DatabaseHeader& header, const std::vector<Drawing>& drawings) {
    FrequencyCounts counts;
    for (const Drawing& drawing : drawings) CountFrequencies(header, RecordLine(drawing), counts);
    PickResult ranking = RankFrequencies(header, counts);
    std::vector<int> frequent(ranking.mainNumbers.begin(),
                              ranking.mainNumbers.begin() +
                                  std::clamp<long>(header.ballCount, 0, static_cast<long>(ranking.mainNumbers.size())));

    int highestCount = 0;
    for (int number = 1; number <= kHighestCountedNumber; ++number) {
        highestCount = std::max({highestCount, counts.mains[number],
                                 header.hasPowerball ? counts.powerballs[number] : 0});
    }
    Plot plot = PlotFor(header.highestNumber, highestCount);

    DrawScreenFrame(SolidFill);
    DrawOnBothPages([&] {
        UseTriplexFont(2);
        SetTextJustify(CenterText, CenterText);
        DrawShadowedText(header.lotteryName + ": how often each number was drawn", kCentreX, kTitleRow);
        for (int number = 1; number <= plot.numbers; ++number) {
            int x = plot.left + plot.slot * (number - 1);
            bool isFrequent = std::find(frequent.begin(), frequent.end(), number) != frequent.end();
            int mainColour = isFrequent && drawings.size() > 0 ? Yellow : LightCyan;
            if (header.hasPowerball) {
                int split = x + (plot.slot * 3) / 5;
                Bar(x + 1, split - 1, counts.mains[number], plot, mainColour);
                Bar(split, x + plot.slot - 2, counts.powerballs[number], plot, LightRed);
            } else {
                Bar(x + 1, x + plot.slot - 2, counts.mains[number], plot, mainColour);
            }
        }
        DrawAxis(plot);
        DrawLegend(header, static_cast<int>(drawings.size()));
    });
}
