// The run-time error line as the user's terminal gets it from the runner: one
// line in the "Runtime error N: ..." form with the true reason, names read
// from the data files with their control bytes escaped, and exit code N.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

struct Outcome {
    int code = -1;
    std::string out;
};

// Runs tzbr2-play in the folder with the script; its standard output is kept
// apart from the folder.
Outcome Play(const TempDir& folder, const std::string& script) {
    TempDir scratch;
    scratch.Write("script", script);
    std::string command = std::string("'") + ZBR_PLAY_BINARY + "' --dir '" + folder.path() + "' '" +
                          scratch.PathOf("script") + "' >'" + scratch.PathOf("out") + "' 2>/dev/null";
    Outcome outcome;
    int status = std::system(command.c_str());
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = scratch.Read("out");
    return outcome;
}

struct ErrorCase {
    const char* what;
    std::function<void(const TempDir&)> setUp;
    int code;
    std::string line;
    std::vector<std::string> namesAfter;
    // To the menu and out, or to quick pick, which reads the whole header.
    std::string script = "Space Esc Space";
};

TEST(ErrorLines, OneSafeLineWithTheTrueReasonAndItsCode) {
    const std::string badHeader = DosLines({"Bad", "five", "45", "TX", "1"});
    const std::vector<ErrorCase> cases = {
        // A settings line naming a missing database is a message screen at
        // the start (shell_test); one naming a folder is still an error line.
        {"a settings line that clears the screen, naming a folder",
         [](const TempDir& f) {
             f.Write("ZBRDATA.ZBR", "\x1b[2J\x1b[H.ZBR\r\n");
             f.MakeFolder("\x1b[2J\x1b[H.ZBR");
         },
         5, "Runtime error 5: cannot open \\x1B[2J\\x1B[H.ZBR: it is a folder\n",
         {"\x1b[2J\x1b[H.ZBR", "ZBRDATA.ZBR"}},
        {"a FIFO for the settings file",
         [](const TempDir& f) { mkfifo(f.PathOf("ZBRDATA.ZBR").c_str(), 0600); }, 5,
         "Runtime error 5: cannot open ZBRDATA.ZBR: it is a FIFO, not a file\n", {"ZBRDATA.ZBR"}},
        {"a folder for the settings file", [](const TempDir& f) { f.MakeFolder("ZBRDATA.ZBR"); }, 5,
         "Runtime error 5: cannot open ZBRDATA.ZBR: it is a folder\n", {"ZBRDATA.ZBR"}},
        {"a bad number in a database with an escape in its name",
         [&](const TempDir& f) {
             f.Write("ZBRDATA.ZBR", "\x1b" "c.ZBR\r\n");
             f.Write("\x1b" "c.ZBR", badHeader);
         },
         106, "Runtime error 106: not a number on line 2 of \\x1B" "c.ZBR\n",
         {"\x1b" "c.ZBR", "ZBRDATA.ZBR"}, "Space Enter"},
    };
    for (const ErrorCase& c : cases) {
        TempDir folder;
        c.setUp(folder);
        Outcome outcome = Play(folder, c.script);
        EXPECT_EQ(outcome.code, c.code) << c.what;
        EXPECT_EQ(outcome.out, c.line) << c.what;
        for (std::size_t i = 0; i + 1 < outcome.out.size(); ++i) {
            unsigned char byte = static_cast<unsigned char>(outcome.out[i]);
            EXPECT_TRUE(byte >= 32 && byte < 127) << c.what << ": byte " << int(byte);
        }
        EXPECT_EQ(folder.Names(), c.namesAfter) << c.what << ": nothing is created over it";
    }
}

}  // namespace
