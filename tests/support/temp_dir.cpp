#include "temp_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// Removes a folder tree. Permissions are opened up first, because a test may
// leave a folder read-only on purpose.
void RemoveTree(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlink(path.c_str());
        return;
    }
    ::chmod(path.c_str(), 0700);
    if (DIR* folder = ::opendir(path.c_str())) {
        while (dirent* entry = ::readdir(folder)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") RemoveTree(path + "/" + name);
        }
        ::closedir(folder);
    }
    ::rmdir(path.c_str());
}

}  // namespace

TempDir::TempDir() {
    char pattern[] = "/tmp/zanbora-files-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    RemoveTree(path_);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::FILE* file = std::fopen(PathOf(name).c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + PathOf(name));
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + PathOf(name));
}

std::string TempDir::Read(const std::string& name) const {
    std::string bytes;
    std::FILE* file = std::fopen(PathOf(name).c_str(), "rb");
    if (!file) return bytes;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

bool TempDir::Exists(const std::string& name) const {
    struct stat info;
    return ::lstat(PathOf(name).c_str(), &info) == 0;
}

std::vector<std::string> TempDir::Names(const std::string& subfolder) const {
    std::vector<std::string> names;
    std::string folderPath = subfolder.empty() ? path_ : PathOf(subfolder);
    if (DIR* folder = ::opendir(folderPath.c_str())) {
        while (dirent* entry = ::readdir(folder)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string TempDir::MakeFolder(const std::string& name) const {
    if (::mkdir(PathOf(name).c_str(), 0700) != 0) {
        throw std::runtime_error("cannot make folder " + PathOf(name));
    }
    return PathOf(name);
}

timespec TempDir::ModifiedTime(const std::string& name) const {
    struct stat info;
    if (::stat(PathOf(name).c_str(), &info) != 0) {
        throw std::runtime_error("no file " + PathOf(name));
    }
    return info.st_mtim;
}

std::string DosLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}
