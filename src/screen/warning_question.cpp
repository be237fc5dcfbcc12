#include "screen/warning_question.h"

#include "platform/graph.h"
#include "screen/flashing_word.h"
#include "screen/frames.h"
#include "screen/screen_opening.h"
#include "screen/sliding_lines.h"
#include "screen/yes_no_question.h"

namespace {

constexpr int kHeadlineRow = 140, kQuestionRow = 200, kConsequenceRow = 220;
constexpr AnswerBox kAnswerBox{kCentreX, 265, 40, 25};

}  // namespace

bool AskWarningQuestion(const std::string& title, const WarningTexts& texts) {
    OpenScreen(WideDotFill, title);
    AcceptOrExitPrompt();
    SlideInLines({
        {kHeadlineRow, SlideFrom::Left, kHeadlineFont, texts.headline},
        {kQuestionRow, SlideFrom::Right, kLargeQuestionFont, texts.question},
        {kConsequenceRow, SlideFrom::Left, kConsequenceFont, texts.consequence},
    });
    DrawFlashingWord(kWarningWord);
    return AskYesNo(kAnswerBox) == YesNo::Yes;
}
