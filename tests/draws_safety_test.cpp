// What the companion must never do whatever it is given: read a file that
// never ends, hold a large one whole, write a database on a refusal, or let
// its chart take the place of a file that is not its own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

const std::vector<std::string> kEmptyLotto = {"Lotto", "6", "49", "UK", "13,983,816", "MMDDYY____________"};

struct Outcome {
    int code = -1;
    std::string out, err;
    long peakKilobytes = 0;  // the largest resident size of the companion itself
};


// Runs the companion on the data folder dir, its standard input fed with
// input through a pipe when there is one. A file size limit (in bytes) makes
// its writes fail past that size, as a full disk would.
Outcome RunDraws(const TempDir& dir, const std::vector<std::string>& arguments, const std::string* input = nullptr,
                 rlim_t fileSizeLimit = 0) {
    std::string outPath = dir.PathOf(".out"), errPath = dir.PathOf(".err");
    int feed[2] = {-1, -1};
    if (input != nullptr && ::pipe(feed) != 0) return {};
    pid_t child = ::fork();
    if (child == 0) {
        if (input != nullptr) {
            ::dup2(feed[0], STDIN_FILENO);
            ::close(feed[0]);
            ::close(feed[1]);
        }
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        if (fileSizeLimit != 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<std::string> all = {ZBR_DRAWS_BINARY, "--dir", dir.path()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (input != nullptr) {
        ::close(feed[0]);
        std::signal(SIGPIPE, SIG_IGN);  // the companion may stop reading early, as it should past 64 MB
        std::size_t done = 0;
        while (done < input->size()) {
            ssize_t wrote = ::write(feed[1], input->data() + done, input->size() - done);
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        ::close(feed[1]);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Outcome outcome;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = dir.Read(".out");
    outcome.err = dir.Read(".err");
    outcome.peakKilobytes = usage.ru_maxrss;
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return outcome;
}

// rows copies of 1,000 different drawings, one a day from 1 January 1990:
// a large file whose drawings all fit in a database.
std::string LargeCsv(std::size_t bytes) {
    std::string text = "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Ball Set\r\n";
    while (text.size() < bytes) {
        for (int day = 0; day < 1000; ++day) {
            int year = 1990 + day / 336, month = 1 + (day / 28) % 12, date = 1 + day % 28;
            char row[96];
            std::snprintf(row, sizeof row, "%04d-%02d-%02d,%d,%d,%d,%d,%d,%d,%d\r\n", year, month, date, 1 + day % 40,
                          42, 43, 44, 45, 46, day % 12);
            text += row;
        }
    }
    return text;
}

bool UnderSanitizers() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

TEST(DrawsInput, ALargeFileOrPipeIsReadAsAStreamInLessThanFourTimesItsSize) {
    if (UnderSanitizers()) GTEST_SKIP() << "the sanitizers' shadow memory says nothing of the program's own";
    const std::string csv = LargeCsv(40u << 20);
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kEmptyLotto));
    dir.Write("large.csv", csv);
    const long limitKilobytes = static_cast<long>(4 * csv.size() / 1024);

    Outcome fromFile = RunDraws(dir, {"import", "UK49_6.ZBR", dir.PathOf("large.csv")});
    ASSERT_EQ(fromFile.code, 0) << fromFile.err;
    EXPECT_NE(fromFile.out.find("imported 1,000, already there "), std::string::npos) << fromFile.out;
    EXPECT_LT(fromFile.peakKilobytes, limitKilobytes) << "a file of " << csv.size() / 1024 << " KB";

    dir.Write("UK49_6.ZBR", DosLines(kEmptyLotto));
    Outcome fromPipe = RunDraws(dir, {"import", "UK49_6.ZBR", "-"}, &csv);
    ASSERT_EQ(fromPipe.code, 0) << fromPipe.err;
    EXPECT_EQ(fromPipe.out, fromFile.out);
    EXPECT_LT(fromPipe.peakKilobytes, limitKilobytes) << "a pipe of " << csv.size() / 1024 << " KB";
}

TEST(DrawsInput, WhatIsNoCsvFileIsRefusedAndNothingIsWritten) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kEmptyLotto));
    const std::string before = dir.Read("UK49_6.ZBR");
    // A regular file past 64 MB, made sparse so the test writes nothing.
    {
        int fd = ::open(dir.PathOf("huge.csv").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, (64 << 20) + 1), 0);
        ::close(fd);
    }
    dir.MakeFolder("folder.csv");
    struct Case {
        const char* what;
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {"a device that never ends", "/dev/zero", "/dev/zero: it is a device, not a file; give a CSV file or a pipe"},
        {"a folder", dir.PathOf("folder.csv"), "folder.csv: it is a folder, not a file"},
        {"a file over 64 MB", dir.PathOf("huge.csv"), "huge.csv: it holds 65 MB, more than the 64 MB read at most"},
        {"a missing file", dir.PathOf("none.csv"), "none.csv: No such file or directory"},
        {"an escape sequence in the name", dir.PathOf("x\x1B[2Jy.csv"), "x\\x1B[2Jy.csv: No such file"},
    };
    for (const Case& c : cases) {
        Outcome outcome = RunDraws(dir, {"import", "UK49_6.ZBR", c.path});
        EXPECT_EQ(outcome.code, 1) << c.what;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << c.what << ": " << outcome.err;
        EXPECT_EQ(dir.Read("UK49_6.ZBR"), before) << c.what;
    }
    // A pipe cannot be measured first: past 64 MB it is refused as it comes.
    std::string endless = LargeCsv((64u << 20) + 4096);
    Outcome piped = RunDraws(dir, {"import", "UK49_6.ZBR", "-"}, &endless);
    EXPECT_EQ(piped.code, 1);
    EXPECT_NE(piped.err.find("(standard input): it holds more than the 64 MB read at most; nothing was imported"),
              std::string::npos)
        << piped.err;
    EXPECT_EQ(dir.Read("UK49_6.ZBR"), before);
}

