#pragma once
// What an item's state machine asks of the subsystems built after it: the
// drag of items by their state (dragging, turning and shaking, with its
// trackers, loop sound and drag effect), installed by the policy object
// once its data is loaded (until then no state can be dragged), and the
// layout the item stands in: the room's, or the open minigame's, which the
// minigame framework answers through MinigameLayoutLinks.
#include <cstdint>

#include "engine/math/vector.h"

namespace hom {

class HOMItem;
class HOMItemState;
class HOMLayout;
class HOMRoom;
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
    // IsDragging, and the drag has moved the item (the pointer carries it).
    virtual bool IsDragActive(const HOMItemState& state) { return IsDragging(state); }
    // Whether some item is dragged by the state's pointer.
    virtual bool PointerBusy(const HOMItemState&) { return false; }
    // The item the pointer drags; null for none.
    virtual HOMItem* DraggedItem(int32_t /*pointer*/) { return nullptr; }
    // Polls the item's drag (each tick without a state transition pending).
    virtual void TickDrag(HOMItemState&, float /*dt*/) {}
    // The drag's loop sound and effect (each tick that got so far).
    virtual void TickEffects(HOMItemState&, float /*dt*/) {}
    virtual void Render(HOMItemState&, const math::Vec2& /*offset*/, float /*scale*/) {}
    // The item's finished its actions: the drag session ends, and a drag of
    // the item ends unaccepted with the item back where the drag started.
    virtual void CancelDrag(HOMItemState& state) { EndDrag(state, false); }
    virtual void RenderDebug(HOMItemState&, const math::Vec2& /*offset*/, float /*scale*/) {}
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

// The layout an item of the room uses: the open minigame's when asked and
// it has one, else the room's; null without a room.
HOMLayout* GetItemLayout(const HOMItem* item, bool useMinigameLayout);

} // namespace hom
