// The create wizard killed, or one of its file operations failing, at each of
// its file operations in turn: the catalogue, the settings file and the new
// database are always either as they were or complete, never half-written.
#include <gtest/gtest.h>

#include <signal.h>

#include <climits>
#include <iostream>
#include <set>
#include <string>

#include "child_run.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "temp_dir.h"

namespace {

const std::string kDefault =
    DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"});
const std::string kCashFive =
    DosLines({"Cash Five", "5", "49", "TX", "1,906,884", "MMDDYY__________"});
const std::string kNewDatabase =
    DosLines({"Lotto Texas", "6", "54", "TX", "25,827,165", "MMDDYY____________"});

// Creates TX54_6.ZBR and makes it current. The catalogue starts out of
// order, so the wizard's append and its sort each give a different file.
const std::string kCreateAndMakeCurrent =
    "Space Down Down Down Enter \"Lotto Texas\" Enter \"6\" Enter \"N\" Enter \"54\" Enter "
    "\"TX\" Enter \"Y\" Enter \"Y\" Enter Esc Space";

void PrepareFolder(const TempDir& folder) {
    folder.Write("ZBRDATA.ZBR", "ST45$_5.ZBR\r\n");
    folder.Write("ST45$_5.ZBR", kDefault);
    folder.Write("TX49_5.ZBR", kCashFive);
    folder.Write("CONTROL.ZBR", DosLines({"TX49_5.ZBR", "ST45$_5.ZBR"}));
}

// What is wrong with the folder, or "": each file one of its whole versions.
std::string Problems(const TempDir& folder) {
    std::string problems;
    const std::set<std::string> catalogues = {
        DosLines({"TX49_5.ZBR", "ST45$_5.ZBR"}),                // before
        DosLines({"TX49_5.ZBR", "ST45$_5.ZBR", "TX54_6.ZBR"}),  // appended
        DosLines({"ST45$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"}),  // sorted
    };
    if (!catalogues.count(folder.Read("CONTROL.ZBR"))) {
        problems += " catalogue: [" + folder.Read("CONTROL.ZBR") + "]";
    }
    const std::string settings = folder.Read("ZBRDATA.ZBR");
    if (settings != "ST45$_5.ZBR\r\n" && settings != "TX54_6.ZBR\r\n") {
        problems += " settings: [" + settings + "]";
    }
    if (folder.Exists("TX54_6.ZBR") && folder.Read("TX54_6.ZBR") != kNewDatabase &&
        // Only a failed scratch file leaves the odds line empty.
        folder.Read("TX54_6.ZBR") !=
            DosLines({"Lotto Texas", "6", "54", "TX", "", "MMDDYY____________"})) {
        problems += " database: [" + folder.Read("TX54_6.ZBR") + "]";
    }
    if (settings == "TX54_6.ZBR\r\n" && !folder.Exists("TX54_6.ZBR")) {
        problems += " the current database is missing";
    }
    if (folder.Read("ST45$_5.ZBR") != kDefault || folder.Read("TX49_5.ZBR") != kCashFive) {
        problems += " an old database changed";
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
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({"ST45$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"}));
    EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), "TX54_6.ZBR\r\n");
    return operations;
}

TEST(CreateWizardFaults, AKillOrAFailureAtAnyFileOperationLeavesWholeFiles) {
    const int operations = OperationsOfTheWizard();
    ASSERT_GE(operations, 20);
    std::cout << "[ POINTS ] " << operations << " file operations in a start that creates a database\n";
    for (FileFaultKind kind : {FileFaultKind::Kill, FileFaultKind::Fail}) {
        for (int point = 1; point <= operations; ++point) {
            const std::string what =
                std::string(kind == FileFaultKind::Kill ? "killed" : "failed") + " at operation " +
                std::to_string(point);
            TempDir folder;
            PrepareFolder(folder);
            ChildOutcome outcome = RunInChild([&] {
                SetFileFault({kind, point});
                testing::internal::CaptureStdout();
                ScriptRun run = RunProgram(folder.path(), kCreateAndMakeCurrent);
                testing::internal::GetCapturedStdout();
                return std::to_string(run.exitCode);
            });
            if (kind == FileFaultKind::Kill) {
                EXPECT_EQ(outcome.signal, SIGKILL) << what;
            }
            EXPECT_EQ(Problems(folder), "") << what;
            // The next start clears what an interrupted replace left and
            // reaches the menu.
            ScriptRun next = RunProgram(folder.path(), "Space Esc Space");
            EXPECT_EQ(next.exitCode, 0) << what;
            for (const std::string& name : folder.Names()) {
                EXPECT_FALSE(IsTemporaryFileName(name)) << what << ": " << name;
            }
        }
    }
}

// The user answered "Y" to making the new database current: when the settings
// file then cannot be replaced, the wizard says so instead of returning to a
// menu that silently names the old database.
TEST(CreateWizardFaults, ASettingsFileThatCannotBeWrittenIsReported) {
    const int operations = OperationsOfTheWizard();
    int reportedPoints = 0;
    for (int point = 1; point <= operations; ++point) {
        TempDir folder;
        PrepareFolder(folder);
        SetFileFault({FileFaultKind::Fail, point});
        testing::internal::CaptureStdout();
        // A message screen takes one more key; the spare keys leave the menu
        // again after it.
        ScriptRun run = RunProgram(folder.path(), kCreateAndMakeCurrent + " Esc Space");
        testing::internal::GetCapturedStdout();
        SetFileFault({});
        const bool settingsRefused =
            run.exitCode == 0 && folder.Read("TX54_6.ZBR") == kNewDatabase &&
            folder.Read("CONTROL.ZBR") == DosLines({"ST45$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"}) &&
            folder.Read("ZBRDATA.ZBR") == "ST45$_5.ZBR\r\n";
        if (!settingsRefused) continue;
        ++reportedPoints;
        const std::string at = "failed at operation " + std::to_string(point);
        EXPECT_EQ(TextsNamed(run, "ZBRDATA.ZBR cannot be written,").size(), 4u) << at;
        EXPECT_EQ(TextsNamed(run, "so the current database stays as it was.").size(), 4u) << at;
    }
    EXPECT_GE(reportedPoints, 1) << "no operation refused only the settings file";
}

}  // namespace
