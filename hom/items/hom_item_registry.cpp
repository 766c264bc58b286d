/*
 * Keeps two lists of plain item pointers, the live ones and the highlighted ones, and reports
 * changes to them through the notification channels. An item enters the live list before listeners
 * hear that it was created, and has left both lists before they hear that it was destroyed.
 * Highlight requests and removals go through the second list, so a listener that asks about an
 * item sees the new state.
 */
#include "hom/items/hom_item_registry.h"

#include <algorithm>

#include "engine/num/hash_string.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

void EraseFirst(std::vector<HOMItem*>& list, const HOMItem* item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}

} // namespace

HOMItemRegistry& HOMItemRegistry::Get()
{
    static HOMItemRegistry registry;
    return registry;
}

void HOMItemRegistry::Register(HOMItem* item)
{
    live_.push_back(item);
    Notify(kCreated, item);
}

void HOMItemRegistry::Unregister(HOMItem* item)
{
    // Silences the highlight-off notice while the item is being removed, so listeners get only the
    // destroyed one.
    removing_ = true;
    SetHighlighted(item, false);
    EraseFirst(live_, item);
    Notify(kDestroyed, item);
    removing_ = false;
}

bool HOMItemRegistry::Contains(const HOMItem* item) const
{
    return item && std::find(live_.begin(), live_.end(), item) != live_.end();
}

bool HOMItemRegistry::IsHighlighted(const HOMItem* item) const
{
    return item && std::find(highlighted_.begin(), highlighted_.end(), item) != highlighted_.end();
}

void HOMItemRegistry::SetHighlighted(HOMItem* item, bool on)
{
    if (!item)
        return;
    // A repeated request changes nothing and notifies nobody, which keeps an item at most once in
    // the list.
    const bool listed = IsHighlighted(item);
    if (on) {
        if (!listed) {
            highlighted_.push_back(item);
            Notify(kHighlightOn, item);
        }
        return;
    }
    if (!listed)
        return;
    EraseFirst(highlighted_, item);
    if (!removing_)
        Notify(kHighlightOff, item);
}

void HOMItemRegistry::RemoveHighlightsOfRoom(const HOMRoom* room, bool notify)
{
    if (highlighted_.empty())
        return;
    // With no room to filter by and nobody to tell, the list can be emptied in one step.
    if (!room && !notify) {
        highlighted_.clear();
        return;
    }
    for (size_t i = highlighted_.size(); i-- > 0;) {
        // A listener called below may shorten the list, so the index is checked again before use.
        if (i >= highlighted_.size())
            continue;
        HOMItem* item = highlighted_[i];
        if (room && item->room != room)
            continue;
        highlighted_.erase(highlighted_.begin() + static_cast<std::ptrdiff_t>(i));
        if (notify)
            Notify(kHighlightOff, item);
    }
}

HOMItem* HOMItemRegistry::FindByName(const std::string& name, bool byRecordName) const
{
    for (HOMItem* item : live_) {
        const std::string& compared = byRecordName && item->info ? item->info->name : item->name;
        if (util::EqualsNoCase(compared, name))
            return item;
    }
    return nullptr;
}

HOMItem* FindItemByName(const std::vector<HOMItem*>& items, const std::string& name)
{
    const uint32_t hash = num::HashString(name, true);
    // Walking backwards makes the last match win, unlike FindByName, which returns the oldest.
    for (size_t i = items.size(); i-- > 0;) {
        if (items[i] && num::HashString(items[i]->name, true) == hash)
            return items[i];
    }
    return nullptr;
}

} // namespace hom
