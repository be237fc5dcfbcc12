// The two analyses over parsed databases, the labels they fill, and the
// quick pick's random draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "lottery/analyses.h"
#include "lottery/pick_labels.h"
#include "lottery/random_draw.h"
#include "platform/keyboard.h"

namespace {

DatabaseHeader Header(int balls, int highest, bool powerball) {
    DatabaseHeader header;
    header.shape = ClassicShape(balls, highest, powerball);
    header.lotteryName = "Test Lottery";
    header.state = "TX";
    header.oddsText = "1,000";
    return header;
}

std::string TwoDigits(int number) {
    return std::string(1, static_cast<char>('0' + number / 10)) +
           static_cast<char>('0' + number % 10);
}

// A draw line: a date, the main balls in the order given, then the powerball
// when it is not 0.
std::string Draw(const std::vector<int>& mains, int powerball = 0) {
    std::string line = "031298";
    for (int number : mains) line += TwoDigits(number);
    if (powerball != 0) line += TwoDigits(powerball);
    return line;
}

std::string Template(int balls, bool powerball) {
    std::string line = "MMDDYY";
    for (int i = 0; i < balls + (powerball ? 1 : 0); ++i) line += "__";
    return line;
}

std::vector<int> Ascending(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
}

std::vector<int> FirstOf(const std::vector<int>& numbers, std::size_t count) {
    return std::vector<int>(numbers.begin(), numbers.begin() + std::min(count, numbers.size()));
}

bool AllDifferent(const std::vector<int>& numbers) {
    return std::set<int>(numbers.begin(), numbers.end()).size() == numbers.size();
}

// The four draws of the worked example: 4 balls from 1 to 10 and a powerball.
std::vector<std::string> WorkedExample() {
    return {Draw({6, 3, 7, 10}, 4), Draw({1, 2, 9, 3}, 2), Draw({10, 1, 4, 9}, 9),
            Draw({2, 7, 9, 1}, 7), Template(4, true)};
}

TEST(TopPicks, WorkedExamplePicksANumberAndItsBestPartnerAndTheLowestTiedPowerball) {
    PickResult result = RankTopPicks(Header(4, 10, true), WorkedExample());
    EXPECT_EQ(result.mainNumbers, (std::vector<int>{1, 9, 2, 4}));
    ASSERT_FALSE(result.powerballNumbers.empty());
    EXPECT_EQ(result.powerballNumbers[0], 2);
}

TEST(MostFrequent, WorkedExampleRanksByCountThenByNumber) {
    PickResult result = RankMostFrequent(Header(4, 10, true), WorkedExample());
    // 1 and 9 three times; 2, 3, 7 and 10 twice; 4 and 6 once; then the rest.
    std::vector<int> expected = {1, 9, 2, 3, 7, 10, 4, 6, 5, 8};
    for (int n = 11; n <= kHighestCountedNumber; ++n) expected.push_back(n);
    EXPECT_EQ(result.mainNumbers, expected);
    ASSERT_EQ(result.powerballNumbers.size(), static_cast<std::size_t>(kHighestCountedNumber));
    // Powerballs 2, 4, 7 and 9 once each: the lowest first, then the undrawn.
    EXPECT_EQ(FirstOf(result.powerballNumbers, 5), (std::vector<int>{2, 4, 7, 9, 1}));
}

struct EmptyCase {
    int balls;
    std::vector<int> topPicks;
};

TEST(EmptyDatabase, MostFrequentShowsTheLowestNumbersAndTopPicksEveryOtherOne) {
    const EmptyCase cases[] = {
        {4, {1, 3, 5, 7}}, {5, {1, 3, 5, 7, 9}}, {6, {1, 3, 5, 7, 9, 11}}};
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.balls);
        DatabaseHeader header = Header(c.balls, 45, true);
        // Only the template line, and a file that even lacks it.
        for (const std::vector<std::string>& lines :
             {std::vector<std::string>{Template(c.balls, true)}, std::vector<std::string>{}}) {
            PickResult frequent = RankMostFrequent(header, lines);
            EXPECT_EQ(frequent.mainNumbers, Ascending(1, kHighestCountedNumber));
            EXPECT_EQ(frequent.powerballNumbers[0], 1);
            PickResult top = RankTopPicks(header, lines);
            EXPECT_EQ(top.mainNumbers, c.topPicks);
            EXPECT_EQ(top.powerballNumbers[0], 1);
        }
    }
}

