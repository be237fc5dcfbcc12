#include "draws/csv_layout.h"

#include <algorithm>
#include <cctype>

#include "platform/text_file.h"
#include "store/conversions.h"

namespace {

const std::string kColumnWord = "column ";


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
                                           "dayofweek",  "superzahl"};
    std::string folded = Folded(name);
    return std::any_of(std::begin(kIgnored), std::end(kIgnored),
                       [&](const char* word) { return folded.find(word) != std::string::npos; });
}

// The names of the three columns of a split date, in the languages whose
// date names are known above.
bool NamesAMonth(const std::string& folded) {
    return folded == "month" || folded == "monat" || folded == "mes" || folded == "mois";
}
bool NamesADay(const std::string& folded) {
    return folded == "day" || folded == "tag" || folded == "dia" || folded == "da" || folded == "jour";
}
bool NamesAYear(const std::string& folded) {
    return folded == "year" || folded == "jahr" || folded == "ano" || folded == "ao" || folded == "anne" ||
           folded == "annee";
}

// A weekday as results files write one beside the date: Wed, Wednesday,
// Mi, Mittwoch, mer., mercredi, mié, miércoles. It is never a number of the
// draw, in whichever column it stands.
bool IsWeekdayName(const std::string& cell) {
    static const char* const kWeekdays[] = {
        "mon", "tue", "tues", "wed", "thu", "thur", "thurs", "fri", "sat", "sun", "monday", "tuesday",
        "wednesday", "thursday", "friday", "saturday", "sunday", "mo", "di", "mi", "do", "fr", "sa", "so",
        "montag", "dienstag", "mittwoch", "donnerstag", "freitag", "samstag", "sonnabend", "sonntag", "lun",
        "mar", "mer", "jeu", "ven", "sam", "dim", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi",
        "dimanche", "mie", "mi", "jue", "vie", "sb", "sab", "dom", "lunes", "martes", "mircoles", "miercoles",
        "jueves", "viernes", "sbado", "sabado", "domingo"};
    if (cell.empty() || cell.size() > 12) return false;
    if (std::isalpha(static_cast<unsigned char>(cell[0])) == 0) return false;
    const std::string folded = Folded(cell);
    return !folded.empty() && std::none_of(folded.begin(), folded.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) != 0;
           }) && std::any_of(std::begin(kWeekdays), std::end(kWeekdays), [&](const char* day) { return folded == day; });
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

// A piece that is meant as a number, even one refused as a ball's (a sign,
// a decimal point); a piece with a letter is text.
bool LooksNumeric(const std::string& piece) {
    return std::all_of(piece.begin(), piece.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    });
}

bool OneOrTwoDigits(const std::string& text, int highest) {
    return AllDigits(text) && text.size() <= 2 && TextToInt(text) >= 1 && TextToInt(text) <= highest;
}

bool AYear(const std::string& text) { return AllDigits(text) && text.size() == 4; }

// Three columns named Month, Day and Year, in any order.
bool SplitDateByNames(const std::vector<std::string>& names, CsvDateColumns& date) {
    const std::size_t none = names.size();
    std::size_t month = none, day = none, year = none;
    for (std::size_t column = 0; column < names.size(); ++column) {
        const std::string folded = Folded(names[column]);
        if (NamesAMonth(folded) && month == none) month = column;
        else if (NamesADay(folded) && day == none) day = column;
        else if (NamesAYear(folded) && year == none) year = column;
    }
    if (month == none || day == none || year == none) return false;
    date = CsvDateColumns{true, month, day, year, false};
    return true;
}

// In a row without a header: two columns of a month and a day, in either
// order, and then a four-digit year ("10,7,2015").
bool SplitDateByValues(const std::vector<std::string>& fields, CsvDateColumns& date) {
    for (std::size_t column = 0; column + 2 < fields.size(); ++column) {
        const std::string &a = fields[column], &b = fields[column + 1];
        if (!OneOrTwoDigits(a, 31) || !OneOrTwoDigits(b, 31) || !AYear(fields[column + 2])) continue;
        if (TextToInt(a) > 12 && TextToInt(b) > 12) continue;
        date = CsvDateColumns{true, column, column + 1, column + 2, true};
        return true;
    }
    return false;
}

