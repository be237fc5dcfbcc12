// The games people play today, as shapes, for the tests of the screens that
// must honour them: a second drum, two extra balls, a bonus ball, seven main
// balls, numbers above 60.
#pragma once

#include <string>
#include <vector>

#include "lottery/database_file.h"
#include "lottery/lottery_shape.h"
#include "temp_dir.h"

struct TodaysGame {
    const char* name;
    LotteryShape shape;
};

// Powerball, Mega Millions, EuroMillions, Cash4Life, Lotto America, UK Lotto,
// Lotto 6/49 and Lotto Max (EuroJackpot has EuroMillions' shape).
const std::vector<TodaysGame>& TodaysGames();

// The database file of a game as the lottery module writes it: its header,
// then the draw lines, then the template line.
std::string GameDatabaseBytes(const TodaysGame& game, const std::vector<std::string>& draws = {});

// A folder in which the game's database, named fileName, is the current one
// and the only one listed.
void MakeGameCurrent(const TempDir& dir, const TodaysGame& game, const std::string& fileName,
                     const std::vector<std::string>& draws = {});
