#pragma once
// The reverse hidden-object scene ("ho_reverse"): the listed items start
// hidden at their places; the player takes one (from the put-back list, or
// from the inventory on the pointer) and clicks where it belongs, and it is
// shown there. "ho_reverse_uiset" asks for the item to be chosen in the
// list first. Found means put back. Main thread only.
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

namespace hom {

class HOMMinigameHOReverse : public HOMMinigameHO {
public:
    using HOMMinigameHO::HOMMinigameHO;

    void ReadSettings() override;
    // Warns when the item must be chosen in a list that takes no clicks.
    void Open() override;
    void Close() override;
    bool AllFound() override;
    void OnComplete() override;
    void RenderTop(const math::Vec2& offset, float scale) override;
    // The late pass: each place still to fill is drawn as a ghost first.
    int32_t RenderOverlay(const math::Vec2& offset, float scale) override;
    bool OnUIItemSelected(const std::string& name, int32_t value) override;
    void OnMisclick() override;
    // With FindHidden the chosen item's place shows while the scene is
    // played.
    void OnActivate() override;
    void OnDeactivate() override;
    void ShowListedItem(HOMItem* item) override;
    void HideFoundItem(HOMItem* item) override;
    void PlayFoundTransition(HOMItem* item, const ItemGroupInfo* group) override;
    void CollectHintTargets(HOHintList& list) override;
    void RunSingleHint(HOMItem* item) override;
    bool SupportsSlaveScenes() override { return false; }
    bool SupportsGroups() override { return false; }
    bool SupportsExternals() override { return false; }
    bool CountsOnlyOpenEntries() override { return false; }

    virtual std::string GetPlaceEffectName() { return "vfx_hint"; }
    // True: the item is chosen in the list before it can be placed.
    virtual bool NeedsCurrentItem() { return false; }
    // True: clicking the chosen entry again drops the choice.
    virtual bool DeselectOnReclick() { return true; }
    virtual void DropCurrentItem();
    virtual void SetCurrentItem(const ItemInfo* record, HOMItem* item);
    virtual void DrawCurrentIcon(const math::Vec2& offset, float scale);
    virtual void PlayPlaceEffect(HOMItem* item);
    // The point (screen fractions) places the item.
    virtual bool IsOverTarget(HOMItem* item, const math::Vec2& point);

    // The record chosen, else the one the pointer carries.
    const ItemInfo* CurrentItem() const;

    const ItemInfo* currentRecord = nullptr;
    ui::UISprite icon;
    bool iconIsItemImage = false;
    bool useIcons = false;
    bool returnOnFail = false;
    bool iconClickOffset = false;
    // Completed while an item was still to be chosen: nothing was placed.
    bool completedUnplaced = false;
};

class HOMMinigameHOReverseUISet : public HOMMinigameHOReverse {
public:
    using HOMMinigameHOReverse::HOMMinigameHOReverse;
    bool NeedsCurrentItem() override { return true; }
};

} // namespace hom