// The drum a value of a row belongs to, counted from the row's first number.
std::size_t DrumOfSlot(const GameDrumList& drums, std::size_t slot) {
    std::size_t d = 0;
    for (std::size_t before = 0; d + 1 < drums.size(); ++d) {
        before += static_cast<std::size_t>(std::max(drums[d].drawn, 0));
        if (slot < before) break;
    }
    return d;
}

// What a value in this slot is, for a refusal.
std::string SlotName(const GameDrumList& drums, std::size_t slot) { return BallName(drums, DrumOfSlot(drums, slot)); }

std::string Range(const GameDrumList& drums, std::size_t slot) {
    const Drum& drum = drums[DrumOfSlot(drums, slot)];
    return IntToText(drum.lowest) + " to " + IntToText(drum.highest);
}

// Why a piece is no number of a ball, in the words of what it holds.
std::string NotANumber(const std::string& piece) {
    // The sign is looked for first, so "-2.5" is reported for its sign.
    if (piece.find_first_of("+-") != std::string::npos) return "a number with a sign";
    if (piece.find_first_of(".") != std::string::npos) return "a number with a decimal point";
    return "not a whole number";
}

// The values that must differ from each other: those of one drum whose
// numbers do not repeat, and those of drums drawn one from what the other
// left (the main balls and a bonus ball).
bool SameDrawing(const GameDrumList& drums, std::size_t a, std::size_t b) {
    const std::size_t drumA = DrumOfSlot(drums, a), drumB = DrumOfSlot(drums, b);
    if (drumA == drumB) return !drums[drumA].repeats;
    return SourceDrum(drums, drumA) == SourceDrum(drums, drumB);
}

}  // namespace

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    // A blank text must leave here, as substr throws when its start is npos.
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string DescribeDrums(const GameDrumList& drums) {
    if (drums.empty()) return "no balls";
    const int main = drums.front().drawn;
    std::string text = IntToText(main) + (main == 1 ? " ball" : " balls");
    for (std::size_t d = 1; d < drums.size(); ++d) {
        if (drums[d].drawn == 1) text += " and a " + BallName(drums, d);
        else if (drums[d].drawn > 1) text += " and " + CountedBalls(drums, d);
    }
    return text;
}

Drawing DrawingOf(const GameDrumList& drums, const std::vector<int>& values) {
    Drawing drawing;
    const std::size_t main = drums.empty() ? 0 : static_cast<std::size_t>(std::max(drums.front().drawn, 0));
    drawing.balls.assign(values.begin(), values.begin() + static_cast<long>(std::min(main, values.size())));
    // The other drums' numbers follow the main balls, as in a draw line.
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
    std::vector<std::string> fields = CsvFields(headerRow, layout.separator, unclosed);
    for (std::string& field : fields) field = Trimmed(field);
    CsvDate date;
    std::string why;
    auto readsAsDate = [&](const std::string& field) { return ReadCsvDate(field, date, why); };
    auto named = std::find_if(fields.begin(), fields.end(), NamesADate);
    if (dateColumn > 0) {
        if (static_cast<std::size_t>(dateColumn) > fields.size()) {
            reason = "the date column is " + IntToText(dateColumn) + ", but the header row has " +
                     IntToText(static_cast<int>(fields.size())) + " columns";
            return false;
        }
        layout.dateColumn = static_cast<std::size_t>(dateColumn - 1);
        // A file without a header: its first row is a drawing like the rest.
        layout.firstRowIsDrawing = readsAsDate(fields[layout.dateColumn]);
    } else if (named != fields.end()) {
        layout.dateColumn = static_cast<std::size_t>(named - fields.begin());
    } else if (SplitDateByNames(fields, layout.date)) {
        layout.dateColumn = std::max({layout.date.month, layout.date.day, layout.date.year});
    } else if (auto valued = std::find_if(fields.begin(), fields.end(), readsAsDate); valued != fields.end()) {
        layout.dateColumn = static_cast<std::size_t>(valued - fields.begin());
        layout.firstRowIsDrawing = true;
    } else if (SplitDateByValues(fields, layout.date)) {
        layout.dateColumn = layout.date.year;
        layout.firstRowIsDrawing = true;
    } else {
        reason = "its header row names no date column (Date, Draw Date, Datum, Fecha, Data or Date du tirage)";
        return false;
    }
    if (layout.firstRowIsDrawing) {
        // Without a header every column after the date holds numbers.
        layout.unnamedFrom = layout.dateColumn + 1;
        reason.clear();
        return true;
    }
    layout.names = fields;
    // A second date after the draw's own (the last day a prize may be
    // claimed) is no number of the draw either.
    for (std::size_t column = layout.dateColumn + 1; column < layout.names.size(); ++column) {
        const std::string& name = layout.names[column];
        if (!NamesAnIgnoredColumn(name) && !NamesADate(name)) layout.numberColumns.push_back(column);
    }
    // A header that names the date alone: the numbers stand in the columns
    // after it, unnamed.
    if (layout.numberColumns.empty()) layout.unnamedFrom = std::max(layout.names.size(), layout.dateColumn + 1);
    reason.clear();
    return true;
}

