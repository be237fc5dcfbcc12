// The screens that write files, on a disk that fills up at each of their file
// operations in turn: without a free block (nothing more can be written) and
// without a free inode (no file can be made, open ones are still written).
// Either way the screen says what could not be done on its message screen
// instead of ending the program with a run-time error, every file is one of
// its whole versions, and the next start, with room again, finishes what was
// left half done.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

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
// Out of order, so that the create's append and its sort each give another file.
const std::string kOldCatalogue = DosLines({"TX49_5.ZBR", "ST45$_5.ZBR"});
const std::string kAppendedCatalogue = DosLines({"TX49_5.ZBR", "ST45$_5.ZBR", "TX54_6.ZBR"});
const std::string kSortedCatalogue = DosLines({"ST45$_5.ZBR", "TX49_5.ZBR", "TX54_6.ZBR"});
const std::string kDefaultCurrent = "ST45$_5.ZBR\r\n";

void PrepareFolder(const TempDir& folder) {
    folder.Write("ZBRDATA.ZBR", kDefaultCurrent);
    folder.Write("ST45$_5.ZBR", kDefault);
    folder.Write("TX49_5.ZBR", kCashFive);
    folder.Write("CONTROL.ZBR", kOldCatalogue);
}

bool Shows(const ScriptRun& run, const std::string& text) { return !TextsNamed(run, text).empty(); }

// What must hold after one run under the fault, or what is wrong.
using Check = std::function<std::string(const TempDir&, const ScriptRun&)>;

struct Screen {
    const char* name;
    // The keys from the title screen; a message screen takes one key more,
    // and the spare keys at the end leave the program after it.
    std::string script;
    Check check;
};

std::string CheckCreate(const TempDir& folder, const ScriptRun& run) {
    std::string problems;
    const bool made = folder.Exists("TX54_6.ZBR");
    const std::string catalogue = folder.Read("CONTROL.ZBR");
    if (made && folder.Read("TX54_6.ZBR") != kNewDatabase) {
        problems += " database: [" + folder.Read("TX54_6.ZBR") + "]";
    }
    if (catalogue != kOldCatalogue && catalogue != kAppendedCatalogue && catalogue != kSortedCatalogue) {
        problems += " catalogue: [" + catalogue + "]";
    }
    if (!made && catalogue != kOldCatalogue) problems += " listed without its file";
    if (!made && !Shows(run, "TX54_6.ZBR cannot be created")) problems += " no word that it was not created";
    if (made && catalogue == kOldCatalogue && !Shows(run, "TX54_6.ZBR cannot be added to CONTROL.ZBR")) {
        problems += " no word that it was not listed";
    }
    if (catalogue == kAppendedCatalogue &&
        !Shows(run, "TX54_6.ZBR is listed, but CONTROL.ZBR cannot be sorted")) {
        problems += " no word that the catalogue was not sorted";
    }
    const std::string settings = folder.Read("ZBRDATA.ZBR");
    if (settings != kDefaultCurrent && settings != "TX54_6.ZBR\r\n") problems += " settings: [" + settings + "]";
    if (settings == "TX54_6.ZBR\r\n" && !made) problems += " the current database is missing";
    return problems;
}

std::string CheckChange(const TempDir& folder, const ScriptRun& run) {
    const std::string settings = folder.Read("ZBRDATA.ZBR");
    if (settings == "TX49_5.ZBR\r\n") return "";
    if (settings != kDefaultCurrent) return " settings: [" + settings + "]";
    return Shows(run, "ZBRDATA.ZBR cannot be written,") ? "" : " no word that the settings stay";
}

std::string CheckDelete(const TempDir& folder, const ScriptRun& run) {
    const std::string catalogue = folder.Read("CONTROL.ZBR");
    if (catalogue == DosLines({"ST45$_5.ZBR"})) {
        return folder.Exists("TX49_5.ZBR") ? " taken off the list but not erased" : "";
    }
    if (catalogue != kOldCatalogue) return " catalogue: [" + catalogue + "]";
    if (folder.Read("TX49_5.ZBR") != kCashFive) return " the database is gone while it is listed";
    return Shows(run, "CONTROL.ZBR cannot be written,") ? "" : " no word that nothing was deleted";
}

