#pragma once
// The journal's story tab: the framework's book with page turns, a second
// pair of arrows (on the pages' edges) that turn as the first pair does,
// and the first pair shown only where there is a page to turn to.
#include "hom/journal/hom_journal_flip_tab.h"

class WyrJournalStoryTabUI : public hom::HOMJournalStoryTabFlipUI {
public:
    static constexpr const char* kLeftArrow2 = "left_arrow1";
    static constexpr const char* kRightArrow2 = "right_arrow1";

    using HOMJournalStoryTabFlipUI::HOMJournalStoryTabFlipUI;

    void BindWidgets() override;
    // The left arrow hides on the first page, the right one on the last
    // (an empty journal is at both).
    void RefreshPage() override;

private:
    void OnLeftEvent2(int32_t, ui::UIWidget*) { OnLeftArrow(); }
    void OnRightEvent2(int32_t, ui::UIWidget*) { OnRightArrow(); }
};
