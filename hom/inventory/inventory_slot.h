#pragma once
// One cell of the inventory bar: its widgets on a panel (the slot, its
// count text, its icon, its interact button and up to two effects) and the
// entry it shows. The widgets are borrowed from the panel.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"

namespace ui {
class UIWidget;
}

namespace hom {

struct InventoryEntry;
class HOMInventory;

class InventorySlot {
public:
    InventorySlot() = default;
    virtual ~InventorySlot() = default;
    InventorySlot(const InventorySlot&) = delete;
    InventorySlot& operator=(const InventorySlot&) = delete;

    virtual void Bind(ui::UIWidget* panel, int32_t index);
    virtual void ClearEntry() { entry = nullptr; }
    virtual bool GetIconPos(math::Vec2& pos, bool centre, math::Vec2* size) const;
    virtual void SetEntry(InventoryEntry* shown);
    virtual bool HitTestIcon(const math::Vec2& point, bool requireFree) const;
    virtual bool HitTestInteract(const math::Vec2& point) const;
    virtual bool OwnsWidget(const ui::UIWidget* widget) const;
    // Index 0 or 1; the first effect stands in for a missing second.
    virtual void PlayFx(int32_t index);
    virtual bool IsSlotBusy() const { return false; }
    virtual void BindWidgets(ui::UIWidget* panel, int32_t index, ui::UIWidget* fx[2]);

    void SetIconImage(ui::UIWidget* widget, const std::string& name);

    HOMInventory* owner = nullptr;
    InventoryEntry* entry = nullptr;
    ui::UIWidget* mainWidget = nullptr;
    ui::UIWidget* quantityWidget = nullptr;
    ui::UIWidget* iconWidget = nullptr;
    ui::UIWidget* interactWidget = nullptr;
    ui::UIWidget* fxWidgets[2] = {nullptr, nullptr};
    // Not empty: the slot shows only the item of this name.
    std::string fixedItemName;
    std::string interactImage0;
    std::string interactImage1;
    uint32_t defaultColour = 0xFFFFFFFFu;
    // The clip the icon plays when it is a movie widget.
    std::string iconClip;

private:
    void ShowItem(const InventoryEntry& shown, int32_t count);
    void ShowNothing();
};

} // namespace hom
