/*
 * Holds action requests by room name until RunForRoom hands them to the opened room and forgets
 * them. The singleton subscribes to the run-state event for its whole life.
 */
#include "hom/actions/hom_action_buffer.h"

#include "hom/rooms/hom_room.h"
#include "hom/save/save_events.h"

namespace hom {

HOMActionBuffer& HOMActionBuffer::Get()
{
    static HOMActionBuffer buffer;
    return buffer;
}

HOMActionBuffer::HOMActionBuffer()
{
    // A change of profile or a reset drops what the old profile buffered.
    RunStateClearedEvent().Subscribe(this, [](HOMGameRMS*, void*, void*) { HOMActionBuffer::Get().ClearAll(); }, nullptr);
}

HOMActionBuffer::~HOMActionBuffer() { RunStateClearedEvent().Unsubscribe(this); }

void HOMActionBuffer::Add(const std::string& roomName, const std::string& actionName, const std::string& itemName)
{
    if (roomName.empty() || actionName.empty())
        return;
    ActionBufferSet* set = sets_.Find(roomName);
    if (!set) {
        // Made only when an entry follows, so a set that is found is not empty.
        set = new ActionBufferSet;
        sets_.Add(roomName, set);
    }
    set->entries.push_back({actionName, itemName});
}

bool HOMActionBuffer::RunForRoom(const std::string& roomName, HOMRoom* room)
{
    // A null room leaves the entries in place for a later call.
    const ActionBufferSet* set = sets_.Find(roomName);
    if (!set || !room)
        return false;
    for (const ActionBufferEntry& entry : set->entries)
        room->RunNamedActions(entry.ActionName, true, entry.ItemName, false);
    // Dropped only after the loop, which reads the entries in place.
    sets_.Remove(roomName, true);
    return true;
}

} // namespace hom
