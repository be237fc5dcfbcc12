#include "draws/csv_drawings.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "database/conversions.h"

namespace {

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The numbers of a joined ball column; false when a piece is not a number.
bool SplitBalls(const std::string& cell, std::vector<int>& balls) {
    balls.clear();
    std::string piece;
    auto flush = [&] {
        if (piece.empty()) return true;
        if (!IsNumber(piece)) return false;
        balls.push_back(TextToInt(piece));
        piece.clear();
        return true;
    };
    for (char c : cell) {
        if (c == '|' || c == '-' || c == ' ' || c == '\t') {
            if (!flush()) return false;
        } else {
            piece += c;
        }
    }
    return flush();
}

bool Joined(const std::string& cell) {
    return Trimmed(cell).find_first_of("|- ") != std::string::npos;
}

int DaysIn(int month, int year) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// The lines of the text, each without its line end; a last empty line is
// no line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

struct Layout {
    std::size_t dateColumn = 0;
    bool joined = false;
};

std::string ReadRow(const std::vector<std::string>& fields, const Layout& layout,
                    const DatabaseHeader& header, Drawing& drawing) {
    std::size_t ballColumns = layout.joined ? 1 : static_cast<std::size_t>(header.shape.mainBalls);
    std::size_t needed = layout.dateColumn + 1 + ballColumns + (HasPowerball(header.shape) ? 1 : 0);
    if (fields.size() < needed) {
        return "short row: " + IntToText(static_cast<int>(fields.size())) + " columns, " +
               IntToText(static_cast<int>(needed)) + " needed";
    }
    std::string reason;
    if (!ParseCsvDate(Trimmed(fields[layout.dateColumn]), drawing, reason)) return reason;
    std::size_t next = layout.dateColumn + 1;
    if (layout.joined) {
        if (!SplitBalls(fields[next], drawing.balls)) {
            return "balls \"" + Trimmed(fields[next]) + "\" are not numbers";
        }
        ++next;
    } else {
        for (std::size_t k = 0; k < ballColumns; ++k, ++next) {
            std::string cell = Trimmed(fields[next]);
            if (!IsNumber(cell)) return "ball \"" + cell + "\" is not a number";
            drawing.balls.push_back(TextToInt(cell));
        }
    }
    if (HasPowerball(header.shape)) {
        std::string cell = Trimmed(fields[next]);
        if (!IsNumber(cell)) return "powerball \"" + cell + "\" is not a number";
        drawing.powerball = TextToInt(cell);
    }
    return DrawingProblem(header, drawing);
}

}  // namespace

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

bool ParseCsvDate(const std::string& text, Drawing& drawing, std::string& reason) {
    reason = "bad date \"" + text + "\" (M/D/YYYY, MM/DD/YYYY or YYYY-MM-DD)";
    std::vector<std::string> parts;
    bool iso = text.find('-') != std::string::npos;
    parts = Split(text, iso ? '-' : '/');
    if (parts.size() != 3) return false;
    for (const std::string& part : parts) {
        if (!IsNumber(part)) return false;
    }
    const std::string& yearText = iso ? parts[0] : parts[2];
    const std::string& monthText = iso ? parts[1] : parts[0];
    const std::string& dayText = iso ? parts[2] : parts[1];
    if (yearText.size() != 4 || monthText.size() > 2 || dayText.size() > 2) return false;
    if (iso && (monthText.size() != 2 || dayText.size() != 2)) return false;
    int year = TextToInt(yearText), month = TextToInt(monthText), day = TextToInt(dayText);
    if (month < 1 || month > 12 || day < 1 || day > DaysIn(month, year)) return false;
    if (year < kFirstStorableYear || year > kLastStorableYear) {
        reason = "year " + IntToText(year) + " outside " + IntToText(kFirstStorableYear) + " to " +
                 IntToText(kLastStorableYear);
        return false;
    }
    drawing.year = year;
    drawing.month = month;
    drawing.day = day;
    reason.clear();
    return true;
}

bool ReadCsvDrawings(const std::string& text, const DatabaseHeader& header,
                     std::vector<CsvRow>& rows, std::string& reason) {
    rows.clear();
    std::vector<std::string> lines = Lines(text);
    if (lines.empty()) {
        reason = "the file is empty";
        return false;
    }
    std::vector<std::string> names = CsvFields(lines[0]);
    Layout layout;
    auto date = std::find_if(names.begin(), names.end(), [](const std::string& name) {
        return Lower(name).find("date") != std::string::npos;
    });
    if (date == names.end()) {
        reason = "its header row names no date column";
        return false;
    }
    layout.dateColumn = static_cast<std::size_t>(date - names.begin());
    // The first data row shows whether the balls stand in one column.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields = CsvFields(lines[i]);
        if (fields.size() > layout.dateColumn + 1) {
            layout.joined = Joined(fields[layout.dateColumn + 1]);
            break;
        }
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty()) continue;
        CsvRow row;
        row.lineNumber = static_cast<int>(i) + 1;
        row.problem = ReadRow(CsvFields(lines[i]), layout, header, row.drawing);
        rows.push_back(row);
    }
    return true;
}
