#pragma once
// The pair scene ("ho_pair"): the player finds matching pairs. Items whose
// item-list rows share a CustomData form a pair; clicking one object
// selects it and its pair becomes the current one, clicking its partner
// finds both. With ClickDrag the first selected object follows the pointer
// and is dropped where the pair is completed. The multi-pair scene
// ("ho_multipair") plays sets of any size the same way. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

namespace hom {

class HOMMinigameFactory;

class HOMMinigameHOPair : public HOMMinigameHO {
public:
    struct HO_PAIRSET {
        std::string name;            // the CustomData its rows share
        std::vector<HOMItem*> items; // in item-list order
    };

    using HOMMinigameHO::HOMMinigameHO;
    // The objects still selected lose their glow.
    ~HOMMinigameHOPair() override;

    void ReadSettings() override;
    void OnComplete() override;
    // With ClickDrag the dragged object is left out of the room's drawing
    // and drawn at the pointer on top.
    void RenderBack(const math::Vec2& offset, float scale) override;
    void RenderTop(const math::Vec2& offset, float scale) override;
    // The pair sets are rebuilt from the restored entries; an entry that
    // fits no pair fails the restore, and the scene starts afresh.
    bool RestoreState(const MinigameInfo* row) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    void OnMisclick() override;
    // Draws ItemC pairs, the static ones first.
    void SetupItems() override;
    bool HidesAllUnusedRows() override { return true; }

    virtual bool IsMultiPair() { return false; }

    std::vector<std::unique_ptr<HO_PAIRSET>> pairSets;
    HO_PAIRSET* currentPair = nullptr;
    bool toggleSelection = false;
    bool resetOnWrong = false;
    bool hintPair = false;
    bool clickDrag = false;
    bool dragPrimary = false;
    bool useActivateSound = false;

protected:
    static bool IsSelected(const HOMItem* item);
    // Selects or deselects with the selected glow (and the activate sounds).
    void SetSelected(HOMItem* item, bool on);
    // Every object of the current pair is deselected; no current pair.
    void DropSelection();
    // The first selected object of the current pair, or null.
    HOMItem* FirstSelected() const;
    // Where the dragged object's top left stands: at the pointer.
    static math::Vec2 DragPosition(HOMItem* item);
    HO_PAIRSET* FindPairSet(const HOMItem* item) const;
    // The current pair found: every object is found and leaves.
    void FindCurrentPair();

private:
    // Leaves the item (or none) out of the room's drawing.
    void HideForDrag(HOMItem* item);

    HOMItem* hiddenForDrag_ = nullptr;
    bool suppressedBefore_ = false;
};

class HOMMinigameHOMultiPair : public HOMMinigameHOPair {
public:
    using HOMMinigameHOPair::HOMMinigameHOPair;
    bool IsMultiPair() override { return true; }
};

// "ho_pair" and "ho_multipair".
void RegisterHOPair(HOMMinigameFactory& factory);

} // namespace hom
