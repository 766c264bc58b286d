#pragma once
// What an item's state machine asks of the subsystems built after it: the
// drag of items by their state (dragging, turning and shaking, with its
// trackers, loop sound and drag effect) and the volumes of the layout the
// item stands in (the room's, or the open minigame's). Each installs its
// side when it exists; until then no state can be dragged, and the
// volumes are those of the item's room layout.
#include <cstdint>

#include "engine/math/vector.h"

namespace hom {

class HOMItemState;
struct ItemStateInfo;

class ItemStateLinks {
public:
    virtual ~ItemStateLinks() = default;

    // Whether the row lets its item be dragged, turned or shaken.
    virtual bool CanDrag(const ItemStateInfo&) { return false; }
    // A state was entered: the drag settings of the new row apply.
    virtual void OnEntered(HOMItemState&) {}
    // Ends a drag of the state's item; true when a finished drag was
    // accepted (a click that ends a drag goes no further then).
    virtual bool EndDrag(HOMItemState&, bool /*accepted*/) { return false; }
    virtual bool IsDragging(const HOMItemState&) { return false; }
    // Whether some item is dragged by the state's pointer.
    virtual bool PointerBusy(const HOMItemState&) { return false; }
    virtual void TickDrag(HOMItemState&, float /*dt*/) {}
    virtual void Render(HOMItemState&) {}
    // Lets go of everything the state's drag holds (its destruction or reset).
    virtual void Release(HOMItemState&) {}
    // Whether the state's item has a layout with volumes: the open
    // minigame's when useMinigameLayout and it has one, else its room's.
    virtual bool HasLayout(const HOMItemState& state, bool useMinigameLayout);
    // Whether the rectangle min..max lies in one volume of type index of
    // that layout (any volume for a negative index).
    virtual bool IsInVolume(const HOMItemState& state, bool useMinigameLayout, int32_t index, const math::Vec2& min,
                            const math::Vec2& max);
};

// The installed links, else the neutral ones.
ItemStateLinks& GetItemStateLinks();
// Null puts the neutral ones back; the installer keeps ownership.
void SetItemStateLinks(ItemStateLinks* links);

} // namespace hom
