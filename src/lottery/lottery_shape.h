// What a lottery draws: how many main balls, up to which number, and the
// balls drawn besides them. Every screen, the companion and the database file
// take a lottery's shape from this one value.
#pragma once

#include <string>

// Each number of a draw line takes two characters, so no lottery can number
// its balls beyond this.
constexpr int kLargestStorableNumber = 99;

// What the create wizard offers for the classic shapes: 4 to 6 main balls, a
// highest number from twice the balls up to 60, and perhaps a powerball.
constexpr int kFewestMainBalls = 4, kMostMainBalls = 6;
constexpr int kWizardHighestNumber = 60;

// What any shape may hold, the games of today included: up to 7 main balls,
// up to 2 balls from a drum of their own, at most 7 balls a player picks (the
// ball row of a pick), at most 8 numbers in a draw line (the editor's grid).
constexpr int kMostMainBallsOfAnyShape = 7;
constexpr int kMostOwnDrumBalls = 2;
constexpr int kMostPickedBalls = 7;
constexpr int kMostNumbersPerDraw = 8;

// The balls of a draw besides the main balls, by how they are drawn. They
// always stand after the main balls in a draw line.
enum class ExtraKind {
    None,
    // One ball the player picks from the main range. It is drawn apart from
    // the main balls, so it may equal one of them.
    Powerball,
    // One or two balls the player picks from a drum of their own, with its
    // own highest number (a Mega Ball, two Lucky Stars). Two are distinct
    // from each other; either may equal a main ball.
    OwnDrum,
    // One ball drawn from the main drum after the main balls, so distinct
    // from them. The player does not pick it; it only decides lesser prizes.
    Bonus,
};

struct ExtraBalls {
    ExtraKind kind = ExtraKind::None;
    int count = 0;          // how many fields they take at the end of a draw line
    int highestNumber = 0;  // the highest number they are drawn from (the main one but for OwnDrum)
};

struct LotteryShape {
    // As the file says, so they may lie outside what the screens can work
    // with; the screens check before they draw.
    int mainBalls = 0;
    int highestNumber = 0;
    ExtraBalls extra;
};

bool operator==(const ExtraBalls& a, const ExtraBalls& b);
bool operator!=(const ExtraBalls& a, const ExtraBalls& b);
bool operator==(const LotteryShape& a, const LotteryShape& b);
bool operator!=(const LotteryShape& a, const LotteryShape& b);

// The lotteries the classic create wizard makes: main balls up to a highest
// number, and perhaps a powerball from the same range.
LotteryShape ClassicShape(int mainBalls, int highestNumber, bool hasPowerball);
// Main balls, then extraBalls (1 or 2) from a drum of 1 to extraHighest.
LotteryShape OwnDrumShape(int mainBalls, int highestNumber, int extraBalls, int extraHighest);
// Main balls, then one bonus ball from the same drum.
LotteryShape BonusShape(int mainBalls, int highestNumber);

// True for the classic powerball only (from the main range).
bool HasPowerball(const LotteryShape& shape);
// True when the player picks the extra balls: a powerball, or balls of an
// own drum. A bonus ball is drawn but never picked.
bool PlayerPicksExtras(const LotteryShape& shape);
// The fields a draw line holds after its date: the main balls, then the
// extra balls.
int NumbersPerDraw(const LotteryShape& shape);
int ExtraBallCount(const LotteryShape& shape);
// The balls a player picks: the main balls and the extra balls the player
// picks, so not a bonus ball.
int PickedBallCount(const LotteryShape& shape);
// The highest number an extra ball is drawn from (0 when there is none).
int ExtraHighestNumber(const LotteryShape& shape);

// The extra balls as the game calls them: "powerball" for the classic
// powerball and for one ball of an own drum, "2 extra balls" for two, "bonus
// ball" for a bonus ball; empty when there are none.
std::string ExtraBallsName(const LotteryShape& shape);

// True for a shape the classic wizard can make: 4 to 6 main balls, a highest
// number from twice the balls to 60, no extra ball or a powerball from the
// main range. Its file has the classic header, byte for byte.
bool IsClassicShape(const LotteryShape& shape);

// Why a database of this shape cannot be created (the rule's create verdict,
// shape_rule.h); empty when it can. Main balls 4 to 7 with a highest number from twice the balls to 99; a
// powerball from the main range; 1 or 2 balls of an own drum of 1 to 2 … 99
// (more numbers than balls); one bonus ball from the main drum; at most 7
// balls a player picks. Written for a user: "a bonus ball is one ball".
std::string ShapeProblem(const LotteryShape& shape);

// The shape in words, for lists and reports: "5 of 1-69 + 1 of 1-26",
// "6 of 1-59 + bonus ball", "5 of 1-45 + powerball", "6 of 1-49".
std::string DescribeShape(const LotteryShape& shape);
