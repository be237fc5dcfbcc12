// A whole scripted tour of the program in virtual time: start-up, title,
// menu, a quick pick and both analyses of the default database, farewell.
// Every page shown is hashed into the frame log, as with --frames. The
// counter virtual/real says how many times faster than its own virtual time
// the tour runs.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "script_host.h"
#include "shell/program.h"

namespace {

constexpr const char* kTour =
    "Space Enter Enter Enter Esc Down Enter Enter Space Down Enter Space Esc Esc Space";

void BM_WholeTour(benchmark::State& state) {
    char folder[] = "/tmp/zanbora-tour-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    ScriptOptions options;
    options.directory = folder;
    options.script = kTour;
    double virtualMs = 0, realMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        ScriptRun run = RunScripted(options, RunZanbora);
        realMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (run.exitCode != 0 || run.frames.empty()) state.SkipWithError("the tour did not end normally");
        virtualMs += static_cast<double>(run.virtualMs);
        benchmark::DoNotOptimize(run.frames.data());
    }
    if (realMs > 0) state.counters["virtual/real"] = virtualMs / realMs;
    state.counters["virtual_s"] = virtualMs / 1000 / static_cast<double>(state.iterations());
    for (const char* name : {"ZBRDATA.ZBR", "CONTROL.ZBR", "ST45$_5.ZBR"}) {
        unlink((std::string(folder) + "/" + name).c_str());
    }
    rmdir(folder);
}
BENCHMARK(BM_WholeTour)->Unit(benchmark::kMillisecond);

}  // namespace
