// A whole scripted tour of the program in virtual time: start-up, title,
// menu, a quick pick and both analyses of the default database, farewell.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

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
    for (auto _ : state) {
        ScriptRun run = RunScripted(options, RunZanbora);
        if (run.exitCode != 0) state.SkipWithError("the tour did not end normally");
        benchmark::DoNotOptimize(run.pagesShown);
    }
    for (const char* name : {"ZBRDATA.ZBR", "CONTROL.ZBR", "ST45$_5.ZBR"}) {
        unlink((std::string(folder) + "/" + name).c_str());
    }
    rmdir(folder);
}
BENCHMARK(BM_WholeTour)->Unit(benchmark::kMillisecond);

}  // namespace
