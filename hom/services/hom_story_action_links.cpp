/*
 * Serves the story, journal and tutorial actions from the popup stack, the current journal and the
 * running tutorial. Everything is looked up anew at each call, so a change of journal or tutorial
 * needs no notice here. Without a journal or a suitable highlight the requests do nothing or
 * answer false.
 */
#include "hom/services/hom_story_action_links.h"

#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/journal/hom_journal_screen_links.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/stories/hom_story_overlay.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"

namespace hom {

HOMStoryActionLinks& HOMStoryActionLinks::Get()
{
    static HOMStoryActionLinks links;
    return links;
}

bool HOMStoryActionLinks::IsStoryShowing()
{
    // Searches by overlay type, so a story opened by other code counts too.
    return HOMPopupManager::Get().FindOverlay("", HOMOverlay::kStory, nullptr) != nullptr;
}

void HOMStoryActionLinks::OpenStory(HOMRoom* room, const std::string& name, const std::string& second,
                                    const std::string& third, const std::string& backdrop, bool fadeOut)
{
    auto* overlay = new HOMStoryOverlay(room);
    overlay->Setup(name, second, third);
    // Set before the push, so the stack receives the overlay fully prepared.
    overlay->startAtOnce = fadeOut;
    HOMPopupManager::Get().PushOverlay(overlay, true, "", "", backdrop);
}

bool HOMStoryActionLinks::JournalEnabled() { return JournalsEnabled(); }

bool HOMStoryActionLinks::AddJournalEntry(const std::string& page, const std::string& entry)
{
    HOMJournal* journal = HOMJournal::GetCurrent();
    // Each step runs only if the one before succeeded: EntriesAdded is not called when there is no
    // journal or the entry was refused.
    return journal && journal->AddEntry(page, entry, true) && journal->EntriesAdded();
}

bool HOMStoryActionLinks::PageHasNewEntry(const std::string& page)
{
    const HOMJournal* journal = HOMJournal::GetCurrent();
    const HOMJournalPage* found = journal ? journal->FindPage(page, nullptr) : nullptr;
    // An unknown page answers false, just like a page without new entries.
    return found && found->CountNew() > 0;
}

void HOMStoryActionLinks::OpenJournal() { JournalScreenLinks::Current().Open("", -1); }

// The item is found by its name in the room; the pointer passed along is not used.
void HOMStoryActionLinks::PlayJournalEffect(HOMRoom* room, const std::string& itemName, const std::string& text,
                                            HOMItem* /*item*/)
{
    if (room)
        room->StartJournalTransition(itemName, text);
}

namespace {

// The current tutorial's highlight, when it is one that can aim.
HOMTutorialFX* TutorialHighlight()
{
    HOMTutorial* running = HOMTutorial::Current();
    // The cast gives null for a highlight of another type, so both callers skip it just as they do
    // without a tutorial.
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
