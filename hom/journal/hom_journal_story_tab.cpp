/*
 * Passes the screen's calls on to the current journal and mirrors the journal's position in the
 * arrows and the page number. The journal is looked up on each call and not kept, so it may be
 * absent or change between calls. The methods here that turn or open an entry end in RefreshPage,
 * since the arrows and the number do not follow the journal by themselves.
 */
#include "hom/journal/hom_journal_story_tab.h"

#include "hom/journal/hom_journal.h"

namespace hom {

void HOMJournalStoryTabUI::Show(const std::string& entryName, int32_t entryIndex)
{
    HOMJournalTabUI::Show("", -1);
    if (HOMJournal* journal = HOMJournal::GetCurrent())
        journal->Open(entryName, entryIndex);
    RefreshPage();
}

// The screen also hides the tabs it does not open on, so this can run without a Show before it.
void HOMJournalStoryTabUI::Hide()
{
    HOMJournalTabUI::Hide();
    HOMJournal* journal = HOMJournal::GetCurrent();
    if (journal && panel)
        journal->OnViewed();
}

void HOMJournalStoryTabUI::Update(float dt)
{
    if (HOMJournal* journal = HOMJournal::GetCurrent())
        journal->Update(dt);
}

void HOMJournalStoryTabUI::RenderUnder(const math::Vec2& pos, float alpha)
{
    if (HOMJournal* journal = HOMJournal::GetCurrent())
        journal->RenderUnder(pos, alpha);
}

void HOMJournalStoryTabUI::RenderOver(const math::Vec2& pos, float alpha)
{
    if (HOMJournal* journal = HOMJournal::GetCurrent())
        journal->RenderOver(pos, alpha);
}

void HOMJournalStoryTabUI::BindWidgets()
{
    HOMJournalTabUI::BindWidgets();
    // The base class returns early without a panel, but that return does not end this method.
    if (!panel)
        return;
    rightArrow = panel->FindChild(GetRightArrowName());
    leftArrow = panel->FindChild(GetLeftArrowName());
    pageNumber = panel->FindChild(GetPageNumberName());
    Hook<&HOMJournalStoryTabUI::OnRightEvent>(rightArrow, this);
    Hook<&HOMJournalStoryTabUI::OnLeftEvent>(leftArrow, this);
}

void HOMJournalStoryTabUI::OnRightArrow()
{
    if (HOMJournal* journal = HOMJournal::GetCurrent())
        journal->NextPage();
    RefreshPage();
}

void HOMJournalStoryTabUI::OnLeftArrow()
{
    if (HOMJournal* journal = HOMJournal::GetCurrent())
        journal->PrevPage();
    RefreshPage();
}

void HOMJournalStoryTabUI::RefreshPage()
{
    // Without a journal the arrows and the number keep their last state.
    const HOMJournal* journal = HOMJournal::GetCurrent();
    if (!journal)
        return;
    if (pageNumber) {
        int32_t current = 0;
        int32_t total = 0;
        journal->GetPageNumbers(current, total);
        // With current 3 and total 7 the text is "3"; the total only decides between a number and
        // a blank.
        pageNumber->SetText(total < 1 ? std::string() : std::to_string(current));
    }
    SetArrowEnabled(rightArrow, journal->HasNext());
    SetArrowEnabled(leftArrow, journal->HasPrev());
}

void HOMJournalStoryTabUI::SetArrowEnabled(ui::UIWidget* widget, bool enabled)
{
    if (widget)
        widget->SetActive(enabled);
}

} // namespace hom
