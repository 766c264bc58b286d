#pragma once
// The layer group ("layergroup"): every item belongs to the group its
// item-list entry's CustomData names, and the pile is sorted once, after a
// move, the items of each group lie together in one unbroken run of the
// stacking order. A skip puts the layout's layering back.
#include "hom/minigames/kinds/layers/hom_minigame_layerbase.h"

namespace hom {

class HOMMinigameLayerGroup : public HOMMinigameLayerBase {
public:
    explicit HOMMinigameLayerGroup(HOMRoom* room) : HOMMinigameLayerBase(room) {}
    ~HOMMinigameLayerGroup() override = default;

    void OnComplete() override;
    void SetupItems() override;
    void ShuffleLayers() override;
    bool IsMovable(LayerRecord* /*record*/) override { return true; }
    bool IsLayerCorrect(LayerRecord* record) override;
    // False until a move was made since the last answer.
    bool CheckSolved() override;
    void MoveToLayer(LayerRecord* record, int32_t target) override;

    bool changed = false;
};

void RegisterLayerGroup(HOMMinigameFactory& factory);

} // namespace hom
