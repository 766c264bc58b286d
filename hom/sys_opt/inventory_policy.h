#pragma once
// The policy object's answers about the inventory: the widget names of its
// bar and slots, the counts a slot shows, containers, how a slot is used,
// and an item's way into it (the pickup action, its sound and tooltip, the
// flight to its slot).
#include <cstdint>
#include <string>

namespace hom {

struct ItemInfo;

class HOMInventoryPolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMInventoryPolicy* Get();

    virtual uint32_t GetContainerCountColour() { return 0xFFFFFF00u; }
    virtual bool GetInteractButtonImage(std::string& /*name*/, const ItemInfo* /*record*/) { return false; }
    // Both numbers clamped to 0..99.
    virtual std::string FormatCount(int32_t count, int32_t total, bool showTotal);
    virtual std::string FormatCountOfTotal(int32_t count, int32_t total) { return FormatCount(count, total, true); }
    virtual bool HidesSingleCount() { return false; }
    virtual std::string GetInventoryLeftArrowName() { return "inv_left_arrow"; }
    virtual std::string GetInventoryRightArrowName() { return "inv_right_arrow"; }
    virtual std::string GetInventoryBackButtonName() { return "inv_back_btn"; }
    virtual std::string GetInventorySlotName() { return "inv_slot%i"; }
    virtual std::string GetInventorySlotQuantityName() { return "inv_slot%i_quantity"; }
    virtual std::string GetInventorySlotIconName() { return "inv_slot%i_icon"; }
    virtual std::string GetInventorySlotInteractName() { return "inv_slot%i_interact"; }
    virtual std::string GetInventorySlotFXName() { return "inv_slot%i_fx%i"; }
    virtual bool HidesEmptySlots() { return false; }
    virtual bool InteractsThroughIcon() { return false; }
    virtual bool AllowsNestedContainers() { return false; }
    virtual std::string GetPickupAction() { return "HIDE_ITEM"; }
    virtual bool PlaysPickupSound() { return false; }
    virtual bool ShowsPickupTooltip() { return true; }
    virtual std::string GetGoInvTransition() { return "go_inv"; }
    virtual bool TransitionUsesRecordIcon() { return false; }
    virtual bool TransitionUsesTargetIcon() { return false; }
    // The flight of a picked-up item into its inventory slot blocks input
    // while it flies.
    virtual bool InventoryFlightBlocksInput() { return false; }

protected:
    HOMInventoryPolicy() = default;
    virtual ~HOMInventoryPolicy();
};

} // namespace hom
