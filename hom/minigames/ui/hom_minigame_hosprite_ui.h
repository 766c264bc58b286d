#pragma once
// The hidden-object list shown as item icons ("ui_hosprite"): one row of
// icons in the grid list, or an icon scroll list kept in step with the
// entries; and the put-back list of the reverse game ("ui_horeverse"),
// whose entries the player selects. Main thread only.
#include "hom/minigames/ui/ho_list_views.h"
#include "hom/minigames/ui/hom_minigame_ho_ui.h"

namespace hom {

class HOMHOSpriteUI : public HOMHOUI {
public:
    using HOMHOUI::HOMHOUI;

    bool ColoursEntries() override { return false; }
    // As the hidden-object list, with the icon scroll list.
    void Init() override;
    // Only the scroll list's touch control.
    void SetControlsLocked(bool locked) override;
    void DecorateScrollItem(ui::UIWidget* slot, const HOListEntry& entry) override;
    void FillList(HOListEntry* entries, int32_t count, bool flag) override;
    void FillScrollList(HOListEntry* entries, int32_t count, bool flag) override;
    bool AllowsTextMode() override { return false; }
};

class HOMHOReverseUI : public HOMHOSpriteUI, public HOEntryPicker {
public:
    using HOMHOSpriteUI::HOMHOSpriteUI;

    bool IsReverseList() override { return true; }
    void Setup() override;
    void Close() override;
    // The minigame picks (or drops) the entry to put back.
    void PickEntry(const HOListEntry* entry) override;
};

} // namespace hom
