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
    tracked.clear();
    blockCount = 0;
}

void HOMMinigameActionAnim::Drop(size_t at)
{
    if (tracked[at].second->BlockGame)
        --blockCount;
    tracked.erase(tracked.begin() + static_cast<std::ptrdiff_t>(at));
}

void HOMMinigameActionAnim::Tick(float)
{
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
    if (!entry->Condition.empty() && !HOMActionComplexLogic::Evaluate(entry->Condition, room))
        return false;
    if (item) {
        if (entry->BlockItem || entry->BlockGame) {
            tracked.emplace_back(item, entry);
            if (entry->BlockGame)
                ++blockCount;
        }
        item->RunAction(entry->texts[event]);
    } else {
        room->RunNamedActions(entry->texts[event], false, "", false);
    }
    return entry->BlockAnim;
}

bool HOMMinigameActionAnim::Two(HOMItem* a, HOMItem* b, int32_t event)
{
    const MinigameActionAnimInfo* first = Resolve(a);
    const bool handled = Run(a, first, event);
    const MinigameActionAnimInfo* second = Resolve(b);
    if (second && second->RunOnce && second == first)
        return handled;
    return Run(b, second, event) || handled;
}

bool HOMMinigameActionAnim::OnStart(HOMItem* item, bool, int32_t) { return One(item, Event::kOnStart); }
bool HOMMinigameActionAnim::OnEnd(HOMItem* item, bool, int32_t) { return One(item, Event::kOnEnd); }
bool HOMMinigameActionAnim::OnReveal(HOMItem* item, int32_t) { return One(item, Event::kOnReveal); }
bool HOMMinigameActionAnim::OnRemove(HOMItem* item, int32_t) { return One(item, Event::kOnRemove); }

bool HOMMinigameActionAnim::OnMove(HOMItem* item, math::Vec2, HOMItem* other, WaypointInfo*)
{
    return Two(item, other, Event::kOnMoveTo);
}

bool HOMMinigameActionAnim::OnCorrect(HOMItem* item, int32_t) { return One(item, Event::kOnCorrect); }
bool HOMMinigameActionAnim::OnWrong(HOMItem* item, int32_t) { return One(item, Event::kOnWrong); }

bool HOMMinigameActionAnim::OnSwapAtWaypoints(HOMItem* a, HOMItem* b, bool, bool, WaypointInfo*, WaypointInfo*,
                                              math::Vec2, math::Vec2, int32_t, int32_t)
{
    return Two(a, b, Event::kOnSwap);
}

bool HOMMinigameActionAnim::OnSwap(HOMItem* a, HOMItem* b, bool, bool, math::Vec2, math::Vec2, int32_t, int32_t)
{
    return Two(a, b, Event::kOnSwap);
}

bool HOMMinigameActionAnim::OnChange(HOMItem* item, const std::string&, int32_t, int32_t)
{
    return One(item, Event::kOnChangeImage);
}

bool HOMMinigameActionAnim::OnToggle(HOMItem* item, const std::string&, bool, int32_t, int32_t)
{
    return One(item, Event::kOnToggleImage);
}

bool HOMMinigameActionAnim::OnRotate(HOMItem* item, float, float, int32_t, int32_t, int32_t, int32_t)
{
    return One(item, Event::kOnRotate);
}

bool HOMMinigameActionAnim::OnLink(HOMItem* a, HOMItem* b) { return Two(a, b, Event::kOnConnect); }
bool HOMMinigameActionAnim::OnUnlink(HOMItem* a, HOMItem* b) { return Two(a, b, Event::kOnDisconnect); }
void HOMMinigameActionAnim::OnDeselect(HOMItem* item, int32_t) { One(item, Event::kOnReset); }

} // namespace hom
