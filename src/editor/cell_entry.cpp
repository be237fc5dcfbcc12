#include "editor/cell_entry.h"

#include "platform/graph.h"
#include "screen/entry_field.h"
#include "screen/graphics_start.h"

namespace {

// The cell's own box in magenta round dark grey dots, without a cursor.
constexpr FieldLook kCellLook{Magenta, CloseDotFill, DarkGray, false};

// The entry field over the cell: the text one pixel right of the cell's
// centre and a little above it.
EntryField CellField(const CellBox& box, int maxLength, int textColour, int characterClass) {
    return EntryField{box.x1, box.y1, box.x2, box.y2, (box.x1 + box.x2) / 2 + 1, (box.y1 + box.y2) / 2 - 3,
                      kCellLook, maxLength, characterClass, textColour};
}

}  // namespace

StoreOutcome CellEntry(EditorData& data, const CellBox& box, int maxLength, int textColour,
                       int characterClass, std::string& text, char firstKey) {
    UseTriplexFont(1);
    StoreOutcome outcome = StoreOutcome::Rejected;
    // Esc offers the value as Enter does. A value the table turns down keeps
    // the box open; one it has no room for leaves the box as it stands.
    const FieldAnswer answer =
        EditEntry(CellField(box, maxLength, textColour, characterClass), static_cast<unsigned char>(firstKey),
                  [&](const FieldAnswer& typed) {
                      outcome = StoreCellValue(data, typed.text);
                      if (outcome == StoreOutcome::Rejected) return FieldEnd::KeepOpen;
                      return outcome == StoreOutcome::TableFull ? FieldEnd::CloseAsDrawn : FieldEnd::Close;
                  });
    text = answer.text;
    return outcome;
}
