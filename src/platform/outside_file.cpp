#include "outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

struct OutsideStreamState {
    int fd = -1;
    bool ownsFd = false;
    std::uint64_t largest = 0;
    std::uint64_t taken = 0;
    std::string shownPath;
    bool regular = false;
    struct stat opened {};
    ~OutsideStreamState() {
        if (ownsFd && fd >= 0) ::close(fd);
    }
};

OutsideStream::OutsideStream() = default;
OutsideStream::~OutsideStream() = default;
OutsideStream::OutsideStream(OutsideStream&&) noexcept = default;
OutsideStream& OutsideStream::operator=(OutsideStream&&) noexcept = default;

namespace {

std::string KindWords(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    return "it is not a plain file";
}

std::string Megabytes(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes every byte; false on a failure, with errno set.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// A fresh file beside the target, of the same naming as the data folder's
// replacements, so that one left by a crash there is cleaned up as theirs.
int CreateBeside(const std::string& path, std::string& tempPath) {
    static unsigned counter = 0;
    std::string folder = FolderOf(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        ++counter;
        std::string candidate = (folder == "/" ? "" : folder) + "/." + BaseOf(path) + "." +
                                std::to_string(::getpid()) + "." + std::to_string(counter) + ".tmp";
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            tempPath = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

}  // namespace

bool ReadOutsideFile(const std::string& path, std::string& bytes, std::string& reason) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    bytes.clear();
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

bool OpenOutsideStream(const std::string& path, std::uint64_t largestBytes, OutsideStream& stream,
                       std::string& reason) {
    auto state = std::make_unique<OutsideStreamState>();
    state->largest = largestBytes;
    if (path == "-") {
        state->fd = STDIN_FILENO;
    } else {
        // The kind is checked before the open as well, so a device is never
        // opened at all; a FIFO's open waits for its writer, as a pipe should.
        struct stat before;
        if (::stat(path.c_str(), &before) != 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (!S_ISREG(before.st_mode) && !S_ISFIFO(before.st_mode)) {
            reason = KindWords(before.st_mode) + "; give a CSV file or a pipe";
            return false;
        }
        state->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (state->fd < 0) {
            reason = std::strerror(errno);
            return false;
        }
        state->ownsFd = true;
    }
    struct stat info;
    if (::fstat(state->fd, &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        reason = KindWords(info.st_mode) + "; give a CSV file or a pipe";
        return false;
    }
    if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > largestBytes) {
        reason = "it holds " + Megabytes(static_cast<std::uint64_t>(info.st_size)) +
                 ", more than the " + Megabytes(largestBytes) + " read at most";
        return false;
    }
    state->regular = S_ISREG(info.st_mode);
    state->opened = info;
    stream.state = std::move(state);
    return true;
}

bool OutsideStreamChanged(const OutsideStream& stream, std::string& what) {
    const OutsideStreamState& state = *stream.state;
    if (!state.regular) return false;
    struct stat now;
    if (::fstat(state.fd, &now) != 0) {
        what = std::strerror(errno);
        return true;
    }
    const struct stat& then = state.opened;
    auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    if (now.st_size != then.st_size) {
        what = "its size went from " + std::to_string(then.st_size) + " to " + std::to_string(now.st_size) + " bytes";
    } else if (!same(now.st_mtim, then.st_mtim) || !same(now.st_ctim, then.st_ctim)) {
        what = "it was written to";
    } else if (state.taken != static_cast<std::uint64_t>(now.st_size)) {
        what = std::to_string(state.taken) + " of its " + std::to_string(now.st_size) + " bytes could be read";
    } else {
        return false;
    }
    return true;
}

bool ReadOutsideStream(OutsideStream& stream, char* buffer, std::size_t size, std::size_t& got,
                       std::string& reason) {
    got = 0;
    OutsideStreamState& state = *stream.state;
    for (;;) {
        ssize_t read = ::read(state.fd, buffer, size);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            reason = std::strerror(errno);
            return false;
        }
        got = static_cast<std::size_t>(read);
        break;
    }
    state.taken += got;
    if (state.taken > state.largest) {
        reason = "it holds more than the " + Megabytes(state.largest) + " read at most";
        return false;
    }
    return true;
}

OutsideEntry OutsideEntryAt(const std::string& path, std::string& kind) {
    struct stat info;
    kind.clear();
    if (::lstat(path.c_str(), &info) != 0) return OutsideEntry::Missing;
    if (S_ISLNK(info.st_mode)) return OutsideEntry::SymbolicLink;
    if (S_ISREG(info.st_mode)) return OutsideEntry::RegularFile;
    kind = KindWords(info.st_mode);
    return OutsideEntry::Other;
}

bool ReadOutsidePrefix(const std::string& path, std::size_t count, std::string& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    bytes.assign(count, '\0');
    std::size_t done = 0;
    while (ok && done < count) {
        ssize_t read = ::read(fd, &bytes[done], count - done);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) ok = false;
        if (read <= 0) break;
        done += static_cast<std::size_t>(read);
    }
    ::close(fd);
    bytes.resize(done);
    return ok;
}

bool InFolder(const std::string& path, const std::string& folder) {
    struct stat a, b;
    if (::stat(FolderOf(path).c_str(), &a) != 0 || ::stat(folder.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool ReplaceOutsideFile(const std::string& path, const std::string& bytes, std::string& reason) {
    // A device, a pipe or a folder is never replaced by a file: renaming over
    // /dev/full would take the device away from everyone.
    std::string kind;
    if (OutsideEntryAt(path, kind) == OutsideEntry::Other) {
        reason = kind;
        return false;
    }
    std::string tempPath;
    int fd = CreateBeside(path, tempPath);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // rename replaces the name itself: a link there is replaced, and what it
    // pointed to is never opened.
    if (written && ::rename(tempPath.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(tempPath.c_str());
        reason = std::strerror(error);
        return false;
    }
    int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
