// What a kill leaves half done is finished or cleared at the next start: the
// create wizard killed at each of its file operations in turn leaves every
// database it wrote listed and the catalogue sorted after the next start, and
// the odds' scratch file never outlives a start.
#include <gtest/gtest.h>

#include <signal.h>

#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include "child_run.h"
#include "lottery/interrupted_work.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "temp_dir.h"

namespace {

const std::string kDefault =
    DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"});
const std::string kCashFive = DosLines({"Cash Five", "5", "49", "TX", "1,906,884", "MMDDYY__________"});
const std::string kNewDatabase =
    DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"});
const std::string kCreateAndMakeCurrent =
    "Space Down Down Down Enter \"Lotto Texas\" Enter \"6\" Enter \"N\" Enter \"54\" Enter "
    "\"TX\" Enter \"Y\" Enter \"Y\" Enter Esc Space";
constexpr const char* kToTheMenuAndOut = "Space Esc Space";

// The catalogue starts out of order, so a start that sorted it when no
// database was made would show.
const std::string kOldCatalogue = DosLines({"TX49_5.ZBR", "ST45$_5.ZBR"});
const std::string kSortedCatalogue = DosLines({"ST45$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"});

void PrepareFolder(const TempDir& folder) {
    folder.Write("ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
    folder.Write("ST45$_5.ZBR", kDefault);
    folder.Write("TX49_5.ZBR", kCashFive);
    folder.Write("CONTROL.ZBR", kOldCatalogue);
}

bool Listed(const TempDir& folder, const std::string& name) {
    return folder.Read("CONTROL.ZBR").find(name + "\r\n") != std::string::npos;
}

// What is wrong with the folder after the start that followed the kill, or "".
std::string ProblemsAfterTheNextStart(const TempDir& folder) {
    std::string problems;
    if (folder.Exists("TX54_6.ZBR")) {
        if (folder.Read("CONTROL.ZBR") != kSortedCatalogue) {
            problems += " the new database is not listed in order: [" + folder.Read("CONTROL.ZBR") + "]";
        }
    } else if (folder.Read("CONTROL.ZBR") != kOldCatalogue) {
        problems += " no database was made, yet the catalogue changed";
    }
    for (const std::string& name : folder.Names()) {
        if (name == "TEMP.ZBR" || name == kCreateMarkFileName || IsTemporaryFileName(name)) {
            problems += " " + name + " is left";
        }
    }
    return problems;
}

int OperationsOfTheWizard() {
    TempDir folder;
    PrepareFolder(folder);
    SetFileFault({FileFaultKind::Fail, INT_MAX});
    ScriptRun run = RunProgram(folder.path(), kCreateAndMakeCurrent);
    int operations = FileOperationsCounted();
    SetFileFault({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), kSortedCatalogue);
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"CONTROL.ZBR", "ST45$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR", "ZBRDATA.ZBR"}))
        << "the mark is gone after a whole create";
    return operations;
}

TEST(InterruptedCreate, AKillAtAnyFileOperationIsFinishedByTheNextStart) {
    const int operations = OperationsOfTheWizard();
    ASSERT_GE(operations, 20);
    int leftUnlisted = 0, leftUnsorted = 0, leftScratch = 0;
    for (int point = 1; point <= operations; ++point) {
        const std::string what = "killed at operation " + std::to_string(point);
        TempDir folder;
        PrepareFolder(folder);
        ChildOutcome outcome = RunInChild([&] {
            SetFileFault({FileFaultKind::Kill, point});
            testing::internal::CaptureStdout();
            ScriptRun run = RunProgram(folder.path(), kCreateAndMakeCurrent);
            testing::internal::GetCapturedStdout();
            return std::to_string(run.exitCode);
        });
        EXPECT_EQ(outcome.signal, SIGKILL) << what;
        // What the kill left, before any repair.
        if (folder.Exists("TX54_6.ZBR") && !Listed(folder, "TX54_6.ZBR")) ++leftUnlisted;
        if (Listed(folder, "TX54_6.ZBR") && folder.Read("CONTROL.ZBR") != kSortedCatalogue) ++leftUnsorted;
        if (folder.Exists("TEMP.ZBR")) ++leftScratch;

        ScriptRun next = RunProgram(folder.path(), kToTheMenuAndOut);
        EXPECT_EQ(next.exitCode, 0) << what;
        EXPECT_EQ(ProblemsAfterTheNextStart(folder), "") << what;
        EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault) << what;
        EXPECT_EQ(folder.Read("TX49_5.ZBR"), kCashFive) << what;
        if (folder.Exists("TX54_6.ZBR")) {
            EXPECT_EQ(folder.Read("TX54_6.ZBR"), kNewDatabase) << what;
        }
    }
    std::cout << "[ POINTS ] " << operations << " file operations; a kill left the new database unlisted at "
              << leftUnlisted << ", the catalogue unsorted at " << leftUnsorted << ", TEMP.ZBR at "
              << leftScratch << "\n";
    // Each half-done state this repair is for must have come up.
    EXPECT_GT(leftUnlisted, 0);
    EXPECT_GT(leftUnsorted, 0);
    EXPECT_GT(leftScratch, 0);
}

