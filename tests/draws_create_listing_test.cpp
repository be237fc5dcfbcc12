// The companion's create and the program's first start share one catalogue:
// a database the companion wrote is listed and sorted in, whatever disk
// fault cut its step short, and a first start after it sorts in the default
// database it adds.
#include <gtest/gtest.h>

#include <signal.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "child_run.h"
#include "draws/game_commands.h"
#include "draws_run.h"
#include "lottery/interrupted_work.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "screen/process_state.h"
#include "temp_dir.h"

namespace {

constexpr const char* kUkLotto = "UK59B__6.ZBR";
const std::string kBothSorted = DosLines({"ST45$_5.ZBR", kUkLotto});
constexpr const char* kToTheMenuAndOut = "Space Esc Space";

// The companion's create, run in this process in the folder with the fault
// switched on: its exit code, what it said, and whether it ended in a
// run-time error (only a failed read may).
struct CreateRun {
    int code = -1;
    std::string said;
    bool ended = false;
};

CreateRun CreateUkLotto(const TempDir& folder, const FileFault& fault) {
    ResetProcessState();
    SetWorkingDirectory(folder.path());
    SetFileFault(fault);
    CreateRun run;
    testing::internal::CaptureStderr();
    try {
        run.code = CreateGameDatabase("uk-lotto", "", "", false);
    } catch (const RunErrorException& error) {
        run.ended = true;
        run.said = error.message;
    }
    run.said += testing::internal::GetCapturedStderr();
    SetFileFault({});
    SetWorkingDirectory(".");
    return run;
}

bool Listed(const TempDir& folder, const std::string& name) {
    return folder.Read("CONTROL.ZBR").find(name + std::string("\r\n")) != std::string::npos;
}

int OperationsOfTheCreate() {
    TempDir folder;
    SetWorkingDirectory(folder.path());
    SetFileFault({FileFaultKind::Fail, INT_MAX});
    EXPECT_EQ(CreateGameDatabase("uk-lotto", "", "", false), 0);
    const int operations = FileOperationsCounted();
    SetFileFault({});
    SetWorkingDirectory(".");
    return operations;
}

// Whatever fault stops the create, a database it wrote is never left out of
// the catalogue for good: the companion says what it could not do and exits
// 1, the mark keeps the name, and the program's next start lists it and sorts
// it in beside the default database of its first start.
TEST(DrawsCreateListing, ADatabaseWrittenIsListedByTheNextStartWhateverStoppedTheCreate) {
    const int operations = OperationsOfTheCreate();
    ASSERT_GE(operations, 10);
    int unlisted = 0, unsorted = 0;
    for (FileFaultKind kind : {FileFaultKind::Fail, FileFaultKind::DiskFull, FileFaultKind::NoInodes}) {
        for (int point = 1; point <= operations; ++point) {
            const std::string what = std::string(kind == FileFaultKind::Fail       ? "failed"
                                                 : kind == FileFaultKind::DiskFull ? "no free block"
                                                                                   : "no free inode") +
                                     " at operation " + std::to_string(point);
            TempDir folder;
            const CreateRun run = CreateUkLotto(folder, {kind, point});
            if (run.ended) {
                EXPECT_EQ(kind, FileFaultKind::Fail) << what << ": " << run.said;
            } else if (run.code != 0) {
                EXPECT_EQ(run.code, 1) << what;
                EXPECT_EQ(run.said.rfind("tzbr2-draws: ", 0), 0u) << what << ": " << run.said;
            }
            const bool made = folder.Exists(kUkLotto);
            if (made && !Listed(folder, kUkLotto)) {
                ++unlisted;
                EXPECT_NE(run.code, 0) << what << ": an unlisted database reported as made";
                EXPECT_EQ(folder.Read(kCreateMarkFileName), DosLines({kUkLotto})) << what;
            }
            if (run.said.find("cannot be sorted") != std::string::npos) ++unsorted;

            ScriptRun next = RunProgram(folder.path(), kToTheMenuAndOut);
            EXPECT_EQ(next.exitCode, 0) << what;
            EXPECT_EQ(folder.Read("CONTROL.ZBR"), made ? kBothSorted : DosLines({"ST45$_5.ZBR"})) << what;
            EXPECT_FALSE(folder.Exists(kCreateMarkFileName)) << what;
        }
    }
    // Both half-done states this is for must have come up.
    EXPECT_GT(unlisted, 0);
    EXPECT_GT(unsorted, 0);
}

// Where the companion wrote first, the first start adds the default database
// and sorts it in, as a create would: ST before UK.
TEST(DrawsCreateListing, AFirstStartAfterTheCompanionSortsInTheDefaultDatabase) {
    TempDir folder;
    const DrawsOutcome created = RunDraws(folder, "create --game uk-lotto");
    ASSERT_EQ(created.code, 0) << created.err;
    ASSERT_EQ(folder.Read("CONTROL.ZBR"), DosLines({kUkLotto}));
    ScriptRun start = RunProgram(folder.path(), kToTheMenuAndOut);
    EXPECT_EQ(start.exitCode, 0);
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), kBothSorted);
    EXPECT_EQ(folder.Read("ZBRDATA.ZBR"), "ST45$_5.ZBR\r\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"CONTROL.ZBR", "ST45$_5.ZBR", kUkLotto, "ZBRDATA.ZBR"}));
}

// A first start killed at any of its file operations after the companion's
// create: the next start completes the set-up with the catalogue sorted.
TEST(DrawsCreateListing, AFirstStartKilledAfterTheCompanionIsSortedByTheNext) {
    TempDir counted;
    ASSERT_EQ(RunDraws(counted, "create --game uk-lotto").code, 0);
    SetFileFault({FileFaultKind::Fail, INT_MAX});
    RunProgram(counted.path(), kToTheMenuAndOut);
    const int operations = FileOperationsCounted();
    SetFileFault({});
    ASSERT_EQ(counted.Read("CONTROL.ZBR"), kBothSorted);
    int leftUnsorted = 0;
    for (int point = 1; point <= operations; ++point) {
        const std::string what = "killed at operation " + std::to_string(point);
        TempDir folder;
        ASSERT_EQ(RunDraws(folder, "create --game uk-lotto").code, 0) << what;
        ChildOutcome outcome = RunInChild([&] {
            SetFileFault({FileFaultKind::Kill, point});
            testing::internal::CaptureStdout();
            RunProgram(folder.path(), kToTheMenuAndOut);
            testing::internal::GetCapturedStdout();
            return std::string();
        });
        EXPECT_EQ(outcome.signal, SIGKILL) << what;
        if (folder.Read("CONTROL.ZBR") == DosLines({kUkLotto, "ST45$_5.ZBR"})) ++leftUnsorted;
        ScriptRun next = RunProgram(folder.path(), kToTheMenuAndOut);
        EXPECT_EQ(next.exitCode, 0) << what;
        EXPECT_EQ(folder.Read("CONTROL.ZBR"), kBothSorted) << what;
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"CONTROL.ZBR", "ST45$_5.ZBR", kUkLotto, "ZBRDATA.ZBR"}))
            << what;
    }
    EXPECT_GT(leftUnsorted, 0) << "no kill fell between the line and the sort";
}

}  // namespace
