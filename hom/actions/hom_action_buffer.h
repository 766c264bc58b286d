#pragma once
// Action sets that a room action asked to run in a room that was not open:
// kept per room name (case ignored), in the order they came, and run
// deferred when that room next loads. Memory only: a change of profile and
// a reset of all progress empty it. Main thread only.
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

class HOMRoom;

class HOMActionBuffer {
public:
    struct ActionBufferEntry {
        std::string ActionName;
        // Handed to the room as the item name when the set runs.
        std::string ItemName;
    };
    struct ActionBufferSet {
        std::vector<ActionBufferEntry> entries;
    };

    // Built on first use: from then on the save store's profile changes empty it.
    static HOMActionBuffer& Get();
    ~HOMActionBuffer();
    HOMActionBuffer(const HOMActionBuffer&) = delete;
    HOMActionBuffer& operator=(const HOMActionBuffer&) = delete;

    // Ignored for an empty room or action name.
    void Add(const std::string& roomName, const std::string& actionName, const std::string& itemName);
    // The room queues every entry kept for the name as a deferred set, then
    // the name's entries are dropped; false when there were none.
    bool RunForRoom(const std::string& roomName, HOMRoom* room);
    void ClearAll() { sets_.Clear(); }
    const ActionBufferSet* Find(const std::string& roomName) const { return sets_.Find(roomName); }

private:
    HOMActionBuffer();

    num::NamedSet<ActionBufferSet*> sets_{true, true, false};
};

} // namespace hom
