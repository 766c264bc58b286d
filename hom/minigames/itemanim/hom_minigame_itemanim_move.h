#pragma once
// "move": every piece handed over wanders between the layout's free
// waypoints (type 0), turning towards where it goes; a move the minigame
// orders carries the piece to its slot (or, with another piece, both to
// their meeting point first), drawn by the animation on the way and there.
// The parameters name a row of ItemAnimData with speeds and switches.
#include <memory>
#include <vector>

#include "engine/math/angles.h"
#include "engine/math/counter.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

struct ItemAnimInfo;

class HOMMinigameItemAnimMove : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    void Stop() override;
    bool IsBusy() override { return busy; }
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnStart(HOMItem* item, bool flag, int32_t value) override;
    bool OnEnd(HOMItem* item, bool flag, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    void ForgetItem(HOMItem* item, int32_t value) override;
    bool WantsAllItems() override { return true; }
    void RestoreItems(std::vector<HOMItem*>& items) override;

    struct MoveTrack {
        HOMItem* item = nullptr;
        math::Vec2 position;
        math::Rotator turner;
        bool waiting = true;
        bool wandering = true;
        bool carried = false;
        bool hideAtEnd = false;
        bool playMatchEffect = false;
        WaypointInfo* waypoint = nullptr;
        std::vector<math::Vec2> path;
        float speed = 0.0f;
        math::Counter pause;
        math::Counter hover;
    };

    std::vector<std::unique_ptr<MoveTrack>> tracks;
    std::vector<WaypointInfo*> freeWaypoints;
    bool busy = false;
    const ItemAnimInfo* settings = nullptr;
    float wanderSpeed = 0.1f;
    float moveSpeed = 0.6f;
    float turnSpeed = 90.0f;
    bool facingDisabled = false;

private:
    MoveTrack* Find(const HOMItem* item);
    MoveTrack* AddTrack(HOMItem* item);
    void DropTrack(const HOMItem* item);
    // A free waypoint far enough from the track becomes its goal.
    void ChooseWaypoint(MoveTrack& track);
    void Step(MoveTrack& track, float dt);
};

} // namespace hom
