#include "installer/installer_screens.h"

#include <vector>

#include "screen/entry_field.h"
#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/sliding_lines.h"
#include "screen/text_fit.h"

namespace {

constexpr const char kInstallerTitle[] = "The ZBRv2.97 Installation";
constexpr int kTitleRow = 45, kTitleStep = 3;
constexpr int kSlideStep = 80;

const std::vector<SlidingLine> DefaultDirectoryLines = {
    {90, SlideFrom::Left, kLargeQuestionFont, "Is it OK to install the ZBR to"},
    {115, SlideFrom::Right, kLargeQuestionFont, "the following directory? (Y/N)"},
};
constexpr const char kDefaultDirectory[] = "C:\\TZBR";
constexpr int kDefaultDirectoryRow = 170, kDefaultDirectoryStep = 40;

const std::vector<SlidingLine> DirectoryQuestionLines = {
    {90, SlideFrom::Left, kLargeQuestionFont, "Please enter a directory name that you wish"},
    {115, SlideFrom::Right, kLargeQuestionFont, "to install the Zanbora in."},
    {150, SlideFrom::Left, kLargeQuestionFont, "Be sure and include the drive indicator"},
    {175, SlideFrom::Right, kLargeQuestionFont, "followed by a colon and a backslash (ie. C:\\)"},
};

constexpr int kTargetRow = 120, kTargetStep = 11;
const std::vector<SlidingLine> CreateQuestionLines = {
    {150, SlideFrom::Right, kLargeQuestionFont, "does not exist may I create it? (Y/N)"},
};
constexpr int kInvalidRow = 160;
constexpr const char kInvalidWords[] = "is not a valid directory name.";
// When the message does not fit on its row, the name and the words stand on
// two rows this far above and below it.
constexpr int kInvalidHalfGap = 13;

// A typed directory of up to 30 characters does not always fit at the size
// its line is drawn in; such a line is drawn smaller, so the user can read
// the whole of it, and only what still does not fit at the smallest size is
// shortened in the middle. The panel runs from x 15 to 620.
constexpr int kWidestLine = 580;

// Every answer is typed in a box centred here.
constexpr int kAnswerX = kCentreX, kAnswerY = 240;
constexpr AnswerBox kYesNoBox{kAnswerX, kAnswerY, 50, 30};
// The directory's box holds 30 of the widest characters and the cursor.
constexpr int kDirectoryWidth = 590, kDirectoryHeight = 30, kDirectoryLength = 30;

// Triplex at the given size, or the largest smaller size at which the text
// fits inside the panel.
void UseTriplexFontToFit(const std::string& text, int size) {
    UseTriplexFont(size);
    while (size > 1 && TextWidth(text) > kWidestLine) UseTriplexFont(--size);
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
    SlideInLines(DefaultDirectoryLines);
    UseTriplexFont(4);
    SlideInFromLeft(kDefaultDirectory, kDefaultDirectoryRow, kDefaultDirectoryStep);
}

void DrawDirectoryQuestion() {
    OpenQuestionScreen();
    SlideInLines(DirectoryQuestionLines);
}

void DrawCreateQuestion(const std::string& targetDirectory) {
    OpenQuestionScreen();
    UseTriplexFontToFit(targetDirectory, 4);
    DropInText(ShortenedToFit(targetDirectory, kWidestLine), kTargetRow, kTargetStep, true);
    SlideInLines(CreateQuestionLines);
}

void ShowInvalidDirectory(const std::string& directory) {
    OpenInstallerScreen();
    const std::string message = directory + " " + kInvalidWords;
    UseTriplexFontToFit(message, 2);
    if (TextWidth(message) <= kWidestLine) {
        SlideInFromLeft(message, kInvalidRow, kSlideStep);
    } else {
        UseTriplexFontToFit(directory, 2);
        SlideInFromLeft(ShortenedToFit(directory, kWidestLine), kInvalidRow - kInvalidHalfGap, kSlideStep);
        SlideInFromLeft(kInvalidWords, kInvalidRow + kInvalidHalfGap, kSlideStep);
    }
    PressAnyKeyPrompt();
    WaitKeyBlinking();
}

YesNo AskInstallerYesNo() {
    return AskYesNo(kYesNoBox);
}

std::string AskDirectoryName(bool& escaped) {
    UseTriplexFont(1);
    FieldAnswer answer = EditField(kAnswerX, kAnswerY, kDirectoryWidth, kDirectoryHeight,
                                   kDirectoryLength, Yellow, AnyCharacters);
    escaped = answer.escaped;
    return answer.text;
}
