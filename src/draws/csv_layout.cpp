/*
 * Turns the text of a results file into ball numbers checked against the lottery's ranges.
 * FindCsvLayout works on the header row and settles the separator, the date column and the columns
 * to read; CsvFields and ReadRowNumbers then take a data row apart with that layout. The slots
 * from BallSlotsOf tie this together: a number's position in values is its slot, which decides its
 * name, its range and the numbers it must differ from. DrawingOf relies on the same order to part
 * the main balls from the rest.
 */
#include "draws/csv_layout.h"

#include <algorithm>
#include <cctype>

#include "database/conversions.h"
#include "draws/game_drums.h"
#include "platform/text_file.h"

namespace {

// More columns than any drawing has numbers.
constexpr std::size_t kMostUnnamedColumns = 16;

// Header names as compared: lower case, letters and digits only, so that
// "Draw Date", "draw_date" and "DrawDate" are one name.
std::string Folded(const std::string& name) {
    std::string folded;
    for (unsigned char c : name) {
        if (std::isalnum(c) != 0) folded += static_cast<char>(std::tolower(c));
    }
    return folded;
}

// Date, Draw Date, DrawDate, Datum, Ziehungsdatum, Fecha, Fecha del sorteo,
// Data, Data do sorteio, Date du tirage.
bool NamesADate(const std::string& name) {
    // "data" counts only at the start of the name, as in "datadosorteio"; the other words may
    // stand anywhere, so "Last Draw Date" matches as "lastdrawdate".
    std::string folded = Folded(name);
    return folded.find("date") != std::string::npos || folded.find("datum") != std::string::npos ||
           folded.find("fecha") != std::string::npos || folded.rfind("data", 0) == 0;
}

// Columns beside the draw's numbers that hold numbers of their own.
bool NamesAnIgnoredColumn(const std::string& name) {
    static const char* const kIgnored[] = {"multiplier", "megaplier", "powerplay", "ballset",  "machine",
                                           "drawnumber", "drawno",    "drawnr",    "drawid",   "jackpot",
                                           "raffle",     "prize",     "winners",   "estimated", "weekday",
                                           "dayofweek"};
    // The words are looked for inside the folded name, so "Est. Jackpot" is left out as
    // "estjackpot". A word added to the list must itself be folded, or it can never match.
    std::string folded = Folded(name);
    return std::any_of(std::begin(kIgnored), std::end(kIgnored),
                       [&](const char* word) { return folded.find(word) != std::string::npos; });
}

std::string Quoted(const std::string& text) {
    return text.empty() ? ShownName(text) : "\"" + ShownName(text) + "\"";
}

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// The pieces of a cell that holds one number or several, joined by "|",
// "-", ",", ";" or blanks, with the extra balls perhaps set off by a "+"
// ("2 19 23 28 47 + 3 11"). A "-" or "+" just before a digit with nothing
// before it is a sign and stays with its number, so "-5" is refused, not
// read as 5.
std::vector<std::string> NumberPieces(const std::string& cell) {
    std::vector<std::string> pieces;
    std::string piece;
    auto flush = [&] {
        if (!piece.empty()) pieces.push_back(piece);
        piece.clear();
    };
    // In "5-12" the dash follows a digit, so it parts 5 from 12. In "5 -12" the blank has already
    // ended the 5, so the dash opens the piece "-12", which ReadRowNumbers refuses. Empty pieces
    // are dropped: "1 | 2" gives two pieces and "|" gives none.
    for (std::size_t i = 0; i < cell.size(); ++i) {
        char c = cell[i];
        bool joins = c == '-' || c == '+';
        bool signsNumber = joins && piece.empty() && i + 1 < cell.size() &&
                           std::isdigit(static_cast<unsigned char>(cell[i + 1])) != 0;
        if (c == '|' || c == ' ' || c == '\t' || c == ',' || c == ';' || (joins && !signsNumber)) {
            flush();
        } else {
            piece += c;
        }
    }
    flush();
    return pieces;
}

// What a value in this slot is, for a refusal.
std::string SlotName(const CsvBallSlots& slots, std::size_t slot) {
    if (slot < static_cast<std::size_t>(slots.main)) return "ball";
    if (slot < static_cast<std::size_t>(slots.main + slots.extra)) return slots.extra > 1 ? "extra ball" : "powerball";
    return "bonus ball";
}

// A bonus ball falls under the main range. With 5 main balls up to 50 and 1 extra ball up to 10
// from its own drum, slots 0 to 4 give 50 and slot 5 gives 10.
int SlotHighest(const CsvBallSlots& slots, std::size_t slot) {
    bool extra = slot >= static_cast<std::size_t>(slots.main) && slot < static_cast<std::size_t>(slots.main + slots.extra);
    return extra && !slots.extraFromMainDrum ? slots.extraHighest : slots.highest;
}

std::string Range(const CsvBallSlots& slots, std::size_t slot) {
    return "1 to " + IntToText(SlotHighest(slots, slot));
}

// Why a piece is no number of a ball, in the words of what it holds.
std::string NotANumber(const std::string& piece) {
    // The sign is looked for first, so "-2.5" is reported for its sign.
    if (piece.find_first_of("+-") != std::string::npos) return "a number with a sign";
    if (piece.find_first_of(".") != std::string::npos) return "a number with a decimal point";
    return "not a whole number";
}

// The slots whose values must differ from each other: the main balls and a
// bonus ball among themselves, the extra balls among themselves.
bool SameDrawing(const CsvBallSlots& slots, std::size_t a, std::size_t b) {
    // With 5 main balls and 1 extra ball, a 7 in slot 5 may repeat the 7 in slot 0, even where
    // both have the same range.
    auto group = [&](std::size_t slot) {
        bool extra = slot >= static_cast<std::size_t>(slots.main) && slot < static_cast<std::size_t>(slots.main + slots.extra);
        return extra ? 1 : 0;
    };
    return group(a) == group(b);
}

}  // namespace

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    // A blank text must leave here, as substr throws when its start is npos.
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

