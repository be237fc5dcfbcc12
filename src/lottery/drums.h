// A lottery as the list of drums it draws from. Every game is such a list:
// 6 of 1-49 is one drum; the classic powerball adds a drum of one ball from
// the main range; an own drum (a Mega Ball, two Lucky Stars) has a range of
// its own; a bonus ball is one more ball drawn from what the main drum still
// holds, which the player does not pick; a digit game draws one digit 0-9
// from each of its drums, in order; Keno draws 20 of 80 and the player picks
// 1 to 10 of them. What the file stores, what a screen shows and what a
// ticket may hold are read from this list, never from a kind of game.
#pragma once

#include <string>
#include <vector>

#include "lottery/lottery_shape.h"

struct Drum {
    // As the game calls it: "main", "powerball", "Lucky Stars", "bonus ball".
    std::string name;
    int drawn = 0;    // numbers drawn from it each drawing
    int lowest = 1;   // its numbers run from lowest to highest (a digit drum: 0 to 9)
    int highest = 0;
    bool repeats = false;  // a number may come up more than once in a drawing
    bool ordered = false;  // the order its numbers come in counts
    // How many of its numbers a player picks: as many as it draws for most
    // drums, none for a bonus ball, a range for Keno's spots.
    int fewestPicked = 0;
    int mostPicked = 0;
    // Drawn after the drum before it from the balls that drum left, so none
    // of its numbers is one of that drum's (a bonus ball, supplementary
    // balls).
    bool fromDrumBefore = false;
};

bool operator==(const Drum& a, const Drum& b);
bool operator!=(const Drum& a, const Drum& b);

using GameDrumList = std::vector<Drum>;

// The drums of a shape, the main drum first and the drums after it in the
// order a draw line holds their numbers.
GameDrumList DrumsOfShape(const LotteryShape& shape);

// The numbers a drawing holds, every drum together: the fields of a draw
// line after its date.
int NumbersDrawn(const GameDrumList& drums);
// The numbers a ticket of the most numbers holds.
int MostNumbersPicked(const GameDrumList& drums);
// True when the player picks from this drum.
bool Picked(const Drum& drum);

// A drum in words, for lists and refusals: "5 of 1-69", "1 of 1-26",
// "bonus ball", "3 digits 0-9".
std::string DescribeDrum(const Drum& drum);
