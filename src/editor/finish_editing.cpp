#include "editor/finish_editing.h"

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kFirstLineRow = 140, kSecondLineRow = 190;

}  // namespace

bool FinishEditing(EditorData& data) {
    DrawScreenFrame(WideDotFill);
    UseTriplexFont(4);
    SetColor(White);
    DropInText("The Zanbora", 45, 5, false);
    UseTriplexFont(4);
    SlideInFromLeft("PROCESSING DATA", 155, 80);
    UseTriplexFont(2);
    SlideInFromRight("Please wait ...", 195, 80);
    return SortAndSaveRecords(data);
}

// Leaving without a saved file would lose what was typed since the last
// save that worked, so the user decides.
bool AskToGoBackAfterFailedSave(const std::string& fileName) {
    OpenScreen(HatchFill, "PROCESSING DATA");
    DrawOnBothPages([&] {
        UseTriplexFont(2);
        SetTextJustify(CenterText, CenterText);
        DrawShadowedText(ShownName(fileName) + " could not be written.", kCentreX, kFirstLineRow);
        UseTriplexFont(1);
        DrawShadowedText("Your drawings are kept in memory until you leave.", kCentreX,
                         kSecondLineRow);
    });
    UseTriplexFont(1);
    RiseInText("(Press [ENTER] To Edit On -OR- [ESC] To Leave Unsaved)", 309, 5, false);
    return ReadListedKey("\r\x1b") == kKeyEnter;
}
