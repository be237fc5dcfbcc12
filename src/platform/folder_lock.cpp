#include "folder_lock.h"

#ifdef __EMSCRIPTEN__

void LockWorkingFolder(FolderAccess, int) {}
void UnlockWorkingFolder() {}
void SetFolderLocksMissing(bool) {}
void SetLockFileInodesMissing(bool) {}

#else

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "text_file.h"

namespace {

// How often a program that waits for the folder tries again.
constexpr auto kRetryInterval = std::chrono::milliseconds(20);

struct HeldLock {
    int folderFd = -1;  // the folder's directory, the lock that counts
    int fileFd = -1;    // the lock file, for older versions beside this one
    FolderAccess access = FolderAccess::Reading;
    std::string path;   // the lock file's
};

HeldLock held;
bool locksMissing = false;
bool inodesMissing = false;

std::string LockPath() {
    return WorkingDirectory() + "/" + kFolderLockFileName;
}

std::string Reason(int error) {
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

[[noreturn]] void CannotLock(const std::string& why) {
    RunError(kErrorAccessDenied, "cannot lock the data folder: " + std::string(kFolderLockFileName) + " " + why);
}

// Opens the lock file, making it when it is missing (empty: the kernel's list
// of locks names the holder, and a full disk still has room for it); -1 when
// this program may not make a file there. Never follows a link or opens
// anything but a plain file.
int OpenLockFile(const std::string& path) {
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = inodesMissing ? (errno = ENOSPC, -1) : ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC ||
                   errno == EDQUOT || errno == ENOENT || errno == ENOTDIR)) {
        // Another user's lock file, or a folder where this program can make
        // no file (or that is not there): a lock on the file as it is still
        // keeps out the others.
        fd = ::open(path.c_str(), O_RDONLY | flags);
        if (fd < 0 && errno == ENOENT) return -1;
    }
    if (fd < 0) CannotLock(errno == ELOOP ? "is a link, not a file" : "cannot be opened: " + Reason(errno));
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        CannotLock("is not a plain file");
    }
    return fd;
}