bool ReadSplitCsvDate(const std::vector<std::string>& fields, const CsvDateColumns& columns, CsvDate& date,
                      std::string& reason) {
    date = CsvDate{};
    const std::size_t last = std::max({columns.month, columns.day, columns.year});
    if (last >= fields.size()) {
        reason = "the row ends before the year";
        return false;
    }
    const std::string month = Trimmed(fields[columns.month]), day = Trimmed(fields[columns.day]),
                      year = Trimmed(fields[columns.year]);
    if (!OneOrTwoDigits(month, 99) || !OneOrTwoDigits(day, 99) || !AYear(year)) {
        reason = "expected the month and the day as numbers and the year in four digits";
        return false;
    }
    date.year = TextToInt(year);
    date.first = TextToInt(month);
    date.second = TextToInt(day);
    // Found by their values, the first two read either way until the file
    // tells which, as a slash date's do.
    date.slashed = columns.orderOpen;
    reason.clear();
    return true;
}

std::string DateLabel(const CsvLayout& layout) {
    if (!layout.date.split) return ColumnLabel(layout, layout.dateColumn);
    const std::size_t first = std::min({layout.date.month, layout.date.day, layout.date.year});
    return "columns " + IntToText(static_cast<int>(first + 1)) + " to " +
           IntToText(static_cast<int>(layout.dateColumn + 1));
}

std::string ColumnLabel(const CsvLayout& layout, std::size_t column) {
    std::string label = kColumnWord + IntToText(static_cast<int>(column + 1));
    if (column < layout.names.size()) label += " " + Quoted(layout.names[column]);
    return label;
}

void FindMultiplierColumn(const std::vector<std::string>& firstRow, const GameDrumList& drums, CsvLayout& layout) {
    if (!layout.firstRowIsDrawing) return;
    std::vector<int> values;
    RowNumbersHeld held;
    ReadRowNumbers(firstRow, layout, drums, values, held);
    if (held.written.size() != static_cast<std::size_t>(NumbersDrawn(drums)) + 1) return;
    const std::string cell = Trimmed(firstRow[held.lastColumn]);
    const int last = held.written.back();
    const bool multiplies = (last >= 2 && last <= 5) || last == 10;
    if (NumberPieces(cell).size() != 1 || !multiplies) return;
    layout.multiplierColumn = held.lastColumn;
}

std::string ShortDrums(const GameDrumList& drums) {
    std::string text = drums.empty() ? "0" : IntToText(drums.front().drawn);
    for (std::size_t d = 1; d < drums.size(); ++d) {
        const Drum& drum = drums[d];
        if (Picked(drum)) text += " + " + IntToText(drum.drawn);
        else text += drum.drawn == 1 ? " + " + drum.name : " + " + IntToText(drum.drawn) + " " + drum.name;
    }
    return text;
}

