#pragma once
// What the item action kinds ask of subsystems that are built after them:
// the room layout's waypoints, the animation players of biped, video and
// character items, scroll layers, the objects inside a playing video, the
// room's glint effect, and the random pick among waypoints. Each subsystem
// installs its side when it exists; until then the defaults noted here hold:
// no layout, no players, no scroll layers, no video entries, no glint, and
// the C library's rand.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMAction;
class HOMItem;
class HOMRoom;

// One waypoint of a room layout.
struct ActionWaypoint {
    // Absolute: made so through the waypoint's parent item when it has one.
    math::Vec2 pos{0.0f, 0.0f};
    // 1 puts an item's bottom centre on the point, anything else its centre.
    int32_t alignment = 0;
    int32_t layer = 0;
};

// What an object inside a video shows this frame.
struct VideoObjectSample {
    float alpha = 1.0f; // 0..1
    float rotation = 0.0f;
    // The object's x scale times the video's scale.
    float scale = 1.0f;
    math::Vec2 screenPos{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
};

// Its slot: Current() answers the installed one, else the neutral one.
class ItemActionServices : public ui::ServiceSlot<ItemActionServices> {
public:
    enum class VideoObject { kNoEntry, kMissing, kFound };

    virtual ~ItemActionServices() = default;

    // The room layout (minigame framework).
    virtual bool HasLayout(HOMRoom*) { return false; }
    // By tag name, or by UID when the text is a number.
    virtual bool FindWaypoint(HOMRoom*, const std::string& /*text*/, ActionWaypoint&) { return false; }
    // Appends every waypoint of the type.
    virtual void GetWaypoints(HOMRoom*, int32_t /*type*/, std::vector<ActionWaypoint>&) {}
    virtual int32_t Random() { return std::rand(); }

    // The animation players (biped, video and character items): the player
    // calls the listener's Finish once when the animation it plays ends;
    // false when the item has no player to listen to.
    virtual bool WatchAnimationEnd(HOMItem*, HOMAction* /*listener*/) { return false; }
    // Removes the listener when it is still in place.
    virtual void UnwatchAnimationEnd(HOMItem*, HOMAction*) {}
    // Called right after a video item was given a new video: its player
    // plays that video once (any warm-up the new video needs is the video
    // side's business; ticking the item from inside its own action pass
    // would run the pass twice over). The video's length in seconds, or
    // below 0 when the item has no player.
    virtual float PlayVideoOnce(HOMItem*) { return -1.0f; }

    // A scroll item's layer: 0 starts, 1 stops, 2 resets it; false when the
    // item has no layer.
    virtual bool ControlScroll(HOMItem*, int32_t /*mode*/) { return false; }

    // The object of that name inside the video item's playing entry; a
    // video without an entry yet answers kNoEntry, an entry that went away
    // kNoEntry too once it was found.
    virtual VideoObject SampleVideoObject(HOMItem* /*video*/, const std::string& /*object*/, VideoObjectSample&)
    {
        return VideoObject::kNoEntry;
    }

    // The room's glint effect (room presentation) and the switch for it.
    virtual bool GlintEnabled() { return false; }
    virtual void StartGlint(HOMRoom*, HOMItem*) {}
    virtual void StopItemEffect(HOMRoom*, const std::string& /*effect*/, HOMItem*) {}
};

} // namespace hom
