#pragma once
// The fly animations. The edge kinds ("fly_top", "fly_bottom", "fly_left",
// "fly_right", "fly_surround") fly each appearing piece in from beyond one
// screen edge and each leaving piece out beyond the opposite one, one after
// another, spinning and bowing sideways. "fly_central" gathers the pieces
// that appear together and flies them in from the direction of their
// common centre, or out away from it. The parameters name a row of
// FlyAnimData; without one the defaults apply.
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

struct FlyAnimInfo;

class HOMMinigameFlyAnim : public HOMMinigameItemAnim {
public:
    enum Direction : int32_t { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3, kSurround = 4 };

    HOMMinigameFlyAnim(HOMMinigameBase* minigame, int32_t side) : HOMMinigameItemAnim(minigame), direction(side) {}

    void Start() override;
    void Stop() override;
    bool IsBusy() override { return !entries.empty(); }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void FinishAll() override;
    void Tick(float dt) override;
    bool OnStart(HOMItem* item, bool flag, int32_t value) override;
    bool OnEnd(HOMItem* item, bool flag, int32_t value) override;
    bool OnReveal(HOMItem* item, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

    struct FlyEntry {
        HOMItem* item = nullptr;
        math::Vec2 start;
        math::Vec2 end;
        math::Counter delay;
        math::Counter flight;
        float baseAngle = 0.0f;
        int32_t spin = -1;
        bool hiddenAtEnd = false;
    };

    int32_t direction;
    const FlyAnimInfo* info = nullptr;
    std::vector<std::unique_ptr<FlyEntry>> entries;

private:
    bool Fly(HOMItem* item, bool in);
    math::Vec2 EdgePoint(const HOMItem* item, bool in) const;
};

class HOMMinigameFlyCentralAnim : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    void Stop() override;
    bool IsBusy() override { return !entries.empty(); }
    void Tick(float dt) override;
    bool OnStart(HOMItem* item, bool flag, int32_t value) override;
    bool OnEnd(HOMItem* item, bool flag, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

    struct CentralFlyEntry {
        HOMItem* item = nullptr;
        math::Vec2 start;
        math::Vec2 end;
        math::Counter flight;
    };

    std::vector<std::unique_ptr<CentralFlyEntry>> entries;
    const FlyAnimInfo* info = nullptr;
    math::Vec2 centre;
    bool gatherPending = false;
    bool outward = false;
    bool started = false;

private:
    void Gather(HOMItem* item);
    void SetUp();
};

} // namespace hom