TEST(DrawsInput, RowsEndedByCarriageReturnsAloneAreImported) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kEmptyLotto));
    dir.Write("mac.csv", "date,b1,b2,b3,b4,b5,b6\r2024-01-02,1,2,3,4,5,6\r2024-01-03,1,2,3,4,5,7\r");
    Outcome outcome = RunDraws(dir, {"import", "UK49_6.ZBR", dir.PathOf("mac.csv")});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "imported 2, already there 0, refused 0\n");
}

TEST(DrawsInput, ABadRowIsReportedEscapedAndTheFileIsNotWrittenWhenNothingIsNew) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kEmptyLotto));
    const std::string before = dir.Read("UK49_6.ZBR");
    std::string bad = "date,b1,b2,b3,b4,b5,b6\n2024-01-02,\x1B[31mred,2,3,4,5,6\n";
    bad += std::string("2024-01-03,1,2,3\0,4,5,6\n", 24);
    bad += "2/30/2001,1,2,3,4,5,6\n2024-01-04,-5,2,3,4,5,6\n";
    dir.Write("bad.csv", bad);
    Outcome outcome = RunDraws(dir, {"import", "UK49_6.ZBR", dir.PathOf("bad.csv")});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out, "imported 0, already there 0, refused 4\n");
    EXPECT_EQ(outcome.err.find('\x1B'), std::string::npos) << "no escape sequence reaches the terminal";
    const std::string file = dir.PathOf("bad.csv");
    for (const std::string& line :
         {file + ":2: column 2 \"b1\": \"\\x1B[31mred\" is not a whole number",
          file + ":3: the row holds a NUL byte (\\x00) at character 17",
          file + ":4: column 1 \"date\": there is no day 30 in February 2001",
          file + ":5: column 2 \"b1\": \"-5\" is a number with a sign"}) {
        EXPECT_NE(outcome.err.find(line), std::string::npos) << line << "\n" << outcome.err;
    }
    EXPECT_EQ(dir.Read("UK49_6.ZBR"), before);
}

// ---- The chart ----

const std::vector<std::string> kChartedLotto = {"Lotto", "6", "49", "UK", "13,983,816", "010124010203040506",
                                                "MMDDYY____________"};
const std::string kPngStart = "\x89PNG\r\n\x1a\n";

bool IsPng(const std::string& bytes) { return bytes.compare(0, kPngStart.size(), kPngStart) == 0; }

struct Status {
    dev_t device;
    ino_t inode;
    mode_t mode;
    dev_t rdev;
    bool operator==(const Status& other) const {
        return device == other.device && inode == other.inode && mode == other.mode && rdev == other.rdev;
    }
};

Status StatusOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return {info.st_dev, info.st_ino, info.st_mode, info.st_rdev};
}

