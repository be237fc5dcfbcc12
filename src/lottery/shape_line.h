// The line that describes a lottery of a newer shape in its database file.
//
// The classic header names a powerball by a marker line and gives the main
// balls and the highest number on two integer lines. A shape beyond those
// (a drum of its own, a bonus ball, 7 main balls, numbers over 60) puts one
// line in place of the two, where the ball count used to be:
//
//   5/69+1/26       5 main balls of 1-69, 1 extra ball of its own drum 1-26
//   5/50+2/12       the same with 2 extra balls of 1-12
//   6/59+BONUS      6 main balls of 1-59 and a bonus ball from the same drum
//   6/69+POWERBALL  a powerball from the main range
//   7/50            7 main balls, nothing else
//
// The line has no blank and is no integer, so a reader of the classic
// header stops on it with run-time error 106 instead of taking the file for
// another game. Numbers are 1 or 2 digits; nothing else is read as a shape.
// Byte by byte: docs/file-formats.md, "The newer header: one shape line".
#pragma once

#include <string>

#include "lottery/lottery_shape.h"

std::string ShapeLine(const LotteryShape& shape);

// The shape a line describes; false for any line that is not such a line
// (an integer line among them).
bool ParseShapeLine(const std::string& line, LotteryShape& shape);
