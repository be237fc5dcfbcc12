// One writer per data folder: a program paused at a known point of its work
// (stopped by the file layer's test hook, or blocked on a FIFO it reads or
// writes) holds the folder, and the real programs started against it meanwhile
// are refused with their one line, so that nothing either of them saved is
// lost. Readers share the folder; a killed holder lets the next program in at
// once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder_lock.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "temp_dir.h"

namespace {

constexpr const char* kDefaultLine = "ST45$_5.ZBR";
const std::string kDefault =
    DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155", "MMDDYY____________"});
const std::string kCalifornia =
    DosLines({"$", "Super Lotto", "5", "47", "CA", "41,416,353", "MMDDYY____________"});

// Main-menu items from the title screen: create (4), edit (5), delete (6).
const std::string kCreateTexas =
    "Space Down Down Down Enter \"Lotto Texas\" Enter \"6\" Enter \"N\" Enter \"54\" Enter "
    "\"TX\" Enter \"Y\" Enter \"N\" Enter Esc Space";
const std::string kDeleteFirst = "Space Up Enter Enter \"Y\" Enter Space Esc Space";
// One drawing of the default lottery typed into the editor's blank last row
// (End goes there once the table fills more than the screen), then Esc saves
// it sorted.
const std::string kEditOneDrawing =
    "Space Down Down Down Down Enter Enter End \"03\" Enter \"14\" Enter \"99\" Enter \"01\" Enter "
    "\"02\" Enter \"03\" Enter \"04\" Enter \"05\" Enter \"06\" Enter Esc Esc Space";
constexpr const char* kTypedRecord = "031499010203040506";

std::string InUse(long pid) {
    return "Runtime error 5: the data folder is in use by another Zanbora program (pid " +
           std::to_string(pid) + ")";
}

struct Finished {
    int code = -1;
    std::string out, err;
};

std::string ReadWhole(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

// Starts a program with its output going to files beside the folder.
pid_t Start(const std::vector<std::string>& arguments, const std::string& outputs) {
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        int out = ::open((outputs + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open((outputs + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int none = ::open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || none < 0) ::_exit(126);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::dup2(none, 0);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

Finished Wait(pid_t child, const std::string& outputs) {
    Finished finished;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    finished.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    finished.out = ReadWhole(outputs + ".out");
    finished.err = ReadWhole(outputs + ".err");
    return finished;
}

class Folder {
public:
    Folder() : data_(outer_.MakeFolder("data")) {}
    const std::string& path() const { return data_; }
    std::string Read(const std::string& name) const { return outer_.Read("data/" + name); }
    void Write(const std::string& name, const std::string& bytes) const { outer_.Write("data/" + name, bytes); }
    bool Exists(const std::string& name) const { return outer_.Exists("data/" + name); }
    std::vector<std::string> Names() const { return outer_.Names("data"); }
    std::string Beside(const std::string& name) const { return outer_.PathOf(name); }
    std::string WriteBeside(const std::string& name, const std::string& bytes) const {
        outer_.Write(name, bytes);
        return outer_.PathOf(name);
    }

    Finished Play(const std::string& script) const {
        outer_.Write("script.txt", script);
        return Wait(Start({ZBR_PLAY_BINARY, "--dir", data_, "--idle-limit", "5", Beside("script.txt")},
                          Beside("play")),
                    Beside("play"));
    }
    Finished Draws(const std::vector<std::string>& arguments) const {
        std::vector<std::string> all = {ZBR_DRAWS_BINARY, "--dir", data_};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return Wait(Start(all, Beside("draws")), Beside("draws"));
    }

private:
    TempDir outer_;  // the outputs and the scripts stay out of the data folder
    std::string data_;
};

void LayOutDefault(const Folder& folder) {
    folder.Write("ZBRDATA.ZBR", DosLines({kDefaultLine}));
    folder.Write("CONTROL.ZBR", DosLines({kDefaultLine}));
    folder.Write("ST45$_5.ZBR", kDefault);
}

// A hundred drawings of the default lottery, none on the typed date.
std::string HundredDrawings() {
    std::string csv = "date,balls,powerball\n";
    for (int i = 0; i < 100; ++i) {
        char row[64];
        int low = i % 40 + 1;
        std::snprintf(row, sizeof row, "2001-%02d-%02d,%d|%d|%d|%d|%d,%d\n", i / 10 + 1, i % 10 + 1, low,
                      low + 1, low + 2, low + 3, low + 4, i % 45 + 1);
        csv += row;
    }
    return csv;
}

int LinesOf(const std::string& bytes) {
    int lines = 0;
    for (char c : bytes) lines += c == '\n';
    return lines;
}

// The program in a child of this test, stopped before its file operation
// `point`; -1 when it ended before it. `prepare` sets up the child's faults.
pid_t StartStoppedAt(const std::string& folder, const std::string& script, int point,
                     const std::function<void()>& prepare = {}) {
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        int none = ::open("/dev/null", O_WRONLY);
        ::dup2(none, 1);
        if (prepare) prepare();
        SetFileFault({FileFaultKind::Stop, point});
        ScriptRun run = RunProgram(folder, script);
        ::_exit(run.exitCode);
    }
    int status = 0;
    while (::waitpid(child, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    return WIFSTOPPED(status) ? child : -1;
}

int GoOnAndWait(pid_t child) {
    ::kill(child, SIGCONT);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void KillAndWait(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

bool HasTemporaryOf(const Folder& folder, const std::string& target) {
    for (const std::string& name : folder.Names()) {
        if (IsTemporaryFileName(name) && name.compare(0, target.size() + 2, "." + target + ".") == 0) return true;
    }
    return false;
}

// Searches the program's file operations, from a fresh folder each time, for
// the last one of the first stretch at which the folder shows `paused`; the
// program is left stopped there. -1 when there is none.
pid_t StopWhere(const std::function<void(Folder&)>& layOut, const std::string& script,
                const std::function<bool(const Folder&)>& paused, std::unique_ptr<Folder>& folder,
                const std::function<void()>& prepare = {}) {
    int found = 0;
    for (int point = 1;; ++point) {
        auto trial = std::make_unique<Folder>();
        layOut(*trial);
        pid_t child = StartStoppedAt(trial->path(), script, point, prepare);
        if (child < 0) break;
        bool there = paused(*trial);
        KillAndWait(child);
        if (there) found = point;
        else if (found) break;
    }
    if (!found) return -1;
    folder = std::make_unique<Folder>();
    layOut(*folder);
    return StartStoppedAt(folder->path(), script, found, prepare);
}

TEST(FolderLock, TheEditorPausedInASaveKeepsTheImportOutAndLosesNothing) {
    std::unique_ptr<Folder> folder;
    pid_t editor = StopWhere([](Folder& f) { LayOutDefault(f); }, kEditOneDrawing,
                             [](const Folder& f) { return HasTemporaryOf(f, "ST45$_5.ZBR"); }, folder);
    ASSERT_GT(editor, 0) << "the editor never saved";
    const std::string csv = folder->WriteBeside("draws.csv", HundredDrawings());
    Finished refused = folder->Draws({"--wait", "0", "import", "ST45$_5.ZBR", csv});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "tzbr2-draws: " + InUse(editor) + "\n");
    EXPECT_EQ(refused.out, "");

    EXPECT_EQ(GoOnAndWait(editor), 0);
    const std::string edited = folder->Read("ST45$_5.ZBR");
    EXPECT_NE(edited.find(kTypedRecord), std::string::npos) << edited;

    Finished imported = folder->Draws({"import", "ST45$_5.ZBR", csv});
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported 100, already there 0, refused 0\n");
    const std::string both = folder->Read("ST45$_5.ZBR");
    EXPECT_NE(both.find(kTypedRecord), std::string::npos) << "the typed drawing outlives the import";
    EXPECT_EQ(LinesOf(both), 6 + 1 + 100 + 1);
    EXPECT_FALSE(folder->Exists(kFolderLockFileName)) << "the last program took its lock file away";
}

// What can happen to the folder's lock file while the editor works: whatever
// it is, the folder stays the editor's, and an import meanwhile is refused.
struct LostLockCase {
    const char* what;
    std::function<void()> editorFault;            // in the editor's process, before it starts
    std::function<void(const Folder&)> meanwhile;  // while the editor is paused in a save
};

// A read-only companion command whose lock fails with "no locks available",
// run in a child of this test.
int ReaderWithoutLocks(const Folder& folder) {
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        SetWorkingDirectory(folder.path());
        SetFolderLocksMissing(true);
        try {
            WorkingFolderLock reading(FolderAccess::Reading);
        } catch (const RunErrorException& error) {
            ::_exit(error.code);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(FolderLock, NothingDoneToTheLockFileLetsAnImportUndoTheEditor) {
    const LostLockCase cases[] = {
        {"the lock file removed from outside", {},
         [](const Folder& f) {
             ASSERT_TRUE(f.Exists(kFolderLockFileName));
             ASSERT_EQ(::unlink((f.path() + "/" + kFolderLockFileName).c_str()), 0);
         }},
        {"no free inode for the lock file at the start", [] { SetLockFileInodesMissing(true); },
         [](const Folder& f) { ASSERT_FALSE(f.Exists(kFolderLockFileName)); }},
        {"a reader's lock failing with no locks available", {},
         [](const Folder& f) {
             EXPECT_EQ(ReaderWithoutLocks(f), 5);
             EXPECT_TRUE(f.Exists(kFolderLockFileName)) << "a lock it never had is not its to remove";
         }},
    };
    for (const LostLockCase& c : cases) {
        std::unique_ptr<Folder> folder;
        pid_t editor = StopWhere([](Folder& f) { LayOutDefault(f); }, kEditOneDrawing,
                                 [](const Folder& f) { return HasTemporaryOf(f, "ST45$_5.ZBR"); }, folder,
                                 c.editorFault);
        ASSERT_GT(editor, 0) << c.what << ": the editor never saved";
        c.meanwhile(*folder);
        const std::string csv = folder->WriteBeside("draws.csv", HundredDrawings());
        Finished refused = folder->Draws({"--wait", "0", "import", "ST45$_5.ZBR", csv});
        EXPECT_EQ(refused.code, 1) << c.what << ": " << refused.out;
        EXPECT_EQ(refused.err, "tzbr2-draws: " + InUse(editor) + "\n") << c.what;

        EXPECT_EQ(GoOnAndWait(editor), 0) << c.what;
        Finished imported = folder->Draws({"import", "ST45$_5.ZBR", csv});
        EXPECT_EQ(imported.out, "imported 100, already there 0, refused 0\n") << c.what << ": " << imported.err;
        const std::string both = folder->Read("ST45$_5.ZBR");
        EXPECT_NE(both.find(kTypedRecord), std::string::npos) << c.what;
        EXPECT_EQ(LinesOf(both), 6 + 1 + 100 + 1) << c.what;
    }
}

// A writer that takes no lock at all (an older version in a folder where it
// could make no lock file, a tool from outside) replaces the database while
// the editor is paused in a save: the editor does not write over it.
TEST(FolderLock, TheEditorNeverSavesOverADatabaseChangedBehindItsBack) {
    std::unique_ptr<Folder> folder;
    pid_t editor = StopWhere([](Folder& f) { LayOutDefault(f); }, kEditOneDrawing,
                             [](const Folder& f) { return HasTemporaryOf(f, "ST45$_5.ZBR"); }, folder);
    ASSERT_GT(editor, 0) << "the editor never saved";
    const std::string theirs =
        DosLines({"$", "Default Lottery", "5", "45", "ST", "54,979,155", "010201010203040506", "MMDDYY____________"});
    folder->Write("theirs.tmp", theirs);
    ASSERT_EQ(::rename((folder->path() + "/theirs.tmp").c_str(), (folder->path() + "/ST45$_5.ZBR").c_str()), 0);

    const int code = GoOnAndWait(editor);
    EXPECT_TRUE(code == 0 || code == 124) << "the editor ended with " << code;
    EXPECT_EQ(folder->Read("ST45$_5.ZBR"), theirs) << "the other program's drawings are kept";
    EXPECT_FALSE(HasTemporaryOf(*folder, "ST45$_5.ZBR"));
}

TEST(FolderLock, AnImportUnderWayKeepsTheEditorOutAndLosesNothing) {
    Folder folder;
    LayOutDefault(folder);
    // The import reads its drawings from a FIFO: it holds the folder, blocked
    // in that read, until this test writes them.
    const std::string fifo = folder.Beside("draws.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string outputs = folder.Beside("import");
    pid_t import = Start({ZBR_DRAWS_BINARY, "--dir", folder.path(), "import", "ST45$_5.ZBR", fifo}, outputs);
    int writer = -1;
    // The FIFO opens for writing once the import has opened it for reading.
    while ((writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO) {
        int status;
        ASSERT_EQ(::waitpid(import, &status, WNOHANG), 0) << "the import ended before it read its drawings";
        ::usleep(1000);
    }
    ASSERT_GE(writer, 0);

    Finished refused = folder.Play(kEditOneDrawing);
    EXPECT_EQ(refused.code, 5);
    EXPECT_EQ(refused.out, InUse(import) + "\n");
    EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault);

    const std::string csv = HundredDrawings();
    ASSERT_EQ(::write(writer, csv.data(), csv.size()), static_cast<ssize_t>(csv.size()));
    ::close(writer);
    Finished imported = Wait(import, outputs);
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported 100, already there 0, refused 0\n");

    Finished edited = folder.Play(kEditOneDrawing);
    EXPECT_EQ(edited.code, 0) << edited.out;
    const std::string both = folder.Read("ST45$_5.ZBR");
    EXPECT_NE(both.find(kTypedRecord), std::string::npos);
    EXPECT_EQ(LinesOf(both), 6 + 100 + 1 + 1) << "the edit kept the hundred imported drawings";
}

void LayOutForTheWizard(Folder& folder) {
    folder.Write("ZBRDATA.ZBR", DosLines({kDefaultLine}));
    folder.Write("CONTROL.ZBR", DosLines({"CA47$_5.ZBR", kDefaultLine}));
    folder.Write("ST45$_5.ZBR", kDefault);
    folder.Write("CA47$_5.ZBR", kCalifornia);
}

TEST(FolderLock, TheWizardPausedAtItsCatalogueRenameKeepsADeleteOut) {
    std::unique_ptr<Folder> folder;
    // Paused with the new database written and the new catalogue complete
    // beside the old one, just before it takes the old one's place.
    const std::string appended = DosLines({"CA47$_5.ZBR", kDefaultLine, "TX54_6.ZBR"});
    pid_t wizard = StopWhere(
        LayOutForTheWizard, kCreateTexas,
        [&](const Folder& f) {
            if (!f.Exists("TX54_6.ZBR") || f.Read("CONTROL.ZBR") != DosLines({"CA47$_5.ZBR", kDefaultLine})) {
                return false;
            }
            for (const std::string& name : f.Names()) {
                if (IsTemporaryFileName(name) && f.Read(name) == appended) return true;
            }
            return false;
        },
        folder);
    ASSERT_GT(wizard, 0) << "the wizard never reached its catalogue";

    Finished refused = folder->Play(kDeleteFirst);
    EXPECT_EQ(refused.code, 5);
    EXPECT_EQ(refused.out, InUse(wizard) + "\n");
    EXPECT_EQ(folder->Read("CA47$_5.ZBR"), kCalifornia);

    EXPECT_EQ(GoOnAndWait(wizard), 0);
    EXPECT_EQ(folder->Read("CONTROL.ZBR"), DosLines({"CA47$_5.ZBR", kDefaultLine, "TX54_6.ZBR"}));

    Finished deleted = folder->Play(kDeleteFirst);
    EXPECT_EQ(deleted.code, 0) << deleted.out;
    EXPECT_EQ(folder->Read("CONTROL.ZBR"), DosLines({kDefaultLine, "TX54_6.ZBR"}));
    EXPECT_FALSE(folder->Exists("CA47$_5.ZBR"));
    EXPECT_TRUE(folder->Exists("TX54_6.ZBR"));
}

TEST(FolderLock, ASecondRunnerIsRefusedAndAKilledHolderLetsTheNextInAtOnce) {
    Folder folder;
    LayOutDefault(folder);
    pid_t first = StartStoppedAt(folder.path(), "Space Esc Space", 1);
    ASSERT_GT(first, 0);
    Finished second = folder.Play("Space Esc Space");
    EXPECT_EQ(second.code, 5);
    EXPECT_EQ(second.out, InUse(first) + "\n") << "one line, before any screen";
    EXPECT_NE(second.err.find("pages shown 0"), std::string::npos) << second.err;

    KillAndWait(first);
    EXPECT_TRUE(folder.Exists(kFolderLockFileName)) << "a killed holder leaves its lock file";
    // Without any wait: the kernel let the dead process's lock go with it.
    Finished companion = folder.Draws({"--wait", "0", "export", "ST45$_5.ZBR"});
    EXPECT_EQ(companion.code, 0) << companion.err;
    Finished next = folder.Play("Space Esc Space");
    EXPECT_EQ(next.code, 0) << next.out;
    EXPECT_FALSE(folder.Exists(kFolderLockFileName));
    EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault);
}

// This test process itself holds the folder, as a reader or as a writer.
TEST(FolderLock, ReadersShareTheFolderAndAWriterHasItAlone) {
    struct Case {
        FolderAccess held;
        const char* program;
        int code;
    };
    const Case cases[] = {
        {FolderAccess::Reading, "export", 0},    {FolderAccess::Reading, "backtest", 1},
        {FolderAccess::Reading, "dry-run", 0},   {FolderAccess::Reading, "import", 1},
        {FolderAccess::Reading, "create", 1},    {FolderAccess::Reading, "tzbr2", 5},
        {FolderAccess::Writing, "export", 1},    {FolderAccess::Writing, "dry-run", 1},
        {FolderAccess::Writing, "tzbr2", 5},      {FolderAccess::Writing, "stats", 1},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.held == FolderAccess::Reading ? "read" : "written") +
                                 " here, then " + c.program;
        Folder folder;
        LayOutDefault(folder);
        const std::string csv = folder.WriteBeside("one.csv", "date,balls,powerball\n2001-01-01,1|2|3|4|5,6\n");
        SetWorkingDirectory(folder.path());
        LockWorkingFolder(c.held);
        const std::string program = c.program;
        Finished run;
        if (program == "tzbr2") run = folder.Play("Space Esc Space");
        else if (program == "export") run = folder.Draws({"--wait", "0", "export", "ST45$_5.ZBR"});
        // Refused for want of drawings, which it could only find out inside.
        else if (program == "stats") run = folder.Draws({"--wait", "0", "stats", "ST45$_5.ZBR"});
        else if (program == "backtest") run = folder.Draws({"--wait", "0", "backtest", "ST45$_5.ZBR"});
        else if (program == "dry-run") run = folder.Draws({"--wait", "0", "import", "ST45$_5.ZBR", csv, "--dry-run"});
        else if (program == "import") run = folder.Draws({"--wait", "0", "import", "ST45$_5.ZBR", csv});
        else run = folder.Draws({"--wait", "0", "create", "Cash Five", "5", "37", "TX"});
        UnlockWorkingFolder();
        SetWorkingDirectory(".");
        EXPECT_EQ(run.code, c.code) << what << ": " << run.out << run.err;
        const bool refusedForTheLock = run.out.find("in use by another") != std::string::npos ||
                                       run.err.find("in use by another") != std::string::npos;
        const bool mustBeRefused = c.held == FolderAccess::Writing || program == "import" ||
                                   program == "create" || program == "tzbr2";
        EXPECT_EQ(refusedForTheLock, mustBeRefused) << what << ": " << run.out << run.err;
        if (mustBeRefused) {
            EXPECT_EQ(program == "tzbr2" ? run.out : run.err,
                      (program == "tzbr2" ? "" : "tzbr2-draws: ") + InUse(::getpid()) + "\n")
                << what;
            EXPECT_EQ(folder.Read("ST45$_5.ZBR"), kDefault) << what;
            EXPECT_EQ(folder.Read("CONTROL.ZBR"), DosLines({kDefaultLine})) << what;
        }
    }
}

TEST(FolderLock, TheCompanionWaitsForTheFolderAsLongAsItIsTold) {
    Folder folder;
    LayOutDefault(folder);
    SetWorkingDirectory(folder.path());
    LockWorkingFolder(FolderAccess::Writing);
    const auto before = std::chrono::steady_clock::now();
    Finished refused = folder.Draws({"--wait", "1", "export", "ST45$_5.ZBR"});
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "tzbr2-draws: " + InUse(::getpid()) + "\n");
    EXPECT_GE(waited, std::chrono::seconds(1)) << "refused before its wait was over";

    // Let go while a companion waits: it then goes on. It waits once it has
    // the folder open (as the companion itself: until its exec the child
    // still has this test's descriptors).
    const std::string outputs = folder.Beside("waiting");
    pid_t waiting = Start({ZBR_DRAWS_BINARY, "--dir", folder.path(), "--wait", "60", "export", "ST45$_5.ZBR"},
                          outputs);
    struct stat data, draws;
    ASSERT_EQ(::stat(folder.path().c_str(), &data), 0);
    ASSERT_EQ(::stat(ZBR_DRAWS_BINARY, &draws), 0);
    for (bool opened = false; !opened;) {
        int status;
        ASSERT_EQ(::waitpid(waiting, &status, WNOHANG), 0) << "the companion did not wait";
        struct stat program;
        const std::string proc = "/proc/" + std::to_string(waiting);
        const bool execed = ::stat((proc + "/exe").c_str(), &program) == 0 && program.st_ino == draws.st_ino &&
                            program.st_dev == draws.st_dev;
        for (int fd = 0; execed && fd < 64 && !opened; ++fd) {
            struct stat info;
            std::string link = proc + "/fd/" + std::to_string(fd);
            opened = ::stat(link.c_str(), &info) == 0 && info.st_ino == data.st_ino && info.st_dev == data.st_dev;
        }
        if (!opened) ::usleep(1000);
    }
    UnlockWorkingFolder();
    SetWorkingDirectory(".");
    Finished exported = Wait(waiting, outputs);
    EXPECT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(exported.out, "date,balls,powerball\n");
}

TEST(FolderLock, AFolderWithoutLocksOrWithAForeignLockFileIsNotWorkedInUnlocked) {
    TempDir folder;
    SetFolderLocksMissing(true);
    testing::internal::CaptureStdout();
    ScriptRun run = RunProgram(folder.path(), "Space Esc Space");
    std::string out = testing::internal::GetCapturedStdout();
    SetFolderLocksMissing(false);
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(out,
              "Runtime error 5: the file system of the data folder offers no locks (no locks available), so "
              "Zanbora cannot keep two programs from undoing each other's saves\n");
    EXPECT_EQ(run.pagesShown, 0);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{}) << "nothing is written unlocked";

    // A link in the lock file's place is never followed.
    TempDir elsewhere;
    elsewhere.Write("precious", "keep\n");
    ASSERT_EQ(::symlink(elsewhere.PathOf("precious").c_str(), folder.PathOf(kFolderLockFileName).c_str()), 0);
    testing::internal::CaptureStdout();
    run = RunProgram(folder.path(), "Space Esc Space");
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(out, "Runtime error 5: cannot lock the data folder: ZANBORA.LCK is a link, not a file\n");
    EXPECT_EQ(elsewhere.Read("precious"), "keep\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{kFolderLockFileName});
}

}  // namespace

namespace {

// The number of a process that has ended.
long GonePid() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(CompanionLeftovers, EveryCommandThatWritesRemovesWhatAKilledOneLeft) {
    struct Case {
        std::vector<std::string> arguments;
        bool writes;
    };
    const std::string csv = "date,balls,powerball\n2001-01-01,1|2|3|4|5,6\n";
    for (const Case& c : std::vector<Case>{
             {{"create", "Cash Five", "5", "37", "TX"}, true},
             {{"import", "ST45$_5.ZBR", "@csv"}, true},
             {{"import", "ST45$_5.ZBR", "@csv", "--dry-run"}, false},
             {{"export", "ST45$_5.ZBR"}, false},
         }) {
        Folder folder;
        LayOutDefault(folder);
        const std::string leftover = ".ST45$_5.ZBR." + std::to_string(GonePid()) + ".1.tmp";
        folder.Write(leftover, "half a database\r\n");
        // Another program's replacement under way is no leftover.
        const std::string live = ".CONTROL.ZBR." + std::to_string(::getpid()) + ".1.tmp";
        folder.Write(live, "ST45$_5.ZBR\r\n");
        std::vector<std::string> arguments;
        for (const std::string& argument : c.arguments) {
            arguments.push_back(argument == "@csv" ? folder.WriteBeside("one.csv", csv) : argument);
        }
        Finished run = folder.Draws(arguments);
        EXPECT_EQ(run.code, 0) << c.arguments[0] << ": " << run.err;
        EXPECT_EQ(folder.Exists(leftover), !c.writes) << c.arguments.back();
        EXPECT_TRUE(folder.Exists(live)) << c.arguments.back();
    }
}

}  // namespace
