#include "screen/yes_no_question.h"

#include "screen/entry_field.h"
#include "platform/graph.h"
#include "screen/graphics_start.h"

namespace {

constexpr int kAnswerColour = Yellow;
constexpr int kAnswerLength = 1;

}  // namespace

YesNo AskYesNo(const AnswerBox& box) {
    for (;;) {
        UseTriplexFont(1);
        const FieldAnswer answer =
            EditField(box.centreX, box.centreY, box.width, box.height, kAnswerLength, kAnswerColour, Letters);
        if (answer.escaped) return YesNo::Escaped;
        if (answer.text == "Y") return YesNo::Yes;
        if (answer.text == "N") return YesNo::No;
        ClearEntryBox(box.centreX, box.centreY);
    }
}
