#include "draws/csv_dates.h"

#include <cctype>
#include <cstddef>
#include <vector>

#include "draws/drawings.h"
#include "store/conversions.h"

namespace {

const char* const kMonthNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                   "july",    "august",   "september", "october", "november", "december"};

const char* const kExpectedForms = "expected YYYY-MM-DD, M/D/YYYY, D/M/YYYY, DD.MM.YYYY or D-Mon-YYYY";

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// The date without a time of day after it: "2024-12-21 00:00:00",
// "12/21/2024 12:00:00 AM" or "2024-12-21T00:00:00".
std::string WithoutTime(const std::string& text) {
    std::size_t cut = text.find_first_of(" T");
    if (cut == std::string::npos) return text;
    std::string rest = text.substr(cut + 1);
    if (rest.find(':') == std::string::npos || std::isdigit(static_cast<unsigned char>(rest[0])) == 0) return text;
    return text.substr(0, cut);
}

// 1 to 12 for an English month name or its first three letters ("Sept" too).
int MonthNamed(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "sept") return 9;
    for (int month = 1; month <= 12; ++month) {
        std::string name = kMonthNames[month - 1];
        if (lower == name || (lower.size() == 3 && name.compare(0, 3, lower) == 0)) return month;
    }
    return 0;
}

std::string MonthTitle(int month) {
    std::string name = kMonthNames[month - 1];
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

bool Fits(const std::string& text, std::size_t shortest, std::size_t longest) {
    return AllDigits(text) && text.size() >= shortest && text.size() <= longest;
}

int DaysIn(int month, int year) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

bool ReadCsvDate(const std::string& written, CsvDate& date, std::string& reason) {
    date = CsvDate{};
    const std::string text = WithoutTime(written);
    reason = kExpectedForms;
    std::vector<std::string> parts;
    if ((parts = Split(text, '/')).size() == 3) {
        if (!Fits(parts[0], 1, 2) || !Fits(parts[1], 1, 2) || !Fits(parts[2], 4, 4)) return false;
        date.slashed = true;
        date.first = TextToInt(parts[0]);
        date.second = TextToInt(parts[1]);
        date.year = TextToInt(parts[2]);
    } else if ((parts = Split(text, '.')).size() == 3) {
        if (!Fits(parts[0], 1, 2) || !Fits(parts[1], 1, 2) || !Fits(parts[2], 4, 4)) return false;
        date.first = TextToInt(parts[1]);
        date.second = TextToInt(parts[0]);
        date.year = TextToInt(parts[2]);
    } else if ((parts = Split(text, '-')).size() == 3 && Fits(parts[0], 4, 4)) {
        if (!Fits(parts[1], 2, 2) || !Fits(parts[2], 2, 2)) return false;
        date.year = TextToInt(parts[0]);
        date.first = TextToInt(parts[1]);
        date.second = TextToInt(parts[2]);
    } else if (parts.size() == 3 || (parts = Split(text, ' ')).size() == 3) {
        int month = MonthNamed(parts[1]);
        if (!Fits(parts[0], 1, 2) || month == 0 || !Fits(parts[2], 4, 4)) return false;
        date.first = month;
        date.second = TextToInt(parts[0]);
        date.year = TextToInt(parts[2]);
    } else {
        return false;
    }
    reason.clear();
    return true;
}

bool ResolveCsvDate(const CsvDate& date, DateOrder order, int& year, int& month, int& day,
                    std::string& reason) {
    year = date.year;
    month = date.first;
    day = date.second;
    if (date.slashed && order == DateOrder::DayFirst) {
        month = date.second;
        day = date.first;
    }
    if (month < 1 || month > 12) {
        reason = "there is no month " + IntToText(month);
        if (date.slashed) reason += order == DateOrder::DayFirst ? " (read day first)" : " (read month first)";
        return false;
    }
    if (day < 1 || day > DaysIn(month, year)) {
        reason = "there is no day " + IntToText(day) + " in " + MonthTitle(month) + " " + IntToText(year);
        if (date.slashed) reason += order == DateOrder::DayFirst ? " (read day first)" : " (read month first)";
        return false;
    }
    if (year < kFirstStorableYear || year > kLastStorableYear) {
        reason = "the year " + IntToText(year) + " is outside " + IntToText(kFirstStorableYear) + " to " +
                 IntToText(kLastStorableYear) + ", the years a database holds";
        return false;
    }
    reason.clear();
    return true;
}

bool ParseDateOrder(const std::string& text, DateOrder& order) {
    if (text == "dmy") order = DateOrder::DayFirst;
    else if (text == "mdy") order = DateOrder::MonthFirst;
    else return false;
    return true;
}
