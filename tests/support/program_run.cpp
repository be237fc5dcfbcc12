#include "program_run.h"

#include "platform/graph.h"
#include "shell/program.h"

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
