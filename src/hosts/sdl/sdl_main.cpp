// tzbr2: the program in its window. Its data files live in the folder it is
// started from.
#include "platform/text_file.h"
#include "screen/process_state.h"
#include "shell/program.h"

int main() {
    ResetProcessState();
    SetWorkingDirectory(".");
    return RunZanbora();
}
