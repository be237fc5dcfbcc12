#include "database/wizard_questions.h"

#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/screen_opening.h"

void OpenWizardScreen() {
    OpenScreen(WideDotFill, kWizardTitle);
    AcceptOrExitPrompt();
    UseTriplexFont(1);
}
