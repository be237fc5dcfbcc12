// The editor killed in the middle of an editing session: the runner as a
// separate process killed at moments spread over the session, and the
// program in a child killed at each of its file operations in turn. Every
// time the database reads back whole, and holds exactly what the last
// completed save put there: every value accepted before the kill.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "child_run.h"
#include "editor/editor_navigation.h"
#include "lottery/editor_data.h"
#include "platform/folder_lock.h"
#include "platform/keyboard.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "temp_dir.h"

namespace {

constexpr const char* kDatabase = "ST45$_5.ZBR";
const std::string kDefaultDatabase = DosLines(
    {"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"});
const std::string kDefaultLine = "ST45$_5.ZBR\r\n";

// Three drawings in falling date order, so the last save sorts them, and
// the month of a fourth that the last save drops.
const std::vector<std::string> kTyped = {
    "12", "31", "99", "05", "10", "15", "20", "25", "30",  //
    "01", "01", "00", "01", "02", "03", "04", "05", "45",  //
    "06", "15", "98", "45", "44", "43", "42", "41", "41",  //
    "07",
};

std::string SessionScript() {
    std::string script = "Space Down Down Down Down Enter Enter ";
    for (const std::string& value : kTyped) script += "\"" + value + "\" Enter ";
    return script + "Esc Esc Space";
}

void LayOutTheDataFiles(const TempDir& folder) {
    folder.Write("ZBRDATA.ZBR", kDefaultLine);
    folder.Write("CONTROL.ZBR", kDefaultLine);
    folder.Write(kDatabase, kDefaultDatabase);
}

// The database after each completed save of the session: the file as it
// started, then after every value, then after the final sort.
std::vector<std::string> StatesOfTheSession() {
    TempDir model;
    model.Write(kDatabase, kDefaultDatabase);
    SetWorkingDirectory(model.path());
    std::vector<std::string> states = {kDefaultDatabase};
    EditorData data;
    EXPECT_EQ(LoadEditorData(data, kDatabase), LoadOutcome::Loaded);
    for (const std::string& value : kTyped) {
        EXPECT_EQ(StoreCellValue(data, value), StoreOutcome::Saved) << value;
        MoveCursor(data, kScanRight);
        states.push_back(model.Read(kDatabase));
    }
    EXPECT_TRUE(SortAndSaveRecords(data));
    states.push_back(model.Read(kDatabase));
    SetWorkingDirectory(".");
    return states;
}

// Counts the replacements of the database: each save ends with a rename
// onto its name, which the folder reports as a file moved to it.
class ReplacementCounter {
public:
    explicit ReplacementCounter(const std::string& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Identical events in a row are merged into one, so the moves away
        // from the temporary files are watched as well: two renames onto the
        // database then never follow each other directly.
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~ReplacementCounter() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Works() const { return fd_ >= 0; }
    // The replacements since the last call.
    int Count() {
        int count = 0;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) return count;
            for (char* at = buffer; at < buffer + got;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 &&
                    std::string(event->name) == kDatabase) {
                    ++count;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

private:
    int fd_;
};

// What is wrong with the folder after a kill that followed `replaced`
// replacements, or "".
std::string Problems(const TempDir& folder, const std::vector<std::string>& states,
                     int replaced) {
    std::string problems;
    if (replaced >= static_cast<int>(states.size())) return "more replacements than saves";
    std::string bytes = folder.Read(kDatabase);
    if (bytes != states[replaced]) {
        auto found = std::find(states.begin(), states.end(), bytes);
        problems += found == states.end()
                        ? " the database is no state of the session"
                        : " the database is the state after save " +
                              std::to_string(found - states.begin()) + ", not " +
                              std::to_string(replaced);
    }
    SetWorkingDirectory(folder.path());
    EditorData data;
    if (LoadEditorData(data, kDatabase) != LoadOutcome::Loaded) problems += " it does not load";
    SetWorkingDirectory(".");
    // A killed program leaves its folder's lock file, which blocks nothing.
    for (const std::string& name : folder.Names()) {
        if (name != kDatabase && name != "ZBRDATA.ZBR" && name != "CONTROL.ZBR" &&
            name != "session.txt" && name != kFolderLockFileName && !IsTemporaryFileName(name)) {
            problems += " stray " + name;
        }
    }
    if (folder.Read("ZBRDATA.ZBR") != kDefaultLine || folder.Read("CONTROL.ZBR") != kDefaultLine) {
        problems += " the other data files changed";
    }
    return problems;
}

std::int64_t NowMicroseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Starts the runner on the session; with a delay of 0 it runs to its end,
// otherwise it is killed after that many microseconds. The wait status.
int RunPlayer(const TempDir& folder, std::int64_t killAfter) {
    std::string script = folder.PathOf("session.txt");
    pid_t child = ::fork();
    if (child == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(ZBR_PLAY_BINARY, ZBR_PLAY_BINARY, "--dir", folder.path().c_str(), "--idle-limit",
                "5", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (killAfter > 0) {
        ::usleep(static_cast<useconds_t>(killAfter));
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

TEST(EditorCrash, TheRunnerKilledAtAnyMomentLeavesTheDatabaseWholeWithEveryValueSaved) {
    const std::vector<std::string> states = StatesOfTheSession();
    const int saves = static_cast<int>(states.size()) - 1;

    // The whole session once, to know how long it takes.
    TempDir whole;
    LayOutTheDataFiles(whole);
    whole.Write("session.txt", SessionScript());
    ReplacementCounter wholeCounter(whole.path());
    ASSERT_TRUE(wholeCounter.Works());
    std::int64_t start = NowMicroseconds();
    int status = RunPlayer(whole, 0);
    std::int64_t duration = NowMicroseconds() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(wholeCounter.Count(), saves);
    EXPECT_EQ(Problems(whole, states, saves), "");
    std::cout << "[ SESSION ] " << saves << " saves in " << duration / 1000 << " ms\n";

    constexpr int kKills = 60;
    std::set<int> reached;
    for (int kill = 1; kill <= kKills; ++kill) {
        TempDir folder;
        LayOutTheDataFiles(folder);
        folder.Write("session.txt", SessionScript());
        ReplacementCounter counter(folder.path());
        std::int64_t after = std::max<std::int64_t>(1, duration * kill / (kKills + 1));
        RunPlayer(folder, after);
        int replaced = counter.Count();
        reached.insert(replaced);
        EXPECT_EQ(Problems(folder, states, replaced), "")
            << "killed after " << after << " us, " << replaced << " saves";
    }
    std::cout << "[ KILLS ] " << kKills << " kills met " << reached.size()
              << " different numbers of saves\n";
    EXPECT_GE(reached.size(), 3u) << "the kills did not spread over the session";
}

// The program in a child, killed at each file operation of the session.
TEST(EditorCrash, AKillAtEachFileOperationLeavesExactlyTheLastCompletedSave) {
    const std::vector<std::string> states = StatesOfTheSession();
    TempDir counting;
    LayOutTheDataFiles(counting);
    SetFileFault({FileFaultKind::Fail, INT_MAX});
    ScriptRun run = RunProgram(counting.path(), SessionScript());
    const int operations = FileOperationsCounted();
    SetFileFault({});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(counting.Read(kDatabase), states.back());
    std::cout << "[ POINTS ] " << operations << " file operations in the session\n";

    int previous = 0;
    for (int point = 1; point <= operations; ++point) {
        TempDir folder;
        LayOutTheDataFiles(folder);
        ReplacementCounter counter(folder.path());
        ChildOutcome outcome = RunInChild([&] {
            SetFileFault({FileFaultKind::Kill, point});
            RunProgram(folder.path(), SessionScript());
            return std::string("not killed");
        });
        EXPECT_EQ(outcome.signal, SIGKILL) << "operation " << point;
        int replaced = counter.Count();
        EXPECT_EQ(Problems(folder, states, replaced), "") << "killed at operation " << point;
        EXPECT_GE(replaced, previous) << "killed at operation " << point;
        previous = replaced;
    }
    EXPECT_EQ(previous, static_cast<int>(states.size()) - 1) << "the last kill missed saves";
}

}  // namespace
