// The database picker: a grid of two columns by four rows over the
// catalogue, a box that the arrow keys move, and a view that shifts a column
// at a time when the box is pushed against the left or right border.
#pragma once

#include <string>

// Shows the catalogue under the title and lets the user choose. Returns the
// chosen entry's file name as the catalogue lists it, or "" after Esc. The
// picker's screen stays on display; the caller's next screen clears it.
std::string PickDatabase(const std::string& title);

// Where the box stands: the view's first column (1-based) and the box's
// column within the view (1 left, 2 right) and row (1 to 4).
struct PickerCursor {
    int first = 1;
    int column = 1;
    int row = 1;
    bool operator==(const PickerCursor& other) const {
        return first == other.first && column == other.column && row == other.row;
    }
};

// The columns of four that entryCount entries fill (the last may be partly
// blank); 0 for an empty catalogue.
int PickerColumns(int entryCount);

// The 1-based entry under the box.
int EntryUnderBox(const PickerCursor& cursor);

// Where an arrow key (its scan code; "H", "P", "K" and "M" alike) leaves the
// box over a catalogue of `columns` columns. The view never shifts past the
// last column, so with one column or none it never shifts at all. Any other
// key leaves the cursor as it is.
PickerCursor MovedPickerCursor(const PickerCursor& cursor, char key, int columns);
