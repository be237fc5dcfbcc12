// What came of an operation that may be refused: done, or refused with the
// reason. A refusal is a result the caller decides about (report it, go on,
// or end the program with it), never an exception it has to catch.
#pragma once

#include <string>
#include <utility>

struct FileOutcome {
    int code = 0;        // 0 when done; otherwise the DOS error code
    std::string reason;  // a few words: "access denied", "it is a folder"
    std::string report;  // the whole error line without its code: "cannot create X in F: disk full"

    bool Done() const { return code == 0; }
    explicit operator bool() const { return Done(); }

    static FileOutcome Refused(int code, std::string reason, std::string report) {
        return FileOutcome{code, std::move(reason), std::move(report)};
    }
};

// Ends the program with the run-time error of a refusal; nothing when done.
void EndIfRefused(const FileOutcome& outcome);
