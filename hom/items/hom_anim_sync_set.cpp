/*
 * Keeps the animations of a room's items in step by group name. An item joins through
 * HOMAnimSyncRooms::Join, which finds or makes its room's set, and the set finds or makes the
 * named group. Tick then picks a leader in each group and sets drifted items back to its time.
 * Items are not owned: registry events take them out of their groups, and the room event drops a
 * room's whole set.
 */
#include "hom/items/hom_anim_sync_set.h"

#include <algorithm>
#include <cmath>

#include "engine/num/param_set.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/room_destroyed_event.h"

namespace hom {

namespace {

// Items that are not in this group pass through unharmed, since each group hears of every item the
// registry reports.
void ItemGone(HOMItem* item, void* self, void* /*user*/)
{
    std::vector<HOMItem*>& items = static_cast<HOMAnimSyncSet::Group*>(self)->items;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

void RoomGone(HOMRoom* room, void* self, void* /*user*/) { static_cast<HOMAnimSyncRooms*>(self)->Clear(room); }

} // namespace

// The group subscribes under its own address, so it must not move in memory; that is why the set
// holds groups by unique_ptr.
HOMAnimSyncSet::Group::Group()
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &ItemGone, nullptr);
    registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &ItemGone, nullptr);
}

HOMAnimSyncSet::Group::~Group()
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
}

HOMAnimSyncSet::Group* HOMAnimSyncSet::Find(const std::string& name) const
{
    for (const auto& [known, group] : groups_)
        if (util::EqualsNoCase(known, name))
            return group.get();
    return nullptr;
}

void HOMAnimSyncSet::AddItem(HOMItem* item, const std::string& name, bool first)
{
    if (!item || name.empty())
        return;
    Group* group = Find(name);
    if (!group) {
        groups_.emplace_back(name, std::make_unique<Group>());
        group = groups_.back().second.get();
    }
    if (std::find(group->items.begin(), group->items.end(), item) != group->items.end())
        return;
    group->items.insert(first ? group->items.begin() : group->items.end(), item);
}

void HOMAnimSyncSet::Tick(float dt)
{
    for (const auto& [name, group] : groups_) {
        // Between ticks referenceTime is -1, so a tick without elapsed time leaves the group
        // alone.
        if (group->referenceTime <= 0.0f && dt <= 0.0f)
            continue;
        // Walks a copy, because ItemGone may erase from the group's list during the calls below.
        for (HOMItem* item : std::vector<HOMItem*>(group->items)) {
            if (!item->IsVisible())
                continue;
            float time = 0.0f, length = 0.0f;
            const bool read = item->GetAnimationTime(time, length);
            // The first visible item whose time can be read leads. With a leader at 1.00, an item
            // at 1.02 is left alone and one at 1.05 is set back to 1.00.
            if (group->referenceTime < 0.0f) {
                if (read)
                    group->referenceTime = time;
                continue;
            }
            if (read && std::fabs(time - group->referenceTime) >= kDrift)
                item->SetAnimationTime(group->referenceTime);
        }
        if (group->referenceTime >= 0.0f) {
            group->lastTime = group->referenceTime;
            // Back to the negative mark, so the next tick chooses its leader anew.
            group->referenceTime = -1.0f;
        }
    }
}

void HOMAnimSyncSet::Clear() { groups_.clear(); }

HOMAnimSyncRooms& HOMAnimSyncRooms::Get()
{
    // Never destroyed: rooms that outlive static destruction still clear here.
    static auto* rooms = [] {
        auto* made = new HOMAnimSyncRooms;
        RoomDestroyedEvent().Subscribe(made, &RoomGone, nullptr);
        return made;
    }();
    return *rooms;
}

HOMAnimSyncSet* HOMAnimSyncRooms::Of(const HOMRoom* room)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [owner, set] : rooms_)
        if (owner == room)
            return set.get();
    return nullptr;
}

void HOMAnimSyncRooms::Join(HOMItem* item)
{
    // Most items have no parameters of this kind: only a "sync" key is read.
    if (!item || !item->room || item->param.find("sync[") == std::string::npos)
        return;
    num::ParamSet params;
    params.ParseStrings(item->param, true);
    const std::string group = params.GetString("sync", "");
    if (group.empty())
        return;
    // Held until the item is added, since loading threads may change both the room list and the
    // set.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(rooms_.begin(), rooms_.end(), [item](const auto& entry) { return entry.first == item->room; });
    if (it == rooms_.end()) {
        rooms_.emplace_back(item->room, std::make_unique<HOMAnimSyncSet>());
        it = rooms_.end() - 1;
    }
    it->second->AddItem(item, group, false);
}

void HOMAnimSyncRooms::Tick(HOMRoom* room, float dt)
{
    if (HOMAnimSyncSet* set = Of(room))
        set->Tick(dt);
}

void HOMAnimSyncRooms::Clear(HOMRoom* room)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Erasing the set destroys its groups, which unsubscribes them from the registry.
    rooms_.erase(std::remove_if(rooms_.begin(), rooms_.end(), [room](const auto& entry) { return entry.first == room; }),
                 rooms_.end());
}

} // namespace hom
