#include "database/lottery_name.h"

#include "platform/text_file.h"

std::string ReadLotteryName(const std::string& fileName, int maxChars) {
    TextFile file;
    if (!OpenTextFile(file, fileName)) return "";
    // The marker test needs only the first two characters, so the first
    // line may be cut to the caller's limit before it is looked at.
    std::string name = ReadTextLine(file, maxChars);
    if (name.size() < 2) name = ReadTextLine(file, maxChars);
    CloseTextFile(file);
    return name;
}
