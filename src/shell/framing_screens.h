// The screens that frame a run: splash, title and farewell.
#pragma once

void SplashScreen();
void TitleScreen();
void ExitScreen();