TEST(DrawsChart, TheDataFolderFilesAreNeverWrittenOver) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kChartedLotto));
    dir.Write("CONTROL.ZBR", DosLines({"UK49_6.ZBR"}));
    dir.Write("ZBRDATA.ZBR", DosLines({"UK49_6.ZBR"}));
    for (const char* name : {"CONTROL.ZBR", "ZBRDATA.ZBR", "UK49_6.ZBR", "control.zbr", "NEW.ZBR"}) {
        for (bool force : {false, true}) {
            std::vector<std::string> arguments = {"chart", "UK49_6.ZBR", dir.PathOf(name)};
            if (force) arguments.push_back("--force");
            Outcome outcome = RunDraws(dir, arguments);
            EXPECT_EQ(outcome.code, 1) << name;
            EXPECT_NE(outcome.err.find("is a file of the data folder"), std::string::npos) << name << outcome.err;
        }
    }
    EXPECT_EQ(dir.Read("UK49_6.ZBR"), DosLines(kChartedLotto));
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"UK49_6.ZBR"}));
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), DosLines({"UK49_6.ZBR"}));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"CONTROL.ZBR", "UK49_6.ZBR", "ZBRDATA.ZBR"}));
}

TEST(DrawsChart, OnlyAPngOrAFileGivenUpWithForceIsReplaced) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kChartedLotto));
    const std::string out = dir.MakeFolder("out");
    dir.Write("out/notes.txt", "my notes\n");
    Outcome refused = RunDraws(dir, {"chart", "UK49_6.ZBR", out + "/notes.txt"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("notes.txt: exists and is not a PNG image; --force replaces it"), std::string::npos)
        << refused.err;
    EXPECT_EQ(dir.Read("out/notes.txt"), "my notes\n");

    Outcome forced = RunDraws(dir, {"chart", "UK49_6.ZBR", out + "/notes.txt", "--force"});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_TRUE(IsPng(dir.Read("out/notes.txt")));

    dir.Write("out/old.png", kPngStart + "an older chart");
    Outcome again = RunDraws(dir, {"chart", "UK49_6.ZBR", out + "/old.png"});
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_TRUE(IsPng(dir.Read("out/old.png")));
    EXPECT_GT(dir.Read("out/old.png").size(), 1000u);
    EXPECT_EQ(dir.Names("out"), (std::vector<std::string>{"notes.txt", "old.png"})) << "no temporary file is left";
}

TEST(DrawsChart, ASymbolicLinkIsReplacedAndWhatItPointsToKept) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kChartedLotto));
    dir.Write("target.png", kPngStart + "the file the link names");
    ASSERT_EQ(::symlink(dir.PathOf("target.png").c_str(), dir.PathOf("link.png").c_str()), 0);
    ASSERT_EQ(::symlink(dir.PathOf("CONTROL.ZBR").c_str(), dir.PathOf("dangling.png").c_str()), 0);
    for (const char* link : {"link.png", "dangling.png"}) {
        Outcome outcome = RunDraws(dir, {"chart", "UK49_6.ZBR", dir.PathOf(link)});
        EXPECT_EQ(outcome.code, 0) << link << outcome.err;
        EXPECT_TRUE(S_ISREG(StatusOf(dir.PathOf(link)).mode)) << link << " is now a file of its own";
        EXPECT_TRUE(IsPng(dir.Read(link)));
    }
    EXPECT_EQ(dir.Read("target.png"), kPngStart + "the file the link names");
    EXPECT_FALSE(dir.Exists("CONTROL.ZBR"));
}

TEST(DrawsChart, ADeviceOrPipeIsNeverReplaced) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kChartedLotto));
    ASSERT_EQ(::mkfifo(dir.PathOf("fifo.png").c_str(), 0644), 0);
    std::vector<std::string> targets = {dir.PathOf("fifo.png")};
    // A copy of /dev/full first where one can be made: only when the
    // companion leaves the copy alone is the real device tried.
    bool copied = ::mknod(dir.PathOf("full").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
    if (copied) targets.push_back(dir.PathOf("full"));
    for (const std::string& target : targets) {
        Status before = StatusOf(target);
        for (bool force : {false, true}) {
            std::vector<std::string> arguments = {"chart", "UK49_6.ZBR", target};
            if (force) arguments.push_back("--force");
            Outcome outcome = RunDraws(dir, arguments);
            EXPECT_EQ(outcome.code, 1) << target;
            EXPECT_NE(outcome.err.find("not a file; the chart is written to a file"), std::string::npos)
                << target << outcome.err;
        }
        ASSERT_TRUE(StatusOf(target) == before) << target << " is as it was";
    }
    if (::geteuid() == 0 && !copied) GTEST_SKIP() << "no device copy could be made to try first";
    Status full = StatusOf("/dev/full");
    Outcome outcome = RunDraws(dir, {"chart", "UK49_6.ZBR", "/dev/full", "--force"});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(StatusOf("/dev/full") == full);
}

