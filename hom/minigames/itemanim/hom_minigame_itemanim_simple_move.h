#pragma once
// "simple_move": pieces the minigame moves or swaps travel in straight
// lines, at 0.7 screen per second unless the parameters give another
// speed[...] or a fixed time[...]; the arrival event names each piece that
// arrives. Before the minigame opens, moves are made at once.
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMMinigameItemAnimSimpleMove : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    bool IsBusy() override { return !entries.empty(); }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    bool OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;
    num::NotifyEvent<HOMItem>* GetArrivalEvent(const std::string& key) override;

    struct SimpleMoveEntry {
        HOMItem* item = nullptr;
        math::Vec2 start;
        math::Vec2 end;
        math::Counter timer;
    };
    std::vector<std::unique_ptr<SimpleMoveEntry>> entries;
    num::NotifyEvent<HOMItem> arrival;
    float value = 0.7f;
    // The value is a time in seconds, else a speed.
    bool timeMode = false;

private:
    void Add(HOMItem* item, const math::Vec2& target);
    SimpleMoveEntry* Find(const HOMItem* item);
};

} // namespace hom
