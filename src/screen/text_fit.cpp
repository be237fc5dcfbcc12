#include "screen/text_fit.h"

#include "platform/graph.h"

namespace {

constexpr const char* kLeftOut = "...";

}  // namespace

std::string ShortenedToFit(const std::string& text, int room) {
    if (TextWidth(text) <= room) return text;
    // Characters go from the middle, always from the longer side, until the
    // rest fits; at worst only the dots are left.
    std::string head = text.substr(0, text.size() / 2);
    std::string tail = text.substr(text.size() / 2);
    while (!head.empty() || !tail.empty()) {
        if (head.size() >= tail.size()) {
            head.pop_back();
        } else {
            tail.erase(0, 1);
        }
        if (TextWidth(head + kLeftOut + tail) <= room) return head + kLeftOut + tail;
    }
    return kLeftOut;
}
