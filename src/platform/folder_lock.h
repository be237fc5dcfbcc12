// One writer per data folder. Every program that works in the folder holds a
// lock on the file ZANBORA.LCK in it for as long as it runs: one that writes
// holds it alone, one that only reads shares it with other readers. So the
// open editor and an import, or two windows, never undo each other's saves,
// and a reader never sees a folder in the middle of another program's step.
//
// The lock is the kernel's (flock): it goes with the process, so a crash or a
// kill never leaves the folder locked, and a lock file left behind blocks
// nothing. The holder removes the file when it lets the folder go.
// Byte by byte: docs/file-formats.md, "The folder lock, ZANBORA.LCK".
#pragma once

constexpr const char* kFolderLockFileName = "ZANBORA.LCK";

enum class FolderAccess { Reading, Writing };

// Takes the lock on the working folder before anything in it is read. When
// another program holds it, waits up to waitMilliseconds for it (0: not at
// all), then ends with run-time error 5 naming the holder's process:
// "the data folder is in use by another Zanbora program (pid 4242)". A file
// system that offers no locks is run-time error 5 as well, never a reason to
// go on unlocked. A folder where this program may not create the lock file is
// one it cannot write either, so it works there without one.
// In the browser the page guards the folder before the program starts, so
// this does nothing there.
void LockWorkingFolder(FolderAccess access, int waitMilliseconds = 0);

// Lets the folder go (the process's end does it as well).
void UnlockWorkingFolder();

// For tests: makes every lock fail as on a file system that offers none.
void SetFolderLocksMissing(bool missing);

// Holds the folder from construction to the end of its scope.
struct WorkingFolderLock {
    WorkingFolderLock(FolderAccess access, int waitMilliseconds = 0) {
        LockWorkingFolder(access, waitMilliseconds);
    }
    ~WorkingFolderLock() { UnlockWorkingFolder(); }
    WorkingFolderLock(const WorkingFolderLock&) = delete;
    WorkingFolderLock& operator=(const WorkingFolderLock&) = delete;
};
