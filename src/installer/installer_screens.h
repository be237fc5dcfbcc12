// The screens of the installer and its two kinds of answer.
#pragma once

#include <string>

enum class YesNoAnswer { Yes, No, Escaped };

// The first question: install to C:\TZBR? (Y/N)
void DrawDefaultDirectoryQuestion();
// The question for another directory.
void DrawDirectoryQuestion();
// The directory named does not exist: may it be made? (Y/N)
void DrawCreateQuestion(const std::string& targetDirectory);
// The typed directory can be neither entered nor made; waits for a key.
void ShowInvalidDirectory(const std::string& directory);

// Asks in the one-letter field until the answer is Y or N (upper-cased) or
// Esc; any other answer is cleared and asked again.
YesNoAnswer AskYesNo();

// The typed directory, or escaped set after Esc.
std::string AskDirectoryName(bool& escaped);
