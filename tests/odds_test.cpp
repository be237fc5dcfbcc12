// The odds of a lottery: exact for every lottery the wizard accepts, grouped
// by thousands, and the scratch file's round trip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lottery/odds.h"
#include "platform/text_file.h"
#include "screen/process_state.h"
#include "store/conversions.h"
#include "temp_dir.h"

namespace {

class OddsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        SetWorkingDirectory(dir.path());
    }
    void TearDown() override { SetWorkingDirectory("."); }
    TempDir dir;
};

// C(n, k) the slow, obviously right way: Pascal's triangle in 64 bits.
std::uint64_t PascalChoose(int n, int k) {
    std::uint64_t row[61] = {1};
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j > 0; --j) row[j] += row[j - 1];
    }
    return row[k];
}

// Commas put in from the right by a second, independent walk.
std::string Grouped(std::uint64_t value) {
    std::string text;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) text.insert(text.begin(), ',');
        text.insert(text.begin(), static_cast<char>('0' + value % 10));
        value /= 10;
        ++digits;
    } while (value > 0);
    return text;
}

TEST_F(OddsTest, EveryLotteryTheWizardAcceptsGetsItsExactCount) {
    int checked = 0;
    for (int balls = 4; balls <= 6; ++balls) {
        for (int highest = 2 * balls; highest <= 60; ++highest) {
            for (bool powerball : {false, true}) {
                std::uint64_t exact = PascalChoose(highest, balls) * (powerball ? highest : 1);
                ASSERT_EQ(ComputeOdds(ClassicShape(balls, highest, powerball)), Grouped(exact))
                    << balls << " balls up to " << highest << (powerball ? " with" : " without")
                    << " a powerball";
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 2 * (53 + 51 + 49));
    EXPECT_TRUE(dir.Names().empty()) << "no scratch file is left behind";
}

TEST_F(OddsTest, TheKnownLotteries) {
    struct Known {
        int balls, highest;
        bool powerball;
        const char* odds;
    };
    const Known known[] = {
        {5, 45, true, "54,979,155"}, {4, 8, false, "70"},          {4, 8, true, "560"},
        {4, 20, false, "4,845"},     {6, 49, false, "13,983,816"}, {6, 60, false, "50,063,860"},
        {6, 60, true, "3,003,831,600"},
    };
    for (const Known& k : known) {
        EXPECT_EQ(ComputeOdds(ClassicShape(k.balls, k.highest, k.powerball)), k.odds) << k.balls << "/" << k.highest;
    }
}

// The games of today: a second drum multiplies by the ways to choose its
// balls, a bonus ball changes nothing.
TEST_F(OddsTest, TheGamesOfToday) {
    struct Game {
        const char* name;
        LotteryShape shape;
        const char* odds;
    };
    const Game games[] = {
        {"Powerball", OwnDrumShape(5, 69, 1, 26), "292,201,338"},
        {"Mega Millions", OwnDrumShape(5, 70, 1, 24), "290,472,336"},
        {"EuroMillions", OwnDrumShape(5, 50, 2, 12), "139,838,160"},
        {"Cash4Life", OwnDrumShape(5, 60, 1, 4), "21,846,048"},
        {"Lotto America", OwnDrumShape(5, 52, 1, 10), "25,989,600"},
        {"UK Lotto", BonusShape(6, 59), "45,057,474"},
        {"Lotto 6/49", BonusShape(6, 49), "13,983,816"},
        {"Lotto Max", BonusShape(7, 50), "99,884,400"},
        {"5/45 with a powerball", ClassicShape(5, 45, true), "54,979,155"},
        // An own drum of the main range is not the classic powerball, but it
        // counts the same tickets.
        {"5/45 with an own drum of 45", OwnDrumShape(5, 45, 1, 45), "54,979,155"},
        {"7 of 50, nothing else", ClassicShape(7, 50, false), "99,884,400"},
        {"the largest", OwnDrumShape(5, 99, 2, 99), "346,958,771,544"},
    };
    for (const Game& game : games) EXPECT_EQ(ComputeOdds(game.shape), game.odds) << game.name;
    for (int extra = 2; extra <= 99; ++extra) {
        ASSERT_EQ(OddsDigits(OwnDrumShape(5, 50, 2, extra)),
                  std::to_string(PascalChoose(50, 5) * (extra * (extra - 1) / 2))) << "two of " << extra;
    }
    EXPECT_TRUE(dir.Names().empty()) << "no scratch file is left behind";
}

TEST_F(OddsTest, TenDigitsAndMoreStayExact) {
    EXPECT_EQ(ComputeOdds(ClassicShape(10, 60, false)), "75,394,027,566");
    EXPECT_EQ(ComputeOdds(ClassicShape(10, 60, true)), "4,523,641,653,960");
    EXPECT_EQ(ComputeOdds(ClassicShape(50, 100, false)), "100,891,344,545,564,193,334,812,497,256");
    // Far past every machine integer: C(1000, 500) has 300 digits.
    std::string big = OddsDigits(ClassicShape(500, 1000, false));
    EXPECT_EQ(big.size(), 300u);
    EXPECT_EQ(big.substr(0, 12), "270288240945");
    EXPECT_EQ(big.substr(big.size() - 6), "216320");
}

TEST_F(OddsTest, CommasGroupByThousands) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"}, {"999", "999"}, {"1000", "1,000"}, {"999999", "999,999"},
        {"1000000", "1,000,000"}, {"3003831600", "3,003,831,600"}, {"123456789012", "123,456,789,012"},
        {"1234567890123", "1,234,567,890,123"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithThousandsCommas(c.first), c.second) << c.first;
}

TEST_F(OddsTest, ImpossibleLotteriesHaveNoTicket) {
    EXPECT_EQ(OddsDigits(ClassicShape(5, 3, false)), "0");
    EXPECT_EQ(OddsDigits(ClassicShape(-1, 10, true)), "0");
    EXPECT_EQ(OddsDigits(ClassicShape(0, 10, false)), "1");
    EXPECT_EQ(OddsDigits(ClassicShape(3, 3, true)), "3");
}

TEST_F(OddsTest, ALeftoverScratchFileIsReplacedAndRemoved) {
    dir.Write("TEMP.ZBR", "9.9999999999E+99\r\nleft from an old run\r\n");
    EXPECT_EQ(ComputeOdds(ClassicShape(5, 45, true)), "54,979,155");
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(OddsTest, AScratchFileThatCannotBeWrittenStillGivesTheOdds) {
    // A folder named TEMP.ZBR cannot be replaced by a file; it is left alone,
    // and the odds are the count itself.
    dir.MakeFolder("TEMP.ZBR");
    EXPECT_EQ(ComputeOdds(ClassicShape(5, 45, true)), "54,979,155");
    EXPECT_EQ(ComputeOdds(ClassicShape(6, 60, true)), "3,003,831,600");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"TEMP.ZBR"});
    EXPECT_TRUE(dir.Names("TEMP.ZBR").empty());
}

}  // namespace
