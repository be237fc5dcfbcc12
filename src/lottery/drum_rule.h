// The rule of what a shape can be put to (shape_rule.h), over the drums a game
// draws from: the one place each limit is judged, for the games of today and
// for any list of drums.
#pragma once

#include <vector>

#include "lottery/drums.h"
#include "lottery/shape_rule.h"

ShapeVerdict JudgeShape(const GameDrumList& drums);

// What the rule reads of a drum (drums.h), field for field. The rule judges
// its own copy because the companion still has an older type of the same
// name, Drum (draws/game_drums.h): a program that links both must never
// build either's copies and vectors, so the rule that every program links
// touches only this one, and JudgeShape(GameDrumList), which converts, sits
// in a file of its own that only a user of the drum list pulls in.
struct JudgedDrum {
    int drawn = 0;
    int lowest = 1;
    int highest = 0;
    bool repeats = false;
    bool fromDrumBefore = false;
    int fewestPicked = 0;
    int mostPicked = 0;
};
using JudgedDrums = std::vector<JudgedDrum>;

ShapeVerdict JudgeDrums(const JudgedDrums& drums);
