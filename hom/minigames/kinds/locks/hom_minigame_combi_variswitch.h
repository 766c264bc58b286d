#pragma once
// The variable-switch lock: its switches are slots filled one after
// another by pressing numbered trigger items (trigger[3] puts variation 3
// into the next slot); once every slot is filled a wrong entry stays shown
// for RevertCounter seconds, then the slots are cleared and reshuffled. A
// reset item clears a started entry at once. No reset is offered.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"

namespace hom {

class HOMMinigameCombiVariSwitch : public HOMMinigameCombi {
public:
    struct VariTrigger {
        HOMItem* item = nullptr;
        int32_t index = 0;
    };

    explicit HOMMinigameCombiVariSwitch(HOMRoom* room);
    ~HOMMinigameCombiVariSwitch() override;

    bool SupportsReset() override { return false; }
    void ReadSettings() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    bool IsBusy() override;
    int32_t HandleSwitchClick(HOMGameItem* clicked, bool reverse) override;
    bool ParseKindEntry(const ItemListEntry& entry) override;

    // Puts the trigger's variation into the switch; false when the switch
    // has no such variation.
    virtual bool ApplyTrigger(const VariTrigger& trigger, CombiSwitchInfo* target);
    // Every slot is filled: a wrong entry starts the revert. True when right.
    virtual bool CheckEntry();
    virtual void Revert();
    // The entry is cleared in the next tick.
    virtual void RevertNow();
    virtual bool AdvanceOnInput() { return true; }
    virtual bool RevertOnWrong() { return false; }

    VariTrigger* FindTrigger(const HOMItem* item);

    std::vector<std::unique_ptr<VariTrigger>> triggers;
    HOMItem* resetItem = nullptr;
    math::Counter revertCounter;
    // Slots filled so far; the next press fills switch number entered.
    int32_t entered = 0;
    bool reverting = false;

private:
    void StartRevert();
};

void RegisterCombiVariSwitch(HOMMinigameFactory& factory);

} // namespace hom
