#pragma once
// What the trigger queue, the prerequisite watcher and the drag sessions ask
// of subsystems built after them: the room cache, the room's click and its
// report of changed prerequisites, the minigame holders and their event
// hub, the overlay manager, the current inventory, the drag item and the
// item states. Each subsystem installs its side when it exists (not owned)
// and null again before it goes away. Until then: no event fires, clicks go
// nowhere, every room counts as active and open to hovering, nothing is
// carried and no item state drags an item.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/notify_event.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;
class HOMRoom;
class HOMMinigameHolder;
class HOMInventory;

class SceneLinks : public ui::ServiceSlot<SceneLinks> {
public:
    virtual ~SceneLinks() = default;

    // --- The room cache -------------------------------------------------------------
    // Its room-loaded and room-released channels; null while there is no cache.
    virtual num::NotifyEvent<HOMRoom>* RoomLoadedEvent() { return nullptr; }
    virtual num::NotifyEvent<HOMRoom>* RoomReleasedEvent() { return nullptr; }
    // The room is the cache's active room or held aside by it; withChild
    // also counts a room whose active child room lets its parent take input.
    virtual bool IsRoomActive(const HOMRoom* /*room*/, bool /*withChild*/) { return true; }
    // The room's cache record carries neither hover-blocking flag.
    virtual bool AllowsHover(const HOMRoom* /*room*/) { return true; }

    // --- The room ---------------------------------------------------------------------
    // The room's click handling of a released pointer at the position.
    virtual void RoomClick(HOMRoom* /*room*/, int32_t /*pointer*/, const math::Vec2& /*position*/) {}
    // The room hears which of its items' prerequisite results changed.
    virtual void PrerequisitesChanged(HOMRoom* /*room*/, const std::vector<HOMItem*>& /*items*/) {}

    // --- Minigame holders, their event hub and the overlay manager -----------------------
    virtual void HolderClick(HOMMinigameHolder* /*holder*/, const math::Vec2& /*position*/) {}
    virtual void HolderIndexedClick(HOMMinigameHolder* /*holder*/, int32_t /*pointer*/, const math::Vec2& /*position*/)
    {
    }
    // The holder's minigame re-evaluates its items.
    virtual void HolderReevaluate(HOMMinigameHolder* /*holder*/) {}
    // A minigame opened on a room.
    virtual num::NotifyEventEx<HOMRoom, HOMMinigameHolder>* MinigameOpenedEvent() { return nullptr; }
    // The hub's two closing events (0 and 1), each passing the holder.
    virtual num::NotifyEvent<HOMMinigameHolder>* MinigameClosingEvent(int32_t /*which*/) { return nullptr; }
    // The overlay manager's close event (kind 1), passing the closed
    // overlay's minigame holder.
    virtual num::NotifyEvent<HOMMinigameHolder>* OverlayClosedEvent() { return nullptr; }

    // --- The current inventory --------------------------------------------------------
    // Its item-added (0) and item-used (1) channels.
    virtual num::NotifyEvent<HOMInventory>* InventoryEvent(int32_t /*which*/) { return nullptr; }

    // --- The drag item and item states -----------------------------------------------
    virtual bool DragItemCarries() { return false; }
    // The drawing offset of an item that its item state drags; false when
    // its state does not drag it.
    virtual bool StateDragOffset(const HOMItem* /*item*/, math::Vec2& /*offset*/) { return false; }
};

} // namespace hom