CsvBallSlots BallSlotsOf(const DatabaseHeader& header) {
    GameDrums drums = DrumsOf(header);
    CsvBallSlots slots;
    slots.main = drums.main.balls;
    slots.highest = drums.main.highest;
    slots.extra = drums.extra.balls;
    slots.extraHighest = drums.extra.highest;
    // Equal ranges are taken as one drum, and SlotHighest then uses the main range.
    slots.extraFromMainDrum = drums.extra.highest == drums.main.highest;
    slots.bonus = drums.bonus.balls;
    return slots;
}

std::string DescribeSlots(const CsvBallSlots& slots) {
    std::string text = IntToText(slots.main) + (slots.main == 1 ? " ball" : " balls");
    if (slots.extra == 1) text += " and a powerball";
    if (slots.extra > 1) text += " and " + IntToText(slots.extra) + " extra balls";
    if (slots.bonus == 1) text += " and a bonus ball";
    return text;
}

Drawing DrawingOf(const CsvBallSlots& slots, const std::vector<int>& values) {
    Drawing drawing;
    std::size_t main = static_cast<std::size_t>(slots.main);
    // Cut at the number of values, so a short list gives fewer balls instead of a read past its
    // end. With 5 main balls, 4 8 15 16 23 42 gives five balls and the extra 42.
    drawing.balls.assign(values.begin(), values.begin() + static_cast<long>(std::min(main, values.size())));
    // The extra balls or the bonus ball, whichever the lottery draws, follow
    // the main balls, as in a draw line.
    if (values.size() > main) drawing.extras.assign(values.begin() + static_cast<long>(main), values.end());
    return drawing;
}

// A tie with the comma goes to the comma, as does a header with a single name; a tab and a
// semicolon that tie above it give the tab. In Date;"Balls 1,2,3" the commas stand in quotes and
// do not count, so the semicolon wins 1 to 0.
char SeparatorOf(const std::string& headerRow) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char c : headerRow) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    if (tabs > commas && tabs >= semicolons) return '\t';
    if (semicolons > commas) return ';';
    return ',';
}

