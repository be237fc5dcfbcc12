// Runs the whole program in-process on the script host and looks into what
// it drew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script_host.h"

// A fresh, empty folder under /tmp that is removed again with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string Read(const std::string& name) const;   // exact bytes; empty when missing
    void Write(const std::string& name, const std::string& bytes) const;
    bool Exists(const std::string& name) const;

private:
    std::string path_;
};

// Runs tzbr2 in the folder with the script.
ScriptRun RunProgram(const std::string& folder, const std::string& script);

// The texts drawn in a run that match, in drawing order.
std::vector<TextRecord> TextsNamed(const ScriptRun& run, const std::string& text);

// The colour index of a pixel in a captured page.
int PixelAt(const PageCapture& page, int x, int y);
