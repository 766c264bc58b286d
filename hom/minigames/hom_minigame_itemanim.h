#pragma once
// What a minigame asks of its item animation, the object that moves, fades
// or changes its pieces over time: the minigame forwards its life cycle
// (start, tick, draw, stop, save) and its item results. An event answer of
// true means the animation performs the change itself. The animation kinds
// and their factory are reached through MinigameLinks::CreateItemAnim.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMItem;
class HOMMinigameBase;

class HOMMinigameItemAnim {
public:
    explicit HOMMinigameItemAnim(HOMMinigameBase* minigame) : owner(minigame) {}
    virtual ~HOMMinigameItemAnim() = default;
    HOMMinigameItemAnim(const HOMMinigameItemAnim&) = delete;
    HOMMinigameItemAnim& operator=(const HOMMinigameItemAnim&) = delete;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsBusy() = 0;
    virtual bool IsAnimatingItem(HOMItem* /*item*/, int32_t /*value*/) { return false; }
    virtual void FinishAll() {}
    virtual void Tick(float /*dt*/) {}
    virtual void RenderBack(const math::Vec2& /*offset*/, float /*scale*/) {}
    virtual void RenderMain(const math::Vec2& /*offset*/, float /*scale*/) {}
    virtual int32_t RenderOverlay(const math::Vec2& /*offset*/, float /*scale*/) { return 0; }
    virtual bool OnCorrect(HOMItem* /*item*/, int32_t /*value*/) { return false; }
    virtual bool OnWrong(HOMItem* /*item*/, int32_t /*value*/) { return false; }
    virtual bool WantsAllItems() { return false; }
    virtual void RestoreItems(const std::vector<HOMItem*>& /*items*/) {}
    virtual void SetActive(bool on) { active = on; }
    virtual void SetMinigameOption(bool on) { minigameOption = on; }

    HOMMinigameBase* owner;
    std::string params;
    // Nothing more to do: the owner removes the animation after its tick.
    bool finished = false;
    bool active = false;
    bool minigameOption = true;
};

} // namespace hom
