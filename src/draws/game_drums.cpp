#include "draws/game_drums.h"

#include <algorithm>
#include <tuple>

#include "lottery/game_presets.h"
#include "lottery/shape_rule.h"
#include "platform/text_file.h"
#include "store/conversions.h"

namespace {

const std::vector<int> kNoBalls;

auto DateKey(const Drawing& drawing) { return std::make_tuple(drawing.year, drawing.month, drawing.day); }

}  // namespace

GameDrums DrumsOf(const DatabaseHeader& header) {
    GameDrums drums;
    const LotteryShape& shape = header.shape;
    drums.main = Drum{DrumKind::Main, "main", std::max<int>(shape.mainBalls, 0), shape.highestNumber};
    const bool picked = PlayerPicksExtras(shape);
    drums.extra = Drum{DrumKind::Extra, picked && shape.extra.count > 1 ? "extra" : "powerball",
                       picked ? shape.extra.count : 0, picked ? ExtraHighestNumber(shape) : shape.highestNumber};
    drums.bonus = Drum{DrumKind::Bonus, "bonus", shape.extra.kind == ExtraKind::Bonus ? ExtraBallCount(shape) : 0,
                       shape.highestNumber};
    return drums;
}

DrawnBalls DrawnBallsOf(const GameDrums& drums, const Drawing& drawing) {
    DrawnBalls drawn;
    drawn.main = drawing.balls;
    // The balls after the main balls are the picked extra balls or the bonus
    // ball, whichever the game draws.
    if (drums.extra.balls > 0) drawn.extra = drawing.extras;
    else if (drums.bonus.balls > 0) drawn.bonus = drawing.extras;
    return drawn;
}

std::vector<DrawnBalls> DrawnBallsOf(const GameDrums& drums, const std::vector<Drawing>& history) {
    std::vector<DrawnBalls> drawn;
    drawn.reserve(history.size());
    for (const Drawing& drawing : history) drawn.push_back(DrawnBallsOf(drums, drawing));
    return drawn;
}

const std::vector<int>& BallsOfDrum(const DrawnBalls& drawn, DrumKind kind) {
    switch (kind) {
        case DrumKind::Main: return drawn.main;
        case DrumKind::Extra: return drawn.extra;
        case DrumKind::Bonus: return drawn.bonus;
    }
    return kNoBalls;
}

std::vector<const Drum*> DrumsInUse(const GameDrums& drums) {
    std::vector<const Drum*> inUse;
    for (const Drum* drum : {&drums.main, &drums.extra, &drums.bonus}) {
        if (drum->balls > 0) inUse.push_back(drum);
    }
    return inUse;
}

bool operator==(const MatchClass& a, const MatchClass& b) {
    return a.main == b.main && a.extra == b.extra && a.bonus == b.bonus;
}

bool BetterClass(const MatchClass& a, const MatchClass& b) {
    return std::make_tuple(a.main, a.extra, a.bonus) > std::make_tuple(b.main, b.extra, b.bonus);
}

std::vector<MatchClass> MatchClassesOf(const GameDrums& drums) {
    std::vector<MatchClass> classes;
    const bool bonusGame = drums.bonus.balls > 0;
    for (int main = drums.main.balls; main >= 0; --main) {
        for (int extra = drums.extra.balls; extra >= 0; --extra) {
            if (bonusGame && main < drums.main.balls) classes.push_back(MatchClass{main, extra, true});
            classes.push_back(MatchClass{main, extra, false});
        }
    }
    return classes;
}

std::string ClassLabel(const GameDrums& drums, const MatchClass& matchClass) {
    std::string label = IntToText(matchClass.main);
    if (matchClass.extra > 0) {
        label += drums.extra.balls == 1 ? " + " + drums.extra.name
                                        : " + " + IntToText(matchClass.extra) + " " + drums.extra.name;
    }
    if (matchClass.bonus) label += " + " + drums.bonus.name;
    return label;
}

std::vector<PrizeTier> PrizeTiersOf(const DatabaseHeader& header) {
    std::vector<PrizeTier> tiers;
    const GamePreset* preset = PresetOfDatabase(header);
    if (preset == nullptr) return tiers;
    for (const PresetPrizeTier& tier : preset->tiers) {
        tiers.push_back(PrizeTier{MatchClass{tier.mainMatched, tier.extraMatched, tier.bonusMatched}, tier.name});
    }
    return tiers;
}

void SortByDate(std::vector<Drawing>& drawings) {
    std::stable_sort(drawings.begin(), drawings.end(),
                     [](const Drawing& a, const Drawing& b) { return DateKey(a) < DateKey(b); });
}

bool ReadHistory(const std::string& database, DatabaseHeader& header, std::vector<Drawing>& history,
                 std::string& problem) {
    if (!IsBareFileName(database)) {
        problem = database + ": a database is named by its file name in the data folder, without a path";
        return false;
    }
    if (!ReadDrawings(database, header, history)) {
        problem = database + ": cannot be opened";
        return false;
    }
    if (std::string unplayable = CannotBePlayed(header.shape); !unplayable.empty()) {
        problem = database + ": " + unplayable;
        return false;
    }
    SortByDate(history);
    return true;
}
