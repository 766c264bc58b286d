/*
 * Moves rooms through a cycle: taken from the pool or the factory, pushed on the stack with a game
 * state and one use, loaded by the caller, then cleared and pooled again on the last release. The
 * back of the stack is the top room, and the search for the active room runs from there down.
 * Listeners and the rooms themselves are called in the middle of these steps, so the order of the
 * steps decides what they find in the stack and the pool.
 */
#include "hom/rooms/hom_room_cache.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/links/hom_room_services.h"
#include "hom/rooms/links/room_state_links.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/room_data.h"

namespace hom {

HOMRoomCache& HOMRoomCache::Get()
{
    // Built on the first call; its destructor runs Shutdown at process exit.
    static HOMRoomCache cache;
    return cache;
}

HOMRoomCache::~HOMRoomCache() { Shutdown(); }

int32_t HOMRoomCache::IndexOf(const HOMRoom* room) const
{
    for (size_t index = 0; index < stack_.size(); ++index)
        if (stack_[index].room == room)
            return static_cast<int32_t>(index);
    return -1;
}

HOMRoom* HOMRoomCache::AcquireRoom(HOMGameState* state, bool setAside)
{
    HOMRoom* room = nullptr;
    if (pool_.empty()) {
        HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
        room = policy ? policy->CreateRoom() : nullptr;
        if (!room)
            return nullptr;
    } else {
        room = pool_.front();
        pool_.erase(pool_.begin());
    }
    // Set before the notification, so a kAcquired listener can read it. The room is not yet on the
    // stack at that point, and IsStacked still answers false.
    room->setAside = setAside;
    channels_[kAcquired].Notify(room);
    if (!setAside)
        stack_.push_back({room, state ? state : RoomStateLinks::Current().ActiveState(), 1});
    room->tickedOnce = false;
    return room;
}

bool HOMRoomCache::IsPooled(const HOMRoom* room) const
{
    for (const HOMRoom* pooled : pool_)
        if (pooled == room)
            return true;
    return false;
}

void HOMRoomCache::ReleaseRoom(HOMRoom* room)
{
    if (!room)
        return;
    // A room released more often than acquired sits in the pool already: it
    // must neither be deleted nor pooled twice.
    if (IsPooled(room)) {
        LOG_MSG(util::MSG_WARNING, "hom_room_cache") << "Room " << room->GetName() << " released again while pooled";
        return;
    }
    // Runs on every release of a room that is not pooled, even when other uses keep the room on
    // the stack.
    room->StoreState();
    const int32_t index = IndexOf(room);
    // Acquire gives 1 use and AddRoomUse makes it 2: the first release leaves 1 and stops here,
    // the second reaches 0 and goes on.
    if (index >= 0 && --stack_[index].uses > 0)
        return;
    channels_[kReleased].Notify(room);
    if (index < 0) {
        if (room->setAside) {
            // The caller's pointer is dead from here on; a set-aside room never reaches the pool.
            delete room;
            return;
        }
        LOG_MSG(util::MSG_WARNING, "hom_room_cache") << "Room " << room->GetName() << " released but not held";
        return;
    }
    RoomServices::Current().PlayRoomEvent(room, 10);
    // The room must still be stacked here, or it could not be recognised as the active one. A lone
    // room has nothing below it to tell.
    if (stack_.size() > 1 && GetActiveRoom(nullptr) == room) {
        HOMRoom* below = room->childRoom;
        const HOMGameState* topState = stack_.back().state;
        // Starts at size - 2 to skip the top entry itself, and is passed over when childRoom has
        // already given a room.
        for (int32_t at = static_cast<int32_t>(stack_.size()) - 2; !below && at >= 0; --at)
            if (stack_[at].state == topState)
                below = stack_[at].room;
        if (below)
            below->OnRoomAboveReleased(room);
    }
    room->Clear();
    // The index is looked up again because the calls since the first lookup may have shifted the
    // entries.
    stack_.erase(stack_.begin() + IndexOf(room));
    pool_.push_back(room);
}

HOMRoom* HOMRoomCache::GetActiveRoom(HOMGameState* state) const
{
    if (stack_.empty())
        return nullptr;
    if (!perState)
        return stack_.back().room;
    // A null state stands for the active one, the same fallback AcquireRoom uses when it stacks a
    // room.
    const HOMGameState* wanted = state ? state : RoomStateLinks::Current().ActiveState();
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->state == wanted)
            return it->room;
    return nullptr;
}

