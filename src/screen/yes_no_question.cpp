#include "screen/yes_no_question.h"

#include "screen/entry_field.h"
#include <string>

#include "platform/graph.h"

namespace {

constexpr int kAnswerColour = Yellow;
constexpr int kAnswerLength = 1;

}  // namespace

YesNo AskYesNo(const AnswerBox& box) {
    const EntryField field =
        AnswerField(box.centreX, box.centreY, box.width, box.height, kAnswerLength, kAnswerColour, Letters);
    std::string answer;
    if (!AskUntilAccepted(field, [](const std::string& typed) { return typed == "Y" || typed == "N"; }, answer)) {
        return YesNo::Escaped;
    }
    return answer == "Y" ? YesNo::Yes : YesNo::No;
}