// The editor saves after every typed value and sorts and saves when it is
// left: whichever save the disk refused, the file is one whole version of it.
std::string CheckEdit(const TempDir& folder, const ScriptRun&) {
    const std::string database = folder.Read("TX49_5.ZBR");
    const std::string header = DosLines({"Cash Five", "5", "49", "TX", "1,906,884"});
    const std::string templateLine = DosLines({"MMDDYY__________"});
    const bool whole = database.compare(0, header.size(), header) == 0 && database.size() >= templateLine.size() &&
                       database.compare(database.size() - templateLine.size(), templateLine.size(), templateLine) == 0;
    return whole ? "" : " database: [" + database + "]";
}

const Screen kScreens[] = {
    // Creates TX54_6.ZBR and makes it current.
    {"create", "Space Down Down Down Enter \"Lotto Texas\" Enter \"6\" Enter \"N\" Enter \"54\" Enter "
               "\"TX\" Enter \"Y\" Enter \"Y\" Enter Esc Space Esc Space",
     CheckCreate},
    // Makes the first entry, TX49_5.ZBR, current.
    {"change", "Space Down Down Enter Enter Space Esc Space", CheckChange},
    // Deletes the first entry, TX49_5.ZBR.
    {"delete", "Space Up Enter Enter \"Y\" Enter Space Esc Space", CheckDelete},
    // Types a month, a day and a year into TX49_5.ZBR and leaves the editor.
    {"edit", "Space Down Down Down Down Enter Enter \"1\" Enter \"5\" Enter \"99\" Enter Esc Esc Space Esc Space",
     CheckEdit},
};

int OperationsOf(const Screen& screen) {
    TempDir folder;
    PrepareFolder(folder);
    SetFileFault({FileFaultKind::Fail, INT_MAX});
    RunProgram(folder.path(), screen.script);
    const int operations = FileOperationsCounted();
    SetFileFault({});
    return operations;
}

// What a run left that no whole run leaves.
std::string Leftovers(const TempDir& folder) {
    std::string left;
    for (const std::string& name : folder.Names()) {
        if (name == "TEMP.ZBR" || IsTemporaryFileName(name)) left += " " + name + " is left";
    }
    return left;
}

TEST(FullDiskScreens, AFullDiskAtAnyOperationIsReportedOnTheScreenAndLosesNothing) {
    for (const Screen& screen : kScreens) {
        const int operations = OperationsOf(screen);
        ASSERT_GE(operations, 5) << screen.name;
        for (FileFaultKind kind : {FileFaultKind::DiskFull, FileFaultKind::NoInodes}) {
            for (int point = 1; point <= operations; ++point) {
                const std::string what = std::string(screen.name) +
                                         (kind == FileFaultKind::DiskFull ? ", no free block" : ", no free inode") +
                                         " from operation " + std::to_string(point);
                TempDir folder;
                PrepareFolder(folder);
                SetFileFault({kind, point});
                testing::internal::CaptureStdout();
                ScriptRun run = RunProgram(folder.path(), screen.script);
                const std::string said = testing::internal::GetCapturedStdout();
                SetFileFault({});
                EXPECT_EQ(said, "") << what;
                // A message screen shifts the spare keys; the script may then
                // run out at the main menu, never inside a run-time error.
                EXPECT_TRUE(run.exitCode == 0 || run.scriptEndedWaiting) << what << ": exit " << run.exitCode;
                EXPECT_EQ(screen.check(folder, run), "") << what;
                EXPECT_EQ(Leftovers(folder), "") << what;
                EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault) << what;

                // With room again, the next start finishes a create left half
                // done: a database that was written is listed, in order.
                ScriptRun next = RunProgram(folder.path(), "Space Esc Space");
                EXPECT_EQ(next.exitCode, 0) << what << ": the next start";
                if (folder.Exists("TX54_6.ZBR")) {
                    EXPECT_EQ(folder.Read("CONTROL.ZBR"), kSortedCatalogue) << what << ": the next start";
                }
                EXPECT_FALSE(folder.Exists(kCreateMarkFileName)) << what << ": the next start";
            }
            std::cout << "[ POINTS ] " << screen.name << ": " << operations << " file operations, "
                      << (kind == FileFaultKind::DiskFull ? "no free block" : "no free inode") << "\n";
        }
    }
}

}  // namespace
