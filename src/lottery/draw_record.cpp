#include "lottery/draw_record.h"

#include "database/conversions.h"

namespace {

constexpr const char* kTemplateDate = "MMDDYY";
constexpr const char* kTemplateNumber = "__";

std::size_t ColumnStart(int column) { return static_cast<std::size_t>(kFieldWidth * (column - 1)); }

}  // namespace

std::string FieldText(const std::string& line, int column) {
    std::size_t start = ColumnStart(column);
    return start < line.size() ? line.substr(start, kFieldWidth) : std::string();
}

int FieldValue(const std::string& line, int column) { return TextToInt(FieldText(line, column)); }

int FieldValueAt(const std::string& line, std::size_t offset) {
    return offset < line.size() ? TextToInt(line.substr(offset, kFieldWidth)) : 0;
}

std::string TwoDigitField(int value) {
    std::string text = IntToText(value % 100);
    return text.size() < static_cast<std::size_t>(kFieldWidth) ? "0" + text : text;
}

RecordNumbers NumbersOfLine(const LotteryShape& shape, const std::string& line) {
    RecordNumbers numbers;
    int length = static_cast<int>(line.size());
    int extraFields = ExtraBallCount(shape);
    // The extra balls, taken from the end as far as the line reaches.
    int end = length;
    for (int k = 0; k < extraFields && end >= kFieldWidth; ++k) end -= kFieldWidth;
    for (int at = end; at + kFieldWidth <= length; at += kFieldWidth) {
        numbers.extras.push_back(FieldValueAt(line, static_cast<std::size_t>(at)));
    }
    int mainsEnd = length - kFieldWidth * extraFields;
    for (int start = kDateLength; start + kFieldWidth <= mainsEnd; start += kFieldWidth) {
        numbers.mains.push_back(FieldValueAt(line, static_cast<std::size_t>(start)));
    }
    return numbers;
}

std::string TemplateLine(const LotteryShape& shape) {
    std::string line = kTemplateDate;
    for (int i = 0; i < NumbersPerDraw(shape); ++i) line += kTemplateNumber;
    return line;
}

std::size_t RecordLength(const LotteryShape& shape) {
    int numbers = (shape.mainBalls > 0 ? shape.mainBalls : 0) + ExtraBallCount(shape);
    return static_cast<std::size_t>(kDateLength + kFieldWidth * numbers);
}

bool IsFinishedLine(const std::string& line) {
    for (char c : line) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

int FullYear(int twoDigitYear) {
    return twoDigitYear <= kLastStorableYear % 100 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}
