// The screens of the installer and its two kinds of answer.
#pragma once

#include <string>

#include "screen/yes_no_question.h"

// The first question: install to C:\TZBR? (Y/N)
void DrawDefaultDirectoryQuestion();
// The question for another directory.
void DrawDirectoryQuestion();
// The directory named does not exist: may it be made? (Y/N)
void DrawCreateQuestion(const std::string& targetDirectory);
// The typed directory can be neither entered nor made; waits for a key.
void ShowInvalidDirectory(const std::string& directory);

// The yes/no question in the installer's answer box.
YesNo AskInstallerYesNo();

// The typed directory, or escaped set after Esc.
std::string AskDirectoryName(bool& escaped);
