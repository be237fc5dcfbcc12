// A 5/69 lottery with a powerball: the back-test and the chart count the
// numbers above 60 like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draws/backtest.h"
#include "draws/chart.h"
#include "draws/drawings.h"
#include "platform/graph.h"
#include "screen/graphics_start.h"

namespace {

DatabaseHeader FiveOfSixtyNine() {
    DatabaseHeader header;
    header.shape = ClassicShape(5, 69, true);
    header.lotteryName = "Powerball";
    header.state = "US";
    header.oddsText = "175,223,510";
    return header;
}

Drawing Draw(int day, std::vector<int> balls, int powerball) {
    Drawing drawing;
    drawing.year = 2020;
    drawing.month = 1;
    drawing.day = day;
    drawing.balls = std::move(balls);
    if (powerball != 0) drawing.extras = {powerball};
    return drawing;
}

// 65 to 69 three times and 1 to 5 once, the powerball 66 three times.
std::vector<Drawing> History() {
    return {Draw(2, {65, 66, 67, 68, 69}, 66), Draw(9, {1, 2, 3, 4, 5}, 1),
            Draw(16, {69, 67, 66, 65, 68}, 66), Draw(23, {66, 65, 69, 68, 67}, 66)};
}

TEST(AboveSixty, TheBacktestPicksTheNumbersDrawnMostOften) {
    std::vector<Drawing> drawings = History();
    drawings.push_back(Draw(30, {68, 65, 67, 69, 66}, 66));
    BacktestResult result = RunBacktest(FiveOfSixtyNine(), drawings, 4, 1);
    ASSERT_EQ(result.methods.size(), 3u);
    // The most frequent 65 to 69 and the powerball 66 all come up again.
    EXPECT_EQ(result.methods[0].matchCounts, (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(result.methods[0].extraMatchCounts, (std::vector<int>{0, 1}));
    // The top picks 65, 66, 67, 69 and 2: four of them.
    EXPECT_EQ(result.methods[1].matchCounts, (std::vector<int>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(result.methods[1].extraMatchCounts, (std::vector<int>{0, 1}));
}

// The frequency chart has a slot for every number up to 69, and the bars of
// the five most frequent numbers stand in yellow in the slots of 65 to 69.
TEST(AboveSixty, TheChartShowsTheMostFrequentAboveSixty) {
    ResetGraphics();
    AddBuiltInDrivers();
    StartGraphics();
    DrawNumberChart("US69$_5.ZBR", FiveOfSixtyNine(), History(), ChartKind::Frequency, 10);
    const unsigned char* page = PagePixels(0);
    // The main balls' panel above the powerball's: 560 pixels from x 45
    // share 69 slots of 8 pixels, centred, over the baseline at y 188.
    const int slot = 560 / 69, left = 45 + (560 - slot * 69) / 2, probeY = 185;
    auto BarColour = [&](int number) {
        int x = left + slot * (number - 1) + 2;
        return page[probeY * kScreenWidth + x];
    };
    for (int number : {65, 66, 67, 68, 69}) EXPECT_EQ(BarColour(number), Yellow) << number;
    for (int number : {1, 2, 3, 4, 5}) EXPECT_EQ(BarColour(number), LightCyan) << number;
    // A number never drawn has no bar.
    EXPECT_NE(BarColour(30), Yellow);
    EXPECT_NE(BarColour(30), LightCyan);
    CloseGraph();
}

}  // namespace
