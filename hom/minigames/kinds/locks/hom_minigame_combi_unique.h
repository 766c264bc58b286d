#pragma once
// The unique lock: its switches stand on a grid among fixed cells, and a
// switch is right when no picture repeats along its row and column (or it
// shows its first variation); the lock is solved when no row and no column
// holds a repeat. Entries with fewer than two variations are the fixed
// cells, valued by their CustomData or by the picture their item shows. Items
// that no grid fits make a plain lock of first variations.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "hom/minigames/grids/hom_combi_gridset.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"

namespace hom {

class HOMMinigameCombiUnique : public HOMMinigameCombi {
public:
    explicit HOMMinigameCombiUnique(HOMRoom* room) : HOMMinigameCombi(room) {}
    ~HOMMinigameCombiUnique() override;

    void ReadSettings() override;
    int32_t RenderOverlay(const math::Vec2& offset, float scale) override;
    void OnItemCorrect(HOMItem* item, int32_t value, bool playSound) override;
    int32_t OnItemWrong(HOMItem* item) override;
    void SetupSwitches() override;
    bool ParseKindEntry(const ItemListEntry& entry) override;
    void ShuffleSwitches() override;
    bool AllSwitchesCorrect() override;
    bool NoSwitchCorrect() override { return !AllSwitchesCorrect(); }
    bool IsSwitchCorrect(CombiSwitchInfo* info) override;

    // Every switch on the grid raises its correct or wrong event anew; only
    // the given item's correct event plays its sound, and only when asked.
    virtual void RefreshAllStates(HOMItem* item, bool playSound);

    // The case-free hash of the base name of the picture the item shows;
    // 0 for none.
    static int32_t ItemValue(const HOMItem* item);

    std::unique_ptr<HOMCombiGridset> grid;
    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    bool globalRefresh = false;
    std::vector<std::pair<HOMItem*, int32_t>> fixedCells;
};

void RegisterCombiUnique(HOMMinigameFactory& factory);

} // namespace hom
