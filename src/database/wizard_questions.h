// The pieces every screen of the create wizard is built from: its opening,
// its entry fields and its yes/no boxes.
#pragma once

#include "platform/graph.h"
#include "screen/entry_field.h"
#include "screen/yes_no_question.h"

constexpr const char* kWizardTitle = "The Zanbora";

constexpr EntryField NameField = AnswerField(320, 135, 300, 30, 15, Yellow, AnyCharacters);
constexpr EntryField BallsField = AnswerField(320, 250, 50, 30, 1, Yellow, Digits);
constexpr EntryField PowerballField = AnswerField(320, 135, 50, 30, 1, Yellow, Letters);
constexpr EntryField HighestField = AnswerField(320, 250, 60, 30, 2, Yellow, Digits);
// The same box for a lottery with a powerball, where a "+" asks for the
// extra balls of the games of today.
constexpr EntryField HighestOrMoreField = AnswerField(320, 250, 60, 30, 2, Yellow, DigitsOrPlus);
constexpr EntryField StateField = AnswerField(320, 155, 60, 30, 2, Yellow, Letters);
// The questions about the extra balls: a yes/no, a count or a highest
// number under a prompt of two lines at the top of a screen.
constexpr EntryField BonusField = AnswerField(320, 155, 50, 30, 1, Yellow, Letters);
constexpr EntryField ExtraCountField = AnswerField(320, 155, 50, 30, 1, Yellow, Digits);
constexpr EntryField ExtraHighestField = AnswerField(320, 155, 60, 30, 2, Yellow, Digits);
constexpr AnswerBox ReviewBox{320, 265, 40, 25};
constexpr AnswerBox MakeCurrentBox{320, 230, 40, 25};

// The frame in wide dots, the title dropped in, the accept-or-exit prompt,
// and Triplex size 1 for what follows.
void OpenWizardScreen();

