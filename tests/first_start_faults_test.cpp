// A first start that is killed, or whose file operation fails, at each of its
// file operations in turn, one run per point; and a first start on a full
// disk. Whatever it left, the next start must reach the main menu with the
// three files complete and no temporary file left over.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "child_run.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "temp_dir.h"

namespace {

const std::string kDefaultDatabase = DosLines(
    {"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"});
const std::string kDefaultLine = "ST45$_5.ZBR\r\n";
const std::vector<std::string> kThreeFiles = {"CONTROL.ZBR", "ST45$_5.ZBR", "ZBRDATA.ZBR"};
// Past the splash and title to the main menu, then out through the farewell.
const char* const kToTheMenuAndOut = "Space Esc Space";

// What is wrong with the folder after a start that went through, or "".
std::string ProblemsOfACompleteFolder(const TempDir& folder) {
    std::string problems;
    if (folder.Names() != kThreeFiles) {
        problems += " names:";
        for (const std::string& name : folder.Names()) problems += " " + name;
    }
    if (folder.Read("ZBRDATA.ZBR") != kDefaultLine) problems += " settings file incomplete";
    if (folder.Read("CONTROL.ZBR") != kDefaultLine) problems += " catalogue incomplete";
    if (folder.Read("ST45$_5.ZBR") != kDefaultDatabase) problems += " database incomplete";
    return problems;
}

// The start after an interrupted one: it must reach the main menu, whose
// footer names the default lottery on both pages, and end normally.
void ExpectTheNextStartCompletes(const TempDir& folder, const std::string& what) {
    ScriptRun run = RunProgram(folder.path(), kToTheMenuAndOut);
    EXPECT_EQ(run.exitCode, 0) << what;
    EXPECT_EQ(TextsNamed(run, "Default Lottery").size(), 2u) << what << ": no main menu";
    EXPECT_EQ(ProblemsOfACompleteFolder(folder), "") << what;
}

// The settings file marks the set-up as done, so whenever it is there the
// other two files must be complete.
void ExpectNoSettingsBeforeTheRest(const TempDir& folder, const std::string& what) {
    if (!folder.Exists("ZBRDATA.ZBR")) return;
    EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefaultDatabase) << what;
    EXPECT_EQ(folder.Read("CONTROL.ZBR"), kDefaultLine) << what;
}

