// Making a database current through the settings file, and reading that file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "lottery/current_database.h"
#include "lottery/first_start.h"
#include "platform/text_file.h"
#include "screen/process_state.h"
#include "temp_dir.h"

namespace {

class CurrentDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        SetWorkingDirectory(dir.path());
        dir.Write("ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
        dir.Write("ST45$_5.ZBR", DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155",
                                            "MMDDYY____________"}));
        dir.Write("TX54_6.ZBR", DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165",
                                           "MMDDYY____________"}));
        EnsureDataFiles();
        LoadCurrentLottery();
    }
    void TearDown() override {
        SetWorkingDirectory(".");
        ResetCurrentDatabase();
    }
    TempDir dir;
};

TEST_F(CurrentDatabaseTest, TheSettingsFileNamesTheNewDatabaseAndTheNamesFollow) {
    ASSERT_EQ(Current().currentLotteryName, "Default Lottery");
    EXPECT_TRUE(MakeDatabaseCurrent("TX54_6.ZBR"));
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), "TX54_6.ZBR\r\n");
    EXPECT_EQ(Current().currentFileName, "TX54_6.ZBR");
    EXPECT_EQ(Current().currentLotteryName, "Lotto Texas");
    // Back again: the same file, rewritten whole.
    EXPECT_TRUE(MakeDatabaseCurrent("ST45$_5.ZBR"));
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n");
    EXPECT_EQ(Current().currentLotteryName, "Default Lottery");
}

TEST_F(CurrentDatabaseTest, ASettingsFileThatCannotBeWrittenChangesNothing) {
    // A folder in the settings file's place cannot be replaced by a file.
    dir.Write("ZBRDATA.ZBR", "");
    ASSERT_EQ(::unlink(dir.PathOf("ZBRDATA.ZBR").c_str()), 0);
    dir.MakeFolder("ZBRDATA.ZBR");
    EXPECT_FALSE(MakeDatabaseCurrent("TX54_6.ZBR"));
    EXPECT_EQ(Current().currentFileName, "ST45$_5.ZBR");
    EXPECT_EQ(Current().currentLotteryName, "Default Lottery");
    EXPECT_TRUE(dir.Names("ZBRDATA.ZBR").empty());
}

TEST_F(CurrentDatabaseTest, ReadsTheSettingsLineOrSaysItCannot) {
    std::string name = "unchanged";
    EXPECT_TRUE(ReadSettingsLine(name));
    EXPECT_EQ(name, "ST45$_5.ZBR");
    dir.Write("ZBRDATA.ZBR", std::string(300, 'A') + "\r\nsecond\r\n");
    EXPECT_TRUE(ReadSettingsLine(name));
    EXPECT_EQ(name, std::string(255, 'A')) << "a long line is cut to 255 characters";
    ASSERT_EQ(::unlink(dir.PathOf("ZBRDATA.ZBR").c_str()), 0);
    name = "unchanged";
    EXPECT_FALSE(ReadSettingsLine(name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_FALSE(dir.Exists("ZBRDATA.ZBR")) << "reading never creates the file";
}

}  // namespace