TEST(InterruptedCreate, TheMarkIsFinishedOnlyForAWholeDatabaseInTheFolder) {
    struct Case {
        const char* what;
        std::string mark;       // the mark's bytes
        bool databaseThere;     // TX54_6.ZBR is in the folder
        std::string catalogue;  // before the start
        std::string after;      // the catalogue after it
    };
    const Case cases[] = {
        {"written, not listed", "TX54_6.ZBR\r\n", true, kOldCatalogue, kSortedCatalogue},
        {"listed, not sorted", "TX54_6.ZBR\r\n", true, kOldCatalogue + "TX54_6.ZBR\r\n", kSortedCatalogue},
        {"listed in other letters", "tx54_6.zbr\r\n", true, DosLines({"TX49_5.ZBR", "ST45$_5.ZBR", "TX54_6.ZBR"}),
         kSortedCatalogue},
        {"never written", "TX54_6.ZBR\r\n", false, kOldCatalogue, kOldCatalogue},
        {"a name with a path", "../TX54_6.ZBR\r\n", true, kOldCatalogue, kOldCatalogue},
        {"an empty mark", "", true, kOldCatalogue, kOldCatalogue},
    };
    for (const Case& c : cases) {
        TempDir outer;
        const std::string folder = outer.MakeFolder("data");
        outer.Write("data/ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
        outer.Write("data/ST45$_5.ZBR", kDefault);
        outer.Write("data/TX49_5.ZBR", kCashFive);
        outer.Write("data/CONTROL.ZBR", c.catalogue);
        outer.Write("data/" + std::string(kCreateMarkFileName), c.mark);
        if (c.databaseThere) outer.Write("data/TX54_6.ZBR", kNewDatabase);
        outer.Write("TX54_6.ZBR", kNewDatabase);  // outside the folder: never listed
        ScriptRun run = RunProgram(folder, kToTheMenuAndOut);
        EXPECT_EQ(run.exitCode, 0) << c.what;
        EXPECT_EQ(outer.Read("data/CONTROL.ZBR"), c.after) << c.what;
        EXPECT_FALSE(outer.Exists("data/" + std::string(kCreateMarkFileName))) << c.what;
    }
}

// Creates cut short one after another (a full disk at each catalogue write)
// all wait in the mark, one name a line: the next start lists every one that
// was written, sorts the catalogue once, and drops a name never written.
TEST(InterruptedCreate, EveryNameTheMarkHoldsIsFinished) {
    TempDir folder;
    PrepareFolder(folder);
    const std::string california = DosLines({"$", "Super Lotto", "5", "47", "CA", "41,416,353", "MMDDYY____________"});
    folder.Write("TX54_6.ZBR", kNewDatabase);
    folder.Write("CA47$_5.ZBR", california);
    folder.Write(kCreateMarkFileName, DosLines({"TX54_6.ZBR", "NEVER.ZBR", "CA47$_5.ZBR"}));
    ScriptRun run = RunProgram(folder.path(), kToTheMenuAndOut);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"CA47$_5.ZBR", "ST45$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"}));
    EXPECT_FALSE(folder.Exists(kCreateMarkFileName));
    EXPECT_EQ(folder.Read("TX54_6.ZBR"), kNewDatabase);
    EXPECT_EQ(folder.Read("CA47$_5.ZBR"), california);
}

// A start on a disk still full cannot list the database: it goes on to the
// menu, and the mark keeps the name for a start with room again.
TEST(InterruptedCreate, AFinishThatCannotListKeepsTheNameForALaterStart) {
    for (FileFaultKind kind : {FileFaultKind::DiskFull, FileFaultKind::NoInodes}) {
        const char* what = kind == FileFaultKind::DiskFull ? "no free block" : "no free inode";
        TempDir folder;
        PrepareFolder(folder);
        folder.Write("TX54_6.ZBR", kNewDatabase);
        folder.Write(kCreateMarkFileName, DosLines({"TX54_6.ZBR"}));
        SetFileFault({kind, 1});
        ScriptRun full = RunProgram(folder.path(), kToTheMenuAndOut);
        SetFileFault({});
        EXPECT_EQ(full.exitCode, 0) << what;
        EXPECT_EQ(folder.Read("CONTROL.ZBR"), kOldCatalogue) << what;
        EXPECT_EQ(folder.Read(kCreateMarkFileName), DosLines({"TX54_6.ZBR"})) << what;
        ScriptRun next = RunProgram(folder.path(), kToTheMenuAndOut);
        EXPECT_EQ(next.exitCode, 0) << what;
        EXPECT_EQ(folder.Read("CONTROL.ZBR"), kSortedCatalogue) << what;
        EXPECT_FALSE(folder.Exists(kCreateMarkFileName)) << what;
    }
}

TEST(InterruptedCreate, TheScratchFileNeverOutlivesAStart) {
    TempDir folder;
    PrepareFolder(folder);
    folder.Write("TEMP.ZBR", "25827165\r\n");
    ScriptRun run = RunProgram(folder.path(), kToTheMenuAndOut);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(folder.Exists("TEMP.ZBR"));
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), kOldCatalogue) << "a start without a mark sorts nothing";
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"CONTROL.ZBR", "ST45$_5.ZBR", "TX49_5.ZBR", "ZBRDATA.ZBR"}));
}

}  // namespace
