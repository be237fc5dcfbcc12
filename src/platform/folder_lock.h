// One writer per data folder. Every program that works in the folder holds a
// lock on the folder itself for as long as it runs: one that writes holds it
// alone, one that only reads shares it with other readers. So the open
// editor and an import, or two windows, never undo each other's saves, and a
// reader never sees a folder in the middle of another program's step.
//
// The lock is the kernel's (flock) on the folder's directory, not on a file
// in it: nothing done to a file of the folder (removed from outside, never
// made for want of a free inode) can let a second writer in. It goes with
// the process, so a crash or a kill never leaves the folder locked.
//
// Older versions lock the file ZANBORA.LCK instead, so that one too is taken
// in the same way wherever it can be made, and an older program beside a
// newer one is kept out as well. Only a program that holds the file alone
// ever removes it.
// Byte by byte: docs/file-formats.md, "The folder lock, ZANBORA.LCK".
#pragma once

constexpr const char* kFolderLockFileName = "ZANBORA.LCK";

enum class FolderAccess { Reading, Writing };

// Takes the lock on the working folder before anything in it is read. When
// another program holds it, waits up to waitMilliseconds for it (0: not at
// all), then ends with run-time error 5 naming the holder's process:
// "the data folder is in use by another Zanbora program (pid 4242)". A file
// system that offers no locks is run-time error 5 as well, never a reason to
// go on unlocked. Only a folder this program can neither open nor make the
// lock file in is worked in without a lock; every replacement then checks
// that the file is still what the program read (as it does in every run).
// In the browser the page guards the folder before the program starts, so
// this does nothing there.
void LockWorkingFolder(FolderAccess access, int waitMilliseconds = 0);

// Lets the folder go (the process's end does it as well).
void UnlockWorkingFolder();

// For tests: makes every lock fail as on a file system that offers none.
void SetFolderLocksMissing(bool missing);
// For tests: the lock file cannot be made, as on a disk whose inodes are all
// used.
void SetLockFileInodesMissing(bool missing);

// Holds the folder from construction to the end of its scope.
struct WorkingFolderLock {
    WorkingFolderLock(FolderAccess access, int waitMilliseconds = 0) {
        LockWorkingFolder(access, waitMilliseconds);
    }
    ~WorkingFolderLock() { UnlockWorkingFolder(); }
    WorkingFolderLock(const WorkingFolderLock&) = delete;
    WorkingFolderLock& operator=(const WorkingFolderLock&) = delete;
};
