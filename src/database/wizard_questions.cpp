#include "database/wizard_questions.h"

#include "platform/graph.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kAnswerColour = Yellow;

FieldAnswer TakeAnswer(const FieldSpec& field) {
    UseTriplexFont(1);
    return EditField(field.centreX, field.centreY, field.width, field.height, field.maxLength,
                     kAnswerColour, field.characterClass);
}

}  // namespace

void OpenWizardScreen() {
    OpenScreen(WideDotFill, kWizardTitle);
    AcceptOrExitPrompt();
    UseTriplexFont(1);
}

bool AskUntilAccepted(const FieldSpec& field, const std::function<bool(const std::string&)>& accepted,
                      std::string& answer) {
    for (;;) {
        FieldAnswer typed = TakeAnswer(field);
        if (typed.escaped) return false;
        if (accepted(typed.text)) {
            answer = typed.text;
            return true;
        }
        ClearEntryBox(field.centreX, field.centreY);
    }
}
