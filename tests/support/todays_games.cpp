#include "todays_games.h"

#include "lottery/draw_record.h"

const std::vector<TodaysGame>& TodaysGames() {
    static const std::vector<TodaysGame> games = {
        {"Powerball", OwnDrumShape(5, 69, 1, 26)},
        {"Mega Millions", OwnDrumShape(5, 70, 1, 24)},
        {"EuroMillions", OwnDrumShape(5, 50, 2, 12)},
        {"Cash4Life", OwnDrumShape(5, 60, 1, 4)},
        {"Lotto America", OwnDrumShape(5, 52, 1, 10)},
        {"UK Lotto", BonusShape(6, 59)},
        {"Lotto 6/49", BonusShape(6, 49)},
        {"Lotto Max", BonusShape(7, 50)},
    };
    return games;
}

std::string GameDatabaseBytes(const TodaysGame& game, const std::vector<std::string>& draws) {
    DatabaseHeader header;
    header.shape = game.shape;
    header.lotteryName = game.name;
    header.state = "US";
    header.oddsText = "1";
    std::vector<std::string> lines = HeaderLines(header);
    lines.insert(lines.end(), draws.begin(), draws.end());
    lines.push_back(TemplateLine(game.shape));
    return DosLines(lines);
}

void MakeGameCurrent(const TempDir& dir, const TodaysGame& game, const std::string& fileName,
                     const std::vector<std::string>& draws) {
    dir.Write(fileName, GameDatabaseBytes(game, draws));
    dir.Write("ZBRDATA.ZBR", fileName + "\r\n");
    dir.Write("CONTROL.ZBR", fileName + "\r\n");
}
