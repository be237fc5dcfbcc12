// The screen that asks before something is lost for good: the flashing
// "WARNING!", what is at stake, the yes/no question and what a yes means.
#pragma once

#include <string>

struct WarningTexts {
    std::string headline;     // "DELETE Lotto Texas?"
    std::string question;     // "Do you wish to delete it? (Y/N)"
    std::string consequence;  // "(deleting TX54_6.ZBR will make the data unretrievable)"
};

// Opens the screen under the title with the accept-or-exit prompt, slides
// the texts in, flashes the warning and asks; true only for "Y" (Esc is "N").
bool AskWarningQuestion(const std::string& title, const WarningTexts& texts);
