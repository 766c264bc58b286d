#pragma once
// The base of every action: a small timed command built from one data row.
// An action waits out its start delay, starts (through the running-action
// registry, which may refuse it), runs until its kind sets it done or its
// duration timer runs out, and is then completed and deleted by its owner.
// Owners drive actions only through Start, Tick, IsFinished, Complete,
// CompleteUnlessFinished, the modifier queries, IsBlocking, IsGlowAction,
// Finish and the destructor.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct ActionInfo;

class HOMAction {
public:
    // Kinds that neither finish themselves nor tick their own timer end
    // after this long.
    static constexpr float kDefaultDuration = 4.0f;

    // The row is never null. Registers the action with the running-action
    // registry.
    HOMAction(HOMItem* item, ActionInfo* row, HOMRoom* room);
    virtual ~HOMAction();
    HOMAction(const HOMAction&) = delete;
    HOMAction& operator=(const HOMAction&) = delete;

    // Marks it started and asks the registry to run Execute; a refused start
    // marks it done. True when it started.
    virtual bool Start();
    virtual bool Complete() { return OnComplete(); }
    // True when already finished; otherwise Complete.
    virtual bool CompleteUnlessFinished(bool flag);
    // Each kind's work: read the row, act, set done when it is instant.
    virtual void Execute() {}
    // Puts the item into the action's final state.
    virtual bool OnComplete() { return false; }
    // The delay runs down first, then the duration.
    virtual void Tick(float dt);
    virtual void ReservedHookA(uintptr_t, uintptr_t) {}
    virtual void ReservedHookB(uintptr_t, uintptr_t) {}
    virtual void ReservedHookC(uintptr_t, uintptr_t) {}
    virtual bool HasAlpha() const { return false; }
    virtual float GetAlpha() const { return alphaValue; }
    virtual bool HasRotation() const { return false; }
    virtual float GetRotation() const { return rotationValue; }
    virtual bool HasScale() const { return false; }
    virtual float GetScale() const { return scaleValue; }
    virtual bool HasPosition() const { return false; }
    virtual math::Vec2 GetPosition() const { return {0.0f, 0.0f}; }
    virtual bool IsGlowAction() const { return false; }
    virtual bool QueryDefaultTrue() const { return true; }
    // An item is busy while an attached action blocks.
    virtual bool IsBlocking() const { return true; }
    virtual bool IsSourceDriven() const { return false; }
    virtual bool IsWidgetHint() const { return false; }
    virtual bool IsFinished() const { return done || durationTimer.IsExpired(); }
    virtual void Finish() { done = true; }
    virtual void ReservedHookD() {}

    // Not started, not done and no delay left.
    bool IsDue() const { return !started && !done && delayTimer.remaining < 0.0f; }
    bool HasModifier() const { return HasAlpha() || HasScale() || HasPosition() || HasRotation(); }
    // Delays of 0 and below leave the action without one.
    void SetDelay(float seconds);

    HOMItem* item;
    HOMRoom* room;
    float alphaValue = 1.0f;
    float scaleValue = 1.0f;
    float rotationValue = 0.0f;
    math::Counter durationTimer;
    // A negative remaining time means no delay is left.
    math::Counter delayTimer;
    std::string name;
    std::string type;
    uint32_t nameHash = 0;
    bool done = false;
    bool started = false;
    ActionInfo* row;
    bool ownsRow = false;
};

// A kind registered under several keys that differ only in one fixed value
// (set or clear, add or remove, one mode of several): the factory's creation
// callback passes the key's value, which the kind reads as variant.
template <typename Variant, typename Base = HOMAction> class HOMVariantAction : public Base {
public:
    HOMVariantAction(HOMItem* item, ActionInfo* row, HOMRoom* room, Variant variant)
        : Base(item, row, room), variant(variant)
    {
    }

    Variant variant;
};

} // namespace hom
