/*
 * Builds a temporary root on first use, with a fixture database in it, and below it a work folder
 * that FreshWorkFolder deletes and makes again on each call. The helpers that read and write there
 * rely on that call having come first, since first use alone makes only the root. Setup failures
 * end in Finding.
 */
#include "fuzz_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/text_file.h"

const char* const kOutsideLotteryName = "Outside Lottery";

namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path root;  // removed when the process ends
    fs::path work;
};

// Files are written with fsync on every replace, so a memory file system
// keeps the runs fast; ZBR_FUZZ_TMP overrides the choice.
fs::path TemporaryBase() {
    if (const char* chosen = std::getenv("ZBR_FUZZ_TMP")) return chosen;
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
    return fs::temp_directory_path();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Finding("cannot write the fuzz fixture " + path.string());
}

Folders& TheFolders() {
    static Folders folders = [] {
        std::string pattern = (TemporaryBase() / "zbr-fuzz.XXXXXX").string();
        // mkdtemp replaces the X characters in place, so from here on pattern holds the name of
        // the real folder.
        if (!::mkdtemp(pattern.data())) Finding("cannot make a temporary folder");
        Folders made{pattern, fs::path(pattern) / "work"};
        // By the header model this has the powerball marker, then 5 balls up to 45, the state and
        // the odds text.
        WriteBytes(made.root / "OUTSIDE.ZBR",
                   std::string("$\r\n") + kOutsideLotteryName + "\r\n5\r\n45\r\nST\r\n1\r\n");
        std::atexit([] {
            std::error_code error;
            fs::remove_all(TheFolders().root, error);
        });
        return made;
    }();
    return folders;
}

}  // namespace

void Finding(const std::string& what) {
    std::fprintf(stderr, "FUZZ FINDING: %s\n", what.c_str());
    // abort runs no atexit handlers, so the files of a failed run stay on disk.
    std::abort();
}

const std::string& FreshWorkFolder() {
    // Static because callers get a reference to it; the next call overwrites the text behind it.
    static std::string workPath;
    Folders& folders = TheFolders();
    std::error_code error;
    fs::remove_all(folders.work, error);
    // create_directory also returns false when the folder is still there, so a removal that failed
    // above is caught here.
    if (!fs::create_directory(folders.work, error)) Finding("cannot make the work folder");
    workPath = folders.work.string();
    SetWorkingDirectory(workPath);
    return workPath;
}

void WriteWorkFile(const std::string& name, const std::string& bytes) {
    WriteBytes(TheFolders().work / name, bytes);
}

void WriteWorkFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    // The size is passed on, so NUL bytes in the input reach the file.
    WriteWorkFile(name, std::string(reinterpret_cast<const char*>(data), size));
}

bool ReadWorkFile(const std::string& name, std::string& bytes) {
    std::ifstream in(TheFolders().work / name, std::ios::binary);
    // A missing file leaves the caller's bytes as they were.
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void MakeWorkSubfolder(const std::string& name) {
    std::error_code error;
    fs::create_directory(TheFolders().work / name, error);
}
