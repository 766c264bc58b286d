#pragma once
// The game's inventory: its own group is "default"; the panel's toggle
// button "btn_toggle_inv" switches to the story items ("storybits") and
// back, and shows the pictures "ui_invgroup_<group>_off" and "_on" of the
// group on show. Main thread only.
#include <string>

#include "hom/inventory/hom_inventory.h"

class WyrInventory : public hom::HOMInventory {
public:
    static constexpr const char* kDefaultGroup = "default";
    static constexpr const char* kStoryGroup = "storybits";
    static constexpr const char* kToggleButton = "btn_toggle_inv";
    static constexpr const char* kGroupImagePrefix = "ui_invgroup_";

    using HOMInventory::HOMInventory;

    std::string GetDefaultGroup() override { return kDefaultGroup; }
    // The base's arrows, then the toggle button as the one group button.
    void BindBarButtons(ui::UIWidget* panel) override;
    // The flag and the toggle's pictures follow the group on show.
    void OnGroupChanged() override;

    ui::UIWidget* toggleButton = nullptr; // not owned
    bool showingOtherGroup = false;
};