TEST(MostFrequent, OneDrawShowsItsNumbersAscendingAndItsPowerball) {
    PickResult result =
        RankMostFrequent(Header(5, 45, true), {Draw({41, 5, 33, 12, 20}, 8), Template(5, true)});
    EXPECT_EQ(FirstOf(result.mainNumbers, 5), (std::vector<int>{5, 12, 20, 33, 41}));
    EXPECT_EQ(result.powerballNumbers[0], 8);
}

TEST(MostFrequent, EqualCountsPutTheLowerNumberFirstWhateverTheOrderDrawn) {
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) lines.push_back(Draw({7, 20 + i, 30 + i, 3}));
    lines.push_back(Template(4, false));
    PickResult result = RankMostFrequent(Header(4, 45, false), lines);
    EXPECT_EQ(FirstOf(result.mainNumbers, 3), (std::vector<int>{3, 7, 20}));
}

TEST(MostFrequent, TheLastLineIsNeverCountedWhateverItHolds) {
    // Without its template line the file's last line is a real draw; it is
    // still the last line and is left out.
    PickResult result = RankMostFrequent(
        Header(4, 45, true), {Draw({10, 11, 12, 13}, 14), Draw({40, 41, 42, 43}, 44)});
    EXPECT_EQ(FirstOf(result.mainNumbers, 5), (std::vector<int>{10, 11, 12, 13, 1}));
    EXPECT_EQ(result.powerballNumbers[0], 14);
}

TEST(MostFrequent, NumbersAboveTheHighestAreCountedLikeAnyOther) {
    PickResult result = RankMostFrequent(
        Header(4, 10, false),
        {Draw({55, 2, 3, 4}), Draw({55, 60, 3, 4}), Draw({55, 60, 1, 2}), Draw({99, 61, 1, 2}),
         Template(4, false)});
    EXPECT_EQ(FirstOf(result.mainNumbers, 7), (std::vector<int>{2, 55, 1, 3, 4, 60, 61}));
    EXPECT_EQ(result.mainNumbers[7], 99);
}

TEST(MostFrequent, PowerballsAndMainBallsAreCountedApart) {
    std::vector<std::string> lines;
    for (int i = 0; i < 5; ++i) lines.push_back(Draw({1 + i, 10, 20, 30}, 33));
    lines.push_back(Draw({33, 2, 3, 4}, 10));
    lines.push_back(Template(4, true));
    PickResult result = RankMostFrequent(Header(4, 45, true), lines);
    // 33 once as a main ball: it ranks with the single draws, not at the top.
    EXPECT_EQ(FirstOf(result.mainNumbers, 4), (std::vector<int>{10, 20, 30, 2}));
    EXPECT_EQ(FirstOf(result.powerballNumbers, 2), (std::vector<int>{33, 10}));
}

TEST(MostFrequent, WithoutAPowerballTheLastFieldIsAMainBallAndPowerballsStayUnranked) {
    PickResult result =
        RankMostFrequent(Header(4, 45, false), {Draw({9, 8, 7, 44}), Draw({44, 1, 2, 3}), "x"});
    EXPECT_EQ(result.mainNumbers[0], 44);
    EXPECT_EQ(result.powerballNumbers, Ascending(1, kHighestCountedNumber));
}

struct OddLineCase {
    const char* what;
    bool powerball;
    std::string line;
    std::vector<int> mainRanking;  // the head of the main ranking
    int powerballPick;
};

