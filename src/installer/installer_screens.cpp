#include "installer/installer_screens.h"

#include "database/entry_field.h"
#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"

namespace {

constexpr const char kInstallerTitle[] = "The ZBRv2.97 Installation";
constexpr int kTitleRow = 45, kTitleStep = 3;
constexpr int kSlideStep = 80;

// One line of a question, slid in at its row from the left or the right.
struct SlideLine {
    const char* text;
    int row;
    bool fromLeft;
};

constexpr SlideLine DefaultDirectoryLines[] = {
    {"Is it OK to install the ZBR to", 90, true},
    {"the following directory? (Y/N)", 115, false},
};
constexpr const char kDefaultDirectory[] = "C:\\TZBR";
constexpr int kDefaultDirectoryRow = 170, kDefaultDirectoryStep = 40;

constexpr SlideLine DirectoryQuestionLines[] = {
    {"Please enter a directory name that you wish", 90, true},
    {"to install the Zanbora in.", 115, false},
    {"Be sure and include the drive indicator", 150, true},
    {"followed by a colon and a backslash (ie. C:\\)", 175, false},
};

constexpr int kTargetRow = 120, kTargetStep = 11;
constexpr SlideLine CreateQuestionLine{"does not exist may I create it? (Y/N)", 150, false};
constexpr int kInvalidRow = 160;

// A typed directory of up to 30 characters does not always fit at the size
// its line is drawn in; such a line is drawn smaller, so the user can read
// the whole of it.
constexpr int kWidestLine = 580;

// Every answer is typed in a box centred here.
constexpr int kAnswerX = kCentreX, kAnswerY = 240;
constexpr int kYesNoWidth = 50, kYesNoHeight = 30, kYesNoLength = 1;
constexpr int kDirectoryWidth = 500, kDirectoryHeight = 30, kDirectoryLength = 30;

// Triplex at the given size, or the largest smaller size at which the text
// fits inside the panel.
void UseTriplexFontToFit(const std::string& text, int size) {
    UseTriplexFont(size);
    while (size > 1 && TextWidth(text) > kWidestLine) UseTriplexFont(--size);
}

void SlideIn(const SlideLine& line) {
    if (line.fromLeft) SlideInFromLeft(line.text, line.row, kSlideStep);
    else SlideInFromRight(line.text, line.row, kSlideStep);
}

template <std::size_t N>
void SlideInAll(const SlideLine (&lines)[N]) {
    for (const SlideLine& line : lines) SlideIn(line);
}

// The opening of every installer screen: the frame in wide dots and the
// title dropped in to row 45.
void OpenInstallerScreen() {
    DrawScreenFrame(WideDotFill);
    UseTriplexFont(4);
    SetColor(White);
    DropInText(kInstallerTitle, kTitleRow, kTitleStep, false);
}

// The opening of the three question screens, with the prompt that says how
// an answer ends.
void OpenQuestionScreen() {
    OpenInstallerScreen();
    AcceptOrExitPrompt();
}

}  // namespace

void DrawDefaultDirectoryQuestion() {
    OpenQuestionScreen();
    UseTriplexFont(2);
    SlideInAll(DefaultDirectoryLines);
    UseTriplexFont(4);
    SlideInFromLeft(kDefaultDirectory, kDefaultDirectoryRow, kDefaultDirectoryStep);
}

void DrawDirectoryQuestion() {
    OpenQuestionScreen();
    UseTriplexFont(2);
    SlideInAll(DirectoryQuestionLines);
}

void DrawCreateQuestion(const std::string& targetDirectory) {
    OpenQuestionScreen();
    UseTriplexFontToFit(targetDirectory, 4);
    DropInText(targetDirectory, kTargetRow, kTargetStep, true);
    UseTriplexFont(2);
    SlideIn(CreateQuestionLine);
}

void ShowInvalidDirectory(const std::string& directory) {
    OpenInstallerScreen();
    const std::string message = directory + " is not a valid directory name.";
    UseTriplexFontToFit(message, 2);
    SlideInFromLeft(message, kInvalidRow, kSlideStep);
    PressAnyKeyPrompt();
    WaitKeyBlinking();
}

YesNoAnswer AskYesNo() {
    for (;;) {
        UseTriplexFont(1);
        FieldAnswer answer =
            EditField(kAnswerX, kAnswerY, kYesNoWidth, kYesNoHeight, kYesNoLength, Yellow, Letters);
        if (answer.escaped) return YesNoAnswer::Escaped;
        if (answer.text == "Y") return YesNoAnswer::Yes;
        if (answer.text == "N") return YesNoAnswer::No;
        ClearEntryBox(kAnswerX, kAnswerY);
    }
}

std::string AskDirectoryName(bool& escaped) {
    UseTriplexFont(1);
    FieldAnswer answer = EditField(kAnswerX, kAnswerY, kDirectoryWidth, kDirectoryHeight,
                                   kDirectoryLength, Yellow, AnyCharacters);
    escaped = answer.escaped;
    return answer.text;
}
