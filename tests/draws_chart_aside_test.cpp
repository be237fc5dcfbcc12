// The chart drawn aside while a program runs, as the web page draws it: the
// program's pages, settings and display stay as they were.
#include <gtest/gtest.h>

#include <vector>

#include "draws/chart.h"
#include "platform/graph.h"
#include "screen/graphics_start.h"
#include "script_host.h"

namespace {

struct Seen {
    std::vector<std::uint8_t> page0, page1, chart;
    int active = -1, visual = -1, colourAfter = -1;
    std::vector<std::uint8_t> page0After, page1After;
};
Seen seen;

DatabaseHeader Header() {
    DatabaseHeader header;
    header.shape = ClassicShape(4, 10, true);
    header.lotteryName = "Test Lotto";
    return header;
}

std::vector<std::uint8_t> Page(int page) {
    return std::vector<std::uint8_t>(PagePixels(page), PagePixels(page) + kScreenWidth * kScreenHeight);
}

// A program in the middle of its work: something on each page, page 1
// active, page 0 shown, drawing in red. Then the chart, aside.
int ProgramThatDrawsAChartAside() {
    AddBuiltInDrivers();
    StartGraphics();
    SetActivePage(0);
    SetFillStyle(SolidFill, Green);
    SetColor(Green);
    FillEllipse(100, 100, 30, 20);
    SetActivePage(1);
    SetColor(Red);
    Line(0, 0, 639, 349);
    SetVisualPage(0);
    seen.page0 = Page(0);
    seen.page1 = Page(1);

    Drawing drawing;
    drawing.year = 2001;
    drawing.month = 1;
    drawing.day = 1;
    drawing.balls = {1, 2, 3, 4};
    drawing.extras = {5};
    seen.chart = DrawAside([&] { DrawNumberChart("TL10_4.ZBR", Header(), {drawing}, ChartKind::Frequency, 50); });

    seen.active = GetActivePage();
    seen.visual = GetVisualPage();
    PutPixel(0, 349, 0);
    Line(5, 349, 5, 349);  // drawn in the colour the program had set
    seen.colourAfter = GetPixel(5, 349);
    PutPixel(5, 349, seen.page1[349 * kScreenWidth + 5]);
    seen.page0After = Page(0);
    seen.page1After = Page(1);
    return 0;
}

TEST(ChartAside, TheProgramsPagesSettingsAndDisplayStayAsTheyWere) {
    ScriptOptions options;
    options.script = "";
    ScriptRun run = RunScripted(options, ProgramThatDrawsAChartAside);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.pagesShown, 2) << "the start and the program's own SetVisualPage; the chart's showed nothing";
    EXPECT_EQ(seen.active, 1);
    EXPECT_EQ(seen.visual, 0);
    EXPECT_EQ(seen.colourAfter, Red);
    EXPECT_TRUE(seen.page0After == seen.page0) << "page 0 untouched";
    EXPECT_TRUE(seen.page1After == seen.page1) << "page 1 untouched";

    // The picture is the chart as the companion draws it on its own pages.
    ResetGraphics();
    AddBuiltInDrivers();
    StartGraphics();
    Drawing drawing;
    drawing.year = 2001;
    drawing.month = 1;
    drawing.day = 1;
    drawing.balls = {1, 2, 3, 4};
    drawing.extras = {5};
    DrawNumberChart("TL10_4.ZBR", Header(), {drawing}, ChartKind::Frequency, 50);
    std::vector<std::uint8_t> companion = Page(0);
    CloseGraph();
    EXPECT_TRUE(seen.chart == companion) << "the chart drawn aside differs from the companion's";
}

}  // namespace
