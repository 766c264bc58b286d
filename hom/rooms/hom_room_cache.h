#pragma once
// Hands out rooms and takes them back: the stack of rooms in use (the
// current room of each hidden-object game state, with zoom and minigame
// rooms above it), a pool of released rooms kept for reuse, and the
// channels that tell listeners when rooms are acquired, loaded, released
// and resumed. A room acquired "set aside" joins no stack and is deleted
// when released. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/notify_event.h"

namespace hom {

class HOMGameState;
class HOMRoom;

class HOMRoomCache {
public:
    enum Channel : int32_t { kAcquired, kLoaded, kReleased, kResumed, kChannelCount };

    static HOMRoomCache& Get();

    // A pooled room (oldest first) or a new one from the policy's room
    // factory; null when the factory makes none. The caller loads it.
    HOMRoom* AcquireRoom(HOMGameState* state, bool setAside);
    void ReleaseRoom(HOMRoom* room);
    HOMRoom* GetActiveRoom(HOMGameState* state) const;
    int32_t AddRoomUse(HOMRoom* room);
    int32_t GetRoomUseCount(const HOMRoom* room) const;
    bool IsStacked(const HOMRoom* room) const;
    bool IsPooled(const HOMRoom* room) const;
    HOMGameState* GetRoomState(const HOMRoom* room) const;
    // The stacked room whose record has that name (case ignored).
    HOMRoom* FindRoom(const std::string& name) const;
    bool HasRoom(const std::string& name) const { return FindRoom(name) != nullptr; }
    bool IsAtOrAbove(const HOMRoom* room, const HOMRoom* other, bool sameStateOnly) const;

    // Null: every stacked room.
    void ResetTickedOnce(HOMGameState* state);
    void TickUnticked(HOMGameState* state);
    void ReloadLocalizedLayers(HOMGameState* state);
    // Warns of rooms the state still holds (with the per-state flag).
    void CheckStateRooms(HOMGameState* state, const std::string& stateName);

    void OnRoomLoaded(HOMRoom* room);
    void OnRoomResumed(HOMRoom* room) { channels_[kResumed].Notify(room); }
    num::NotifyEvent<HOMRoom>& Event(Channel channel) { return channels_[channel]; }

    void FreePool();
    // Deletes every room, pooled or stacked (process exit and tests).
    void Shutdown();


    // When set, the active room is the top room of a given game state.
    bool perState = false;

    ~HOMRoomCache();
    HOMRoomCache(const HOMRoomCache&) = delete;
    HOMRoomCache& operator=(const HOMRoomCache&) = delete;

private:
    struct Entry {
        HOMRoom* room = nullptr;
        HOMGameState* state = nullptr;
        int32_t uses = 0;
    };

    HOMRoomCache() = default;
    // From the bottom; -1 when the room is not stacked.
    int32_t IndexOf(const HOMRoom* room) const;

    std::vector<HOMRoom*> pool_;
    std::vector<Entry> stack_;
    num::NotifyEvent<HOMRoom> channels_[kChannelCount];
};

} // namespace hom
