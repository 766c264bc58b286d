#pragma once
// Automators play part of a minigame by themselves: one clicks items for
// the player, one after another (a hint that clicks the right item, the
// remaining switches pressed when a puzzle is completed); one slides
// jigsaw pieces home. A minigame queues them (AddAutomator); only the head
// runs, and it holds the minigame busy while it does. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace hom {

class HOMItem;
class HOMMinigameBase;

class HOMMinigameAutomator {
public:
    explicit HOMMinigameAutomator(HOMMinigameBase* owner) : minigame(owner) {}
    virtual ~HOMMinigameAutomator() = default;
    HOMMinigameAutomator(const HOMMinigameAutomator&) = delete;
    HOMMinigameAutomator& operator=(const HOMMinigameAutomator&) = delete;

    virtual void Start() { started = true; }
    virtual void Finish() {}
    virtual void Tick(float /*dt*/) {}
    virtual void RenderBack(const math::Vec2& /*position*/, float /*alpha*/) {}
    virtual void RenderMain(const math::Vec2& /*position*/, float /*alpha*/) {}
    virtual bool IsBusy() = 0;
    virtual bool IsItemBusy(HOMItem* /*item*/) { return false; }

    HOMMinigameBase* minigame;
    bool started = false;
    // Nothing left to do: the queue finishes and deletes it.
    bool done = false;
};

// Clicks its items in order through the minigame's OnItemClick, one per
// interval (all at once when immediate, as long as each click is taken),
// waiting while item interaction is locked. A refused item is tried again
// up to maxRetries more times; a swallowed click (3) is tried again without
// limit.
class HOMMinigameAutomateClicks : public HOMMinigameAutomator {
public:
    static constexpr float kDefaultInterval = 0.25f;

    // An interval of 0 or below keeps kDefaultInterval.
    static HOMMinigameAutomateClicks* Create(HOMMinigameBase* minigame, const std::vector<HOMItem*>& items,
                                             float interval, bool immediate);

    void Tick(float dt) override;
    // Busy except while handing its own click to the minigame.
    bool IsBusy() override { return !clicking; }

    std::vector<HOMItem*> items;
    math::Counter countdown;
    int32_t failures = 0;
    int32_t maxRetries = 3;
    bool clicking = false;
    bool immediate = false;

private:
    using HOMMinigameAutomator::HOMMinigameAutomator;
    // One click of the first item; false when the loop has to stop.
    bool ClickFirst();
};

// Moves each piece from its start to its target over min(d, 3) seconds,
// d being the squared distance; done when every move has arrived.
class HOMMinigameAutomateJigsaw : public HOMMinigameAutomator {
public:
    struct PieceMove {
        HOMItem* item = nullptr;
        math::Vec2 start{0.0f, 0.0f};
        math::Vec2 target{0.0f, 0.0f};
        math::Counter countdown;
    };

    static constexpr float kMaxDuration = 3.0f;

    static HOMMinigameAutomateJigsaw* Create(HOMMinigameBase* minigame, std::vector<std::unique_ptr<PieceMove>> moves);
    // A move of the item from where it stands to the target.
    static std::unique_ptr<PieceMove> MoveTo(HOMItem* item, const math::Vec2& target);

    void Tick(float dt) override;
    bool IsBusy() override { return true; }
    // A move of the item is still running.
    bool IsItemBusy(HOMItem* item) override;

    std::vector<std::unique_ptr<PieceMove>> pieces;

private:
    using HOMMinigameAutomator::HOMMinigameAutomator;
};

} // namespace hom
