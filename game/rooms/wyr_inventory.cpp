/*
 * Adds one toggle button to the base's bar, and swaps its pictures whenever the group on show
 * changes.
 */
#include "game/rooms/wyr_inventory.h"

#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"

void WyrInventory::BindBarButtons(ui::UIWidget* panel)
{
    HOMInventory::BindBarButtons(panel);
    toggleButton = panel ? panel->FindChild(kToggleButton) : nullptr;
    // The entry names both groups, the story items and the one to return to.
    if (toggleButton)
        groupTabs_.push_back({toggleButton, kStoryGroup, kDefaultGroup});
}

void WyrInventory::OnGroupChanged()
{
    const std::string& group = GetGroupName();
    // Set before the test for the button, so the flag stays right in a layout without one.
    showingOtherGroup = !util::EqualsNoCase(group, kDefaultGroup);
    if (!toggleButton)
        return;
    toggleButton->SetImage(0, kGroupImagePrefix + group + "_off");
    toggleButton->SetImage(1, kGroupImagePrefix + group + "_on");
}
