#include "text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

// How an open file is used.
enum class TextFileMode { Reading, Replacing, Appending };

struct TextFileState {
    TextFileMode mode = TextFileMode::Reading;
    std::FILE* stream = nullptr;
    std::string name;        // the name the program asked for, for reports
    std::string path;        // what is read or appended, or the replace target
    std::string tempPath;    // a replacement being written, until it is committed
    int linesRead = 0;       // lines handed out so far, to name them in reports
    bool endSeen = false;    // Ctrl-Z or the physical end was met

    ~TextFileState() {
        if (stream) std::fclose(stream);
        // An uncommitted replacement must never survive: the old file stays.
        if (!tempPath.empty()) ::unlink(tempPath.c_str());
    }
};

TextFile::TextFile() = default;
TextFile::~TextFile() = default;
TextFile::TextFile(TextFile&&) noexcept = default;
TextFile& TextFile::operator=(TextFile&&) noexcept = default;

namespace {

constexpr int kEndOfFileMark = 26;  // Ctrl-Z, the end of a DOS text file
constexpr int kMinInteger = -32768;
constexpr int kMaxInteger = 32767;

std::string workingDirectory = ".";

std::string PathOf(const std::string& entry) {
    return workingDirectory + "/" + entry;
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The entry of the working directory that a bare name stands for: the exact
// name when it is there, otherwise a name that differs only in case (as DOS
// matches names). Empty when neither exists. Several case variants can only
// come from outside the program; the lowest in byte order is taken so the
// choice does not depend on the order of the directory listing.
std::string FindEntry(const std::string& name) {
    struct stat info;
    if (::lstat(PathOf(name).c_str(), &info) == 0) return name;
    std::string found;
    if (DIR* folder = ::opendir(workingDirectory.c_str())) {
        while (dirent* entry = ::readdir(folder)) {
            std::string candidate = entry->d_name;
            if (SameNameIgnoringCase(candidate, name) && (found.empty() || candidate < found)) {
                found = candidate;
            }
        }
        ::closedir(folder);
    }
    return found;
}

std::string ReportName(const TextFile& file) {
    return file.state ? file.state->name : std::string("a closed file");
}

// Reads one character, treating Ctrl-Z as the end of the file. EOF at the end.
int NextChar(TextFileState& state) {
    if (state.endSeen) return EOF;
    int c = std::getc(state.stream);
    if (c == EOF) {
        if (std::ferror(state.stream)) {
            RunError(kErrorDiskRead, "cannot read " + state.name);
        }
        state.endSeen = true;
        return EOF;
    }
    if (c == kEndOfFileMark) {
        state.endSeen = true;
        return EOF;
    }
    return c;
}

// Reads the rest of the current line, all of it, and its line end.
std::string ReadWholeLine(TextFileState& state) {
    std::string line;
    for (;;) {
        int c = NextChar(state);
        if (c == EOF || c == '\n') break;
        if (c == '\r') {
            int after = NextChar(state);
            if (after != '\n' && after != EOF) std::ungetc(after, state.stream);
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    ++state.linesRead;
    return line;
}

TextFileState& ReadableState(TextFile& file) {
    if (!file.state || !file.state->stream || file.state->mode != TextFileMode::Reading) {
        RunError(kErrorDiskRead, ReportName(file) + " is not open for reading");
    }
    return *file.state;
}

TextFileState& WritableState(TextFile& file) {
    if (!file.state || !file.state->stream || file.state->mode == TextFileMode::Reading) {
        RunError(kErrorDiskWrite, ReportName(file) + " is not open for writing");
    }
    return *file.state;
}

// Ends a write that failed: the stream and any replacement are dropped (the
// old file stays as it was) and the program gets its run-time error.
[[noreturn]] void FailWrite(TextFile& file) {
    std::string name = ReportName(file);
    file.state.reset();
    RunError(kErrorDiskWrite, "cannot write " + name);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Blanks, an optional sign, digits, blanks; false for anything else or a
// value outside 16 bits.
bool ParseIntegerLine(const std::string& line, int& value) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    bool negative = false;
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) {
        negative = line[at] == '-';
        ++at;
    }
    std::size_t digitsStart = at;
    long magnitude = 0;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) {
        magnitude = magnitude * 10 + (line[at] - '0');
        if (magnitude > -static_cast<long>(kMinInteger)) return false;
        ++at;
    }
    if (at == digitsStart) return false;
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at != line.size()) return false;
    long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < kMinInteger || signedValue > kMaxInteger) return false;
    value = static_cast<int>(signedValue);
    return true;
}

// A fresh file beside the target, created exclusively so two writers never
// share one; its name is returned in tempPath. -1 when none can be made.
int CreateTempBeside(const std::string& targetEntry, std::string& tempPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        ++counter;
        std::string candidate = PathOf("." + targetEntry + "." + std::to_string(::getpid()) + "." +
                                       std::to_string(counter) + ".tmp");
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPath = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// Forces what was written onto the disk. Only a directory that can be opened
// is synced; the rename itself has already succeeded at that point.
void SyncWorkingDirectory() {
    int fd = ::open(workingDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void CommitReplacement(TextFile& file) {
    TextFileState& state = *file.state;
    std::FILE* stream = state.stream;
    state.stream = nullptr;
    bool written = std::fflush(stream) == 0 && ::fsync(::fileno(stream)) == 0;
    written = (std::fclose(stream) == 0) && written;
    if (!written || ::rename(state.tempPath.c_str(), state.path.c_str()) != 0) FailWrite(file);
    state.tempPath.clear();
    SyncWorkingDirectory();
}

void CloseAppended(TextFile& file) {
    std::FILE* stream = file.state->stream;
    file.state->stream = nullptr;
    bool written = std::fflush(stream) == 0 && ::fsync(::fileno(stream)) == 0;
    written = (std::fclose(stream) == 0) && written;
    if (!written) FailWrite(file);
}

// Hands an open stream to the file, which closes it from then on.
void Attach(TextFile& file, TextFileMode mode, std::FILE* stream, const std::string& name,
            const std::string& path) {
    file.state = std::make_unique<TextFileState>();
    file.state->mode = mode;
    file.state->stream = stream;
    file.state->name = name;
    file.state->path = path;
}

}  // namespace

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}


void RunError(int code, const std::string& what) {
    throw RunErrorException{code, "Runtime error " + std::to_string(code) + ": " + what};
}

void SetWorkingDirectory(const std::string& folder) {
    workingDirectory = folder.empty() ? std::string(".") : folder;
}

const std::string& WorkingDirectory() {
    return workingDirectory;
}

bool IsBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    }
    return true;
}

