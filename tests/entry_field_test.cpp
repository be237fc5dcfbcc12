// The entry field on the script host: what each character class admits, the
// length limit, the editing keys, and the box it leaves on both pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/entry_field.h"
#include "platform/graph.h"
#include "program_run.h"
#include "screen/graphics_start.h"
#include "screen/key_wait.h"
#include "screen/screen_opening.h"

namespace {

constexpr int kCentreXOfField = 320, kCentreYOfField = 135;
constexpr int kWidth = 300, kHeight = 30;

// The field the entry runs and what it gave; an entry takes no arguments.
struct FieldUnderTest {
    int maxLength = 15;
    int characterClass = AnyCharacters;
    bool clearAfter = false;  // ClearEntryBox right after the field
    FieldAnswer answer{"<not run>", false};
    int activeAfter = -1, visibleAfter = -1;
};
FieldUnderTest field;

int RunField() {
    AddBuiltInDrivers();
    StartGraphics();
    UseTriplexFont(1);
    field.answer = EditField(kCentreXOfField, kCentreYOfField, kWidth, kHeight, field.maxLength,
                             Yellow, field.characterClass);
    field.activeAfter = GetActivePage();
    field.visibleAfter = GetVisualPage();
    if (field.clearAfter) ClearEntryBox(kCentreXOfField, kCentreYOfField);
    // One more key is awaited, so a script can take shots of what is left.
    ReadKeyFlipping();
    return 0;
}

ScriptRun RunFieldWith(int characterClass, int maxLength, const std::string& script,
                       bool clearAfter = false) {
    field = FieldUnderTest{};
    field.characterClass = characterClass;
    field.maxLength = maxLength;
    field.clearAfter = clearAfter;
    ScriptOptions options;
    options.script = script + " Space";
    options.idleLimitSeconds = 5;
    return RunScripted(options, RunField);
}

struct FieldCase {
    int characterClass;
    int maxLength;
    const char* script;
    const char* text;
    bool escaped;
};

TEST(EditField, EachClassAdmitsItsCharactersAndIgnoresTheRest) {
    const FieldCase cases[] = {
        // Any printable character, as typed, space and punctuation included.
        {AnyCharacters, 15, "\"aZ 9,~!\" Enter", "aZ 9,~!", false},
        {AnyCharacters, 15, "\"  \" Enter", "  ", false},
        // Control and high codes are no characters of any class.
        {AnyCharacters, 15, "char:127 Tab char:200 char:1 \"x\" Enter", "x", false},
        // The arrows' scan codes type H, K, M and P in classes 1 and 2.
        {AnyCharacters, 15, "Up Left Right Down Enter", "HKMP", false},
        {Letters, 15, "Up Left Right Down Enter", "HKMP", false},
        {Digits, 15, "Up Left Right Down \"1\" Enter", "1", false},
        // Letters are upper-cased; digits and punctuation are ignored; space is a letter.
        {Letters, 15, "\"y\" Enter", "Y", false},
        {Letters, 15, "\"a1-b c.\" Enter", "AB C", false},
        {Letters, 15, "\"{\" \"@\" \"[\" \"`\" Enter", "", false},
        // Digits and space only: the comma, hyphen, full stop and slash change nothing.
        {Digits, 15, "\",-./\" \"7\" Enter", "7", false},
        {Digits, 15, "\"4 \" Enter", "4 ", false},
        {Digits, 15, "\"a9Z0\" Enter", "90", false},
    };
    for (const FieldCase& c : cases) {
        ScriptRun run = RunFieldWith(c.characterClass, c.maxLength, c.script);
        EXPECT_EQ(run.exitCode, 0) << c.script << ": " << run.error;
        EXPECT_FALSE(run.scriptEndedWaiting) << c.script;
        EXPECT_EQ(field.answer.text, c.text) << c.script;
        EXPECT_EQ(field.answer.escaped, c.escaped) << c.script;
    }
}

TEST(EditField, LengthBackspaceEnterAndEsc) {
    const FieldCase cases[] = {
        // maxLength 1: a second character waits until Backspace removes the first.
        {Digits, 1, "\"12\" Enter", "1", false},
        {Digits, 1, "\"1\" Backspace \"2\" Enter", "2", false},
        {AnyCharacters, 3, "\"abcdef\" Backspace \"Z\" Enter", "abZ", false},
        // Backspace with nothing typed is ignored.
        {Letters, 2, "Backspace Backspace \"t\" Backspace Backspace \"x\" Enter", "X", false},
        // Enter on an empty field ends it with empty text.
        {AnyCharacters, 15, "Enter", "", false},
        // Esc ends it with what was typed, marked as escaped.
        {AnyCharacters, 15, "\"Lotto\" Esc", "Lotto", true},
        {Digits, 2, "Esc", "", true},
    };
    for (const FieldCase& c : cases) {
        RunFieldWith(c.characterClass, c.maxLength, c.script);
        EXPECT_EQ(field.answer.text, c.text) << c.script;
        EXPECT_EQ(field.answer.escaped, c.escaped) << c.script;
    }
}

TEST(EditField, IgnoredKeysDoNotEndTheField) {
    ScriptRun run = RunFieldWith(Digits, 2, "\"x,\"");
    EXPECT_TRUE(run.scriptEndedWaiting) << "the field still waits after two ignored keys";
    EXPECT_EQ(field.answer.text, "<not run>");
}

// The field's end rule, as the editor's cell entry uses it: a refused text
// keeps the field open for more typing, and a first key counts as typed.
std::vector<std::string> offered;
FieldAnswer ruled{"<not run>", false};

int RunRuledField() {
    AddBuiltInDrivers();
    StartGraphics();
    UseTriplexFont(1);
    const EntryField cell{100, 100, 140, 125, 121, 109, {Magenta, CloseDotFill, DarkGray, false}, 2, Digits, Yellow};
    ruled = EditEntry(cell, '4', [](const FieldAnswer& typed) {
        offered.push_back(typed.text + (typed.escaped ? " (Esc)" : ""));
        return typed.text.size() == 2 ? FieldEnd::Close : FieldEnd::KeepOpen;
    });
    return 0;
}

TEST(EditEntry, ARefusedTextKeepsTheFieldOpenAndTheFirstKeyCounts) {
    const struct {
        const char* script;
        std::vector<std::string> offered;
        const char* text;
    } cases[] = {
        {"\"2\" Enter", {"42"}, "42"},
        {"Enter \"7\" Enter", {"4", "47"}, "47"},
        {"Esc Backspace \"12\" Esc", {"4 (Esc)", "12 (Esc)"}, "12"},
    };
    for (const auto& c : cases) {
        offered.clear();
        ScriptOptions options;
        options.script = c.script;
        options.idleLimitSeconds = 5;
        ScriptRun run = RunScripted(options, RunRuledField);
        EXPECT_EQ(run.exitCode, 0) << c.script << ": " << run.error;
        EXPECT_EQ(offered, c.offered) << c.script;
        EXPECT_EQ(ruled.text, c.text) << c.script;
    }
}

// Box corners of the field under test.
constexpr int kLeft = kCentreXOfField - kWidth / 2, kRight = kCentreXOfField + kWidth / 2;
constexpr int kTop = kCentreYOfField - kHeight / 2, kBottom = kCentreYOfField + kHeight / 2;

// The hatch in blue, as the empty box is filled (rows 0 and 4 of each 8 full,
// the others every fourth pixel).
int HatchAt(int x, int y) {
    return (y % 8 == 0 || y % 8 == 4 || x % 4 == 0) ? Blue : Black;
}

int CountInBox(const PageCapture& page, int colour) {
    int count = 0;
    for (int y = kTop + 1; y < kBottom; ++y) {
        for (int x = kLeft + 1; x < kRight; ++x) count += PixelAt(page, x, y) == colour;
    }
    return count;
}

TEST(EditField, TheFinalBoxStaysOnBothPagesWithoutItsCursor) {
    ScriptRun run = RunFieldWith(AnyCharacters, 15, "\"AB\" shot0:typing.png Enter shot0:end0.png shot1:end1.png");
    ASSERT_EQ(field.answer.text, "AB");
    EXPECT_EQ(field.activeAfter, 0);
    EXPECT_EQ(field.visibleAfter, 0);
    const PageCapture& end0 = run.shots.at("end0.png");
    const PageCapture& end1 = run.shots.at("end1.png");
    EXPECT_EQ(end0, end1) << "the field looks the same on both pages";
    for (const PageCapture* page : {&end0, &end1}) {
        EXPECT_EQ(PixelAt(*page, kLeft, kCentreYOfField), LightMagenta);
        EXPECT_EQ(PixelAt(*page, kRight, kCentreYOfField), LightMagenta);
        EXPECT_EQ(PixelAt(*page, kCentreXOfField, kTop), LightMagenta);
        EXPECT_EQ(PixelAt(*page, kCentreXOfField, kBottom), LightMagenta);
        EXPECT_EQ(PixelAt(*page, kLeft + 5, kTop + 4), HatchAt(kLeft + 5, kTop + 4));
        EXPECT_GT(CountInBox(*page, Yellow), 0) << "the answer is drawn in the text colour";
    }
    EXPECT_GT(CountInBox(run.shots.at("typing.png"), Yellow), CountInBox(end0, Yellow))
        << "the cursor is gone once the field has ended";
    // The last text drawn on each page is the answer alone, centred 3 above the box's centre.
    std::vector<TextRecord> finals = TextsNamed(run, "AB");
    ASSERT_EQ(finals.size(), 2u);
    EXPECT_EQ(finals[0].page, 1);
    EXPECT_EQ(finals[1].page, 0);
    for (const TextRecord& text : finals) {
        EXPECT_EQ(text.x, kCentreXOfField);
        EXPECT_EQ(text.y, kCentreYOfField - 3);
        EXPECT_EQ(text.colour, Yellow);
        EXPECT_EQ(text.horizontal, CenterText);
        EXPECT_EQ(text.vertical, CenterText);
    }
    EXPECT_EQ(TextsNamed(run, "AB_").size(), 2u);
    EXPECT_EQ(TextsNamed(run, "A_").size(), 2u);
    EXPECT_EQ(TextsNamed(run, "_").size(), 2u) << "the cursor alone, once per page";
}

TEST(ClearEntryBox, RefillsTheBoxOnBothPagesAsIfNothingWasTyped) {
    ScriptRun run =
        RunFieldWith(AnyCharacters, 15, "\"WWWWWWWWWW\" Enter shot0:clear0.png shot1:clear1.png", true);
    ASSERT_EQ(field.answer.text, "WWWWWWWWWW");
    for (const char* name : {"clear0.png", "clear1.png"}) {
        const PageCapture& page = run.shots.at(name);
        for (int y = kTop + 1; y < kBottom; ++y) {
            for (int x = kLeft + 1; x < kRight; ++x) {
                ASSERT_EQ(PixelAt(page, x, y), HatchAt(x, y)) << name << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(PixelAt(page, kLeft, kCentreYOfField), LightMagenta) << name;
    }
}

TEST(AdmitCharacter, UpperCasesOnlyInLetters) {
    char key = 'q';
    EXPECT_TRUE(AdmitCharacter(Letters, key));
    EXPECT_EQ(key, 'Q');
    key = 'q';
    EXPECT_TRUE(AdmitCharacter(AnyCharacters, key));
    EXPECT_EQ(key, 'q');
    key = 'q';
    EXPECT_FALSE(AdmitCharacter(Digits, key));
    EXPECT_EQ(key, 'q');
    for (char editing : {'\r', '\x1b', '\b', '\0'}) {
        for (int characterClass : {AnyCharacters, Letters, Digits}) {
            char copy = editing;
            EXPECT_FALSE(AdmitCharacter(characterClass, copy)) << int(editing);
        }
    }
}

}  // namespace