std::vector<std::string> CsvFields(const std::string& row, char separator, bool& unclosed) {
    // One empty field to start with, so an empty row gives one field and n separators outside
    // quotes give n + 1.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        char c = row[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one, or the field would end in
            // the middle: "a""b" reads as a"b.
            if (c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // Feed cuts rows at line breaks even inside quotes, so a quoted field that spans two lines
    // also ends up open.
    unclosed = quoted;
    return fields;
}

bool FindCsvLayout(const std::string& headerRow, int dateColumn, CsvLayout& layout, std::string& reason) {
    layout = CsvLayout{};
    layout.separator = SeparatorOf(headerRow);
    bool unclosed = false;
    layout.names = CsvFields(headerRow, layout.separator, unclosed);
    for (std::string& name : layout.names) name = Trimmed(name);
    // A column given by number is taken whatever its name says; otherwise the first name that fits
    // wins.
    if (dateColumn > 0) {
        if (static_cast<std::size_t>(dateColumn) > layout.names.size()) {
            reason = "the date column is " + IntToText(dateColumn) + ", but the header row has " +
                     IntToText(static_cast<int>(layout.names.size())) + " columns";
            return false;
        }
        layout.dateColumn = static_cast<std::size_t>(dateColumn - 1);
    } else {
        auto date = std::find_if(layout.names.begin(), layout.names.end(), NamesADate);
        if (date == layout.names.end()) {
            reason = "its header row names no date column (Date, Draw Date, Datum, Fecha, Data or Date du tirage)";
            return false;
        }
        layout.dateColumn = static_cast<std::size_t>(date - layout.names.begin());
    }
    // A second date after the draw's own (the last day a prize may be
    // claimed) is no number of the draw either.
    for (std::size_t column = layout.dateColumn + 1; column < layout.names.size(); ++column) {
        const std::string& name = layout.names[column];
        if (!NamesAnIgnoredColumn(name) && !NamesADate(name)) layout.numberColumns.push_back(column);
    }
    // A header that names the date alone: the numbers stand in the columns
    // after it, unnamed.
    if (layout.numberColumns.empty()) {
        // Columns the header does name were turned down above and stay out: "Date" alone gives
        // columns 1 to 16, "Date,Jackpot" gives 2 to 16.
        for (std::size_t column = layout.dateColumn + 1; column <= layout.dateColumn + kMostUnnamedColumns; ++column) {
            if (column >= layout.names.size()) layout.numberColumns.push_back(column);
        }
    }
    reason.clear();
    return true;
}

// The label counts from 1, while column counts from 0. A column past the header has no name, so
// index 6 is then just "column 7".
std::string ColumnLabel(const CsvLayout& layout, std::size_t column) {
    std::string label = "column " + IntToText(static_cast<int>(column + 1));
    if (column < layout.names.size()) label += " " + Quoted(layout.names[column]);
    return label;
}

// Fills the slots from left to right across the columns, with values.size() as the next free slot.
// It stops at the first problem and leaves the numbers read so far in values, so the returned text
// must be looked at before they are used.
std::string ReadRowNumbers(const std::vector<std::string>& fields, const CsvLayout& layout,
                           const CsvBallSlots& slots, std::vector<int>& values) {
    values.clear();
    std::vector<std::size_t> columnOf;
    const std::size_t needed = static_cast<std::size_t>(slots.Total());
    const std::string expected = IntToText(static_cast<int>(needed)) + " numbers (" + DescribeSlots(slots) + ")";
    std::size_t lastColumn = layout.dateColumn;
    for (std::size_t column : layout.numberColumns) {
        // Once the drawing is complete, further columns are not read, whatever they hold. A row
        // that is too short also stops here and is reported after the loop.
        if (values.size() == needed || column >= fields.size()) break;
        lastColumn = column;
        const std::string cell = Trimmed(fields[column]);
        const std::string label = ColumnLabel(layout, column);
        std::vector<std::string> pieces = NumberPieces(cell);
        // A blank cell is refused, not skipped, since skipping it would move the later numbers
        // into the wrong slots.
        if (pieces.empty()) {
            return label + " is empty; expected the " + SlotName(slots, values.size()) + ", a number from " +
                   Range(slots, values.size());
        }
        // Tested before the pieces are read: with 6 needed and 5 found, a cell "6 7" would make 7
        // and is refused whole.
        if (values.size() + pieces.size() > needed) {
            return label + " holds " + IntToText(static_cast<int>(pieces.size())) + " numbers, " + Quoted(cell) +
                   "; expected " + expected + " in all";
        }
        for (const std::string& piece : pieces) {
            std::size_t slot = values.size();
            if (!AllDigits(piece)) {
                return label + ": " + Quoted(piece) + " is " + NotANumber(piece) + "; expected the " +
                       SlotName(slots, slot) + ", a whole number from " + Range(slots, slot);
            }
            // More than four digits are not converted, so the value always fits an int. Such a
            // piece is refused as long as SlotHighest stays below 9999, and the refusal quotes it
            // as written.
            int value = piece.size() > 4 ? 9999 : TextToInt(piece);
            if (value < 1 || value > SlotHighest(slots, slot)) {
                return label + ": " + SlotName(slots, slot) + " " + Quoted(piece) + " is outside " + Range(slots, slot);
            }
            // A repeat is found when its second number is read. The other column is named only
            // when the two stand in different cells.
            for (std::size_t other = 0; other < slot; ++other) {
                if (values[other] != value || !SameDrawing(slots, other, slot)) continue;
                std::string where = columnOf[other] == column ? "" : " (" + ColumnLabel(layout, columnOf[other]) + " has it too)";
                return label + ": " + SlotName(slots, slot) + " " + IntToText(value) + " is drawn twice" + where;
            }
            values.push_back(value);
            columnOf.push_back(column);
        }
    }
    // With 6 numbers needed, a date in the first column and 4 numbers after it, this reports 4 of
    // the 6 and a row that ends at column 5.
    if (values.size() < needed) {
        return "found " + IntToText(static_cast<int>(values.size())) + " of the " + expected +
               "; the row ends at " + ColumnLabel(layout, std::max(lastColumn, fields.empty() ? 0 : fields.size() - 1));
    }
    return "";
}