// Fields with no counter and stray characters must neither count nor crash.
TEST(MostFrequent, FieldsWithoutACounterAndHalfFieldsCountNothing) {
    const OddLineCase cases[] = {
        {"odd length, no powerball", false, "031298079", {7, 1, 2, 3, 4, 5, 6, 8, 9}, 1},
        {"powerball 91", true, "0312980791", {7, 1, 2, 3, 4, 5, 6, 8, 9}, 91},
        {"odd length, powerball", true, "03129807912", {7, 1, 2, 3, 4, 5, 6, 8, 9}, 12},
        {"00 99 61 __ -5", true, "031298009961__-540", {61, 99, 1, 2, 3}, 40},
        {"powerball 99", true, "0312980506070899", {5, 6, 7, 8, 1}, 99},
        {"powerball 00", true, "0312980506070800", {5, 6, 7, 8, 1}, 1},
        {"powerball __", true, "03129805060708__", {5, 6, 7, 8, 1}, 1},
        {"date only", true, "031298", {1, 2, 3}, 98},
        {"shorter than a date", true, "0312", {1, 2, 3}, 12},
        {"one character", true, "7", {1, 2, 3}, 1},
        {"empty", true, "", {1, 2, 3}, 1},
        {"longer than 20 characters", false, "031298505152535455565758",
         {50, 51, 52, 53, 54, 55, 56, 1}, 1},
    };
    for (const OddLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        PickResult result =
            RankMostFrequent(Header(4, 45, c.powerball), {c.line, Template(4, c.powerball)});
        EXPECT_EQ(FirstOf(result.mainNumbers, c.mainRanking.size()), c.mainRanking);
        EXPECT_EQ(result.mainNumbers.size(), static_cast<std::size_t>(kHighestCountedNumber));
        EXPECT_TRUE(AllDifferent(result.mainNumbers));
        EXPECT_EQ(result.powerballNumbers[0], c.powerballPick);
    }
}

TEST(MostFrequent, CountsBeyondSixteenBitsStillRankFirst) {
    std::vector<std::string> lines(40000, Draw({1, 2, 3, 4}));
    for (int i = 0; i < 100; ++i) lines.push_back(Draw({5, 6, 7, 8}));
    lines.push_back(Template(4, false));
    PickResult result = RankMostFrequent(Header(4, 45, false), lines);
    EXPECT_EQ(FirstOf(result.mainNumbers, 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(TopPicks, TheMostFrequentPairComesFirstLowerNumberFirst) {
    std::vector<std::string> lines = {Draw({30, 12, 1, 2}), Draw({12, 30, 3, 4}),
                                      Draw({40, 30, 5, 12}), Draw({8, 9, 10, 11}),
                                      Template(4, false)};
    PickResult result = RankTopPicks(Header(4, 45, false), lines);
    EXPECT_EQ(FirstOf(result.mainNumbers, 2), (std::vector<int>{12, 30}));
    EXPECT_EQ(result.mainNumbers.size(), 4u);
    EXPECT_TRUE(AllDifferent(result.mainNumbers));
}

TEST(TopPicks, TemplateLinesAreSkippedWhereverTheyStandAndTheLastDrawCounts) {
    // A line starting with "M" is a template, even with digits after it; the
    // file's last line counts when it is a draw.
    std::vector<std::string> lines = {"MMDDYY1112131415", "MMDDYY1112131415", Draw({20, 21, 2, 3}),
                                      Draw({20, 21, 4, 5})};
    PickResult result = RankTopPicks(Header(4, 45, false), lines);
    EXPECT_EQ(FirstOf(result.mainNumbers, 2), (std::vector<int>{20, 21}));
    for (int number : result.mainNumbers) EXPECT_TRUE(number < 11 || number > 15) << number;
}

TEST(TopPicks, NumbersAboveTheHighestAreNeverPicked) {
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i) lines.push_back(Draw({55, 56, 57, 1 + i}, 58));
    lines.push_back(Draw({2, 3, 4, 5}, 3));
    lines.push_back(Template(4, true));
    PickResult result = RankTopPicks(Header(4, 10, true), lines);
    ASSERT_EQ(result.mainNumbers.size(), 4u);
    for (int number : result.mainNumbers) {
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 10);
    }
    EXPECT_TRUE(AllDifferent(result.mainNumbers));
    // Powerball 58 is out of the range; the only one within it wins.
    EXPECT_EQ(result.powerballNumbers[0], 3);
}

TEST(TopPicks, ANumberTwiceInALineIsItsOwnPartnerButIsPickedOnce) {
    std::vector<std::string> lines = {Draw({5, 5, 5, 2}), Template(4, false)};
    PickResult result = RankTopPicks(Header(4, 10, false), lines);
    // 5 is strongest (its own partner six times), then 2; the list reads
    // 5, 5, 1, 1, 4, 1, ... and the repeats fall away.
    EXPECT_EQ(result.mainNumbers, (std::vector<int>{5, 1, 4, 7}));
}

TEST(TopPicks, FieldsWithoutACounterAndHalfFieldsCountNothing) {
    std::vector<std::string> lines = {"031298009961__-500", "03129800996", "0312989", "", "0",
                                      Draw({7, 8, 1, 2}) + "9", Template(4, true)};
    PickResult result = RankTopPicks(Header(4, 10, true), lines);
    // Only the pairs of 7, 8 and 1 count: the "0" after them is half a field
    // before the powerball "29", which lies beyond the range.
    EXPECT_EQ(result.mainNumbers, (std::vector<int>{1, 7, 8, 3}));
    EXPECT_EQ(result.powerballNumbers[0], 1);
}

struct ShortRangeCase {
    int balls, highest;
    std::vector<int> picks;
};

TEST(TopPicks, WhenTheCandidatesRunOutThePicksStillDiffer) {
    const ShortRangeCase cases[] = {
        {4, 5, {1, 3, 5, 2}},           // the list holds 1, 3, 5 only
        {4, 7, {1, 3, 5, 7}},           // just enough: the last partner stands past h
        {5, 3, {1, 3, 2, 4, 5}},        // beyond the range: the lowest free numbers
        {4, 0, {1, 2, 3, 4}},
        {4, -7, {1, 2, 3, 4}},
        {0, 45, {}},
        {-3, 45, {}},
    };
    for (const ShortRangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balls << " balls up to " << c.highest);
        PickResult result = RankTopPicks(Header(c.balls, c.highest, true), {Template(c.balls, true)});
        EXPECT_EQ(result.mainNumbers, c.picks);
    }
}

