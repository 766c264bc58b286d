/*
 * Slides a piece from where it stands to a target by interpolating over a timer. OnMove and OnSwap
 * create entries; Tick moves each piece along and, at the end, drops the entry and notifies the
 * arrival event. Start must run before the first move for the parameters to count, since a new
 * entry's duration is fixed from value and timeMode when it is made. A piece counts as animated
 * for as long as it has an entry.
 */
#include "hom/minigames/itemanim/hom_minigame_itemanim_simple_move.h"

#include <algorithm>
#include <cmath>

#include "engine/num/param_set.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"

namespace hom {

namespace {

constexpr float kDefaultSpeed = 0.7f;

float Distance(const math::Vec2& a, const math::Vec2& b)
{
    const math::Vec2 d = a - b;
    return std::sqrt(math::Dot(d, d));
}

} // namespace

void HOMMinigameItemAnimSimpleMove::Start()
{
    if (params.empty())
        return;
    const num::ParamSet set(params);
    const float speed = set.GetFloat("speed", 0.0f);
    const float time = set.GetFloat("time", 0.0f);
    // A positive speed wins over a time; with neither, the default speed stays.
    if (speed > 0.0f) {
        value = speed;
        timeMode = false;
    } else if (time > 0.0f) {
        value = time;
        timeMode = true;
    }
}

HOMMinigameItemAnimSimpleMove::SimpleMoveEntry* HOMMinigameItemAnimSimpleMove::Find(const HOMItem* item)
{
    for (auto& entry : entries)
        if (entry->item == item)
            return entry.get();
    return nullptr;
}

void HOMMinigameItemAnimSimpleMove::Add(HOMItem* item, const math::Vec2& target)
{
    auto entry = std::make_unique<SimpleMoveEntry>();
    entry->item = item;
    entry->start = item->GetPos(true);
    entry->end = target;
    const float distance = Distance(target, entry->start);
    // A distance of 0.35 at speed 0.7 takes 0.5 s; in time mode the distance plays no part. The
    // first branch keeps a zero value from being divided by.
    if (value <= 0.0f)
        entry->timer.Start(distance / kDefaultSpeed);
    else
        entry->timer.Start(timeMode ? value : distance / value);
    entries.push_back(std::move(entry));
}

bool HOMMinigameItemAnimSimpleMove::OnMove(HOMItem* item, math::Vec2 target, HOMItem*, WaypointInfo*)
{
    if (!item)
        return false;
    if (!active) {
        item->SetPos(target, true);
    } else if (SimpleMoveEntry* entry = Find(item)) {
        // A piece already under way is re-aimed from its present position, so it doesn't jump back
        // and gets no second entry.
        entry->start = item->GetPos(true);
        entry->end = target;
        entry->timer.Start(Distance(target, entry->start) / kDefaultSpeed);
    } else {
        Add(item, target);
    }
    return true;
}

bool HOMMinigameItemAnimSimpleMove::OnSwap(HOMItem* a, HOMItem* b, bool, bool, math::Vec2 targetA,
                                           math::Vec2 targetB, int32_t, int32_t)
{
    if (a)
        Add(a, targetA);
    if (b)
        Add(b, targetB);
    return true;
}

bool HOMMinigameItemAnimSimpleMove::OnRemove(HOMItem* item, int32_t value)
{
    ForgetItem(item, value);
    return false;
}

void HOMMinigameItemAnimSimpleMove::ForgetItem(HOMItem* item, int32_t)
{
    std::erase_if(entries, [item](const auto& e) { return e->item == item; });
}

bool HOMMinigameItemAnimSimpleMove::IsAnimatingItem(HOMItem* item, int32_t) { return Find(item) != nullptr; }

void HOMMinigameItemAnimSimpleMove::Tick(float dt)
{
    // Backwards, so erasing an entry doesn't shift those still to be ticked.
    for (size_t at = entries.size(); at-- > 0;) {
        SimpleMoveEntry& entry = *entries[at];
        entry.timer.Tick(dt);
        if (entry.timer.IsExpired()) {
            // The pointer is copied because the erase destroys the entry. Notifying last means a
            // listener finds this entry already gone and can order the next move.
            HOMItem* item = entry.item;
            item->SetPos(entry.end, true);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
            arrival.Notify(item);
            continue;
        }
        entry.item->SetPos(entry.start + (entry.end - entry.start) * entry.timer.GetProgress(), true);
    }
}

num::NotifyEvent<HOMItem>* HOMMinigameItemAnimSimpleMove::GetArrivalEvent(const std::string& key)
{
    return key.empty() ? &arrival : nullptr;
}

void RegisterSimpleMoveItemAnim(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("simple_move", &MakeItemAnim<HOMMinigameItemAnimSimpleMove>);
}

} // namespace hom
