#pragma once
// Per room, the graphic resources its items asked for while it loaded, so
// that the resources of rooms the player left behind a few room loads ago
// can be released. Each load ages the other rooms that are not in use; a
// room that reaches the flush age has its resources released (those the
// newly loaded room also uses are kept). Nothing here loads anything:
// releasing goes through the caches that own the resources. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/service_slot.h"

namespace hom {

class HOMRoom;

// The caches behind the kinds other than pictures: background scenes,
// videos and character animations. The default releases nothing; the
// subsystem owning a cache installs its own (not owned) and null again
// before it goes away.
class RoomResourceCaches : public ui::ServiceSlot<RoomResourceCaches> {
public:
    virtual ~RoomResourceCaches() = default;

    virtual void ReleaseBGScene(const std::string& /*name*/) {}
    virtual void ReleaseVideo(const std::string& /*name*/) {}
    virtual void ReleaseCharacter(const std::string& /*name*/) {}
    // Whether a room of that name is on the room cache's stack.
    virtual bool IsRoomInUse(const std::string& name);
};

class HOMRoomResMan {
public:
    enum Kind : int32_t { kSprite = 0, kBGScene = 1, kVideo = 2, kCharacter = 3 };

    struct IMAGE_DATA {
        std::string name;
        int32_t kind = kSprite;
    };
    struct ROOM_DATA {
        std::string name;
        int32_t age = 0;
        bool flushed = false;
        std::vector<IMAGE_DATA> images;
    };

    static HOMRoomResMan& Get();

    void BeginRoom(const HOMRoom* room);
    void AddImage(const std::string& name, const HOMRoom* room, int32_t kind);
    void EndRoom(const HOMRoom* room);
    // Flushes every other tracked room that is not in use now.
    void FlushAllOtherRooms(const HOMRoom* room);
    // The next EndRoom of another room flushes it.
    void MarkRoomForFlush(const HOMRoom* room);

    static int32_t KindFromName(const std::string& name);
    static std::string KindName(int32_t kind);

    // The developer room test turns tracking off for its run.
    void SetTracking(bool on) { tracking_ = on; }
    void SetLogging(bool on) { logging_ = on; }
    const ROOM_DATA* Find(const std::string& roomName) const;
    // Forgets every record (between test runs).
    void Reset() { rooms_.clear(); }

    int32_t flushAge = 4;
    float sweepInterval = 300.0f;

private:
    HOMRoomResMan();
    ROOM_DATA* FindRecord(const std::string& roomName);
    bool Tracks(const HOMRoom* room) const;
    void Release(const IMAGE_DATA& image, const ROOM_DATA* current);
    void Log(const std::string& line) const;

    std::vector<ROOM_DATA> rooms_;
    float lastSweep_ = 0.0f;
    bool tracking_ = true;
    bool logging_ = false;
};

} // namespace hom
