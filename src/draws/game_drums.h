// The drums a lottery draws from, as the companion's reports see them: the
// main drum, the extra balls the player picks (from the main range or from a
// drum of their own), and bonus balls drawn from the main drum after the main
// balls, which the player does not pick. A ticket is held against a drawing
// by how many of each it matched: its match class.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "draws/drawings.h"

enum class DrumKind { Main, Extra, Bonus };

// One drum's share of a drawing: balls of the kind drawn from 1 to highest.
struct Drum {
    DrumKind kind = DrumKind::Main;
    std::string name;  // as a report calls it: "main", "powerball", "bonus"
    int balls = 0;     // drawn each time
    int highest = 0;
};

struct GameDrums {
    Drum main;
    // The extra balls the player picks; balls 0 when the game has none. An
    // extra drum of the main range (the classic powerball) may repeat a main
    // ball, since it is drawn on its own.
    Drum extra;
    // Drawn from the main drum, distinct from the main balls, not picked.
    Drum bonus;
};

// The drums of a database's lottery.
GameDrums DrumsOf(const DatabaseHeader& header);

// The drawn numbers of one drawing, by drum.
struct DrawnBalls {
    std::vector<int> main, extra, bonus;
};
DrawnBalls DrawnBallsOf(const GameDrums& drums, const Drawing& drawing);
std::vector<DrawnBalls> DrawnBallsOf(const GameDrums& drums, const std::vector<Drawing>& history);

// The numbers of one drum in one drawing.
const std::vector<int>& BallsOfDrum(const DrawnBalls& drawn, DrumKind kind);
// The drums the game has, in the order reports list them.
std::vector<const Drum*> DrumsInUse(const GameDrums& drums);

// How a ticket matched one drawing.
struct MatchClass {
    int main = 0;
    int extra = 0;
    bool bonus = false;  // a bonus ball is among the ticket's main numbers
};
bool operator==(const MatchClass& a, const MatchClass& b);
// Better first: more main numbers, then more extra balls, then the bonus.
bool BetterClass(const MatchClass& a, const MatchClass& b);

// Every class a ticket can reach in this game, best first. A ticket whose
// main numbers were all drawn as main balls has none left to meet a bonus
// ball, so that class is left out.
std::vector<MatchClass> MatchClassesOf(const GameDrums& drums);

// A class as a report writes it: "5 + powerball", "3 + 2 extra", "5 + bonus",
// "0".
std::string ClassLabel(const GameDrums& drums, const MatchClass& matchClass);

// A named prize of a game: a drawing that matched exactly this class wins it
// (and one of this class that also met the bonus ball, where the game names
// no tier of its own for that).
struct PrizeTier {
    MatchClass matchClass;
    std::string name;  // "jackpot", "fifth prize"
};

// The prize tiers of the game a database holds, known for the named games
// (lottery/game_presets.h) that a database's shape, name or state tells;
// empty for any other lottery, whose classes then go by their labels alone.
std::vector<PrizeTier> PrizeTiersOf(const DatabaseHeader& header);

// The drawings in date order, oldest first; drawings of one date keep their
// order in the file.
void SortByDate(std::vector<Drawing>& drawings);

// Reads a database named by its bare file name in the data folder: its header
// and its complete drawings in date order. False, with the reason for the
// user, when it cannot be read or describes no lottery that can be played.
bool ReadHistory(const std::string& database, DatabaseHeader& header, std::vector<Drawing>& history,
                 std::string& problem);
