#pragma once
// The actions that make an item appear, disappear or draw attention:
// SHOW_ITEM, HIDE_ITEM and DELETE_ITEM fade it in or out (DELETE_ITEM also
// takes it out of play for good), GROW_ITEM and SHRINK_ITEM scale it from
// nothing or to nothing, GLOW_ITEM and DEMO_GLOW make it glow for a while.
// The fading and scaling kinds report a modifier the item applies each
// frame, put the item into its final state when completed and record the
// change in the player's item save data.
#include "hom/actions/core/hom_action.h"

namespace hom {

class HOMActionHide : public HOMAction {
public:
    // Fades in from 0 to 1, or out from 1 to 0.
    HOMActionHide(HOMItem* item, ActionInfo* row, HOMRoom* room, bool fadeOut, bool deleteItem);

    void Execute() override;
    bool OnComplete() override;
    void Tick(float dt) override;
    bool HasAlpha() const override { return true; }

    float fromAlpha;
    float toAlpha;
    // The item's alpha when the action was made; a hidden item gets it back.
    float restoreAlpha;
    bool deleteItem;

private:
    bool IsHiding() const;
    // The new fade starts where the running ones left the item; false when
    // none was running.
    bool TakeOverRunningFade(float& seconds);
    void BeginShowing();
};

class HOMActionScale : public HOMAction {
public:
    // Grows from 0 to 1, or shrinks from 1 to 0.
    HOMActionScale(HOMItem* item, ActionInfo* row, HOMRoom* room, bool shrink);

    void Execute() override;
    bool OnComplete() override;
    void Tick(float dt) override;
    bool HasScale() const override { return true; }

    float fromScale;
    float toScale;
};

class HOMActionItemGlow : public HOMAction {
public:
    using HOMAction::HOMAction;

    void Execute() override;
    bool OnComplete() override;
    bool IsGlowAction() const override { return true; }
    bool IsBlocking() const override { return false; }
};

class HOMActionDemoGlow : public HOMActionItemGlow {
public:
    HOMActionDemoGlow(HOMItem* item, ActionInfo* row, HOMRoom* room);
};

// Registers SHOW_ITEM, HIDE_ITEM, DELETE_ITEM, GROW_ITEM, SHRINK_ITEM,
// GLOW_ITEM and DEMO_GLOW with the action factory.
void RegisterItemFadeActions();

} // namespace hom
