// Runs part of a test in a child process: to kill it at a chosen moment, to
// give it its own mount of a small file system, or to take root's powers
// away from it. What the child finds comes back as text.
#pragma once

#include <functional>
#include <string>

struct ChildOutcome {
    bool exited = false;  // ended by returning (or _exit), not by a signal
    int exitCode = -1;
    int signal = 0;       // the signal that ended it, when one did
    std::string text;     // what the body returned
};

// Forks, runs the body in the child and hands back what it returned. The
// child never returns into the test framework.
ChildOutcome RunInChild(const std::function<std::string()>& body);

// How a test can be run without the powers of root, so that permissions
// apply to it.
enum class Unprivileged {
    AsThisUser,     // the tests do not run as root
    DroppingToNobody,  // root, and a child can become the user "nobody"
    Impossible,     // root, and a child cannot give up its powers
};
Unprivileged HowToRunUnprivileged();
const char* Describe(Unprivileged how);

// Runs the body in a child without root's powers: as it is when the tests
// are not root, otherwise as "nobody", to whom the folder is handed first.
// The body's text starts with "cannot drop privileges" when that failed.
ChildOutcome RunUnprivileged(const std::string& folder, const std::function<std::string()>& body);
