#include "editor/cell_entry.h"

#include "database/entry_field.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kEntryBorderColour = Magenta, kEntryFillColour = DarkGray;
constexpr int kFillSeedInset = 5;

void DrawEntryText(const CellBox& box, const ImageBuffer (&saved)[2], int x, int y,
                   int textColour, const std::string& text) {
    DrawOnBothPages([&] {
        PutImage(box.x1, box.y1, saved[GetActivePage()], 0);
        SetColor(textColour);
        OutTextXY(x, y, text);
    });
}

}  // namespace

StoreOutcome CellEntry(EditorData& data, const CellBox& box, int maxLength, int textColour,
                       int characterClass, std::string& text, char firstKey) {
    UseTriplexFont(1);
    SetTextJustify(CenterText, CenterText);
    const int x = (box.x1 + box.x2) / 2 + 1, y = (box.y1 + box.y2) / 2 - 3;
    SetFillStyle(CloseDotFill, kEntryFillColour);
    DrawOnBothPages([&] {
        SetColor(kEntryBorderColour);
        Rectangle(box.x1, box.y1, box.x2, box.y2);
        FloodFill(box.x1 + kFillSeedInset, box.y1 + kFillSeedInset, kEntryBorderColour);
    });
    ImageBuffer saved[2];
    for (int page : {1, 0}) {
        SetActivePage(page);
        GetImage(box.x1, box.y1, box.x2, box.y2, saved[page]);
    }

    text.clear();
    char key = firstKey;
    for (;;) {
        const bool admitted = AdmitCharacter(characterClass, key);
        if (key == kKeyEnter || key == kKeyEsc) {
            StoreOutcome outcome = StoreCellValue(data, text);
            if (outcome != StoreOutcome::Rejected) {
                if (outcome != StoreOutcome::TableFull) {
                    DrawEntryText(box, saved, x, y, textColour, text);
                }
                return outcome;
            }
        } else if (key == kKeyBackspace || admitted) {
            if (key == kKeyBackspace) {
                if (!text.empty()) text.pop_back();
            } else if (static_cast<int>(text.size()) < maxLength) {
                text.push_back(key);
            }
            DrawEntryText(box, saved, x, y, textColour, text);
        }
        key = ReadKeyFlipping();
    }
}
