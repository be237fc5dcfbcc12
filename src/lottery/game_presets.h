// The games people play today, as named presets: each one's shape, the name
// and state a database of it gets unless the user gives others, and its
// prize tiers. The companion's `games` and `create --game` read this table,
// and the reports name a drawing's match class after its tier.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "lottery/lottery_shape.h"
#include "lottery/match_class.h"

struct GamePreset {
    std::string key;    // "powerball", as typed after --game
    std::string name;   // "Powerball": the lottery name, at most 15 characters
    LotteryShape shape;
    std::string state;  // two letters where the game is drawn or played
    // Best first; a match class not listed wins nothing, but one that also
    // met the bonus ball wins the tier of the same class without it.
    std::vector<PrizeTier> tiers;
};

// Every preset, in the order `games` lists them.
const std::vector<GamePreset>& GamePresets();

// The preset of this key (compared without regard to case), or none.
const GamePreset* FindGamePreset(const std::string& key);

// The preset a database holds: among the presets of its shape, the one of
// its lottery name, then the one of its state; none when neither tells, as
// for a lottery of the same shape that the user made and named.
const GamePreset* PresetOfDatabase(const DatabaseHeader& header);

// The prize tiers of the game a database holds, known for the presets that
// its shape, name or state tells; empty for any other lottery, whose classes
// then go by their labels alone.
std::vector<PrizeTier> PrizeTiersOf(const DatabaseHeader& header);
