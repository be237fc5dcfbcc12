// The headless host: scripted keys, a virtual clock and page captures.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct ScriptOptions {
    std::string directory = ".";  // the program's working directory
    std::string shotsDirectory;   // where shot PNGs go; empty: keep in memory only
    std::string clock = "12:00:00";  // virtual time of day at start
    int idleLimitSeconds = 600;
    std::vector<std::pair<char, std::string>> drives;  // installer drive table
    std::string script;  // the script text
};

struct FrameRecord {
    std::uint64_t ms;
    int page;
    std::uint64_t hash;
};

struct TextRecord {
    std::uint64_t ms;
    int page, x, y, colour, font, size, horizontal, vertical;
    std::string text;
};

// One page as a shot captured it: kScreenWidth * kScreenHeight colour indexes.
using PageCapture = std::vector<std::uint8_t>;

struct ScriptRun {
    int exitCode = 0;
    bool scriptEndedWaiting = false;  // stopped by the idle limit (exit code 124)
    std::uint64_t virtualMs = 0;
    int pagesShown = 0;
    std::vector<FrameRecord> frames;
    std::vector<TextRecord> texts;
    std::map<std::string, PageCapture> shots;  // by shot name
    std::string error;  // a script that does not parse
};

using ProgramEntry = int (*)();

// Runs a program in-process on the script host. Every run starts clean: the
// platform's and the program's state is reset first.
ScriptRun RunScripted(const ScriptOptions& options, ProgramEntry entry);

// The text log line of one OutTextXY call, as --texts writes it.
std::string FormatTextRecord(const TextRecord& record);

// Writes a page capture as a PNG in the standard palette.
bool WritePagePng(const std::string& path, const std::uint8_t* pixels);
