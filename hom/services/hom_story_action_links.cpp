#include "hom/services/hom_story_action_links.h"

#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/journal/hom_journal_screen_links.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"

namespace hom {

HOMStoryActionLinks& HOMStoryActionLinks::Get()
{
    static HOMStoryActionLinks links;
    return links;
}

bool HOMStoryActionLinks::JournalEnabled() { return JournalsEnabled(); }

bool HOMStoryActionLinks::AddJournalEntry(const std::string& page, const std::string& entry)
{
    HOMJournal* journal = HOMJournal::GetCurrent();
    return journal && journal->AddEntry(page, entry, true) && journal->EntriesAdded();
}

bool HOMStoryActionLinks::PageHasNewEntry(const std::string& page)
{
    const HOMJournal* journal = HOMJournal::GetCurrent();
    const HOMJournalPage* found = journal ? journal->FindPage(page, nullptr) : nullptr;
    return found && found->CountNew() > 0;
}

void HOMStoryActionLinks::OpenJournal() { JournalScreenLinks::Current().Open("", -1); }

namespace {

// The current tutorial's highlight, when it is one that can aim.
HOMTutorialFX* TutorialHighlight()
{
    HOMTutorial* running = HOMTutorial::Current();
    return running ? dynamic_cast<HOMTutorialFX*>(running->GetFX()) : nullptr;
}

} // namespace

void HOMStoryActionLinks::TellTutorialItem(HOMItem* item)
{
    if (HOMTutorialFX* highlight = TutorialHighlight())
        highlight->HighlightItem(item);
}

void HOMStoryActionLinks::TellTutorialWidget(ui::UIWidget* widget)
{
    if (HOMTutorialFX* highlight = TutorialHighlight())
        highlight->HighlightWidget(widget);
}

} // namespace hom
