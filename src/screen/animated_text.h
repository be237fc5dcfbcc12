// Texts that fade in and out, drop in, rise in and slide in.
#pragma once

#include <string>

void FlashCentreMessage(const std::string& text, int holdTenths);
void FadeInText(const std::string& text, int x, int y, int slot);
void FadeOutText(const std::string& text, int x, int y, int slot);
void DropInText(const std::string& text, int row, int step, bool centred);
void RiseInText(const std::string& text, int row, int step, bool centred);
void SlideInFromLeft(const std::string& text, int row, int step);
void SlideInFromRight(const std::string& text, int row, int step);

// The dark grey copy at (x, y) and the white copy 2 right and 1 down, in the
// current font and justification.
void DrawShadowedText(const std::string& text, int x, int y);

// Empties every slot of the saved boxes of the fades.
void ResetSavedImageSlots();
