/*
 * Answers item use from the transitions, action sequences, journal, minigames and tutorial.
 * Starting calls turn the transition they get back into a yes or no, and the busy queries let the
 * caller pick the strict or the loose test.
 */
#include "hom/services/hom_item_use_links.h"

#include "hom/actions/kinds/room_dressing_action_links.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/items/hom_item.h"
#include "hom/journal/hom_journal.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/tutorial/hom_tutorial.h"

namespace hom {

HOMItemUseLinks& HOMItemUseLinks::Get()
{
    static HOMItemUseLinks links;
    return links;
}

bool HOMItemUseLinks::StartItemTransition(const std::string& name, HOMItem* item)
{
    return item && hom::StartItemTransition(item->room, item, name) != nullptr;
}

bool HOMItemUseLinks::StartGoInventory(HOMRoom* room, const ItemInfo* record)
{
    // The empty name asks for no particular transition.
    return StartGoInvTransition(room, record, "", 1) != nullptr;
}

bool HOMItemUseLinks::TransitionOfRuns(const ItemInfo* record)
{
    // Only the record is given to narrow the search; the other three arguments stay null.
    return HOMItemTransitionManager::Get().FindTransitions(nullptr, record, nullptr, nullptr);
}

bool HOMItemUseLinks::TransitionHoldsInventory() { return HOMItemTransitionManager::Get().TargetsInventory(); }

bool HOMItemUseLinks::TransitionsBusy(bool strict)
{
    const HOMItemTransitionManager& transitions = HOMItemTransitionManager::Get();
    // Strict asks whether a transition is blocking, otherwise whether the manager is busy.
    return strict ? transitions.IsBlocking() : transitions.IsBusy();
}

void HOMItemUseLinks::SpawnEffect(HOMRoom* room, const std::string& effect, HOMItem* item)
{
    // The item must not be null, as its layer is read here. An item on layer 5 gets its effect on
    // layer 4.
    RoomDressingActionLinks::Current().SpawnEffectOnItem(room, effect, item, item->layer - 1, nullptr);
}

void HOMItemUseLinks::AddJournalEntry(const std::string& entry)
{
    // With no current journal the entry is dropped.
    if (HOMJournal* journal = HOMJournal::GetCurrent())
        journal->AddEntry(entry, "", true);
}

bool HOMItemUseLinks::SequencesBusy(HOMRoom* room, bool strict)
{
    return HOMActionSequenceManager::Get().IsRoomBusy(room, strict);
}

void HOMItemUseLinks::ToggleMinigame(HOMRoom* room, const std::string& text) { hom::ToggleMinigame(room, text); }

bool HOMItemUseLinks::TutorialRuns() { return HOMTutorial::Current() != nullptr; }

bool HOMItemUseLinks::TutorialRefuses(const ItemInfo* record)
{
    HOMTutorial* running = HOMTutorial::Current();
    // Refuses only when a tutorial runs, a record is given and the tutorial does not allow its
    // name; a null record is never refused.
    return running && record && !running->IsAllowed(record->name);
}

} // namespace hom
