// The one reader and writer of a database file and the one step that creates
// and lists a database: what they write byte for byte, how a line's fields
// are read, and what the create step reports when the folder refuses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lottery/create_database.h"
#include "lottery/database_file.h"
#include "lottery/draw_record.h"
#include "lottery/interrupted_work.h"
#include "lottery/new_database.h"
#include "platform/text_file.h"
#include "store/data_files.h"
#include "temp_dir.h"

namespace {

class DatabaseFileTest : public ::testing::Test {
protected:
    void SetUp() override { SetWorkingDirectory(dir.path()); }
    void TearDown() override { SetWorkingDirectory("."); }

    DatabaseContent ContentOf(const std::string& bytes, std::size_t lineLength, bool* fits = nullptr) {
        dir.Write("R.ZBR", bytes);
        TextFile file;
        EXPECT_TRUE(OpenTextFile(file, "R.ZBR"));
        DatabaseContent content;
        bool read = ReadDatabaseContent(file, lineLength, content);
        if (fits) *fits = read;
        CloseTextFile(file);
        return content;
    }

    TempDir dir;
};

// Every shape the wizard makes, as typed, comes out as the classic file: the
// marker only with a powerball, the number lines as typed, the template line
// with a field for every ball and the powerball.
TEST_F(DatabaseFileTest, ANewDatabaseOfEveryWizardShapeIsTheClassicFile) {
    struct Case {
        LotteryAnswers answers;
        const char* odds;
        const char* fileName;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{"Default Lottery", "5", true, "45", "ST"}, "54,979,155", "ST45$_5.ZBR",
         {"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"}},
        {{"Lotto Texas", "6", false, "54", "TX"}, "25,827,165", "TX54_6.ZBR",
         {"Lotto Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"}},
        {{"Tiny", "4", false, "09", "NY"}, "126", "NY09_4.ZBR",
         {"Tiny", "4", "09", "NY", "126", "MMDDYY________"}},
        {{"Big", "6", true, "60", "CA"}, "3,003,831,600", "CA60$_6.ZBR",
         {"$", "Big", "6", "60", "CA", "3,003,831,600", "MMDDYY______________"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DatabaseFileName(c.answers), c.fileName);
        CreateOutcome outcome = CreateNewDatabase(c.answers, c.odds);
        ASSERT_EQ(outcome.result, CreateOutcome::Result::Created) << c.fileName << ": " << outcome.refusal.reason;
        EXPECT_EQ(dir.Read(c.fileName), DosLines(c.lines)) << c.fileName;
    }
    EXPECT_EQ(dir.Read(kCatalogueFileName),
              DosLines({"CA60$_6.ZBR", "NY09_4.ZBR", "ST45$_5.ZBR", "TX54_6.ZBR"}));
}

// What the reader takes in, the writer gives back unchanged: the editor's
// rewrite of a file it did not change is the same file.
TEST_F(DatabaseFileTest, AFileReadAndWrittenAgainIsTheSameFile) {
    const std::vector<std::vector<std::string>> files = {
        {"$", "Powerball", "5", "45", "ST", "54,979,155", "031298051220334108", "MMDDYY____________"},
        {"Pick", "4", "10", "NY", "210", "010199**0203040506", "MMDDYY________"},
        {"Ab", "6", "49", "TX", "13,983,816", "MMDDYY____________"},
        // Of the classic form, though no classic question asks for them:
        // they stay in it, so that a reader of that form still reads them.
        {"Seven", "7", "49", "TX", "85,900,584", "01019901020304050607", "MMDDYY______________"},
        {"$", "Big Seven", "7", "45", "ST", "1", "0101990102030405060708", "MMDDYY________________"},
        {"$", "Three", "3", "45", "ST", "1", "0101990102030405", "MMDDYY________"},
        {"Wide", "5", "99", "TX", "1", "010199010203040599", "MMDDYY__________"},
        {"Seven", "7/49", "TX", "85,900,584", "01019901020304050607", "MMDDYY______________"},
    };
    for (const std::vector<std::string>& lines : files) {
        DatabaseContent content = ContentOf(DosLines(lines), 255);
        ASSERT_TRUE(WriteDatabaseFile("W.ZBR", content.header, content.lines));
        EXPECT_EQ(dir.Read("W.ZBR"), DosLines(lines)) << lines[1];
        // The page's upload reads a whole file by the same rules.
        DatabaseContent whole;
        ASSERT_TRUE(ParseDatabaseLines(lines, whole)) << lines[1];
        ASSERT_TRUE(WriteDatabaseFile("U.ZBR", whole.header, whole.lines));
        EXPECT_EQ(dir.Read("U.ZBR"), DosLines(lines)) << lines[1];
    }
}

TEST_F(DatabaseFileTest, TheContentStopsOneLinePastWhatADatabaseHolds) {
    std::vector<std::string> lines = {"Full", "4", "10", "NY", "210"};
    lines.insert(lines.end(), kMostLinesAfterOdds, "01019901020304");
    bool fits = false;
    EXPECT_EQ(ContentOf(DosLines(lines), 20, &fits).lines.size(), kMostLinesAfterOdds);
    EXPECT_TRUE(fits);

    lines.insert(lines.end(), 5, "01019901020304");
    DatabaseContent over = ContentOf(DosLines(lines), 20, &fits);
    EXPECT_FALSE(fits);
    EXPECT_EQ(over.lines.size(), kMostLinesAfterOdds + 1) << "one line tells, the rest is not read";
}

TEST_F(DatabaseFileTest, TheLineLengthCutsEveryLineAfterTheHeader) {
    DatabaseContent content =
        ContentOf(DosLines({"$", "Cut", "6", "49", "TX", "1", "0101990102030405060708", "MMDDYY"}), 20);
    EXPECT_EQ(content.lines, (std::vector<std::string>{"01019901020304050607", "MMDDYY"}));
}

// The lines of a whole file (the web page's upload) read by the same rules as
// a stream, and refused where a stream read would end the program.
TEST(DatabaseLines, AWholeFileReadsByTheSameRules) {
    DatabaseContent content;
    ASSERT_TRUE(ParseDatabaseLines({"*", "Pick", "4", "010", "NY", "210", "01019901020304", "MMDDYY__________"}, content));
    EXPECT_EQ(content.header.shape, ClassicShape(4, 10, true));
    EXPECT_EQ(content.header.lotteryName, "Pick");
    EXPECT_EQ(content.header.state, "NY");
    EXPECT_EQ(content.header.oddsText, "210");
    EXPECT_EQ(content.lines, (std::vector<std::string>{"01019901020304", "MMDDYY__________"}));

    ASSERT_TRUE(ParseDatabaseLines({"Ab", " 6 ", "49"}, content));
    EXPECT_EQ(content.header.shape, ClassicShape(6, 49, false));
    EXPECT_EQ(content.header.state, "") << "past the end a line reads as empty";
    EXPECT_TRUE(content.lines.empty());

    for (const std::vector<std::string>& refused : std::vector<std::vector<std::string>>{
             {"Ab", "six", "49", "TX", "1", "MMDDYY____________"},
             {"$", "Ab", "6", "", "TX", "1"},
             {"Ab", "6"},
             {}}) {
        EXPECT_FALSE(ParseDatabaseLines(refused, content)) << refused.size();
    }
}

// A limit below two characters must not turn every name into a marker.
TEST_F(DatabaseFileTest, TheNameLineIsFoundWhateverTheLimit) {
    dir.Write("P.ZBR", DosLines({"$", "Powerball", "5", "45", "ST", "1", "MMDDYY____________"}));
    dir.Write("N.ZBR", DosLines({"Lotto", "5", "45", "ST", "1", "MMDDYY__________"}));
    EXPECT_EQ(ReadLotteryName("P.ZBR", 255), "Powerball");
    EXPECT_EQ(ReadLotteryName("P.ZBR", 4), "Powe");
    EXPECT_EQ(ReadLotteryName("N.ZBR", 1), "L");
    EXPECT_EQ(ReadLotteryName("N.ZBR", 0), "");
    EXPECT_EQ(ReadLotteryName("MISSING.ZBR", 255), "");
}

TEST(DrawRecord, TheNumbersOfALineComeFromItsOwnLength) {
    const LotteryShape powerball = ClassicShape(5, 45, true);
    const LotteryShape plain = ClassicShape(5, 45, false);
    struct Case {
        LotteryShape shape;
        std::string line;
        std::vector<int> mains, extras;
    };
    const Case cases[] = {
        {powerball, "031298051220334108", {5, 12, 20, 33, 41}, {8}},
        {plain, "031298051220334108", {5, 12, 20, 33, 41, 8}, {}},
        // One ball short: the last field is still the powerball.
        {powerball, "0312980512203308", {5, 12, 20, 33}, {8}},
        // An odd length: the main balls stop where a whole field ends, and
        // the powerball is the last two characters.
        {powerball, "03129805122033418", {5, 12, 20, 33}, {18}},
        {powerball, "123", {}, {23}},
        {powerball, "1", {}, {}},
        {powerball, "MMDDYY__05", {0}, {5}},
    };
    for (const Case& c : cases) {
        RecordNumbers numbers = NumbersOfLine(c.shape, c.line);
        EXPECT_EQ(numbers.mains, c.mains) << c.line;
        EXPECT_EQ(numbers.extras, c.extras) << c.line;
    }
}

TEST(DrawRecord, FieldsByColumnAndTheTemplateLine) {
    EXPECT_EQ(FieldValue("031298051220334108", kMonthColumn), 3);
    EXPECT_EQ(FieldValue("031298051220334108", kYearColumn), 98);
    EXPECT_EQ(FieldValue("031298051220334108", kFirstBallColumn + 5), 8);
    EXPECT_EQ(FieldValue("**1298", kMonthColumn), 0);
    EXPECT_EQ(FieldText("0312985", 4), "5");
    EXPECT_EQ(FieldText("031298", 4), "");
    EXPECT_EQ(TwoDigitField(7), "07");
    EXPECT_EQ(TemplateLine(ClassicShape(4, 10, false)), "MMDDYY________");
    EXPECT_EQ(TemplateLine(ClassicShape(6, 49, true)), "MMDDYY______________");
    EXPECT_EQ(RecordLength(ClassicShape(6, 49, true)), 20u);
}

TEST_F(DatabaseFileTest, ADatabaseListedAlreadyIsNotListedTwice) {
    dir.Write(kCatalogueFileName, DosLines({"tx54_6.zbr"}));
    const DatabaseHeader header{ClassicShape(6, 54, false), "Lotto Texas", "TX", "25,827,165"};
    CreateOutcome outcome = CreateAndListDatabase("TX54_6.ZBR", header, {TemplateLine(header.shape)});
    EXPECT_EQ(outcome.result, CreateOutcome::Result::Created);
    EXPECT_EQ(dir.Read(kCatalogueFileName), DosLines({"tx54_6.zbr"}));
    EXPECT_TRUE(dir.Exists("TX54_6.ZBR"));
}

// A failure at any one file operation of the step: the reason is handed back
// with the outcome (or the write ends in a run-time error), and neither file
// is ever half done. A database that cannot be written is never listed, and
// one that is written but cannot be listed, or not sorted in, says so and
// keeps its mark for the next start to finish.
TEST_F(DatabaseFileTest, AFailureAtAnyOperationIsReportedAndLeavesWholeFiles) {
    const DatabaseHeader header{ClassicShape(6, 54, false), "Lotto Texas", "TX", "25,827,165"};
    const std::vector<std::string> lines = {TemplateLine(header.shape)};
    const std::string oldCatalogue = DosLines({"CA47$_5.ZBR"});
    const std::string newCatalogue = DosLines({"CA47$_5.ZBR", "TX54_6.ZBR"});
    const std::string database = DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165", lines[0]});
    bool sawNotCreated = false, sawNotListed = false, sawNotSorted = false, sawCreated = false;
    for (int point = 1; !sawCreated; ++point) {
        ASSERT_LT(point, 200) << "the step never got through";
        dir.Write(kCatalogueFileName, oldCatalogue);
        EraseTextFile("TX54_6.ZBR");
        EraseTextFile(kCreateMarkFileName);
        SetFileFault({FileFaultKind::Fail, point});
        CreateOutcome outcome;
        bool ended = false;
        try {
            outcome = CreateAndListDatabase("TX54_6.ZBR", header, lines);
        } catch (const RunErrorException&) {
            ended = true;
        }
        const bool faulted = FileOperationsCounted() >= point;
        SetFileFault({});
        const std::string catalogue = dir.Read(kCatalogueFileName);
        EXPECT_TRUE(catalogue == oldCatalogue || catalogue == newCatalogue) << "at " << point;
        EXPECT_TRUE(!dir.Exists("TX54_6.ZBR") || dir.Read("TX54_6.ZBR") == database) << "at " << point;
        if (catalogue == newCatalogue) {
            EXPECT_TRUE(dir.Exists("TX54_6.ZBR")) << "at " << point;
        }
        if (ended) continue;
        const bool marked = dir.Read(kCreateMarkFileName) == DosLines({"TX54_6.ZBR"});
        switch (outcome.result) {
            case CreateOutcome::Result::NotCreated:
                sawNotCreated = true;
                EXPECT_FALSE(dir.Exists(kCreateMarkFileName)) << "at " << point;
                EXPECT_FALSE(dir.Exists("TX54_6.ZBR")) << "at " << point;
                EXPECT_EQ(catalogue, oldCatalogue) << "at " << point;
                EXPECT_FALSE(outcome.refusal.reason.empty()) << "at " << point;
                break;
            case CreateOutcome::Result::NotListed:
                sawNotListed = true;
                EXPECT_TRUE(marked) << "at " << point;
                EXPECT_TRUE(dir.Exists("TX54_6.ZBR")) << "at " << point;
                EXPECT_EQ(catalogue, oldCatalogue) << "at " << point;
                EXPECT_FALSE(outcome.refusal.reason.empty()) << "at " << point;
                break;
            case CreateOutcome::Result::NotSorted:
                sawNotSorted = true;
                EXPECT_TRUE(marked) << "at " << point;
                EXPECT_EQ(catalogue, newCatalogue) << "at " << point;
                EXPECT_FALSE(outcome.refusal.reason.empty()) << "at " << point;
                break;
            case CreateOutcome::Result::Created:
                sawCreated = !faulted;
                EXPECT_EQ(catalogue, newCatalogue) << "at " << point;
                break;
        }
    }
    EXPECT_TRUE(sawNotCreated);
    EXPECT_TRUE(sawNotListed);
    EXPECT_TRUE(sawNotSorted);
}

}  // namespace
