/*
 * Turns a stream of bytes into checked drawings in two stages. Feed cuts the bytes into rows;
 * EndRow gives the first row that is not blank to ReadHeader and later ones to ReadDataRow, which
 * packs a row into a PendingRow and notes what its slash date proves. Finish then settles the
 * order with DecideOrder, and Handed unpacks the rows for the caller. A problem with the header
 * ends the whole reading, while a bad data row is refused on its own.
 */
#include "draws/csv_drawings.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "database/conversions.h"
#include "draws/csv_layout.h"
#include "platform/text_file.h"

namespace {

// No drawing's row comes near this; a longer one is refused without being
// kept whole.
constexpr std::size_t kLongestRow = 65536;
constexpr std::size_t kMostValues = 8;
// Both are negative, so Handed can take a problem of 0 or more as an index into the problems.
constexpr std::int32_t kNoProblem = -1, kUnlisted = -2;
constexpr std::uint8_t kDated = 1, kSlashed = 2;

// One data row while the file is read: what the rows are handed on with,
// in a few bytes, since a file may hold millions of them.
struct PendingRow {
    std::uint32_t line = 0;
    std::int32_t problem = kNoProblem;  // an index into the problems, or kNoProblem, kUnlisted
    std::uint16_t year = 0;
    // The date's fields as read. For a slash date, which of them is the day is not known until
    // Finish has seen the last row.
    std::uint8_t first = 0, second = 0;
    std::uint8_t flags = 0;
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMostValues> values{};
};

// The first row that shows a fact about the slash dates.
struct Evidence {
    // 0 means nothing is noted yet, which works because EndRow counts lines from 1.
    std::uint32_t line = 0;
    std::string date;
    void Note(std::uint32_t at, const std::string& text) {
        if (line != 0) return;
        line = at;
        date = text;
    }
};

std::string Quoted(const std::string& text) {
    return text.empty() ? ShownName(text) : "\"" + ShownName(text) + "\"";
}

std::string LineText(std::uint32_t line) { return "line " + IntToText(static_cast<int>(line)); }

}  // namespace

struct CsvReaderState {
    DatabaseHeader header;
    CsvOptions options;
    CsvBallSlots slots;

    std::string row;
    bool rowTooLong = false;
    bool afterReturn = false;
    std::uint32_t lineNumber = 0;
    bool headerSeen = false;
    CsvLayout layout;
    std::string fatal;

    std::vector<PendingRow> rows;
    std::vector<std::string> problems;
    Evidence dayFirst, monthFirst, bothWays;

    // Marks the row refused and keeps the words while there is room. The 1000th refusal gets index
    // 999; the next gets kUnlisted, so the list stops growing and the row is still handed on as
    // refused, with an empty problem.
    void Refuse(PendingRow& pending, const std::string& problem) {
        if (problems.size() < kMostListedRefusals) {
            pending.problem = static_cast<std::int32_t>(problems.size());
            problems.push_back(problem);
        } else {
            pending.problem = kUnlisted;
        }
    }

    void EndRow();
    void ReadHeader(const std::string& text, bool tooLong);
    void ReadDataRow(const std::string& text, bool tooLong);
    bool DecideOrder(DateOrder& order, std::string& reason) const;
    CsvRow Handed(const PendingRow& pending, DateOrder order) const;
};

