#include "database/entry_field.h"

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kBoxColour = LightMagenta;
constexpr int kBoxFillColour = Blue;
constexpr int kFillSeedInset = 5;
// The text stands a little above the box's centre, so the cursor's
// underscore stays inside the box.
constexpr int kTextRaise = 3;
constexpr const char* kCursor = "_";

struct FieldBox {
    int left, top, right, bottom;
};

FieldBox BoxAround(int centreX, int centreY, int width, int height) {
    return FieldBox{centreX - width / 2, centreY - height / 2, centreX + width / 2,
                    centreY + height / 2};
}

void DrawEmptyBox(const FieldBox& box) {
    SetColor(kBoxColour);
    Rectangle(box.left, box.top, box.right, box.bottom);
    FloodFill(box.left + kFillSeedInset, box.top + kFillSeedInset, kBoxColour);
}

// The box goes back as it was before any text, then the text is drawn; the
// saved image differs per page only if the pages differed under the box.
void ShowFieldText(const FieldBox& box, const ImageBuffer (&saved)[2], int x, int y,
                   int textColour, const std::string& text) {
    DrawOnBothPages([&] {
        PutImage(box.left, box.top, saved[GetActivePage()], 0);
        SetColor(textColour);
        SetTextJustify(CenterText, CenterText);
        OutTextXY(x, y, text);
    });
}

}  // namespace

bool AdmitCharacter(int characterClass, char& key) {
    const unsigned char code = static_cast<unsigned char>(key);
    switch (characterClass) {
        case AnyCharacters: return code >= 32 && code <= 126;
        case Letters:
            if (code >= 'a' && code <= 'z') key = static_cast<char>(code - 'a' + 'A');
            return key == ' ' || (key >= 'A' && key <= 'Z');
        case Digits: return code == ' ' || (code >= '0' && code <= '9');
        default: return false;
    }
}

FieldAnswer EditField(int centreX, int centreY, int width, int height, int maxLength,
                      int textColour, int characterClass) {
    const FieldBox box = BoxAround(centreX, centreY, width, height);
    const int textX = centreX, textY = centreY - kTextRaise;
    SetTextJustify(CenterText, CenterText);
    SetFillStyle(HatchFill, kBoxFillColour);
    DrawOnBothPages([&] { DrawEmptyBox(box); });

    ImageBuffer saved[2];
    for (int page : {1, 0}) {
        SetActivePage(page);
        GetImage(box.left, box.top, box.right, box.bottom, saved[page]);
        SetColor(textColour);
        OutTextXY(textX, textY, kCursor);
    }

    FieldAnswer answer{"", false};
    for (;;) {
        char key = ReadKeyFlipping();
        const bool admitted = AdmitCharacter(characterClass, key);
        if (key == kKeyEnter) break;
        if (key == kKeyEsc) {
            answer.escaped = true;
            break;
        }
        if (key == kKeyBackspace) {
            if (!answer.text.empty()) answer.text.pop_back();
        } else if (!admitted) {
            continue;  // ignored without redrawing
        } else if (static_cast<int>(answer.text.size()) < maxLength) {
            answer.text.push_back(key);
        }
        ShowFieldText(box, saved, textX, textY, textColour, answer.text + kCursor);
    }
    ShowFieldText(box, saved, textX, textY, textColour, answer.text);
    return answer;
}

void ClearEntryBox(int x, int y) {
    DrawOnBothPages([&] { FloodFill(x + kFillSeedInset, y + kFillSeedInset, kBoxColour); });
}