TEST(DrawsChart, AFailedWriteLeavesTheOldChartAndNoTemporaryFile) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kChartedLotto));
    const std::string old = kPngStart + "the chart of last week";
    dir.Write("chart.png", old);
    // A file size limit of 1 KB: the write of the new picture fails part-way.
    Outcome outcome = RunDraws(dir, {"chart", "UK49_6.ZBR", dir.PathOf("chart.png")}, nullptr, 1024);
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.err.find("chart.png: cannot be written (File too large); any file there is as it was"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(dir.Read("chart.png"), old);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"UK49_6.ZBR", "chart.png"}));
}

}  // namespace

namespace {

// The folder's files that are not databases: the lock, the create mark and a
// replacement's temporary file are never replaced by a chart either, by any
// path, in any letters, --force or not.
TEST(DrawsChart, TheFolderOwnFilesAreNeverWrittenOverByAnyPath) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kChartedLotto));
    dir.Write("CONTROL.ZBR", DosLines({"UK49_6.ZBR"}));
    dir.Write("ZBRDATA.ZBR", DosLines({"UK49_6.ZBR"}));
    const std::string temporary = ".UK49_6.ZBR." + std::to_string(::getpid()) + ".1.tmp";
    dir.Write(temporary, "a replacement under way\r\n");
    const std::string roundabout = dir.path() + "/../" + dir.path().substr(dir.path().rfind('/') + 1) + "/";
    for (const std::string& name : {std::string("ZANBORA.LCK"), std::string("zanbora.lck"),
                                    std::string("CREATING.TMP"), std::string("creating.tmp"), temporary}) {
        for (const std::string& folder : {dir.path() + "/", roundabout}) {
            for (bool force : {false, true}) {
                std::vector<std::string> arguments = {"chart", "UK49_6.ZBR", folder + name};
                if (force) arguments.push_back("--force");
                Outcome outcome = RunDraws(dir, arguments);
                EXPECT_EQ(outcome.code, 1) << folder + name << force;
                EXPECT_EQ(outcome.err, "tzbr2-draws: " + folder + name +
                                           ": is a file of the data folder (one it keeps for itself); write the "
                                           "chart to a .png file\n")
                    << force;
            }
        }
    }
    EXPECT_EQ(dir.Read(temporary), "a replacement under way\r\n");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{temporary, "CONTROL.ZBR", "UK49_6.ZBR", "ZBRDATA.ZBR"}));
}

// The companion's commands never take one of the folder's own files for a
// database.
TEST(DrawsCommands, TheFolderOwnFilesAreNoDatabase) {
    TempDir dir;
    dir.Write("UK49_6.ZBR", DosLines(kChartedLotto));
    dir.Write("CONTROL.ZBR", DosLines({"UK49_6.ZBR"}));
    dir.Write("ZBRDATA.ZBR", DosLines({"UK49_6.ZBR"}));
    dir.Write("rows.csv", "date,b1,b2,b3,b4,b5,b6\n2024-11-28,1,2,3,4,5,6\n");
    for (const char* name : {"CONTROL.ZBR", "zbrdata.zbr", "ZANBORA.LCK", "CREATING.TMP", "TEMP.ZBR"}) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"import", name, dir.PathOf("rows.csv")},
              std::vector<std::string>{"export", name}, std::vector<std::string>{"stats", name},
              std::vector<std::string>{"chart", name, dir.PathOf("out.png")}}) {
            Outcome outcome = RunDraws(dir, arguments);
            EXPECT_EQ(outcome.code, 1) << arguments[0] << " " << name;
            EXPECT_EQ(outcome.err, "tzbr2-draws: " + std::string(name) +
                                       " is one of the data folder's own files, not a database\n")
                << arguments[0];
        }
    }
    EXPECT_EQ(dir.Read("CONTROL.ZBR"), DosLines({"UK49_6.ZBR"}));
    EXPECT_EQ(dir.Read("ZBRDATA.ZBR"), DosLines({"UK49_6.ZBR"}));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"CONTROL.ZBR", "UK49_6.ZBR", "ZBRDATA.ZBR", "rows.csv"}));
}

}  // namespace