std::string ReadRowNumbers(const std::vector<std::string>& fields, const CsvLayout& layout,
                           const GameDrumList& drums, std::vector<int>& values, RowNumbersHeld& held) {
    values.clear();
    held = RowNumbersHeld{};
    const std::size_t needed = static_cast<std::size_t>(NumbersDrawn(drums));
    // Written only for a refusal: every row of every game passes here.
    auto expected = [&] { return IntToText(static_cast<int>(needed)) + " numbers (" + DescribeDrums(drums) + ")"; };
    std::vector<std::size_t> columns = layout.numberColumns;
    for (std::size_t column = layout.unnamedFrom; column < fields.size(); ++column) columns.push_back(column);

    // First what the row holds, so that a row of another game's file is
    // refused as such instead of read as far as this game's balls go.
    std::vector<std::size_t> used;
    for (std::size_t column : columns) {
        if (column >= fields.size()) break;
        const std::string cell = Trimmed(fields[column]);
        if (IsWeekdayName(cell) || column == layout.multiplierColumn) continue;
        std::vector<std::string> pieces = NumberPieces(cell);
        if (held.written.size() >= needed) {
            if (pieces.empty()) continue;
            if (!std::all_of(pieces.begin(), pieces.end(), LooksNumeric)) break;
        }
        for (const std::string& piece : pieces) {
            held.written.push_back(!AllDigits(piece) ? 0 : piece.size() > 3 ? 100 : std::min(TextToInt(piece), 100));
        }
        used.push_back(column);
    }
    if (!used.empty()) {
        held.firstColumn = used.front();
        held.lastColumn = used.back();
    }
    if (held.written.size() > needed) {
        held.wrongCount = true;
        const std::string cell = Trimmed(fields[used.back()]);
        if (used.size() == 1 || NumberPieces(cell).size() > needed) {
            return ColumnLabel(layout, used.back()) + " holds " + IntToText(static_cast<int>(NumberPieces(cell).size())) +
                   " numbers, " + Quoted(cell) + "; expected " + expected() + " in all";
        }
        return "columns " + ColumnLabel(layout, held.firstColumn).substr(kColumnWord.size()) + " to " +
               ColumnLabel(layout, held.lastColumn).substr(kColumnWord.size()) + " hold " +
               IntToText(static_cast<int>(held.written.size())) + " numbers; a drawing of this lottery has " + expected();
    }

    std::vector<std::size_t> columnOf;
    std::size_t lastColumn = layout.dateColumn;
    for (std::size_t column : used) {
        lastColumn = column;
        const std::string cell = Trimmed(fields[column]);
        const std::string label = ColumnLabel(layout, column);
        std::vector<std::string> pieces = NumberPieces(cell);
        if (pieces.empty()) {
            return label + " is empty; expected the " + SlotName(drums, values.size()) + ", a number from " +
                   Range(drums, values.size());
        }
        for (const std::string& piece : pieces) {
            std::size_t slot = values.size();
            if (!AllDigits(piece)) {
                return label + ": " + Quoted(piece) + " is " + NotANumber(piece) + "; expected the " +
                       SlotName(drums, slot) + ", a whole number from " + Range(drums, slot);
            }
            int value = piece.size() > 4 ? 9999 : TextToInt(piece);
            const Drum& drum = drums[DrumOfSlot(drums, slot)];
            if (value < drum.lowest || value > drum.highest) {
                return label + ": " + SlotName(drums, slot) + " " + Quoted(piece) + " is outside " + Range(drums, slot);
            }
            for (std::size_t other = 0; other < slot; ++other) {
                if (values[other] != value || !SameDrawing(drums, other, slot)) continue;
                std::string where = columnOf[other] == column ? "" : " (" + ColumnLabel(layout, columnOf[other]) + " has it too)";
                return label + ": " + SlotName(drums, slot) + " " + IntToText(value) + " is drawn twice" + where;
            }
            values.push_back(value);
            columnOf.push_back(column);
        }
    }
    if (values.size() < needed) {
        held.wrongCount = true;
        return "found " + IntToText(static_cast<int>(values.size())) + " of the " + expected() +
               "; the row ends at " + ColumnLabel(layout, std::max(lastColumn, fields.empty() ? 0 : fields.size() - 1));
    }
    return "";
}
