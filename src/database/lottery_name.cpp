#include "database/lottery_name.h"

#include "platform/text_file.h"

std::string ReadLotteryName(const std::string& fileName, int maxChars) {
    TextFile file;
    // The name is only shown. A listed file that is there but cannot be read
    // (a folder, no permission) shows without a name, as a missing one does,
    // rather than ending the program each time the list is opened; opening
    // it for use still reports it.
    if (!OpenForReading(file, fileName)) return "";
    // The marker test needs only the first two characters, so the first
    // line may be cut to the caller's limit before it is looked at.
    std::string name = ReadTextLine(file, maxChars);
    if (name.size() < 2) name = ReadTextLine(file, maxChars);
    CloseTextFile(file);
    return name;
}