// True while the name still stands for the file behind fd: a holder that
// let the folder go may have removed it after this program opened it.
bool StillTheLockFile(int fd, const std::string& path) {
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// The kernel's list of locks, whole. The kernel hands it out a page at a
// time, so it is read to its end.
std::string KernelLockList() {
    std::string text;
    int list = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (list < 0) return text;
    char buffer[1 << 16];
    ssize_t got;
    while ((got = ::read(list, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    ::close(list);
    return text;
}

// The process the list names as holding an flock on file ("fe:00:123"),
// other than this one; 0 when it names none.
long HolderIn(const std::string& text, const char* file) {
    long holder = 0;
    std::size_t at = 0;
    while (holder == 0 && at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        char kind[16], mode[16], what[16], id[64];
        long pid = 0;
        // "1: FLOCK  ADVISORY  WRITE 4242 fe:00:123 0 EOF"; a waiter's line has "->" after the number.
        if (std::sscanf(line.c_str(), "%*d: %15s %15s %15s %ld %63s", kind, mode, what, &pid, id) == 5 &&
            std::strcmp(kind, "FLOCK") == 0 && std::strcmp(id, file) == 0 && pid != ::getpid()) {
            holder = pid;
        }
    }
    return holder;
}

// The kernel's list of locks names the process that holds each.
long HolderFromKernel(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return 0;
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%lu", major(info.st_dev), minor(info.st_dev),
                  static_cast<unsigned long>(info.st_ino));
    // Between two pages other programs may lock and unlock, which can move
    // the holder's line past a page's end, so a list without it is read again.
    long holder = 0;
    for (int attempt = 0; attempt < 3 && holder == 0; ++attempt) holder = HolderIn(KernelLockList(), file);
    return holder;
}

[[noreturn]] void FolderInUse(int fd, int otherFd) {
    long holder = HolderFromKernel(fd);
    ::close(fd);
    if (otherFd >= 0) ::close(otherFd);
    RunError(kErrorAccessDenied, "the data folder is in use by another Zanbora program" +
                                     (holder > 0 ? " (pid " + std::to_string(holder) + ")" : std::string()));
}

// Nothing is removed here: the lock file may be another program's, and a
// program may only ever remove a lock it holds.
[[noreturn]] void NoLocks(int error, int folderFd, int fileFd) {
    if (folderFd >= 0) ::close(folderFd);
    if (fileFd >= 0) ::close(fileFd);
    RunError(kErrorAccessDenied, "the file system of the data folder offers no locks (" + Reason(error) +
                                     "), so Zanbora cannot keep two programs from undoing each other's saves");
}

int Lock(int fd, FolderAccess access) {
    if (locksMissing) {
        errno = ENOLCK;
        return -1;
    }
    return ::flock(fd, (access == FolderAccess::Writing ? LOCK_EX : LOCK_SH) | LOCK_NB);
}

bool Busy(int error) {
    return error == EWOULDBLOCK || error == EINTR;
}

// The folder's directory, opened to be locked; -1 when this program may not
// open it (a folder it may not list).
int OpenFolder() {
    return ::open(WorkingDirectory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

void LockWorkingFolder(FolderAccess access, int waitMilliseconds) {
    if (held.folderFd >= 0 || held.fileFd >= 0) return;
    // A run starts from what it reads itself.
    GuardReplacements(true);
    const std::string path = LockPath();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    int folderFd = OpenFolder();
    // Where the file system locks files but no folder (as some network
    // shares lock only files opened for writing), the lock file alone holds
    // it, as in older versions.
    int folderLockError = 0;
    for (;;) {
        if (folderFd >= 0 && Lock(folderFd, access) != 0) {
            if (Busy(errno)) {
                if (std::chrono::steady_clock::now() >= deadline) FolderInUse(folderFd, -1);
                std::this_thread::sleep_for(kRetryInterval);
                continue;
            }
            // No locks at all: nothing is made in the folder to try the file.
            if (errno == ENOLCK) NoLocks(errno, folderFd, -1);
            folderLockError = errno;
            ::close(folderFd);
            folderFd = -1;
        }
        const int fileFd = OpenLockFile(path);
        if (fileFd >= 0) {
            if (Lock(fileFd, access) != 0) {
                const int error = errno;
                if (Busy(error)) {
                    // An older version holds the folder by its file.
                    if (folderFd >= 0) ::flock(folderFd, LOCK_UN);
                    if (std::chrono::steady_clock::now() >= deadline) FolderInUse(fileFd, folderFd);
                    ::close(fileFd);
                    std::this_thread::sleep_for(kRetryInterval);
                    continue;
                }
                // The folder's own lock holds; the file only keeps older
                // versions out, and where it cannot be locked they have
                // none to take either.
                if (folderFd < 0) NoLocks(error, -1, fileFd);
                ::close(fileFd);
                held = HeldLock{folderFd, -1, access, path};
                return;
            }
            if (!StillTheLockFile(fileFd, path)) {
                // Its holder removed it as it let the folder go: a fresh one.
                ::close(fileFd);
                if (folderFd >= 0) ::flock(folderFd, LOCK_UN);
                continue;
            }
        }
        if (folderFd < 0 && fileFd < 0 && folderLockError != 0) NoLocks(folderLockError, -1, -1);
        // Without either (a folder this program can neither open nor make a
        // file in) it works unlocked, and its replacements still never go
        // over a file another program changed.
        held = HeldLock{folderFd, fileFd, access, path};
        return;
    }
}

void UnlockWorkingFolder() {
    GuardReplacements(false);
    if (held.fileFd >= 0) {
        // The file goes only while this program holds it alone, so the next
        // program makes a fresh one; a reader that still shares it keeps it.
        bool alone = held.access == FolderAccess::Writing || ::flock(held.fileFd, LOCK_EX | LOCK_NB) == 0;
        if (alone && StillTheLockFile(held.fileFd, held.path)) ::unlink(held.path.c_str());
        ::close(held.fileFd);
    }
    if (held.folderFd >= 0) ::close(held.folderFd);
    held = HeldLock{};
}

void SetFolderLocksMissing(bool missing) {
    locksMissing = missing;
}

void SetLockFileInodesMissing(bool missing) {
    inodesMissing = missing;
}

#endif
