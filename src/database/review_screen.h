// The create wizard's review of the answers: two striped panels, fifteen
// texts that fade in and out, and the question whether all is correct.
#pragma once

#include "lottery/new_database.h"

// The two panels, drawn alike on page 1 and page 0.
void DrawReviewPanels();
// The labels, the answers and the arrows between them fade in, each saving
// what it covers; FadeOutReview takes them away in the reverse order and
// puts back what they covered, on both pages.
void FadeInReview(const LotteryAnswers& answers);
void FadeOutReview(const LotteryAnswers& answers);

// The whole review screen; true when the user answered "Y". Esc counts as "N".
bool ReviewAnswers(const LotteryAnswers& answers);
