#pragma once
// Hands out rooms and takes them back: the stack of rooms in use (the
// current room of each hidden-object game state, with zoom and minigame
// rooms above it), a pool of released rooms kept for reuse, and the
// channels that tell listeners when rooms are acquired, loaded, released
// and resumed. A room acquired "set aside" joins no stack and is deleted
// when released. It also keeps the room-link graphs of the precache folder,
// by subgame, which say what rooms lie next to a room. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"

namespace hom {

class HOMGameState;
class HOMRoom;
class HOMRoomCrawler;
struct RoomInfo;

class HOMRoomCache {
public:
    enum Channel : int32_t { kAcquired, kLoaded, kReleased, kResumed, kChannelCount };

    // The graphs of one subgame, one per room-links file.
    struct RoomLinkSet {
        ~RoomLinkSet();
        std::string name;
        std::vector<std::unique_ptr<HOMRoomCrawler>> graphs;
    };
    static constexpr const char* kRoomLinksFolder = "precache";
    static constexpr const char* kRoomLinksPrefix = "room_links";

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
    // Deletes every room, pooled or stacked, and the room links (process
    // exit and tests).
    void Shutdown();

    // Once: every "precache/room_links*.luac" of the program's archives, or
    // when there is none every "precache/room_links*.lua", read into a graph
    // kept under its subgame; a file that does not read, or names no
    // subgame, is left out.
    void LoadRoomLinks();
    // Appends the names of the rooms linked from the room, from the last
    // graph of the room's subgame (the default subgame for none) that holds
    // it; how many were appended.
    int32_t GetRoomLinks(const RoomInfo& room, std::vector<std::string>& out) const;
    const RoomLinkSet* FindRoomLinks(const std::string& subgame) const { return roomLinks_.Find(subgame); }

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
    num::NamedSet<RoomLinkSet*> roomLinks_{true, true, false};
};

} // namespace hom
