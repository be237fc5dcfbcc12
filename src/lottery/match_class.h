// How a ticket matched a drawing, drum by drum, and the prizes named after
// such classes. Every drum of a game counts the same way, so a game of
// three drums (six main balls, a bonus ball drawn after them, a ball of an
// own drum) has its classes as a game of one.
#pragma once

#include <string>
#include <vector>

#include "lottery/drums.h"

struct MatchClass {
    // For each drum the player picks from, in drum order: how many of its
    // picks that drum drew.
    std::vector<int> picked;
    // For each drum the player does not pick from (a bonus ball), in drum
    // order: how many of the ticket's numbers of the drum it is drawn from
    // it drew.
    std::vector<int> met;
};
bool operator==(const MatchClass& a, const MatchClass& b);
bool operator!=(const MatchClass& a, const MatchClass& b);
// Better first: more of the first drum's picks, then of the next picked
// drum's, then the drums not picked.
bool BetterClass(const MatchClass& a, const MatchClass& b);

// Every class a ticket can reach, best first. picks holds how many numbers
// the ticket picks from each drum (none for a drum not picked); without it,
// the most each drum takes. A drum not picked can only meet the ticket's
// numbers that its source drum left unmatched, so a ticket whose main
// numbers were all drawn as main balls has none left for a bonus ball.
std::vector<MatchClass> MatchClassesOf(const GameDrumList& drums);
std::vector<MatchClass> MatchClassesOf(const GameDrumList& drums, const std::vector<int>& picks);

// How the ticket's numbers, by drum, matched one drawing's, by drum.
MatchClass MatchOf(const GameDrumList& drums, const DrumNumbers& ticket, const DrumNumbers& drawn);
// The same into a class kept from the drawing before, so that a long history
// is matched without a new class for every drawing.
void MatchInto(const GameDrumList& drums, const DrumNumbers& ticket, const DrumNumbers& drawn, MatchClass& matchClass);

// A class as a report writes it: "5 + powerball", "3 + 2 extra", "5 + bonus",
// "0".
std::string ClassLabel(const GameDrumList& drums, const MatchClass& matchClass);

// A named prize of a game: a drawing that matched exactly this class wins it
// (and one of this class that also met a bonus ball, where the game names no
// tier of its own for that).
struct PrizeTier {
    MatchClass matchClass;
    std::string name;  // "jackpot", "fifth prize"
};

// The tier a class wins, empty for none: its own, or for a class that met a
// drum not picked and has no tier of its own, the tier of the same picks
// without it (4 + bonus takes the prize of 4).
std::string TierName(const std::vector<PrizeTier>& tiers, const MatchClass& matchClass);
