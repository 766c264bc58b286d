/*
 * Turns piece events into action texts and runs them. OnPieceEvent picks the event index, One or
 * Two resolve the entry for each piece, and Run checks the entry and starts its text. Pieces whose
 * entry blocks something go into tracked and stay there until Tick finds their action queue empty.
 * blockCount is the number of tracked records with BlockGame, so the list and the count must
 * change together.
 */
#include "hom/minigames/itemanim/recipes/hom_minigame_actionanim.h"

#include "hom/actions/hom_action_complexlogic.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/itemanim/minigame_action_anim_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

using Event = MinigameActionAnimInfo::Event;

void RegisterActionTableItemAnim(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("actionanim", &MakeItemAnim<HOMMinigameActionAnim>, false);
}

void HOMMinigameActionAnim::Start()
{
    std::string name = params;
    if (name.empty() && owner && owner->data)
        name = owner->data->Name;
    set = name.empty() ? nullptr : MinigameActionAnimData::Get().Find(name);
    if (!set)
        finished = true;
}

void HOMMinigameActionAnim::Stop()
{
    // Running actions are not cancelled; only the tracking of them ends.
    tracked.clear();
    blockCount = 0;
}

// Records should leave the list one by one through here, because erasing one directly would leave
// blockCount too high and the minigame busy.
void HOMMinigameActionAnim::Drop(size_t at)
{
    if (tracked[at].second->BlockGame)
        --blockCount;
    tracked.erase(tracked.begin() + static_cast<std::ptrdiff_t>(at));
}

void HOMMinigameActionAnim::Tick(float)
{
    // Walks backwards because Drop erases: the records that shift down have been checked already.
    for (size_t at = tracked.size(); at-- > 0;)
        if (tracked[at].first->actions.Empty())
            Drop(at);
}

bool HOMMinigameActionAnim::IsAnimatingItem(HOMItem* item, int32_t)
{
    for (const auto& [piece, entry] : tracked)
        if (piece == item)
            return entry->BlockItem;
    return false;
}

void HOMMinigameActionAnim::ForgetItem(HOMItem* item, int32_t)
{
    // A piece may have several records, one for each blocking run. All must go, since Tick reads
    // the actions of every tracked piece.
    for (size_t at = tracked.size(); at-- > 0;)
        if (tracked[at].first == item)
            Drop(at);
}

const MinigameActionAnimInfo* HOMMinigameActionAnim::Resolve(const HOMItem* item) const
{
    return set ? set->Resolve(item ? item->name : std::string()) : nullptr;
}

bool HOMMinigameActionAnim::Run(HOMItem* item, const MinigameActionAnimInfo* entry, int32_t event)
{
    HOMRoom* room = owner ? owner->room : nullptr;
    if (!entry || entry->texts[event].empty() || !room)
        return false;
    // An unmet condition counts as not handled, and nothing is tracked for it.
    if (!entry->Condition.empty() && !HOMActionComplexLogic::Evaluate(entry->Condition, room))
        return false;
    if (item) {
        if (entry->BlockItem || entry->BlockGame) {
            // Recorded before the action starts, so the piece already counts as busy while
            // RunAction works.
            tracked.emplace_back(item, entry);
            if (entry->BlockGame)
                ++blockCount;
        }
        item->RunAction(entry->texts[event]);
    } else {
        // Without a piece there is no action queue to watch, so BlockItem and BlockGame have no
        // effect here; BlockAnim still decides the result.
        room->RunNamedActions(entry->texts[event], false, "", false);
    }
    return entry->BlockAnim;
}

bool HOMMinigameActionAnim::Two(HOMItem* a, HOMItem* b, int32_t event)
{
    const MinigameActionAnimInfo* first = Resolve(a);
    const bool handled = Run(a, first, event);
    const MinigameActionAnimInfo* second = Resolve(b);
    // When both pieces resolve to the same entry, RunOnce runs it for the first piece only. Two
    // pieces with entries of their own both run.
    if (second && second->RunOnce && second == first)
        return handled;
    // Run stands first on purpose: with handled in front, a handled first piece would keep the
    // second from running.
    return Run(b, second, event) || handled;
}

bool HOMMinigameActionAnim::OnPieceEvent(PieceEvent event, HOMItem* item, HOMItem* other)
{
    switch (event) {
    case PieceEvent::kStart: return One(item, Event::kOnStart);
    case PieceEvent::kEnd: return One(item, Event::kOnEnd);
    case PieceEvent::kReveal: return One(item, Event::kOnReveal);
    case PieceEvent::kRemove: return One(item, Event::kOnRemove);
    // The events of two pieces run both entries, the second even without
    // a piece (its room actions then).
    case PieceEvent::kMove: return Two(item, other, Event::kOnMoveTo);
    case PieceEvent::kCorrect: return One(item, Event::kOnCorrect);
    case PieceEvent::kWrong: return One(item, Event::kOnWrong);
    case PieceEvent::kSwap: return Two(item, other, Event::kOnSwap);
    case PieceEvent::kChange: return One(item, Event::kOnChangeImage);
    case PieceEvent::kToggle: return One(item, Event::kOnToggleImage);
    case PieceEvent::kRotate: return One(item, Event::kOnRotate);
    case PieceEvent::kLink: return Two(item, other, Event::kOnConnect);
    case PieceEvent::kUnlink: return Two(item, other, Event::kOnDisconnect);
    case PieceEvent::kDeselect: return One(item, Event::kOnReset);
    }
    return false;
}

} // namespace hom
