// A fresh folder under /tmp for one test, with exact-byte file access. The
// folder and everything in it are removed when the object goes.
#pragma once

#include <ctime>
#include <string>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

    // Writes the bytes exactly as given, replacing any file of that name.
    void Write(const std::string& name, const std::string& bytes) const;
    // The exact bytes of a file; empty when it is missing.
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // The entries of the folder (or of one of its subfolders), sorted.
    std::vector<std::string> Names(const std::string& subfolder = "") const;
    // Makes a subfolder and gives its full path.
    std::string MakeFolder(const std::string& name) const;
    // Seconds and nanoseconds of the last change, to show a file was left alone.
    timespec ModifiedTime(const std::string& name) const;

private:
    std::string path_;
};

// The bytes of a text whose lines each end with CR LF.
std::string DosLines(const std::vector<std::string>& lines);
