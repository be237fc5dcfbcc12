#include "program_run.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/graph.h"
#include "shell/program.h"

ScratchFolder::ScratchFolder() {
    char pattern[] = "/tmp/zanbora-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    if (DIR* dir = opendir(path_.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") std::remove((path_ + "/" + name).c_str());
        }
        closedir(dir);
    }
    rmdir(path_.c_str());
}

std::string ScratchFolder::Read(const std::string& name) const {
    std::string bytes;
    if (std::FILE* file = std::fopen((path_ + "/" + name).c_str(), "rb")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
        std::fclose(file);
    }
    return bytes;
}

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
    std::FILE* file = std::fopen((path_ + "/" + name).c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + name);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

bool ScratchFolder::Exists(const std::string& name) const {
    struct stat info;
    return stat((path_ + "/" + name).c_str(), &info) == 0;
}

ScriptRun RunProgram(const std::string& folder, const std::string& script) {
    ScriptOptions options;
    options.directory = folder;
    options.script = script;
    options.idleLimitSeconds = 5;
    return RunScripted(options, RunZanbora);
}

std::vector<TextRecord> TextsNamed(const ScriptRun& run, const std::string& text) {
    std::vector<TextRecord> found;
    for (const TextRecord& record : run.texts) {
        if (record.text == text) found.push_back(record);
    }
    return found;
}

int PixelAt(const PageCapture& page, int x, int y) {
    return page.at(static_cast<std::size_t>(y) * kScreenWidth + x);
}
