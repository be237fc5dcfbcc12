// A box of the screen that a tap can choose, for hosts with a touch screen.
#pragma once

#include <string>

// In screen pixels, edges included. keys are what brings the program's
// highlight onto the box, as ReadKey gives them (an extended key is 0 and its
// scan code); they are empty for the box that is highlighted already.
struct TapBox {
    int left, top, right, bottom;
    std::string keys;
};
