#include "screen/program_entry.h"

#include <cstdio>
#include <string>

#include "platform/graph.h"
#include "platform/host.h"
#include "platform/text_file.h"

namespace {

void ReportLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int RunToExitCode(const std::function<int()>& body) {
    try {
        return body();
    } catch (const RunErrorException& error) {
        CloseGraph();
        ReportLine(error.message);
        return error.code;
    } catch (const ProgramExit& exit) {
        CloseGraph();
        return exit.code;
    }
}
