#include "folder_lock.h"

#ifdef __EMSCRIPTEN__

void LockWorkingFolder(FolderAccess, int) {}
void UnlockWorkingFolder() {}
void SetFolderLocksMissing(bool) {}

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
    int fd = -1;
    FolderAccess access = FolderAccess::Reading;
    std::string path;
};

HeldLock held;
bool locksMissing = false;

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
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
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

// The kernel's list of locks names the process that holds each.
long HolderFromKernel(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return 0;
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%lu", major(info.st_dev), minor(info.st_dev),
                  static_cast<unsigned long>(info.st_ino));
    // Read in one go: the kernel makes the list afresh for each read, so
    // reading it in pieces while other programs lock and unlock could skip
    // the holder's line.
    int list = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (list < 0) return 0;
    std::string text(1 << 20, '\0');
    ssize_t got = ::read(list, &text[0], text.size());
    ::close(list);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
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

[[noreturn]] void FolderInUse(int fd) {
    long holder = HolderFromKernel(fd);
    ::close(fd);
    RunError(kErrorAccessDenied, "the data folder is in use by another Zanbora program" +
                                     (holder > 0 ? " (pid " + std::to_string(holder) + ")" : std::string()));
}

}  // namespace

void LockWorkingFolder(FolderAccess access, int waitMilliseconds) {
    if (held.fd >= 0) return;
    const std::string path = LockPath();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        int fd = OpenLockFile(path);
        if (fd < 0) return;  // this program cannot write here: it undoes nobody's saves
        int operation = (access == FolderAccess::Writing ? LOCK_EX : LOCK_SH) | LOCK_NB;
        int locked = locksMissing ? (errno = ENOLCK, -1) : ::flock(fd, operation);
        if (locked != 0 && errno != EWOULDBLOCK && errno != EINTR) {
            int error = errno;
            // No program can lock it there, so no one else relies on it.
            ::unlink(path.c_str());
            ::close(fd);
            RunError(kErrorAccessDenied, "the file system of the data folder offers no locks (" +
                                             std::string(kFolderLockFileName) + ": " + Reason(error) +
                                             "), so Zanbora cannot keep two programs from undoing each other's saves");
        }
        if (locked == 0 && StillTheLockFile(fd, path)) {
            held = HeldLock{fd, access, path};
            return;
        }
        if (locked != 0 && std::chrono::steady_clock::now() >= deadline) FolderInUse(fd);
        ::close(fd);
        // A file removed under this program is tried again at once.
        if (locked != 0) std::this_thread::sleep_for(kRetryInterval);
    }
}

void UnlockWorkingFolder() {
    if (held.fd < 0) return;
    // The file goes only while no one else holds it, so the next program
    // makes a fresh one; a reader that still shares it keeps it.
    bool alone = held.access == FolderAccess::Writing || ::flock(held.fd, LOCK_EX | LOCK_NB) == 0;
    if (alone && StillTheLockFile(held.fd, held.path)) ::unlink(held.path.c_str());
    ::close(held.fd);
    held = HeldLock{};
}

void SetFolderLocksMissing(bool missing) {
    locksMissing = missing;
}

#endif
