// The pieces every screen of the create wizard is built from: its opening,
// its entry fields and the way a question is asked again until answered.
#pragma once

#include <functional>
#include <string>

#include "screen/entry_field.h"
#include "screen/yes_no_question.h"

constexpr const char* kWizardTitle = "The Zanbora";

struct FieldSpec {
    int centreX, centreY, width, height, maxLength, characterClass;
};

constexpr FieldSpec NameField{320, 135, 300, 30, 15, AnyCharacters};
constexpr FieldSpec BallsField{320, 250, 50, 30, 1, Digits};
constexpr FieldSpec PowerballField{320, 135, 50, 30, 1, Letters};
constexpr FieldSpec HighestField{320, 250, 60, 30, 2, Digits};
constexpr FieldSpec StateField{320, 155, 60, 30, 2, Letters};
constexpr AnswerBox ReviewBox{320, 265, 40, 25};
constexpr AnswerBox MakeCurrentBox{320, 230, 40, 25};

// The frame in wide dots, the title dropped in, the accept-or-exit prompt,
// and Triplex size 1 for what follows.
void OpenWizardScreen();

// Takes answers in the field, clearing the box after each one that is not
// accepted, until one is; false when the user pressed Esc.
bool AskUntilAccepted(const FieldSpec& field, const std::function<bool(const std::string&)>& accepted,
                      std::string& answer);
