#include "lottery/drums.h"

#include <tuple>

namespace {

auto Fields(const Drum& d) {
    return std::tie(d.name, d.drawn, d.lowest, d.highest, d.repeats, d.ordered, d.fewestPicked, d.mostPicked,
                    d.fromDrumBefore);
}

Drum PlainDrum(const std::string& name, int drawn, int highest) {
    Drum drum;
    drum.name = name;
    drum.drawn = drawn;
    drum.highest = highest;
    drum.fewestPicked = drawn;
    drum.mostPicked = drawn;
    return drum;
}

}  // namespace

bool operator==(const Drum& a, const Drum& b) { return Fields(a) == Fields(b); }
bool operator!=(const Drum& a, const Drum& b) { return !(a == b); }

GameDrumList DrumsOfShape(const LotteryShape& shape) {
    GameDrumList drums{PlainDrum("main", shape.mainBalls, shape.highestNumber)};
    const ExtraBalls& extra = shape.extra;
    switch (extra.kind) {
        case ExtraKind::None:
            break;
        case ExtraKind::Powerball:
        case ExtraKind::OwnDrum:
            // Drawn apart from the main balls, so a powerball of the main
            // range may be one of them.
            drums.push_back(PlainDrum(extra.count > 1 ? "extra" : "powerball", extra.count, extra.highestNumber));
            break;
        case ExtraKind::Bonus: {
            Drum bonus = PlainDrum("bonus", extra.count, extra.highestNumber);
            bonus.fewestPicked = bonus.mostPicked = 0;
            bonus.fromDrumBefore = true;
            drums.push_back(bonus);
            break;
        }
    }
    return drums;
}

int NumbersDrawn(const GameDrumList& drums) {
    int numbers = 0;
    for (const Drum& drum : drums) numbers += drum.drawn;
    return numbers;
}

int MostNumbersPicked(const GameDrumList& drums) {
    int numbers = 0;
    for (const Drum& drum : drums) numbers += drum.mostPicked;
    return numbers;
}

bool Picked(const Drum& drum) { return drum.mostPicked > 0; }

std::string DescribeDrum(const Drum& drum) {
    if (!Picked(drum) && drum.fromDrumBefore) {
        return drum.drawn == 1 ? drum.name + " ball" : std::to_string(drum.drawn) + " " + drum.name + " balls";
    }
    return std::to_string(drum.drawn) + (drum.repeats ? " digits " : " of ") + std::to_string(drum.lowest) + "-" +
           std::to_string(drum.highest);
}
