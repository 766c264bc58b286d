#pragma once
// The devices puzzle ("itemstates"): the room's items have state machines
// the player changes by clicking and dragging them; a trigger has every
// active node tested for a correct state (and angle). With IsOrdered the
// nodes must become correct in ascending "Order": the items the player
// changes are noted through the live-item registry and checked on the
// next tick, and a broken order tests (and fails) at once.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/kinds/sequencer/hom_minigame_sequencer.h"

namespace hom {

class HOMMinigameItemStates : public HOMMinigameSequencerBase {
public:
    using HOMMinigameSequencerBase::HOMMinigameSequencerBase;
    ~HOMMinigameItemStates() override;

    void ReadSettings() override;
    void Close() override;
    void Tick(float dt) override;
    void Reset(const MinigameResetItem* record) override;
    int32_t ShowHint(int32_t value) override;
    bool SupportsReset() override { return true; }
    void InitFromItemList() override;
    void SetupRound(int32_t newRound) override;
    bool CheckSequence() override;
    bool IsComplete() override { return true; }
    bool AllowsRepeat() override { return false; }
    bool ClearsOnWrong() override { return isOrdered; }
    void OnSequenceWrong() override;
    int32_t OnNodeClicked(Node* node) override;
    int32_t OnTriggerClicked(Node* node) override;
    void UpdateNodeVisibility(Node* node, bool instant) override;

    virtual bool IsNodeCorrect(const Node* node);
    virtual void ResetItemStates(bool activeOnly);
    virtual void CheckOrder(HOMItem* item);

    void Subscribe(bool on);

    bool alwaysReset = false;
    bool alwaysVisible = false;
    bool lockCorrect = false;
    bool isOrdered = false;
    int32_t highestOrder = -1;
    bool orderBroken = false;
    std::vector<HOMItem*> changedItems;
    Node* lastTrigger = nullptr;
    bool subscribed = false;

private:
    static void OnItemChanged(HOMItem* item, void* self, void* user);
    static void OnItemGone(HOMItem* item, void* self, void* user);
};

} // namespace hom