int OperationsOfAFirstStart() {
    TempDir folder;
    SetFileFault({FileFaultKind::Fail, INT_MAX});
    ScriptRun run = RunProgram(folder.path(), kToTheMenuAndOut);
    int operations = FileOperationsCounted();
    SetFileFault({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ProblemsOfACompleteFolder(folder), "");
    return operations;
}

// The first start in a child with the fault switched on. The child returns
// its exit code and what it printed.
ChildOutcome FaultyFirstStart(const TempDir& folder, FileFault fault) {
    return RunInChild([&] {
        SetFileFault(fault);
        testing::internal::CaptureStdout();
        ScriptRun run = RunProgram(folder.path(), kToTheMenuAndOut);
        std::string out = testing::internal::GetCapturedStdout();
        return std::to_string(run.exitCode) + " " + out;
    });
}

const char* NameOf(FileFaultKind kind) {
    switch (kind) {
        case FileFaultKind::Kill: return "killed";
        case FileFaultKind::Fail: return "failed";
        case FileFaultKind::DiskFull: return "disk full";
        case FileFaultKind::NoInodes: return "no free inodes";
        case FileFaultKind::Stop:
        case FileFaultKind::None: break;
    }
    return "";
}

TEST(FirstStartFaults, AStartAfterAFaultAtAnyFileOperationCompletesTheSetUp) {
    int operations = OperationsOfAFirstStart();
    // Three files, each created, written, synced, closed and renamed, and the
    // lottery read back: far more points than this.
    ASSERT_GE(operations, 20);
    std::cout << "[ POINTS ] " << operations << " file operations in a first start\n";
    for (FileFaultKind kind :
         {FileFaultKind::Kill, FileFaultKind::Fail, FileFaultKind::DiskFull, FileFaultKind::NoInodes}) {
        int interrupted = 0;
        for (int point = 1; point <= operations; ++point) {
            std::string what = std::string(NameOf(kind)) + " at operation " + std::to_string(point);
            TempDir folder;
            ChildOutcome outcome = FaultyFirstStart(folder, {kind, point});
            if (kind == FileFaultKind::Kill) {
                EXPECT_EQ(outcome.signal, SIGKILL) << what;
            } else {
                ASSERT_TRUE(outcome.exited) << what;
                // Either it went through (a failed folder sync loses nothing)
                // or it ended with one run-time error line.
                bool clean = outcome.text == "0 ";
                bool reported = outcome.text.rfind("Runtime error ") != std::string::npos &&
                                outcome.text.find('\n') == outcome.text.size() - 1;
                EXPECT_TRUE(clean || reported) << what << ": " << outcome.text;
                if (!clean) ++interrupted;
            }
            ExpectNoSettingsBeforeTheRest(folder, what);
            ExpectTheNextStartCompletes(folder, what);
        }
        if (kind != FileFaultKind::Kill) {
            EXPECT_GT(interrupted, operations / 2) << NameOf(kind);
        }
    }
}

// Mounts a tmpfs of the given options on the folder, in a mount namespace of
// the child's own (a user namespace as well when not root). False when the
// system does not allow it.
bool MountSmallTmpfs(const std::string& folder, const std::string& options) {
    if (geteuid() != 0) {
        uid_t uid = geteuid();
        gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << uid << " " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << gid << " " << gid << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Fills the file system until only `free` blocks (or inodes) are left.
void FillLeaving(const TempDir& folder, int freeBlocks, bool inodes) {
    if (inodes) {
        for (int i = 0;; ++i) {
            std::FILE* file = std::fopen(folder.PathOf("FILL" + std::to_string(i)).c_str(), "w");
            if (!file) break;
            std::fclose(file);
        }
        for (int i = 0; i < freeBlocks; ++i) unlink(folder.PathOf("FILL" + std::to_string(i)).c_str());
        return;
    }
    std::FILE* file = std::fopen(folder.PathOf("FILL").c_str(), "w");
    std::string block(4096, 'f');
    while (file && std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
           std::fflush(file) == 0) {
    }
    if (file) std::fclose(file);
    // Shrinks the filler by whole blocks so that exactly that many are free.
    std::FILE* probe = std::fopen(folder.PathOf("FILL").c_str(), "r+");
    if (!probe) return;
    std::fseek(probe, 0, SEEK_END);
    long size = std::ftell(probe);
    std::fclose(probe);
    long keep = size - static_cast<long>(freeBlocks) * 4096;
    truncate(folder.PathOf("FILL").c_str(), keep < 0 ? 0 : keep);
}

void EmptyFillers(const TempDir& folder) {
    for (const std::string& name : folder.Names()) {
        if (name.rfind("FILL", 0) == 0) unlink(folder.PathOf(name).c_str());
    }
}

// One first start on a nearly full tmpfs, then the filler is removed (as a
// user frees space) and the program is started again. The child reports the
// first start's exit and line, and what was wrong after the second.
std::string FirstStartOnASmallDisk(int freeBlocks, bool inodes) {
    TempDir folder;
    std::string options = inodes ? "size=1m,nr_inodes=40" : "size=64k,nr_inodes=1000";
    ChildOutcome outcome = RunInChild([&]() -> std::string {
        if (!MountSmallTmpfs(folder.path(), options)) return "cannot mount";
        FillLeaving(folder, freeBlocks, inodes);
        testing::internal::CaptureStdout();
        ScriptRun first = RunProgram(folder.path(), kToTheMenuAndOut);
        std::string said = testing::internal::GetCapturedStdout();
        std::vector<std::string> left = folder.Names();
        EmptyFillers(folder);
        ScriptRun next = RunProgram(folder.path(), kToTheMenuAndOut);
        std::string report = std::to_string(first.exitCode) + " " + said + "|";
        if (next.exitCode != 0) report += " next start ended with " + std::to_string(next.exitCode);
        if (TextsNamed(next, "Default Lottery").size() != 2) report += " no main menu";
        report += ProblemsOfACompleteFolder(folder);
        umount(folder.path().c_str());
        return report;
    });
    return outcome.text;
}

TEST(FirstStartFaults, AFullDiskEndsTheFirstStartAndTheNextCompletesIt) {
    bool mounted = FirstStartOnASmallDisk(8, false) != "cannot mount";
    if (!mounted) {
        // Without a mount of our own the file layer's injected "disk full"
        // stands in for it, from every point of the first start.
        std::cout << "[ DISK FULL ] no tmpfs can be mounted here: injected disk full\n";
        for (int point = 1; point <= OperationsOfAFirstStart(); ++point) {
            TempDir folder;
            ChildOutcome outcome = FaultyFirstStart(folder, {FileFaultKind::DiskFull, point});
            ExpectNoSettingsBeforeTheRest(folder, "disk full at " + std::to_string(point));
            ExpectTheNextStartCompletes(folder, "disk full at " + std::to_string(point));
        }
        return;
    }
    std::cout << "[ DISK FULL ] a small tmpfs mounted on the folder\n";
    struct Case {
        int free;
        bool inodes;
        std::string expected;  // the first start's exit code and line, then "|"
    } cases[] = {
        {0, false, "101 Runtime error 101: cannot write ST45$_5.ZBR: disk full\n|"},
        {1, false, "101 Runtime error 101: cannot write CONTROL.ZBR: disk full\n|"},
        {2, false, "101 Runtime error 101: cannot write ZBRDATA.ZBR: disk full\n|"},
        {3, false, "0 |"},
        // The folder's lock file takes one inode while the program runs;
        // where not even that one is free, no file can be made anyway.
        {0, true, "101 Runtime error 101: cannot create ST45$_5.ZBR in %: disk full\n|"},
        {1, true, "101 Runtime error 101: cannot create ST45$_5.ZBR in %: disk full\n|"},
        {2, true, "101 Runtime error 101: cannot create CONTROL.ZBR in %: disk full\n|"},
        {3, true, "101 Runtime error 101: cannot create ZBRDATA.ZBR in %: disk full\n|"},
        {4, true, "0 |"},
    };
    for (const Case& c : cases) {
        std::string report = FirstStartOnASmallDisk(c.free, c.inodes);
        std::string expected = c.expected;
        // The folder's name is only known in the child; it is the one part
        // of the line not compared.
        std::size_t at = expected.find('%');
        if (at != std::string::npos) {
            std::size_t in = report.find(" in ");
            std::size_t colon = report.find(": disk full");
            if (in != std::string::npos && colon != std::string::npos) {
                expected.replace(at, 1, report.substr(in + 4, colon - in - 4));
            }
        }
        EXPECT_EQ(report, expected) << c.free << (c.inodes ? " inodes" : " blocks") << " free";
    }
}

}  // namespace
