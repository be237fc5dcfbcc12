// Reading key scripts and the runner's clock option.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "keyboard.h"
#include "script_host.h"

namespace {

// Turns script text into a flat list of ScriptItem, and HH:MM:SS into milliseconds. ParseScript
// runs a ScriptReader, whose Read loop skips blanks and # comments and then lets ReadQuoted or
// ReadWord consume one item, all moving the shared position at_. Quoted text becomes one key per
// character; a word is tried as a key name first and then split at its colon. wait: and at: add no
// item of their own but stay in timing_ until AddKey hands them to the next key. The first error
// stops the reading, and ParseScript then empties the list.
struct NamedKey {
    const char* name;
    bool extended;
    std::uint8_t code;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", false, kKeyEnter},   {"Esc", false, kKeyEsc},
    {"Backspace", false, kKeyBackspace}, {"Tab", false, kKeyTab},
    {"Space", false, 32},          {"Up", true, kScanUp},
    {"Down", true, kScanDown},     {"Left", true, kScanLeft},
    {"Right", true, kScanRight},   {"Home", true, kScanHome},
    {"End", true, kScanEnd},       {"PgUp", true, kScanPgUp},
    {"PgDn", true, kScanPgDn},     {"Ins", true, kScanIns},
    {"Del", true, kScanDel},       {"F1", true, kScanF1},
    {"F2", true, kScanF1 + 1},     {"F3", true, kScanF1 + 2},
    {"F4", true, kScanF1 + 3},     {"F5", true, kScanF1 + 4},
    {"F6", true, kScanF1 + 5},     {"F7", true, kScanF1 + 6},
    {"F8", true, kScanF1 + 7},     {"F9", true, kScanF1 + 8},
    {"F10", true, kScanF1 + 9},
};

// Timing given by wait: and at: waits for the key it belongs to.
struct PendingTiming {
    // Both may be set for one key, and the host then takes the later time: with the last read at
    // 1000, wait:500 and at:2000 make the key due at 2000.
    bool hasWait = false;
    std::uint64_t waitMs = 0;
    bool hasAt = false;
    std::uint64_t atMs = 0;
};

// Keeps references to the caller's text, list and error string, so these must outlive it. Position
// and timing carry over between items, so one reader serves one pass over one text.
class ScriptReader {
public:
    ScriptReader(const std::string& text, std::vector<ScriptItem>& items, std::string& error)
        : text_(text), items_(items), error_(error) {}

    bool Read() {
        for (;;) {
            SkipBlanksAndComments();
            if (at_ >= text_.size()) return true;
            bool ok = text_[at_] == '"' ? ReadQuoted() : ReadWord();
            if (!ok) return false;
        }
    }

private:
    void SkipBlanksAndComments() {
        while (at_ < text_.size()) {
            char c = text_[at_];
            if (c == '#') {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++at_;
            } else {
                return;
            }
        }
    }

    // A # ends a word even without a blank before it, so Enter#x is the key Enter and a comment.
    // Inside quotes a # is ordinary text, as this is asked only after the closing quote.
    bool EndsItem(std::size_t at) const {
        return at >= text_.size() || text_[at] == '#' ||
               std::isspace(static_cast<unsigned char>(text_[at]));
    }

    bool Fail(const std::string& message) {
        error_ = message;
        return false;
    }

    // The timing is cleared once used, so it applies to a single key: wait:100 "ab" delays a by
    // 100 ms, while b has no wait and goes in once the buffer is empty.
    void AddKey(std::vector<std::uint8_t> codes) {
        ScriptItem item;
        item.kind = ScriptItem::Key;
        item.codes = std::move(codes);
        item.hasWait = timing_.hasWait;
        item.waitMs = timing_.waitMs;
        item.hasAt = timing_.hasAt;
        item.atMs = timing_.atMs;
        timing_ = PendingTiming{};
        items_.push_back(std::move(item));
    }

    bool ReadQuoted() {
        std::size_t start = at_++;
        std::string typed;
        for (;;) {
            if (at_ >= text_.size()) return Fail("unterminated text at offset " + std::to_string(start));
            char c = text_[at_++];
            if (c == '"') break;
            if (c == '\\') {
                if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\\'))
                    return Fail("bad escape in text at offset " + std::to_string(at_ - 1) +
                                " (only \\\" and \\\\)");
                c = text_[at_++];
            }
            typed += c;
        }
        if (!EndsItem(at_)) return Fail("text at offset " + std::to_string(start) + " runs into the next item");
        // Keys are added only after the whole text proved well formed. An empty "" adds none and
        // leaves any pending timing for the next key.
        for (char c : typed) AddKey({static_cast<std::uint8_t>(c)});
        return true;
    }

