#include "hom/actions/hom_action_buffer.h"

#include "hom/rooms/hom_room.h"
#include "hom/save/save_hooks.h"

namespace hom {

HOMActionBuffer& HOMActionBuffer::Get()
{
    static HOMActionBuffer buffer;
    return buffer;
}

HOMActionBuffer::HOMActionBuffer()
{
    SaveHooks::Get().clearActionBuffer = [] { HOMActionBuffer::Get().ClearAll(); };
}

HOMActionBuffer::~HOMActionBuffer() { SaveHooks::Get().clearActionBuffer = nullptr; }

void HOMActionBuffer::Add(const std::string& roomName, const std::string& actionName, const std::string& itemName)
{
    if (roomName.empty() || actionName.empty())
        return;
    ActionBufferSet* set = sets_.Find(roomName);
    if (!set) {
        set = new ActionBufferSet;
        sets_.Add(roomName, set);
    }
    set->entries.push_back({actionName, itemName});
}

bool HOMActionBuffer::RunForRoom(const std::string& roomName, HOMRoom* room)
{
    const ActionBufferSet* set = sets_.Find(roomName);
    if (!set || !room)
        return false;
    for (const ActionBufferEntry& entry : set->entries)
        room->RunNamedActions(entry.ActionName, true, entry.ItemName, false);
    sets_.Remove(roomName, true);
    return true;
}

} // namespace hom