// Ends the row gathered so far. The buffer and the too-long mark are reset before anything can
// return, so the next row starts empty, and a line is counted even when it is blank or the header
// has already failed.
void CsvReaderState::EndRow() {
    ++lineNumber;
    std::string text;
    text.swap(row);
    bool tooLong = rowTooLong;
    rowTooLong = false;
    if (!fatal.empty()) return;
    // Left in place, the mark would become part of the first header name, or make a blank first
    // line look filled.
    if (lineNumber == 1 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    if (!headerSeen) ReadHeader(text, tooLong);
    else ReadDataRow(text, tooLong);
}

void CsvReaderState::ReadHeader(const std::string& text, bool tooLong) {
    if (!tooLong && Trimmed(text).empty()) return;  // blank lines above the header
    std::string reason;
    if (tooLong) {
        fatal = LineText(lineNumber) + ": the header row is longer than " + IntToText(kLongestRow) + " characters";
    } else if (text.find('\0') != std::string::npos) {
        fatal = LineText(lineNumber) + ": the header row holds a NUL byte (\\x00); the file is not a CSV text";
    } else if (!FindCsvLayout(text, options.dateColumn, layout, reason)) {
        fatal = LineText(lineNumber) + ": " + reason + "; name it with " + options.dateColumnChoice;
    }
    // Set after a failure too; fatal then makes EndRow drop the rows that follow.
    headerSeen = true;
}

// Packs one data row. A refused row is still pushed, so the caller hears of it in file order; a
// row whose fields are all blank is dropped and never handed on.
void CsvReaderState::ReadDataRow(const std::string& text, bool tooLong) {
    PendingRow pending;
    pending.line = lineNumber;
    std::size_t nul = text.find('\0');
    if (tooLong) {
        Refuse(pending, "the row is longer than " + IntToText(kLongestRow) + " characters; no drawing's row is");
        rows.push_back(pending);
        return;
    }
    if (nul != std::string::npos) {
        Refuse(pending, "the row holds a NUL byte (\\x00) at character " + IntToText(static_cast<int>(nul + 1)) +
                            "; the file is damaged or not a CSV text");
        rows.push_back(pending);
        return;
    }
    bool unclosed = false;
    std::vector<std::string> fields = CsvFields(text, layout.separator, unclosed);
    if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return Trimmed(f).empty(); })) return;
    const std::string dateLabel = ColumnLabel(layout, layout.dateColumn);
    if (unclosed) {
        Refuse(pending, "a quote opened in the row is not closed before its end");
    } else if (layout.dateColumn >= fields.size()) {
        Refuse(pending, "the row has " + IntToText(static_cast<int>(fields.size())) + " columns; the date stands in " +
                            dateLabel);
    } else {
        const std::string written = Trimmed(fields[layout.dateColumn]);
        CsvDate date;
        std::string why;
        if (!ReadCsvDate(written, date, why)) {
            Refuse(pending, dateLabel + ": " + Quoted(written) + " is not a date; " + why);
        } else {
            // Stored before the numbers are read, so a row refused for its numbers still carries
            // its date.
            pending.flags = kDated | (date.slashed ? kSlashed : 0);
            pending.year = static_cast<std::uint16_t>(date.year);
            pending.first = static_cast<std::uint8_t>(date.first);
            pending.second = static_cast<std::uint8_t>(date.second);
            // What the date proves: 25/12 can only be day first, 12/25 only month first, 3/4 reads
            // both ways, and 5/5 is the same day either way and proves nothing. With both fields
            // over 12, as in 13/14, neither order fits, so the date must not count as evidence.
            if (date.slashed && !(date.first > 12 && date.second > 12)) {
                if (date.first > 12) dayFirst.Note(lineNumber, written);
                else if (date.second > 12) monthFirst.Note(lineNumber, written);
                else if (date.first != date.second) bothWays.Note(lineNumber, written);
            }
            std::vector<int> values;
            std::string problem = ReadRowNumbers(fields, layout, slots, values);
            if (!problem.empty() || values.size() > kMostValues) {
                Refuse(pending, problem.empty() ? "more numbers than a drawing holds" : problem);
            } else {
                std::size_t count = std::min(values.size(), kMostValues);
                pending.count = static_cast<std::uint8_t>(count);
                std::transform(values.begin(), values.begin() + static_cast<long>(count), pending.values.begin(),
                               [](int value) { return static_cast<std::uint8_t>(value); });
            }
        }
    }
    rows.push_back(pending);
}

// An order given in the options wins without a look at the evidence. Otherwise one telling date
// decides for all rows: a single 25/12/2020 makes 3/4/2020 elsewhere the 3rd of April. The file
// fails when the evidence points both ways, or when there is an ambiguous date and no telling one.
bool CsvReaderState::DecideOrder(DateOrder& order, std::string& reason) const {
    order = options.dateOrder;
    if (order != DateOrder::Unknown) return true;
    const std::string dateLabel = ColumnLabel(layout, layout.dateColumn);
    if (dayFirst.line != 0 && monthFirst.line != 0) {
        reason = dateLabel + " holds dates written day first (" + Quoted(dayFirst.date) + " on " +
                 LineText(dayFirst.line) + ") and month first (" + Quoted(monthFirst.date) + " on " +
                 LineText(monthFirst.line) + "); " + options.dateOrderChoice +
                 " says how to read them, and refuses the rows written the other way";
        return false;
    }
    if (dayFirst.line != 0) {
        order = DateOrder::DayFirst;
    } else if (monthFirst.line != 0) {
        order = DateOrder::MonthFirst;
    } else if (bothWays.line != 0) {
        reason = "every date in " + dateLabel + " reads both day first and month first (" + Quoted(bothWays.date) +
                 " on " + LineText(bothWays.line) + ", and no day is over 12); " + options.dateOrderChoice +
                 " says which";
        return false;
    } else {
        order = DateOrder::MonthFirst;  // no slash date, or only ones that read the same both ways
    }
    return true;
}

