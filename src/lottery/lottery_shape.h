// What a lottery draws: how many main balls, up to which number, and the
// balls drawn besides them. Every screen, the companion and the database file
// take a lottery's shape from this one value.
#pragma once

// Each number of a draw line takes two characters, so no lottery can number
// its balls beyond this.
constexpr int kLargestStorableNumber = 99;

// What the create wizard offers: 4 to 6 main balls, a highest number from
// twice the balls up to 60, and perhaps a powerball. The editor's grid has a
// layout for the same ball counts.
constexpr int kFewestMainBalls = 4, kMostMainBalls = 6;
constexpr int kWizardHighestNumber = 60;

// The balls of a draw besides the main balls, by how they are drawn.
enum class ExtraKind {
    None,
    // One ball the player picks from the main range. It is drawn apart from
    // the main balls, so it may equal one of them.
    Powerball,
};

struct ExtraBalls {
    ExtraKind kind = ExtraKind::None;
    int count = 0;          // how many fields they take at the end of a draw line
    int highestNumber = 0;  // the highest number they are drawn from
};

struct LotteryShape {
    // As the file says, so they may lie outside what the screens can work
    // with; the screens check before they draw.
    int mainBalls = 0;
    int highestNumber = 0;
    ExtraBalls extra;
};

bool operator==(const ExtraBalls& a, const ExtraBalls& b);
bool operator==(const LotteryShape& a, const LotteryShape& b);
bool operator!=(const LotteryShape& a, const LotteryShape& b);

// The lotteries the create wizard makes: main balls up to a highest number,
// and perhaps a powerball from the same range.
LotteryShape ClassicShape(int mainBalls, int highestNumber, bool hasPowerball);

bool HasPowerball(const LotteryShape& shape);
// The fields a draw line holds after its date: the main balls, then the
// extra balls.
int NumbersPerDraw(const LotteryShape& shape);
int ExtraBallCount(const LotteryShape& shape);
// The highest number an extra ball is drawn from (0 when there is none).
int ExtraHighestNumber(const LotteryShape& shape);
