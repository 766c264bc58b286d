/*
 * Adds a second pair of page arrows to the base story tab and, after the base refresh, shows each
 * arrow of the first pair only while the journal has a page that way.
 */
#include "game/journal/wyr_journal_story_tab.h"

#include "hom/journal/hom_journal.h"

void WyrJournalStoryTabUI::BindWidgets()
{
    HOMJournalStoryTabFlipUI::BindWidgets();
    if (!panel)
        return;
    Hook<&WyrJournalStoryTabUI::OnLeftEvent2>(panel->FindChild(kLeftArrow2), this);
    Hook<&WyrJournalStoryTabUI::OnRightEvent2>(panel->FindChild(kRightArrow2), this);
}

void WyrJournalStoryTabUI::RefreshPage()
{
    HOMJournalStoryTabFlipUI::RefreshPage();
    const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
    // With no current journal both flags are true, so both arrows hide.
    const bool atFirst = !journal || journal->IsAtFirst();
    const bool atLast = !journal || journal->IsAtLast();
    if (leftArrow)
        leftArrow->SetVisible(!atFirst);
    if (rightArrow)
        rightArrow->SetVisible(!atLast);
}
