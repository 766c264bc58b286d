#pragma once
// Movement of pieces that are found and paired. "spline_move[row]": each
// piece wanders without end on a smooth spline through waypoints of the
// minigame's layout chosen at random (the "infos/splineanim.lua" row sets
// speeds, links, facing and waypoint type); a found piece flies faster to
// the point half-way to its partner and on to a waypoint when one is given.
// "match_move": a found piece and its partner go in straight lines to their
// midpoint at half a screen per second, spinning once; the piece then goes
// on to the waypoint. Both carry matched pieces away themselves.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/angles.h"
#include "engine/math/counter.h"
#include "engine/math/spline_cache.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/itemanim/pictures/chained_records.h"

namespace hom {

class HOMEffect;
struct SplineAnimInfo;

class HOMMinigameSplineAnim : public HOMMinigameItemAnim {
public:
    struct SplineRecord {
        SplineRecord();
        HOMItem* item = nullptr;
        float speed = 0.0f; // screen fractions per second
        math::SplineCache2D spline;
        // duration: the spline's length; remaining: the distance still ahead.
        math::Counter distance;
        bool found = false;
        bool removeWhenDone = true;
        bool playMatch = false;
        float foundStartRotation = 0.0f;
        SplineRecord* companion = nullptr; // waits in the list until this one ends
        bool moving = true;
        math::Rotator heading;
        std::vector<WaypointInfo*> visited; // oldest first
    };

    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    // While a found piece is on its way.
    bool IsBusy() override;
    void Tick(float dt) override;
    void RenderBack(const math::Vec2& offset, float scale) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t RenderOverlay(const math::Vec2& offset, float scale) override;
    bool OnStart(HOMItem* item, bool flag, int32_t value) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    bool OnEnd(HOMItem* item, bool, int32_t) override
    {
        return EraseFirstChained<&SplineRecord::companion>(records, item);
    }
    bool OnRemove(HOMItem* item, int32_t value) override { return OnEnd(item, false, value); }
    // Every record of the piece, its waiting companion too.
    void ForgetItem(HOMItem* item, int32_t value) override
    {
        while (OnEnd(item, false, value)) {
        }
    }
    bool OnSwap(HOMItem*, HOMItem*, bool, bool, math::Vec2, math::Vec2, int32_t, int32_t) override { return false; }
    bool MinigameHidesItems() override { return false; }

    std::vector<std::unique_ptr<SplineRecord>> records;
    const SplineAnimInfo* data = nullptr;

private:
    bool AddNextWaypoint(SplineRecord& record);
    bool Advance(SplineRecord& record, float distance);
    void DropFirstNode(SplineRecord& record);
    void Place(SplineRecord& record, float dt);
    void Remove(size_t at) { EraseChained<&SplineRecord::companion>(records, at); }
    bool RenderOverFX() const;
};

class HOMMinigameItemAnimMatch : public HOMMinigameItemAnim {
public:
    struct MatchRecord {
        HOMItem* item = nullptr;
        math::Vec2 from;
        math::Vec2 to;
        float startRotation = 0.0f;
        float endRotation = 0.0f;
        int32_t turns = 1;
        math::Counter counter;
        MatchRecord* partner = nullptr; // starts when this one ends
        bool moving = true;
        bool playMatch = false;
        bool removeWhenDone = true;
        HOMEffect* follow = nullptr;
    };

    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    bool IsBusy() override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    bool OnEnd(HOMItem* item, bool, int32_t) override
    {
        return EraseFirstChained<&MatchRecord::partner>(records, item);
    }
    bool OnRemove(HOMItem* item, int32_t value) override { return OnEnd(item, false, value); }
    // Every record of the piece, its onward leg and its follow effect too.
    void ForgetItem(HOMItem* item, int32_t value) override;
    bool MinigameHidesItems() override { return false; }

    std::vector<std::unique_ptr<MatchRecord>> records;

private:
    MatchRecord& Add(HOMItem* item, const math::Vec2& from);
    // "_onbegin" at the piece and the "_onfollow" effect that follows it.
    HOMEffect* BeginEffects(HOMItem* item);
    void Remove(size_t at) { EraseChained<&MatchRecord::partner>(records, at); }
};

} // namespace hom
