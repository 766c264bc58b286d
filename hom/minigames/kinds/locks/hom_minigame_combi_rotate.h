#pragma once
// Locks whose switches show their variation as a turn: variation v of n is
// the rotation v * 360 / n degrees, and variation 0 (the item as the room
// places it) is correct. The rotating lock turns a clicked switch one step
// with an animated rotation (clicks queue further steps); the drag-rotating
// lock lets the player turn the switch items by dragging them through their
// state machines and snaps them to the nearest step when released.
// Main thread only.
//
// Sources: hom_minigame_combi_rotate.cpp, hom_minigame_combi_dragrot.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/angles.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"

namespace hom {

// A switch whose rotation is running.
struct RotateJob {
    CombiSwitchInfo* info = nullptr;
    math::Rotator rotator;
    // Angles still to reach, in click order; the first is the rotator's target.
    std::vector<float> targets;

    // Turns the item on toward the first target; true once the last target
    // has been reached.
    bool Advance(float dt);
};

class HOMMinigameCombiRotate : public HOMMinigameCombi {
public:
    explicit HOMMinigameCombiRotate(HOMRoom* room);
    ~HOMMinigameCombiRotate() override;

    bool CanReset() override;
    void ReadSettings() override;
    void Close() override;
    void Tick(float dt) override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    bool IsBusy() override;
    int32_t HandleSwitchClick(HOMGameItem* clicked, bool reverse) override;
    void ShowVariation(HOMItem* item, const std::string& name, int32_t variation) override;
    bool UsesImageList() override { return false; }

    // The item takes the switch's present variation at once.
    virtual void ApplyRotation(CombiSwitchInfo* info);

    RotateJob* FindJob(const HOMItem* item) const;
    static float AngleOf(const CombiSwitchInfo& info, int32_t variation);

    std::vector<std::unique_ptr<RotateJob>> jobs;
    float rotateSpeed = 0.0f;
    float rotateDuration = -1.0f;
    // While the base's click handling runs for a click or a hint.
    bool inClick = false;
    bool darkenIncorrect = false;
};

class HOMMinigameCombiDragRotate : public HOMMinigameCombiRotate {
public:
    explicit HOMMinigameCombiDragRotate(HOMRoom* room);
    ~HOMMinigameCombiDragRotate() override;

    void OnComplete() override;
    void RenderTop(const math::Vec2& offset, float scale) override;
    void Solve() override;
    int32_t ShowHint(int32_t value) override;
    bool IsBusy() override;
    int32_t HandleSwitchClick(HOMGameItem* clicked, bool reverse) override;
    void ShuffleSwitches() override;

    // The player let go of a dragged item.
    void OnDragEnded(HOMItem* item);

    bool dragging = false;

private:
    static void DragStarted(HOMItem* item, void* self, void* user);
    static void DragEnded(HOMItem* item, void* self, void* user);
};

} // namespace hom