bool OpenTextFile(TextFile& file, const std::string& name) {
    file.state.reset();
    if (!IsBareFileName(name)) return false;
    std::string entry = FindEntry(name);
    if (entry.empty() || !IsRegularFile(PathOf(entry))) return false;
    std::FILE* stream = std::fopen(PathOf(entry).c_str(), "rb");
    if (!stream) return false;
    Attach(file, TextFileMode::Reading, stream, name, PathOf(entry));
    return true;
}

void RewindTextFile(TextFile& file) {
    TextFileState& state = ReadableState(file);
    if (std::fseek(state.stream, 0, SEEK_SET) != 0) {
        RunError(kErrorDiskRead, "cannot read " + state.name);
    }
    std::clearerr(state.stream);
    state.linesRead = 0;
    state.endSeen = false;
}

// The new contents go to a temporary file beside the target and replace it
// only when the file is closed, so a failure or an exit in between never
// leaves a database half-written.
bool CreateTextFile(TextFile& file, const std::string& name) {
    file.state.reset();
    if (!IsBareFileName(name)) {
        errno = ENOENT;
        return false;
    }
    std::string entry = FindEntry(name);
    struct stat existing;
    bool replacing = !entry.empty() && ::stat(PathOf(entry).c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode)) {
        errno = EISDIR;
        return false;
    }
    if (entry.empty()) entry = name;
    std::string tempPath;
    int fd = CreateTempBeside(entry, tempPath);
    if (fd < 0) return false;
    // The replacement keeps the permissions of the file it replaces.
    if (replacing) ::fchmod(fd, existing.st_mode & 07777);
    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
        int reason = errno;
        ::close(fd);
        ::unlink(tempPath.c_str());
        errno = reason;
        return false;
    }
    Attach(file, TextFileMode::Replacing, stream, name, PathOf(entry));
    file.state->tempPath = tempPath;
    return true;
}

bool AppendTextFile(TextFile& file, const std::string& name) {
    file.state.reset();
    if (!IsBareFileName(name)) {
        errno = ENOENT;
        return false;
    }
    std::string entry = FindEntry(name);
    if (entry.empty()) entry = name;
    struct stat existing;
    if (::stat(PathOf(entry).c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        errno = EISDIR;
        return false;
    }
    std::FILE* stream = std::fopen(PathOf(entry).c_str(), "ab");
    if (!stream) return false;
    Attach(file, TextFileMode::Appending, stream, name, PathOf(entry));
    return true;
}

void CloseTextFile(TextFile& file) {
    if (!file.state || !file.state->stream) {
        file.state.reset();
        return;
    }
    switch (file.state->mode) {
        case TextFileMode::Reading: break;
        case TextFileMode::Replacing: CommitReplacement(file); break;
        case TextFileMode::Appending: CloseAppended(file); break;
    }
    file.state.reset();
}

std::string ReadTextLine(TextFile& file, int maxChars) {
    std::string line = ReadWholeLine(ReadableState(file));
    if (maxChars < 0) maxChars = 0;
    if (line.size() > static_cast<std::size_t>(maxChars)) line.resize(maxChars);
    return line;
}

std::int16_t ReadIntegerLine(TextFile& file) {
    TextFileState& state = ReadableState(file);
    std::string line = ReadWholeLine(state);
    int value = 0;
    if (!ParseIntegerLine(line, value)) {
        RunError(kErrorInvalidNumber,
                 "not a number on line " + std::to_string(state.linesRead) + " of " + state.name);
    }
    return static_cast<std::int16_t>(value);
}

bool AtEndOfFile(TextFile& file) {
    TextFileState& state = ReadableState(file);
    int c = NextChar(state);
    if (c == EOF) return true;
    std::ungetc(c, state.stream);
    return false;
}

void WriteTextLine(TextFile& file, const std::string& line) {
    TextFileState& state = WritableState(file);
    bool written = std::fwrite(line.data(), 1, line.size(), state.stream) == line.size() &&
                   std::fwrite("\r\n", 1, 2, state.stream) == 2;
    if (!written) FailWrite(file);
}

bool EraseTextFile(const std::string& name) {
    if (!IsBareFileName(name)) return false;
    std::string entry = FindEntry(name);
    if (entry.empty() || !IsRegularFile(PathOf(entry))) return false;
    return ::unlink(PathOf(entry).c_str()) == 0;
}

bool TextFileExists(const std::string& name) {
    if (!IsBareFileName(name)) return false;
    std::string entry = FindEntry(name);
    return !entry.empty() && IsRegularFile(PathOf(entry));
}
