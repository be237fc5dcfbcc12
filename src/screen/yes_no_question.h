// The one-letter answer to a yes/no question, typed in a box.
#pragma once

enum class YesNo { Yes, No, Escaped };

// Where the answer box stands: its centre and size.
struct AnswerBox {
    int centreX, centreY, width, height;
};

// Takes one letter in the box (Triplex size 1, yellow) until the answer is
// "Y" or "N" (typed letters upper-cased) or Esc; any other answer is wiped
// from the box and asked again.
YesNo AskYesNo(const AnswerBox& box);