TEST(TopPicks, HugeCountsAndWideRangesStayInBounds) {
    // More balls than the tables hold, a range beyond them, lines longer
    // than a line is read, and pair counts past 16 bits.
    std::vector<std::string> lines(40000, Draw({1, 2, 50, 51}));
    for (int i = 0; i < 100; ++i) lines.push_back(Draw({3, 4, 52, 53}));
    // 124 fields of 55 within the first 255 characters: 55 is its own
    // partner 124 x 123 times.
    lines.push_back("031298" + std::string(400, '5'));
    PickResult result = RankTopPicks(Header(120, 150, false), lines);
    ASSERT_EQ(result.mainNumbers.size(), static_cast<std::size_t>(kHighestCountedNumber));
    EXPECT_EQ(FirstOf(result.mainNumbers, 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(AllDifferent(result.mainNumbers));

    PickResult four = RankTopPicks(Header(4, 60, false), lines);
    EXPECT_EQ(four.mainNumbers, (std::vector<int>{1, 2, 50, 55}));
}

TEST(PickLabelsFill, ResultsBecomeLabelsAndTheRestKeepTheirOwnNumbers) {
    PickLabels labels = PickLabelsOf(PickResult{{12, 7, 30, 1}, {5, 1}});
    EXPECT_EQ(labels.mainLabels[1], "12");
    EXPECT_EQ(labels.mainLabels[4], "1");
    EXPECT_EQ(labels.mainLabels[5], "5");
    EXPECT_EQ(labels.mainLabels[9], "9");
    EXPECT_EQ(labels.mainLabels[60], "60");
    EXPECT_EQ(labels.powerballLabels[1], "5");
    EXPECT_EQ(labels.powerballLabels[2], "1");
    EXPECT_EQ(labels.powerballLabels[3], "3");
}

// The one extra ball of a classic draw, 0 when there is none.
int PowerballOf(const RandomDraw& draw) { return draw.extraBalls.empty() ? 0 : draw.extraBalls.front(); }

TEST(RandomDraw, MainBallsAlwaysDifferAndStayInTheRange) {
    struct Range {
        int balls, highest;
    };
    for (Range range : {Range{4, 8}, Range{6, 6}, Range{5, 45}, Range{6, 60}}) {
        bool powerballMatchedAMainBall = false;
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            SeedRandom(seed);
            RandomDraw draw = DrawRandomNumbers(ClassicShape(range.balls, range.highest, true));
            ASSERT_EQ(draw.mainBalls.size(), static_cast<std::size_t>(range.balls));
            ASSERT_TRUE(AllDifferent(draw.mainBalls)) << "seed " << seed;
            for (int ball : draw.mainBalls) {
                ASSERT_GE(ball, 1);
                ASSERT_LE(ball, range.highest);
            }
            ASSERT_GE(PowerballOf(draw), 1);
            ASSERT_LE(PowerballOf(draw), range.highest);
            powerballMatchedAMainBall |= std::count(draw.mainBalls.begin(), draw.mainBalls.end(),
                                                    PowerballOf(draw)) > 0;
        }
        // Drawn apart from the main balls, the powerball often equals one
        // of them when half the range is drawn.
        if (range.balls * 2 >= range.highest) {
            EXPECT_TRUE(powerballMatchedAMainBall);
        }
    }
}

TEST(RandomDraw, NoPowerballWithoutOneAndNoEndlessLoopWhenTheRangeIsTooSmall) {
    SeedRandom(7);
    EXPECT_EQ(PowerballOf(DrawRandomNumbers(ClassicShape(5, 45, false))), 0);
    RandomDraw tooFew = DrawRandomNumbers(ClassicShape(6, 3, false));
    EXPECT_EQ(tooFew.mainBalls.size(), 3u);
    EXPECT_TRUE(AllDifferent(tooFew.mainBalls));
    EXPECT_TRUE(DrawRandomNumbers(ClassicShape(4, 0, true)).mainBalls.empty());
}

TEST(RandomDraw, TheSameSeedGivesTheSameDraw) {
    SeedRandom(43200000);
    RandomDraw first = DrawRandomNumbers(ClassicShape(6, 49, true));
    SeedRandom(43200000);
    RandomDraw second = DrawRandomNumbers(ClassicShape(6, 49, true));
    EXPECT_EQ(first.mainBalls, second.mainBalls);
    EXPECT_EQ(PowerballOf(first), PowerballOf(second));
    SeedRandom(43200001);
    RandomDraw other = DrawRandomNumbers(ClassicShape(6, 49, true));
    EXPECT_TRUE(other.mainBalls != first.mainBalls || PowerballOf(other) != PowerballOf(first));
}

double ChiSquare(const std::vector<int>& observed, double expected) {
    double sum = 0;
    for (int count : observed) sum += (count - expected) * (count - expected) / expected;
    return sum;
}

TEST(RandomDraw, EveryNumberTurnsUpAboutEquallyOften) {
    // 6 balls and a powerball from 1 to 45, 10000 draws from one fixed seed.
    // With 44 degrees of freedom a fair draw exceeds 78.75 with probability
    // 0.1 %; a generator biased towards low or high numbers, or one that
    // never repeats the last number, lands far above it.
    constexpr int kDraws = 10000, kHighest = 45, kBalls = 6;
    constexpr double kThreshold = 78.75;
    std::vector<int> mains(kHighest, 0), powerballs(kHighest, 0);
    SeedRandom(20240601);
    for (int i = 0; i < kDraws; ++i) {
        RandomDraw draw = DrawRandomNumbers(ClassicShape(kBalls, kHighest, true));
        for (int ball : draw.mainBalls) ++mains[ball - 1];
        ++powerballs[PowerballOf(draw) - 1];
    }
    EXPECT_LT(ChiSquare(mains, double(kDraws) * kBalls / kHighest), kThreshold);
    EXPECT_LT(ChiSquare(powerballs, double(kDraws) / kHighest), kThreshold);
}

}  // namespace
