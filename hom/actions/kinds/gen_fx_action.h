#pragma once
// GEN_FX makes items of a room wiggle, rock or spin for a while: Var1 names
// the items (separated by ",", ";" or "|"; empty: the action's own item),
// Var2 the motion engine (action_fx_engines.h) and Var3 the motion profile
// in "infos/action_effects.lua", which gives the waveform (sine or
// triangle, one- or two-sided), its magnitude, duration, cycles and
// damping. The items cannot be clicked while they move; at the end each
// gets back its active flag and what its engine restores. An item that
// another GEN_FX already moves keeps the state from before the first
// motion, so whichever ends last leaves it as it was.
#include <memory>
#include <vector>

#include "hom/actions/core/hom_action.h"
#include "hom/actions/kinds/action_fx_engines.h"

namespace hom {

class HOMActionGenFX : public HOMAction {
public:
    HOMActionGenFX(HOMItem* item, ActionInfo* row, HOMRoom* room);
    // Leaves the running list and forgets its items without restoring them.
    ~HOMActionGenFX() override;

    void Execute() override;
    bool OnComplete() override;
    void Tick(float dt) override;
    bool IsFinished() const override;

    // The waveform's value at the duration timer's progress; 0 without a
    // profile or an engine.
    float ComputeValue();

    const ActionEffectInfo* Profile = nullptr;
    std::unique_ptr<HOMActionFXEngine> Engine;
    std::vector<FXItemState> Items;

private:
    static void OnItemGone(HOMItem* item, void* self, void* user);
    void TakeItems();
    void AddItem(HOMItem* target);
    // The state of the item held by a running GEN_FX, or null.
    static const FXItemState* FindRunningState(const HOMItem* target);
    void LeaveRunningList();
};

// Registers GEN_FX with the action factory.
void RegisterGenFXAction();

} // namespace hom
