#pragma once
// The game's "inkblot" room change, in place of the framework's: the row of
// "infos/inkblot_transition.lua" named after the two rooms ("hall_to_study"
// for the hall into the study) places its inkblots, each after its delay,
// on items of the room being entered, plays a video over the change and one
// behind it, each after its delay, and fades the room left out from its
// fade delay to the end. The change lasts the row's Duration, or longer
// when an inkblot or a delay runs on past it (10 s at most, with a line at
// the bad-data level beyond that). Without a row the framework's
// blots play, with a line at the bad-data level. Main thread only.
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "hom/room_transitions/hom_room_transition_inkblot.h"

namespace cutscene {
class VFXEntry;
}

struct WyrInkblot;
struct WyrInkblotTransitionInfo;

class WyrRoomTransitionInkblot : public hom::HOMRoomTransitionInkblot {
public:
    static constexpr const char* kKey = "inkblot";
    static constexpr const char* kSource = "wyr_room_transitions";
    // The longest a change of room may last, whatever its row says.
    static constexpr float kMaxLength = 10.0f;

    // The factory's creation function, registered over the framework's.
    static void Register();
    // The name of the inkblot row for the transitions-table row: its two
    // rooms joined by "_to_".
    static std::string DataName(const hom::RoomTransitionInfo& row);

    using HOMRoomTransitionInkblot::HOMRoomTransitionInkblot;
    // Both videos back to their cache.
    ~WyrRoomTransitionInkblot() override;

    void Render() override;
    void Tick(float dt) override;
    // The back video, full screen, before the splash.
    void RenderBackground();
    // With a row: its inkblots wait for their delays; without one the
    // framework's blots.
    void AddBlots() override;

    struct PendingSplash {
        const WyrInkblot* inkblot; // the row's
        math::Counter delay;
    };

    const WyrInkblotTransitionInfo* Record() const { return record_; }
    const std::vector<PendingSplash>& Pending() const { return pending_; }
    const cutscene::VFXEntry* FrontVideo() const { return frontVideo_; }
    const cutscene::VFXEntry* BackVideo() const { return backVideo_; }
    // The fade of the room left: 1 until the fade delay, then down to 0 at
    // the end.
    float Alpha() const { return oldSceneAlpha; }

private:
    void TickVideo(cutscene::VFXEntry*& video, math::Counter& delay, const std::string& name, float dt);
    void PlaceSplash(const WyrInkblot& inkblot);
    void UpdateAlpha(float dt);

    const WyrInkblotTransitionInfo* record_ = nullptr;
    cutscene::VFXEntry* frontVideo_ = nullptr; // the video cache's
    cutscene::VFXEntry* backVideo_ = nullptr;
    math::Counter frontDelay_;
    math::Counter backDelay_;
    math::Counter fadeDelay_;
    std::vector<PendingSplash> pending_;
};
