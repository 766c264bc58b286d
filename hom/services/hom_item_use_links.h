#pragma once
// The item-use links as far as the program answers them: the item
// transitions that fly a picked-up item or a combination's result into the
// bar, effects through the effect hook the effect actions use, and the
// room's action sequences and the minigames of interactive items, and a
// combination's entry in the current journal, and the current tutorial's
// item filter.
#include "hom/items/item_use_links.h"

namespace hom {

class HOMItemUseLinks : public ItemUseLinks {
public:
    static HOMItemUseLinks& Get();

    bool StartItemTransition(const std::string& name, HOMItem* item) override;
    bool StartGoInventory(HOMRoom* room, const ItemInfo* record) override;
    bool TransitionOfRuns(const ItemInfo* record) override;
    bool TransitionHoldsInventory() override;
    bool TransitionsBusy(bool strict) override;
    // One layer in front of the item.
    void SpawnEffect(HOMRoom* room, const std::string& effect, HOMItem* item) override;
    // Every entry of the record, made current.
    void AddJournalEntry(const std::string& entry) override;
    bool SequencesBusy(HOMRoom* room, bool strict) override;
    void ToggleMinigame(HOMRoom* room, const std::string& text) override;
    bool TutorialRuns() override;
    bool TutorialRefuses(const ItemInfo* record) override;
};

} // namespace hom
