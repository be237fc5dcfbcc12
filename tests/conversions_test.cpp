// The number/text conversions used for every field and label.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "store/conversions.h"

namespace {

struct TextCase {
    const char* text;
    std::int32_t value;
};

constexpr TextCase kTextToIntCases[] = {
    {"  7", 7},
    {"09", 9},
    {"0", 0},
    {"42", 42},
    {"-3", -3},
    {"+7", 7},
    {"  -15", -15},
    {"", 0},
    {"   ", 0},
    {"7a", 0},
    {"a7", 0},
    {"7 ", 0},      // a trailing blank is not a number
    {"4 ", 0},      // what the digits field gives for "4" and a space
    {"-", 0},
    {"+", 0},
    {"- 5", 0},
    {"--5", 0},
    {"1,000", 0},
    {"__", 0},      // a template field of a draw record
    {"DD", 0},
    {"**", 0},      // the mark of a deleted record
    {"2147483647", 2147483647},
    {"2147483648", 0},
    {"-2147483648", INT32_MIN},
    {"-2147483649", 0},
    {"99999999999", 0},
    {"99999999999999999999999999", 0},  // far more digits than any 64-bit sum holds
    {"-18446744073709551617", 0},
    {"00000000000000000012", 12},  // leading zeros do not count against the range
};

TEST(TextToInt, ConvertsOnlyWholeDecimalNumbersInRange) {
    for (const TextCase& c : kTextToIntCases) {
        EXPECT_EQ(TextToInt(c.text), c.value) << "text \"" << c.text << "\"";
    }
}

struct IntCase {
    std::int32_t value;
    const char* text;
};

constexpr IntCase kIntToTextCases[] = {
    {0, "0"},
    {7, "7"},
    {10, "10"},
    {54979155, "54979155"},
    {-1, "-1"},
    {-250, "-250"},
    {INT32_MAX, "2147483647"},
    {INT32_MIN, "-2147483648"},
};

TEST(IntToText, WritesPlainDecimal) {
    for (const IntCase& c : kIntToTextCases) {
        EXPECT_EQ(IntToText(c.value), c.text) << "value " << c.value;
    }
}

TEST(Conversions, TextOfAValueReadsBackAsThatValue) {
    for (std::int32_t value : {INT32_MIN, INT32_MIN + 1, -99999, -10, -9, -1, 0, 1, 9, 10, 99, 100,
                               32767, 32768, 1000000007, INT32_MAX - 1, INT32_MAX}) {
        EXPECT_EQ(TextToInt(IntToText(value)), value) << "value " << value;
    }
}

TEST(CountText, GroupsThousandsAsTheOddsDo) {
    const struct {
        std::int32_t count;
        std::size_t width;
        const char* text;
    } cases[] = {
        {0, 0, "0"},         {999, 0, "999"},       {1000, 0, "1,000"},       {9999, 0, "9,999"},
        {10000, 0, "10,000"}, {1234567, 0, "1,234,567"}, {-1000, 0, "-1,000"},
        {50, 6, "    50"},    {1234, 8, "   1,234"},  {10000, 5, "10,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountText(c.count, c.width), c.text) << c.count << " in " << c.width;
        if (c.width == 0) {
            EXPECT_EQ(CountText(c.count), c.text) << c.count;
        }
    }
}

}  // namespace
