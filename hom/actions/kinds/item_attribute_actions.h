#pragma once
// The actions that change what an item is rather than how it looks over
// time: its flags (SET_ACTIVE, SET_VISIBLE, KILL_ITEM, ENABLE_HINTING,
// ENABLE_SPARKLING, ENABLE_GLOWING), its state (SET_STATE,
// SEND_STATE_SIGNAL), its cursor (SET_CURSOR), the scrolling of a scroll
// item (START_SCROLL, STOP_SCROLL, RESET_SCROLL) and the animation it plays
// (SET_ANIMATION, CHANGE_ANIMATION). All but the animation kinds are
// instant; those wait for the animation's end and then run a follow-up set.
// A picture an animation kind leaves on the item is kept in the item's save
// record, so the item comes back with it.
#include <cstdint>
#include <string>

#include "hom/actions/core/hom_action.h"

namespace hom {

// variant: the Attribute the key changes.
class HOMActionItemAttribute : public HOMVariantAction<int32_t> {
public:
    enum Attribute : int32_t { kActive = 0, kVisible, kKill, kHinting, kSparkling, kGlowing };

    using HOMVariantAction::HOMVariantAction;
    void Execute() override;

private:
    void StartGlint();
};

class HOMActionItemState : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

class HOMActionSendStateSignal : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

class HOMActionSetItemCursor : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
    bool IsBlocking() const override { return false; }
};

// variant: the mode, as the scroll layer numbers them: start, stop, reset.
class HOMActionScroll : public HOMVariantAction<int32_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// SET_ANIMATION and CHANGE_ANIMATION; variant: the picture the item had
// comes back when the animation ends (SET_ANIMATION).
class HOMActionSetAnimation : public HOMVariantAction<bool> {
public:
    using HOMVariantAction::HOMVariantAction;
    ~HOMActionSetAnimation() override;

    void Execute() override;
    bool OnComplete() override;
    void Tick(float dt) override;
    bool IsBlocking() const override { return false; }

    std::string savedImage;

private:
    // Listens for the end of the animation the item's player now plays;
    // false when the item has no player.
    bool Watch();
    void Unwatch();
    void RestoreImage();
    // Shows Var1 on the item; unless the action puts the picture back at
    // its end, the item keeps it in its save record.
    void Show(bool putBack);

    bool watching_ = false;
};

// Registers the attribute, state, cursor, scroll and animation kinds with
// the action factory.
void RegisterItemAttributeActions();

} // namespace hom
