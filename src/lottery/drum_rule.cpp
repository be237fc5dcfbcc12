#include "lottery/drum_rule.h"

ShapeVerdict JudgeShape(const GameDrumList& drums) {
    JudgedDrums judged;
    judged.reserve(drums.size());
    for (const Drum& drum : drums) {
        judged.push_back(JudgedDrum{drum.drawn, drum.lowest, drum.highest, drum.repeats, drum.fromDrumBefore,
                                    drum.fewestPicked, drum.mostPicked});
    }
    return JudgeDrums(judged);
}