int32_t HOMRoomCache::AddRoomUse(HOMRoom* room)
{
    // Each use added here needs its own ReleaseRoom. The result is the new count, or 0 for a room
    // that is not stacked.
    const int32_t index = IndexOf(room);
    return index < 0 ? 0 : ++stack_[index].uses;
}

int32_t HOMRoomCache::GetRoomUseCount(const HOMRoom* room) const
{
    const int32_t index = IndexOf(room);
    return index < 0 ? 0 : stack_[index].uses;
}

bool HOMRoomCache::IsStacked(const HOMRoom* room) const { return IndexOf(room) >= 0; }

HOMGameState* HOMRoomCache::GetRoomState(const HOMRoom* room) const
{
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->room == room)
            return it->state;
    return nullptr;
}

HOMRoom* HOMRoomCache::FindRoom(const std::string& name) const
{
    // Searches from the bottom, so the lowest of several matches wins; rooms without a record are
    // skipped.
    for (const Entry& entry : stack_)
        if (entry.room->info && util::EqualsNoCase(entry.room->info->name, name))
            return entry.room;
    return nullptr;
}

bool HOMRoomCache::IsAtOrAbove(const HOMRoom* room, const HOMRoom* other, bool sameStateOnly) const
{
    if (room == other)
        return true;
    if (stack_.empty())
        return false;
    if (room && other && room->childRoom == other)
        return true;
    const Entry* seen = nullptr;
    // The answer follows the order from the bottom. With the stack A, B and no child link, (A, B)
    // gives true, while (B, A) meets its second room first and gives false.
    for (const Entry& entry : stack_) {
        if (entry.room == room && !seen) {
            seen = &entry;
            continue;
        }
        if (entry.room != other)
            continue;
        if (!seen)
            return false;
        return !sameStateOnly || entry.state == seen->state;
    }
    return false;
}

void HOMRoomCache::ResetTickedOnce(HOMGameState* state)
{
    for (Entry& entry : stack_)
        if (!state || entry.state == state)
            entry.room->tickedOnce = false;
}

void HOMRoomCache::TickUnticked(HOMGameState* state)
{
    // A tick may change the stack: walk a copy of the rooms.
    std::vector<HOMRoom*> rooms;
    for (const Entry& entry : stack_)
        if ((!state || entry.state == state) && !entry.room->tickedOnce)
            rooms.push_back(entry.room);
    // An earlier tick may have released a later room, so each one is checked against the stack by
    // its address before it is used.
    for (HOMRoom* room : rooms)
        if (IsStacked(room))
            room->Tick(0.0f);
}

void HOMRoomCache::ReloadLocalizedLayers(HOMGameState* state)
{
    for (const Entry& entry : stack_)
        if (entry.state == state)
            entry.room->ReloadLocalizedLayers();
}

void HOMRoomCache::CheckStateRooms(HOMGameState* state, const std::string& stateName)
{
    if (!perState)
        return;
    for (const Entry& entry : stack_)
        if (entry.state == state)
            LOG_MSG(util::MSG_WARNING, "hom_room_cache")
                << "Found allocated room not deallocated before destroying state " << stateName << " !!!";
}

void HOMRoomCache::OnRoomLoaded(HOMRoom* room)
{
    // Listeners hear of the load even when no room lies below to be told.
    channels_[kLoaded].Notify(room);
    if (stack_.size() < 2)
        return;
    for (int32_t at = static_cast<int32_t>(stack_.size()) - 1; at >= 0; --at) {
        if (stack_[at].room != room)
            continue;
        // Tells just the nearest lower room of the same state; rooms of other states in between
        // are passed over.
        for (int32_t below = at - 1; below >= 0; --below) {
            if (stack_[below].state == stack_[at].state) {
                stack_[below].room->OnRoomAboveLoaded(room);
                return;
            }
        }
        return;
    }
}

void HOMRoomCache::FreePool()
{
    std::vector<HOMRoom*> pooled;
    // The pool is emptied before the deletes, so a call back into the cache during one finds no
    // dying room there.
    pooled.swap(pool_);
    for (HOMRoom* room : pooled)
        delete room;
}

void HOMRoomCache::Shutdown()
{
    // Set-aside rooms are in neither list and stay with whoever acquired them. A second call finds
    // both lists empty and does nothing.
    FreePool();
    std::vector<Entry> stacked;
    stacked.swap(stack_);
    for (const Entry& entry : stacked)
        delete entry.room;
}

} // namespace hom
