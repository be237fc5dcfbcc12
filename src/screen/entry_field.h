// The boxed one-line entry field that takes every typed answer, and the
// refill that empties its box when the caller turns an answer down.
#pragma once

#include <string>

// The character classes of a field.
constexpr int AnyCharacters = 1;  // every printable character, space included
constexpr int Letters = 2;        // A to Z and space, typed letters upper-cased
constexpr int Digits = 3;         // 0 to 9 and space

struct FieldAnswer {
    std::string text;  // what was typed, without the cursor
    bool escaped;      // true when the field ended on Esc
};

// Draws a hatched box centred on (centreX, centreY), takes characters of the
// class until Enter or Esc, at most maxLength of them, and shows them centred
// in the box in textColour with "_" as cursor, in the font in effect. The box
// with the final text stays on both pages; page 0 ends active and visible.
FieldAnswer EditField(int centreX, int centreY, int width, int height, int maxLength,
                      int textColour, int characterClass);

// Refills the box around (x, y), as a rule the field's centre, on page 1 and
// then on page 0 with the fill style in effect (after EditField, its own
// hatch), so the box looks empty again for a fresh EditField.
void ClearEntryBox(int x, int y);

// The class filter: upper-cases key in Letters; true when the class admits
// it. The editing keys Enter, Esc and Backspace are not admitted characters.
bool AdmitCharacter(int characterClass, char& key);