// Unpacks one row once the order is known. The date comes first, so a day or month that does not
// exist is reported in place of a problem found with the numbers.
CsvRow CsvReaderState::Handed(const PendingRow& pending, DateOrder order) const {
    CsvRow row;
    row.lineNumber = static_cast<int>(pending.line);
    if ((pending.flags & kDated) != 0) {
        CsvDate date;
        date.year = pending.year;
        date.first = pending.first;
        date.second = pending.second;
        date.slashed = (pending.flags & kSlashed) != 0;
        std::string why;
        if (!ResolveCsvDate(date, order, row.drawing.year, row.drawing.month, row.drawing.day, why)) {
            row.drawing = Drawing{};
            row.refused = true;
            row.problem = ColumnLabel(layout, layout.dateColumn) + ": " + why;
            return row;
        }
        row.dated = true;
    }
    if (pending.problem != kNoProblem) {
        row.refused = true;
        if (pending.problem >= 0) row.problem = problems[static_cast<std::size_t>(pending.problem)];
        return row;
    }
    // The unused places at the end hold 0, and DrawingOf would take them for balls.
    std::vector<int> values(pending.values.begin(), pending.values.begin() + pending.count);
    Drawing numbers = DrawingOf(slots, values);
    row.drawing.balls = numbers.balls;
    row.drawing.extras = numbers.extras;
    // The editor's own check has the last word.
    std::string problem = DrawingProblem(header, row.drawing);
    if (!problem.empty()) {
        row.refused = true;
        row.problem = problem;
    }
    return row;
}

CsvDrawingsReader::CsvDrawingsReader(const DatabaseHeader& header, const CsvOptions& options)
    : state_(std::make_unique<CsvReaderState>()) {
    state_->header = header;
    state_->options = options;
    state_->slots = BallSlotsOf(header);
}

// Defined here because the unique_ptr needs the complete CsvReaderState to delete it.
CsvDrawingsReader::~CsvDrawingsReader() = default;

// Appends what lies between row ends to s.row, so one row may be spread over several calls. For
// "a\r\nb" the CR ends row "a", the LF is skipped, and "b" waits for the next call or for Finish.
void CsvDrawingsReader::Feed(const char* bytes, std::size_t size) {
    CsvReaderState& s = *state_;
    const char* end = bytes + size;
    while (bytes < end) {
        // Kept in the state because a CR may end one piece and its LF begin the next. Without it
        // that LF would end an extra blank row and shift the line numbers.
        if (s.afterReturn) {
            s.afterReturn = false;
            if (*bytes == '\n') {
                ++bytes;
                continue;
            }
        }
        const char* stop = std::find_if(bytes, end, [](char c) { return c == '\r' || c == '\n'; });
        // The space left in the row. With 65530 characters held and 10 more to come, 6 are kept
        // and the row is marked too long; exactly 65536 still passes.
        std::size_t room = kLongestRow - std::min(kLongestRow, s.row.size());
        std::size_t piece = static_cast<std::size_t>(stop - bytes);
        s.row.append(bytes, std::min(piece, room));
        if (piece > room) s.rowTooLong = true;
        if (stop == end) break;
        s.afterReturn = *stop == '\r';
        s.EndRow();
        bytes = stop + 1;
    }
}

bool CsvDrawingsReader::Finish(const std::function<void(const CsvRow&)>& take, std::string& reason) {
    CsvReaderState& s = *state_;
    // A last row without a line end is still in the buffer. It has to be read before the checks
    // below, as it may be the header or hold the date that decides the order.
    if (!s.row.empty() || s.rowTooLong) s.EndRow();
    if (!s.fatal.empty()) {
        reason = s.fatal;
        return false;
    }
    if (!s.headerSeen) {
        reason = "the file is empty: it has no header row";
        return false;
    }
    DateOrder order;
    if (!s.DecideOrder(order, reason)) return false;
    for (const PendingRow& pending : s.rows) take(s.Handed(pending, order));
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<PendingRow>().swap(s.rows);
    reason.clear();
    return true;
}

// On false, rows is empty, since Finish calls take only after the checks that can fail the file.
bool ReadCsvDrawings(const std::string& text, const DatabaseHeader& header, const CsvOptions& options,
                     std::vector<CsvRow>& rows, std::string& reason) {
    rows.clear();
    CsvDrawingsReader reader(header, options);
    reader.Feed(text.data(), text.size());
    return reader.Finish([&](const CsvRow& row) { rows.push_back(row); }, reason);
}

bool ParseIsoDate(const std::string& text, Drawing& drawing, std::string& reason) {
    CsvDate date;
    // The length and the dash in fifth place leave only YYYY-MM-DD of the forms ReadCsvDate takes,
    // without a time of day. The length must be tested before text[4] is read.
    if (!ReadCsvDate(text, date, reason) || date.slashed || text.size() != 10 || text[4] != '-') {
        reason = Quoted(text) + " is not a date written YYYY-MM-DD";
        return false;
    }
    drawing = Drawing{};
    return ResolveCsvDate(date, DateOrder::MonthFirst, drawing.year, drawing.month, drawing.day, reason);
}