    bool ReadWord() {
        std::size_t start = at_;
        while (!EndsItem(at_)) ++at_;
        std::string word = text_.substr(start, at_ - start);
        for (const NamedKey& key : kNamedKeys) {
            if (word != key.name) continue;
            // The leading 0 marks an extended key, and the host tells the two sorts apart by the
            // number of codes. So char:0, with its single code, is still fed as a plain key.
            if (key.extended) AddKey({0, key.code});
            else AddKey({key.code});
            return true;
        }
        // Only the first colon splits the word; later ones stay in the value, where the number and
        // shot name checks refuse them.
        std::size_t colon = word.find(':');
        if (colon == std::string::npos) return Fail("unknown script item '" + word + "'");
        std::string kind = word.substr(0, colon);
        std::string value = word.substr(colon + 1);
        if (kind == "char") return ReadChar(word, value);
        if (kind == "wait" || kind == "at") return ReadTiming(word, kind, value);
        if (kind == "shot" || kind == "shot0" || kind == "shot1") return ReadShot(word, kind, value);
        return Fail("unknown script item '" + word + "'");
    }

    // Twelve digits at most keep the sum far below the 64-bit limit, so it cannot wrap before it
    // is compared with limit. Leading zeros count towards the twelve. The value is meaningful only
    // when true is returned.
    static bool ParseNumber(const std::string& digits, std::uint64_t limit, std::uint64_t& value) {
        if (digits.empty() || digits.size() > 12) return false;
        value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return value <= limit;
    }

    bool ReadChar(const std::string& word, const std::string& value) {
        std::uint64_t code;
        if (!ParseNumber(value, 255, code)) return Fail("bad character code in '" + word + "' (0 to 255)");
        AddKey({static_cast<std::uint8_t>(code)});
        return true;
    }

    bool ReadTiming(const std::string& word, const std::string& kind, const std::string& value) {
        std::uint64_t ms;
        if (!ParseNumber(value, 999999999999ull, ms)) return Fail("bad milliseconds in '" + word + "'");
        if (kind == "wait") {
            // A repeated wait: before the same key replaces the earlier one instead of adding to
            // it: wait:100 wait:200 gives 200.
            timing_.hasWait = true;
            timing_.waitMs = ms;
        } else {
            timing_.hasAt = true;
            timing_.atMs = ms;
        }
        return true;
    }

    // Shots are written into the shots folder, so their names must stay
    // inside it: a bare name ending in .png.
    bool ReadShot(const std::string& word, const std::string& kind, const std::string& name) {
        bool bare = name.find_first_of("/\\:") == std::string::npos;
        // More than four characters are required, so ".png" alone is refused.
        bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
        if (!bare || !png) return Fail("bad shot name in '" + word + "' (a bare NAME.png)");
        // A shot leaves timing_ alone: in wait:100 shot:a.png Enter the wait belongs to Enter, not
        // to the shot.
        ScriptItem item;
        item.kind = ScriptItem::Shot;
        item.shotPage = kind == "shot" ? -1 : kind == "shot0" ? 0 : 1;
        item.shotName = name;
        items_.push_back(std::move(item));
        return true;
    }

    const std::string& text_;
    std::vector<ScriptItem>& items_;
    std::string& error_;
    std::size_t at_ = 0;
    PendingTiming timing_;
};

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptItem>& items, std::string& error) {
    items.clear();
    error.clear();
    ScriptReader reader(text, items, error);
    if (reader.Read()) return true;
    // Drops the items read before the error, so a caller never gets half a script.
    items.clear();
    return false;
}

// Sets ms only on success. The length and colon checks come first, so the digit pairs are sure to
// sit at offsets 0, 3 and 6.
bool ParseClock(const std::string& text, std::uint32_t& ms) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        char high = text[i * 3], low = text[i * 3 + 1];
        if (!std::isdigit(static_cast<unsigned char>(high)) || !std::isdigit(static_cast<unsigned char>(low)))
            return false;
        parts[i] = (high - '0') * 10 + (low - '0');
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
    // 01:02:03 gives (1 * 60 + 2) * 60 + 3 = 3723 seconds, or 3723000 ms. The largest result,
    // 86399000 for 23:59:59, still fits the int arithmetic.
    ms = static_cast<std::uint32_t>(((parts[0] * 60 + parts[1]) * 60 + parts[2]) * 1000);
    return true;
}
