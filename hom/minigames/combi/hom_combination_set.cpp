/*
 * Turns the state of number combinations into images on room items. Rebuild looks the items up by
 * name and keeps plain pointers to them; the update methods then read each combination afresh and
 * set an image on every item of its set. The constructor subscribes to the item registry's events,
 * which drop a pointer once its item is gone, so that a later update does not reach through it.
 */
#include "hom/minigames/combi/hom_combination_set.h"

#include <algorithm>
#include <string>

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

void OnItemGoneEvent(HOMItem* item, void* subscriber, void*)
{
    static_cast<HOMCombinationSet*>(subscriber)->OnItemGone(item);
}

std::string Numbered(const std::string& base, int32_t value) { return base + std::to_string(value); }

} // namespace

HOMCombinationSet::HOMCombinationSet(HOMRoom* room) : room(room)
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    // The object itself is the subscriber, so the destructor has to unsubscribe from both events
    // before its memory goes.
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGoneEvent, nullptr);
    registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemGoneEvent, nullptr);
}

HOMCombinationSet::~HOMCombinationSet()
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
}

void HOMCombinationSet::Rebuild()
{
    // Emptied before the room check, so without a room nothing stays on display.
    displaySets.clear();
    if (!room)
        return;
    for (const num::Combination* combination : combinations.Combinations()) {
        const CombiLockDisplayInfo* record = CombiLockDisplayData::Get().Find(combination->GetName());
        if (!record)
            continue;
        auto set = std::make_unique<CombiSetItems>();
        set->record = record;
        if (!record->BaseItem.empty())
            for (int32_t k = 1;; ++k) {
                // With BaseItem "slot" and room items slot1, slot2 and slot4, the set holds slot1
                // and slot2: the gap at 3 ends the search.
                HOMItem* item = room->FindItem(Numbered(record->BaseItem, k), false, nullptr);
                if (!item)
                    break;
                set->items.push_back(item);
            }
        displaySets.push_back(std::move(set));
    }
}

void HOMCombinationSet::UpdateAll()
{
    for (const auto& set : displaySets)
        UpdateSet(*set);
}

void HOMCombinationSet::UpdateSet(const CombiSetItems& set)
{
    const num::Combination* combination = set.record ? combinations.Find(set.record->Name) : nullptr;
    if (!combination)
        return;
    const CombiLockDisplayInfo& record = *set.record;
    // Negative progress counts as none, so the first item is then the current one.
    const int32_t confirmed = std::max(combination->GetProgress(), 0);
    const int32_t count = combination->GetCount();
    const int32_t current = combination->GetPosition();
    const bool revealed = combination->IsSolved();
    for (size_t at = 0; at < set.items.size(); ++at) {
        const auto i = static_cast<int32_t>(at);
        std::string image;
        // With count 4, progress 2, position 7, ShowCurrent set and the combination unsolved,
        // items 0 and 1 show their own values, item 2 shows BaseImage7 and item 3 the empty image.
        // Without ShowCurrent, item 2 is empty too.
        if (i == confirmed && record.ShowCurrent)
            image = Numbered(record.BaseImage, current);
        else if (i >= count || (i >= confirmed && !revealed))
            image = record.EmptyImage.empty() ? "0" : record.EmptyImage;
        else
            image = Numbered(record.BaseImage, combination->GetValue(i));
        set.items[at]->SetImage(image);
    }
}

void HOMCombinationSet::OnItemGone(const HOMItem* item)
{
    for (const auto& set : displaySets) {
        const auto found = std::find(set->items.begin(), set->items.end(), item);
        if (found != set->items.end())
            set->items.erase(found);
    }
}

} // namespace hom
