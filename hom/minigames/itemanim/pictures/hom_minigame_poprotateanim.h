#pragma once
// Simple per-piece motions. "popanim": a piece that starts or is revealed
// grows from nothing (spinning, then bouncing once); one that ends or is
// removed shrinks to nothing, spinning the other way, and is hidden.
// "rotate" and "rotate_q": the turns of a piece are queued and played one
// after the other about their pivots, the current one faster the more wait
// (by the queue's length, or its square for "rotate_q"); the arrival event
// (key 1) tells when a piece's queue runs empty.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/angles.h"
#include "engine/math/counter.h"
#include "engine/num/notify_event.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMMinigamePopAnim : public HOMMinigameItemAnim {
public:
    struct PopRecord {
        HOMItem* item = nullptr;
        float rotation = 0.0f; // when the pop began
        math::Counter counter;
        bool bounce = false;
        bool popIn = false;
    };

    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    void Stop() override { records.clear(); }
    bool IsBusy() override { return !records.empty(); }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void FinishAll() override;
    void Tick(float dt) override;
    bool OnStart(HOMItem* item, bool, int32_t) override { return PopInUnlessWaiting(item); }
    bool OnReveal(HOMItem* item, int32_t) override { return PopInUnlessWaiting(item); }
    bool OnEnd(HOMItem* item, bool, int32_t) override { return PopOut(item); }
    bool OnRemove(HOMItem* item, int32_t) override { return PopOut(item); }
    void ForgetItem(HOMItem* item, int32_t value) override;

    std::vector<std::unique_ptr<PopRecord>> records;
    float time = 0.5f;
    float pop = 0.2f;
    int32_t spin = 0;
    bool popAtStart = true;
    bool nothingPoppedOut = true;

private:
    bool PopInUnlessWaiting(HOMItem* item);
    bool PopOut(HOMItem* item);
    void Pop(HOMItem* item, bool in);
};

class HOMMinigameRotateAnim : public HOMMinigameItemAnim {
public:
    struct RotationStep {
        float startAngle = 0.0f;
        math::Rotator tracker;
        math::Vec2 pivotOffset;
        int32_t value = 0;
        bool started = false;
    };
    struct RotatingPiece {
        HOMItem* item = nullptr;
        std::vector<std::unique_ptr<RotationStep>> steps; // first = running
    };

    HOMMinigameRotateAnim(HOMMinigameBase* minigame, bool square) : HOMMinigameItemAnim(minigame), square(square) {}

    void Start() override;
    void Stop() override { pieces.clear(); }
    bool IsBusy() override { return !pieces.empty(); }
    // Queries 0 and 2 are never answered with true.
    bool IsAnimatingItem(HOMItem* item, int32_t query) override;
    void FinishAll() override;
    void Tick(float dt) override;
    // The pivot is in screen pixels.
    bool OnRotate(HOMItem* item, float from, float to, int32_t pivotX, int32_t pivotY, int32_t value,
                  int32_t unused) override;
    bool OnSwap(HOMItem*, HOMItem*, bool, bool, math::Vec2, math::Vec2, int32_t, int32_t) override { return false; }
    // The piece's queued turns go with it, unplayed and unannounced.
    void ForgetItem(HOMItem* item, int32_t value) override;
    num::NotifyEvent<HOMItem>* GetArrivalEvent(const std::string& key) override;

    std::vector<std::unique_ptr<RotatingPiece>> pieces;
    float turnSpeed = -1.0f;
    const bool square;
    bool delayConstrain = false;
    num::NotifyEvent<HOMItem> arrived;

private:
    bool MayKeepInBounds() const;
};

} // namespace hom
