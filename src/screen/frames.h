// Screen frames, menu backgrounds, footers, prompts, key hints and the
// blinking wait for a key.
#pragma once

#include <string>

void DrawScreenFrame(int pattern);
void DrawPickerFrame(int pattern);
void DrawEditorFrame(int pattern);
void MainMenuKeyHints();
void HelpExitHint();
void SelectorFooter(const std::string& fileName, const std::string& lotteryName);
void PressAnyKeyPrompt();
void RedrawOrExitPrompt();
void AcceptOrExitPrompt();
void PickerKeyHints();
void EditorKeyHints();
void ShowMoreLeft();
void ShowMoreRight();
void ShowMoreBoth();
void WaitKeyBlinking();

// Shows page 1 and then page 0 for up to 400 ms each, polling the keyboard
// every millisecond and ending a half at once when a key is waiting; repeats
// until a key is waiting. The selectors and entry fields wait this way.
void WaitKeyFlipping();
