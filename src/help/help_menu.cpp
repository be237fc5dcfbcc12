#include "help/help_menu.h"

#include "help/help_pages.h"
#include "platform/graph.h"
#include "screen/animated_text.h"
#include "screen/frames.h"
#include "screen/graphics_start.h"
#include "screen/selector.h"

namespace {

// The topics in menu order. The highlight of the last one carries its text
// a row higher than the main menu's last item.
constexpr SelectorRow HelpMenuRows[kHelpTopicCount] = {
    {61, 106, 78, "Random Drawing (Quick Pick)"},
    {96, 141, 113, "Draw Based On Current Database"},
    {131, 176, 148, "Change Current Database File"},
    {166, 211, 183, "Create A Lottery Database File"},
    {201, 246, 218, "Edit A Lottery Database File"},
    {236, 281, 253, "Delete A Lottery Database File"},
};

// Where each topic's text comes to rest: 35 pixels apart from row 80.
constexpr int HelpItemRow(int topic) { return 80 + 35 * (topic - 1); }

constexpr int kTitleRow = 35, kTitleStep = 5;
constexpr int kVerticalStep = 44, kSlideStep = 80;

const char* TopicText(int topic) { return HelpMenuRows[topic - 1].text; }

void DrawHelpMenu() {
    HelpExitHint();
    UseTriplexFont(4);
    DropInText("The ZBR: Help Menu", kTitleRow, kTitleStep, false);
    // The topics arrive from every side in turn, the outer ones first.
    UseTriplexFont(2);
    DropInText(TopicText(1), HelpItemRow(1), kVerticalStep, true);
    RiseInText(TopicText(6), HelpItemRow(6), kVerticalStep, true);
    SlideInFromLeft(TopicText(2), HelpItemRow(2), kSlideStep);
    SlideInFromRight(TopicText(5), HelpItemRow(5), kSlideStep);
    DropInText(TopicText(3), HelpItemRow(3), kVerticalStep, true);
    RiseInText(TopicText(4), HelpItemRow(4), kVerticalStep, true);
    SelectorFooter("", "");
    SetTextJustify(CenterText, CenterText);
}

// The topic chosen, 1 to 6, or kSelectorLeft after Esc; the highlight
// starts on the first topic every time.
int ChooseHelpTopic() { return ChooseRow(MenuOf(HelpMenuRows, LightBlue)); }

}  // namespace

void HelpMenu() {
    int helpTopic;
    do {
        DrawHelpMenu();
        helpTopic = ChooseHelpTopic();
        ClearBothPages();
        if (helpTopic >= 1 && helpTopic <= kHelpTopicCount) ShowHelpPage(helpTopic);
    } while (helpTopic != kSelectorLeft);
}
