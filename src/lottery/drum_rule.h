// The rule of what a shape can be put to (shape_rule.h), over the drums a game
// draws from: the one place each limit is judged, for the games of today and
// for any list of drums.
#pragma once

#include "lottery/drums.h"
#include "lottery/shape_rule.h"

ShapeVerdict JudgeShape(const GameDrumList& drums);
