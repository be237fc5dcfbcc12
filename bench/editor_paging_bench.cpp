// The editor paging through a database, keys typed as fast as the script host
// delivers them: PgDn and PgUp in turn, then End and Home in turn, each key
// moving the grid and redrawing it. The argument is the number of drawings
// in the file: a key must take as long on 10,000 as on 10 (the counter
// ms/key; the load of the file is the only part that grows with it).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "editor/editor_screen.h"
#include "platform/graph.h"
#include "platform/text_file.h"
#include "screen/animated_text.h"
#include "screen/graphics_start.h"
#include "script_host.h"

namespace {

constexpr const char* kDatabaseName = "US49$_6.ZBR";
constexpr int kPairs = 100;

int RunEditorOnTheDatabase() {
    ResetGraphics();
    ResetSavedImageSlots();
    AddBuiltInDrivers();
    StartGraphics();
    RunEditor(kDatabaseName);
    CloseGraph();
    return 0;
}

void WriteDatabase(const std::string& path, int drawings) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fputs("$\r\nBench Lotto\r\n6\r\n49\r\nUS\r\n13,983,816\r\n", file);
    for (int i = 0; i < drawings; ++i) {
        std::fprintf(file, "%02d%02d%02d%02d%02d%02d%02d%02d%02d%02d\r\n", 1 + i % 12, 1 + i % 28, 51 + i / 336 % 49,
                     1 + i % 44, 2 + i % 44, 3 + i % 44, 4 + i % 44, 5 + i % 44, 6 + i % 44, 1 + i % 49);
    }
    std::fputs("MMDDYY______________\r\n", file);
    std::fclose(file);
}

void EditorPaging(benchmark::State& state) {
    char folder[] = "/tmp/zanbora-paging-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string path = std::string(folder) + "/" + kDatabaseName;
    WriteDatabase(path, static_cast<int>(state.range(0)));
    std::string script;
    for (int i = 0; i < kPairs; ++i) script += "PgDn PgUp ";
    for (int i = 0; i < kPairs; ++i) script += "End Home ";
    ScriptOptions options;
    options.directory = folder;
    options.script = script;
    options.idleLimitSeconds = 1;
    double realMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The run ends when the script is used up and the editor waits on.
        ScriptRun run = RunScripted(options, RunEditorOnTheDatabase);
        realMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!run.scriptEndedWaiting) state.SkipWithError("the editor did not take every key");
    }
    state.counters["ms/key"] = realMs / static_cast<double>(state.iterations()) / (4 * kPairs);
    unlink(path.c_str());
    rmdir(folder);
}
BENCHMARK(EditorPaging)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
