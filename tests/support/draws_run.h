// Runs the companion, tzbr2-draws, on a temporary data folder as a user
// would from a shell, and hands back its exit code and what it printed.
// Header only: the companion's path is given to each test file on its own.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "temp_dir.h"

struct DrawsOutcome {
    int code;
    std::string out, err;
};

// The arguments go to the shell as written after "--dir FOLDER"; the output
// files are removed again, so the folder holds only what the command wrote.
inline DrawsOutcome RunDraws(const TempDir& dir, const std::string& arguments) {
    const auto quoted = [](const std::string& text) { return "'" + text + "'"; };
    const std::string out = dir.PathOf(".out"), err = dir.PathOf(".err");
    const std::string command = quoted(ZBR_DRAWS_BINARY) + " --dir " + quoted(dir.path()) + " " + arguments +
                                " >" + quoted(out) + " 2>" + quoted(err);
    const int status = std::system(command.c_str());
    DrawsOutcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.Read(".out"), dir.Read(".err")};
    std::remove(out.c_str());
    std::remove(err.c_str());
    return outcome;
}
