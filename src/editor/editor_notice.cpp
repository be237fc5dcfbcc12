#include "editor/editor_notice.h"

#include <cstddef>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kLeft = 45, kTop = 120, kRight = 595, kBottom = 240;
constexpr int kFirstLineY = 140, kLineSpacing = 25;
constexpr int kPromptY = 222;
constexpr int kNoticeBackground = Red, kNoticeBorder = Yellow, kPromptColour = Yellow;

// The box is filled line by line rather than flood-filled: the grid under it
// holds borders of every colour, which would stop a fill.
void DrawNoticeBox(const std::vector<std::string>& lines) {
    SetLineStyle(0, 0, NormWidth);
    SetColor(kNoticeBackground);
    for (int y = kTop; y <= kBottom; ++y) Line(kLeft, y, kRight, y);
    SetLineStyle(0, 0, ThickWidth);
    SetColor(kNoticeBorder);
    Rectangle(kLeft, kTop, kRight, kBottom);
    UseTriplexFont(1);
    SetTextJustify(CenterText, CenterText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        DrawShadowedText(lines[i], kCentreX, kFirstLineY + kLineSpacing * static_cast<int>(i));
    }
    SetColor(kPromptColour);
    OutTextXY(kCentreX, kPromptY, "(Press Any Key To Continue)");
}

}  // namespace

void ShowEditorNotice(const std::vector<std::string>& lines) {
    ImageBuffer covered[2];
    for (int page : {1, 0}) {
        SetActivePage(page);
        GetImage(kLeft - 1, kTop - 1, kRight + 1, kBottom + 1, covered[page]);
    }
    DrawOnBothPages([&] { DrawNoticeBox(lines); });
    // The whole keystroke is taken, so an arrow's scan code does not go on
    // to move the cursor.
    if (ReadKeyFlipping() == 0) ReadKey();
    DrawOnBothPages([&] { PutImage(kLeft - 1, kTop - 1, covered[GetActivePage()], 0); });
}
