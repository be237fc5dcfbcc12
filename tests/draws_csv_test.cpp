// Published results files as lotteries write them: separators, line ends,
// date forms and their day/month order, the columns a row's numbers stand
// in, and the rows that must be refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draws/csv_drawings.h"
#include "draws/drawings.h"
#include "lottery/game_presets.h"
#include "lottery/lottery_shape.h"

namespace {

// Gives small results files to the CSV reader and compares the rows that come back with the exact
// lines expected. ReadText runs the reader once over a whole text, and Results turns its rows into
// strings that are easy to compare. Failure has two levels, which the tests keep apart: a single
// row can be refused while the file reads on, or the file as a whole fails with a reason. Most
// tests are tables of cases, so another file form is covered by adding an entry.
DatabaseHeader Header(int balls, int highest, bool powerball) {
    DatabaseHeader header;
    header.shape = ClassicShape(balls, highest, powerball);
    header.lotteryName = "Test Lotto";
    header.state = "TL";
    return header;
}

// `ok` and `reason` speak for the file, `rows` for its lines: a refused row still stands in `rows`
// and leaves `ok` true.
struct Read {
    bool ok = false;
    std::string reason;
    std::vector<CsvRow> rows;
};

// Without options the reader has to find the date column in the header by itself; the tests that
// need a certain column or date order set it.
Read ReadText(const std::string& text, const DatabaseHeader& header, CsvOptions options = CsvOptions{}) {
    Read read;
    read.ok = ReadCsvDrawings(text, header, options, read.rows, read.reason);
    return read;
}

// Every row as its record line, or "LINE: problem" for a refused one.
std::vector<std::string> Results(const Read& read) {
    std::vector<std::string> results;
    for (const CsvRow& row : read.rows) {
        results.push_back(row.refused ? std::to_string(row.lineNumber) + ": " + row.problem : RecordLine(row.drawing));
    }
    return results;
}

TEST(CsvLineEnds, EveryLineEndAndAByteOrderMarkReadAlike) {
    // A record line is month, day and two-digit year, then two digits per ball: 010224 and
    // 010203040506 make 2 January 2024 with the balls 1 to 6.
    const std::vector<std::string> expected = {"010224010203040506", "010324010203040507"};
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text holds the same two drawings, so one expected list serves them all. The row of bare
    // commas counts as blank: it is skipped, not refused for its empty cells. The byte order mark
    // is a string literal of its own because the d of "date" would otherwise be taken as one more
    // hex digit of \xBF.
    const Case cases[] = {
        {"LF", "date,b1,b2,b3,b4,b5,b6\n2024-01-02,1,2,3,4,5,6\n2024-01-03,1,2,3,4,5,7\n"},
        {"CR LF", "date,b1,b2,b3,b4,b5,b6\r\n2024-01-02,1,2,3,4,5,6\r\n2024-01-03,1,2,3,4,5,7\r\n"},
        {"CR alone", "date,b1,b2,b3,b4,b5,b6\r2024-01-02,1,2,3,4,5,6\r2024-01-03,1,2,3,4,5,7\r"},
        {"no last line end", "date,b1,b2,b3,b4,b5,b6\n2024-01-02,1,2,3,4,5,6\n2024-01-03,1,2,3,4,5,7"},
        {"a byte order mark", "\xEF\xBB\xBF" "date,b1,b2,b3,b4,b5,b6\r\n2024-01-02,1,2,3,4,5,6\r\n2024-01-03,1,2,3,4,5,7\r\n"},
        {"blank lines", "\n\ndate,b1,b2,b3,b4,b5,b6\n\n2024-01-02,1,2,3,4,5,6\n,,,,\n2024-01-03,1,2,3,4,5,7\n\n"},
    };
    for (const Case& c : cases) {
        Read read = ReadText(c.text, Header(6, 49, false));
        ASSERT_TRUE(read.ok) << c.what << ": " << read.reason;
        EXPECT_EQ(Results(read), expected) << c.what;
        // Fed a byte at a time, as a stream may come, a CR LF split between
        // two pieces is still one line end.
        CsvDrawingsReader reader(Header(6, 49, false), CsvOptions{});
        // The byte order mark arrives in three pieces here, so the reader has to carry what it has
        // seen from one Feed to the next.
        for (char byte : c.text) reader.Feed(&byte, 1);
        std::vector<std::string> fed;
        std::string reason;
        // Rows are handed over by Finish, not by Feed, as a date on the last line can still decide
        // how the first one is read.
        ASSERT_TRUE(reader.Finish([&](const CsvRow& row) { fed.push_back(RecordLine(row.drawing)); }, reason))
            << c.what << ": " << reason;
        EXPECT_EQ(fed, expected) << c.what << ", a byte at a time";
    }
    // Line numbers count every kind of line end once.
    Read mixed = ReadText("date,b1,b2,b3,b4,b5,b6\r\n\r2024-01-02,1,2,3,4,5,x\n", Header(6, 49, false));
    ASSERT_EQ(mixed.rows.size(), 1u);
    EXPECT_EQ(mixed.rows[0].lineNumber, 3);
}

TEST(CsvNumbers, ASignADecimalPointLettersOrANulAreRefusedWithTheirLine) {
    struct Case {
        // A std::string rather than a character pointer, because one cell contains a NUL and text
        // taken from a plain pointer would end there.
        std::string cell;
        const char* problem;
    };
    // A cell must be a plain run of digits before its range is looked at: +5 and 5.0 are refused
    // for their form although 5 is a valid ball, while 12345 gets the range message. The escape
    // character appears in the message as the visible text \x1B, so printing it sends no control
    // sequence to a terminal. The NUL is character 13 because the date and its comma take 11 and
    // the 5 is the twelfth.
    const Case cases[] = {
        {"-5", "column 2 \"b1\": \"-5\" is a number with a sign; expected the ball, a whole number from 1 to 49"},
        {"+5", "column 2 \"b1\": \"+5\" is a number with a sign; expected the ball, a whole number from 1 to 49"},
        {"5.0", "column 2 \"b1\": \"5.0\" is a number with a decimal point; expected the ball, a whole number from 1 to 49"},
        {"5e1", "column 2 \"b1\": \"5e1\" is not a whole number; expected the ball, a whole number from 1 to 49"},
        {"0x5", "column 2 \"b1\": \"0x5\" is not a whole number; expected the ball, a whole number from 1 to 49"},
        {"", "column 2 \"b1\" is empty; expected the ball, a number from 1 to 49"},
        {"12345", "column 2 \"b1\": ball \"12345\" is outside 1 to 49"},
        {"\x1B[2J", "column 2 \"b1\": \"\\x1B[2J\" is not a whole number; expected the ball, a whole number from 1 to 49"},
        {std::string("5\0", 2), "the row holds a NUL byte (\\x00) at character 13; the file is damaged or not a CSV text"},
    };
    for (const Case& c : cases) {
        Read read = ReadText("date,b1,b2,b3,b4\n2024-01-02,1,2,3,4\n2024-01-03," + c.cell + ",2,3,4\n",
                             Header(4, 49, false));
        ASSERT_TRUE(read.ok) << read.reason;
        EXPECT_EQ(Results(read), (std::vector<std::string>{"01022401020304", std::string("3: ") + c.problem}))
            << c.cell;
    }
}

TEST(CsvDates, EachFormReadsToTheSameDay) {
    // A time of day behind the date is dropped. Each date has a file to itself, so 12/21/2024 must
    // settle its own order: 21 cannot be a month, hence the month comes first.
    for (const char* date : {"2024-12-21", "12/21/2024", "21.12.2024", "21-Dec-2024", "21-December-2024",
                             "21 Dec 2024", "2024-12-21 00:00:00", "12/21/2024 12:00:00 AM", "2024-12-21T00:00:00"}) {
        Read read = ReadText(std::string("Date,Numbers\n") + date + ",1 2 3 4\n", Header(4, 10, false));
        ASSERT_TRUE(read.ok) << date << ": " << read.reason;
        EXPECT_EQ(Results(read), std::vector<std::string>{"12212401020304"}) << date;
    }
}

TEST(CsvDates, TheWholeFileDecidesWhetherTheDayOrTheMonthComesFirst) {
    const std::string header = "Date,N1,N2,N3,N4\n";
    struct Case {
        const char* what;
        std::string rows;
        // Unknown leaves the order to the dates in the file; another value holds even against rows
        // that contradict it.
        DateOrder given;
        std::vector<std::string> results;  // empty when the file is refused
        const char* refusal;               // a part of the file's refusal
    };
    const Case cases[] = {
        {"a day over 12 only on the last row makes every row day first",
         "05/12/2024,1,2,3,4\n01/02/2024,1,2,3,5\n13/12/2024,1,2,3,6\n", DateOrder::Unknown,
         {"12052401020304", "02012401020305", "12132401020306"}, ""},
        {"a second field over 12 makes every row month first",
         "05/12/2024,1,2,3,4\n01/02/2024,1,2,3,5\n12/13/2024,1,2,3,6\n", DateOrder::Unknown,
         {"05122401020304", "01022401020305", "12132401020306"}, ""},
        {"every date reads both ways", "05/12/2024,1,2,3,4\n01/02/2024,1,2,3,5\n", DateOrder::Unknown, {},
         "every date in column 1 \"Date\" reads both day first and month first (\"05/12/2024\" on line 2, and no "
         "day is over 12); --date-order dmy or --date-order mdy says which"},
        {"the option settles it", "05/12/2024,1,2,3,4\n01/02/2024,1,2,3,5\n", DateOrder::DayFirst,
         {"12052401020304", "02012401020305"}, ""},
        {"both orders in one file", "13/12/2024,1,2,3,4\n12/14/2024,1,2,3,5\n", DateOrder::Unknown, {},
         "column 1 \"Date\" holds dates written day first (\"13/12/2024\" on line 2) and month first "
         "(\"12/14/2024\" on line 3)"},
        {"the option refuses the rows written the other way", "13/12/2024,1,2,3,4\n12/14/2024,1,2,3,5\n",
         DateOrder::DayFirst, {"12132401020304", "3: column 1 \"Date\": there is no month 14 (read day first)"}, ""},
        {"a day the month lacks", "2/30/2001,1,2,3,4\n2/13/2001,1,2,3,5\n", DateOrder::Unknown,
         {"2: column 1 \"Date\": there is no day 30 in February 2001 (read month first)", "02130101020305"}, ""},
        {"29 February only in a leap year", "29.02.2024,1,2,3,4\n29.02.2023,1,2,3,5\n", DateOrder::Unknown,
         {"02292401020304", "3: column 1 \"Date\": there is no day 29 in February 2023"}, ""},
        {"dot dates are day first and decide nothing for slashes", "05.12.2024,1,2,3,4\n2024-12-06,1,2,3,5\n",
         DateOrder::Unknown, {"12052401020304", "12062401020305"}, ""},
    };
    for (const Case& c : cases) {
        CsvOptions options;
        options.dateOrder = c.given;
        Read read = ReadText(header + c.rows, Header(4, 10, false), options);
        // The empty list marks a refused file, so this table cannot hold a case where a file reads
        // well but yields no rows.
        if (c.results.empty()) {
            EXPECT_FALSE(read.ok) << c.what;
            EXPECT_NE(read.reason.find(c.refusal), std::string::npos) << c.what << ": " << read.reason;
            // A refused file must leave the list empty, so that a caller finds nothing to import
            // while the dates are in doubt.
            EXPECT_TRUE(read.rows.empty()) << c.what << ": no row is handed on";
        } else {
            ASSERT_TRUE(read.ok) << c.what << ": " << read.reason;
            EXPECT_EQ(Results(read), c.results) << c.what;
        }
    }
}

TEST(CsvLayouts, TheNumbersAreFoundInTheColumnsTheHeaderShows) {
    const std::string two = "020124010203040506";  // 1 February 2024: 1 2 3 4 5 and powerball 6
    struct Case {
        const char* what;
        std::string text;
        // 0 lets the reader find the column by its header name; other values count from 1, so 2
        // picks "Ziehung", which holds the date in that case.
        int dateColumn;
        std::string result;  // the record line, or "LINE: problem"
        // Month first makes 02/01/2024 the first of February. The French file sets Unknown
        // instead, and its second row, 13/02/2024, shows that the day comes first.
        DateOrder order = DateOrder::MonthFirst;  // the slash dates below read both ways
    };
    // Columns such as Draw Number, Jackpot, Multiplier and Ball Set must not supply a ball, even
    // when one is lacking: five balls followed by a multiplier of 3 count as 5 of 6, and the row
    // is refused rather than filled up. A quoted "1,2,3,4,5" is one cell in a comma file and is
    // then split into five balls. Too many numbers in a joined cell refuse the row as well,
    // instead of the surplus being cut off.
    const Case cases[] = {
        {"one column holds the balls and the powerball last",
         "Draw Date,Winning Numbers,Multiplier\n02/01/2024,01 02 03 04 05 06,3\n", 0, two},
        {"the powerball in its own column, another after it",
         "Draw Date,Winning Numbers,Mega Ball,Multiplier\n02/01/2024,01 02 03 04 05,06,3\n", 0, two},
        {"one column per ball", "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Powerball,Ball Set,Machine\n"
                                "01-Feb-2024,1,2,3,4,5,6,7,Merlin\n", 0, two},
        {"semicolons and a German header", "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zusatzzahl\n"
                                           "01.02.2024;1;2;3;4;5;6\n", 0, two},
        {"tabs and a Spanish header", "Fecha\tN1\tN2\tN3\tN4\tN5\tComplementario\n01.02.2024\t1\t2\t3\t4\t5\t6\n", 0, two},
        {"a French header", "Date du tirage;B1;B2;B3;B4;B5;Chance\n01/02/2024;1;2;3;4;5;6\n13/02/2024;1;2;3;4;5;7\n",
         0, two, DateOrder::Unknown},
        {"ignored columns between the date and the balls",
         "Draw Date,Draw Number,Jackpot,Numbers,Powerball\n2024-02-01,1234,\"$20,000,000\",1-2-3-4-5,6\n", 0, two},
        {"the date column given by its number", "Tag,Ziehung,N1,N2,N3,N4,N5,PB\nThu,2024-02-01,1,2,3,4,5,6\n", 2, two},
        {"a quoted joined column in a comma file", "date,numbers,pb\n2024-02-01,\"1,2,3,4,5\",6\n", 0, two},
        {"too many numbers in one column",
         "Draw Date,Winning Numbers,Multiplier\n02/01/2024,01 02 03 04 05 06 07,3\n", 0,
         "2: column 2 \"Winning Numbers\" holds 7 numbers, \"01 02 03 04 05 06 07\"; expected 6 numbers (5 balls and a "
         "powerball) in all"},
        {"a multiplier is never taken for the powerball",
         "Draw Date,Winning Numbers,Multiplier\n02/01/2024,01 02 03 04 05,3\n", 0,
         "2: found 5 of the 6 numbers (5 balls and a powerball); the row ends at column 3 \"Multiplier\""},
        {"names in messages are escaped", "date,n\x1B[1m,b2,b3,b4,b5,pb\n2024-02-01,1,2,3,4,5,77\n", 0,
         "2: column 7 \"pb\": powerball \"77\" is outside 1 to 49"},
        {"an escape sequence in a header name", "date,n\x1B[1m,b2,b3,b4,b5,pb\n2024-02-01,x,2,3,4,5,6\n", 0,
         "2: column 2 \"n\\x1B[1m\": \"x\" is not a whole number; expected the ball, a whole number from 1 to 49"},
    };
    for (const Case& c : cases) {
        CsvOptions options;
        options.dateColumn = c.dateColumn;
        options.dateOrder = c.order;
        // Five balls and a powerball, both from 1 to 49, so a row needs exactly six numbers.
        Read read = ReadText(c.text, Header(5, 49, true), options);
        ASSERT_TRUE(read.ok) << c.what << ": " << read.reason;
        // The next check takes the first result, and indexing an empty vector is undefined.
        ASSERT_FALSE(read.rows.empty()) << c.what;
        // Only the first row is compared; a further one, as in the French file, is there to settle
        // the date order.
        EXPECT_EQ(Results(read)[0], c.result) << c.what;
    }
}

// Today's games: two stars of their own drum, or a bonus ball drawn from the
// main drum after the main balls.
TEST(CsvLayouts, TheExtraAndBonusBallsOfTodaysGamesAreFoundAndEachCheckedAgainstItsDrum) {
    const std::string euro = "02012401020304050612";      // 1 February 2024: 1 2 3 4 5, stars 6 and 12
    // The bonus ball is written after the main balls even when it is lower, so 59 stands before
    // 07: its place tells what it is, not its size.
    const std::string uk = "02012401020304055907";        // 1 2 3 4 5 59, bonus ball 7
    const std::string max = "0201240102030405065007";     // 1 2 3 4 5 6 50, bonus ball 7
    struct Case {
        const char* game;
        const char* what;
        std::string text;
        std::string result;  // the record line, or "LINE: problem"
        // The French file needs DayFirst, as its one draw date, 01/02/2024, reads both ways; the
        // other cases write dates that leave no doubt.
        DateOrder order = DateOrder::Unknown;
    };
    // In a joined column the position decides what a number is: of seven, the first five are balls
    // and the last two stars, so 51 in fifth place is checked against 1 to 50. Stars come from a
    // drum of their own, so 5 may be a ball and a star at once, but a star 6 may not come twice. A
    // bonus ball comes from the main drum, so it shares the limit of the main balls and must
    // differ from them.
    const Case cases[] = {
        {"euromillions", "a column per star",
         "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Lucky Star 1,Lucky Star 2,UK Millionaire Maker\n"
         "01-Feb-2024,1,2,3,4,5,6,12,JRBG02156\n", euro},
        {"euromillions", "all seven in one column, the stars last",
         "Draw Date,Winning Numbers\n2024-02-01,01 02 03 04 05 06 12\n", euro},
        {"euromillions", "the stars set off by a plus", "Date,Numbers\n2024-02-01,1-2-3-4-5+6-12\n", euro},
        {"euromillions", "a plus between blanks", "Date,Numbers\n2024-02-01,1 2 3 4 5 + 6 12\n", euro},
        {"euromillions", "a claim-by date after the draw date is no number",
         "annee_numero_de_tirage;jour_de_tirage;date_de_tirage;date_de_forclusion;boule_1;boule_2;boule_3;boule_4;"
         "boule_5;etoile_1;etoile_2\n20240010;JEUDI;01/02/2024;02/04/2024;1;2;3;4;5;6;12\n", euro,
         DateOrder::DayFirst},
        {"eurojackpot", "a German column per euro number",
         "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Eurozahl 1;Eurozahl 2\n01.02.2024;1;2;3;4;5;6;12\n", euro},
        {"eurojackpot", "both extra balls joined in their own column",
         "Datum;Gewinnzahlen;Zusatzzahlen\n01.02.2024;1 2 3 4 5;6 12\n", euro},
        {"eurojackpot", "tabs and euro numbers", "Draw date\tNumbers\tEuro Numbers\n2024-02-01\t1,2,3,4,5\t6,12\n", euro},
        {"euromillions", "a star may equal a main ball", "Date,Numbers\n2024-02-01,1 2 3 4 5 5 12\n",
         "02012401020304050512"},
        {"euromillions", "a star outside its drum",
         "Date,B1,B2,B3,B4,B5,Lucky Star 1,Lucky Star 2\n2024-02-01,1,2,3,4,5,6,13\n",
         "2: column 8 \"Lucky Star 2\": extra ball \"13\" is outside 1 to 12"},
        {"euromillions", "the same star twice", "Date,Numbers\n2024-02-01,1 2 3 4 5 6 6\n",
         "2: column 2 \"Numbers\": extra ball 6 is drawn twice"},
        {"euromillions", "a main ball above 50 in a column of seven", "Date,Numbers\n2024-02-01,1 2 3 4 51 6 7\n",
         "2: column 2 \"Numbers\": ball \"51\" is outside 1 to 50"},
        {"euromillions", "eight numbers in one column", "Date,Numbers\n2024-02-01,1 2 3 4 5 6 7 8\n",
         "2: column 2 \"Numbers\" holds 8 numbers, \"1 2 3 4 5 6 7 8\"; expected 7 numbers (5 balls and 2 extra "
         "balls) in all"},
        {"euromillions", "one star missing", "Date,Numbers,Jackpot\n2024-02-01,1 2 3 4 5 6,\"17,000,000\"\n",
         "2: found 6 of the 7 numbers (5 balls and 2 extra balls); the row ends at column 3 \"Jackpot\""},
        {"uk-lotto", "a bonus ball column",
         "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine\n"
         "01-Feb-2024,1,2,3,4,5,59,7,3,Merlin\n", uk},
        {"uk-lotto", "all seven in one column, the bonus ball last",
         "Draw Date,Winning Numbers\n2024-02-01,1 2 3 4 5 59 7\n", uk},
        {"uk-lotto", "a bonus ball equal to a main ball",
         "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n01-Feb-2024,1,2,3,4,5,59,5\n",
         "2: column 8 \"Bonus Ball\": bonus ball 5 is drawn twice (column 6 \"Ball 5\" has it too)"},
        {"uk-lotto", "a bonus ball outside the main drum",
         "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n01-Feb-2024,1,2,3,4,5,59,60\n",
         "2: column 8 \"Bonus Ball\": bonus ball \"60\" is outside 1 to 59"},
        {"uk-lotto", "a file without the bonus ball",
         "Date,B1,B2,B3,B4,B5,B6,Ball Set\n2024-02-01,1,2,3,4,5,6,3\n",
         "2: found 6 of the 7 numbers (6 balls and a bonus ball); the row ends at column 8 \"Ball Set\""},
        {"lotto-max", "seven joined by hyphens, the bonus in its own column",
         "Draw Date,Winning Numbers,Bonus\n2024-02-01,1-2-3-4-5-6-50,7\n", max},
        {"lotto-max", "all eight in one column", "Draw Date,Winning Numbers\n2024-02-01,1 2 3 4 5 6 50 7\n", max},
        {"lotto-max", "a bonus ball above 50", "Draw Date,Winning Numbers,Bonus\n2024-02-01,1-2-3-4-5-6-50,51\n",
         "2: column 3 \"Bonus\": bonus ball \"51\" is outside 1 to 50"},
    };
    for (const Case& c : cases) {
        const GamePreset* preset = FindGamePreset(c.game);
        // The next line reads through the pointer, so a null has to stop the test here.
        ASSERT_NE(preset, nullptr) << c.game;
        // The members are set by position: shape, name, state and an empty fourth. As the shape is
        // the preset's own, changing a game's drums there also changes the problems expected
        // above, such as "outside 1 to 12".
        const DatabaseHeader header{preset->shape, preset->name, preset->state, ""};
        CsvOptions options;
        options.dateOrder = c.order;
        Read read = ReadText(c.text, header, options);
        ASSERT_TRUE(read.ok) << c.what << ": " << read.reason;
        // Each text holds one drawing, so one row must come back whether it is accepted or
        // refused.
        ASSERT_EQ(read.rows.size(), 1u) << c.what;
        EXPECT_EQ(Results(read)[0], c.result) << c.game << ": " << c.what;
    }
}

TEST(CsvLayouts, AFileThatCannotBeReadAsAWholeSaysWhatSettlesIt) {
    struct Case {
        const char* what;
        std::string text;
        int dateColumn;
        const char* reason;
    };
    // Each of these fails at the header, before a row can be judged. A date column of 3 against
    // two header columns fails the file instead of refusing row after row. The length 12 takes in
    // the NUL: 7 characters for date,b1, then the NUL, 3 for the comma and b2, and the line end.
    // Without it the string would stop after b1 and the case would test another file.
    const Case cases[] = {
        {"no date column", "Tag;N1;N2;N3;N4\n1;2;3;4;5\n", 0,
         "line 1: its header row names no date column (Date, Draw Date, Datum, Fecha, Data or Date du tirage); name "
         "it with --date-column N"},
        {"a date column past the header", "Tag;N1\n1;2\n", 3, "line 1: the date column is 3, but the header row has 2 columns"},
        {"an empty file", "", 0, "the file is empty: it has no header row"},
        {"a header with a NUL", std::string("date,b1\0,b2\n", 12), 0, "line 1: the header row holds a NUL byte"},
    };
    for (const Case& c : cases) {
        CsvOptions options;
        options.dateColumn = c.dateColumn;
        Read read = ReadText(c.text, Header(4, 10, false), options);
        EXPECT_FALSE(read.ok) << c.what;
        // A part of the reason is enough here, so text around it may change, whereas the problems
        // of single rows elsewhere must match in full.
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << c.what << ": " << read.reason;
    }
}

TEST(CsvLayouts, AnOverlongRowIsRefusedWithoutBeingKeptWhole) {
    std::string text = "date,b1,b2,b3,b4\n2024-01-01," + std::string(200000, '7') + "\n2024-01-02,1,2,3,4\n";
    Read read = ReadText(text, Header(4, 10, false));
    ASSERT_TRUE(read.ok) << read.reason;
    EXPECT_EQ(Results(read), (std::vector<std::string>{
                                 "2: the row is longer than 65536 characters; no drawing's row is", "01022401020304"}));
}

}  // namespace
