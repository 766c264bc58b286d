/*
 * Stands between the event sources of the hidden-object layer and listeners that know only
 * SceneLinks. The constructor subscribes the one instance to the inventory, minigame and popup
 * events; static handlers turn the subscriber pointer back into the instance and notify its own
 * channels with just the objects listeners need. Room events are not relayed: listeners get the
 * room cache's channels themselves. The remaining methods answer questions or pass clicks on, and
 * ignore null targets.
 */
#include "hom/game_state/hom_scene_links_impl.h"

#include "hom/drag/hom_drag_item.h"
#include "hom/drag/hom_item_state_drag.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"

namespace hom {

HOMSceneLinks& HOMSceneLinks::Get()
{
    static HOMSceneLinks links;
    return links;
}

// The subscriptions must match those the destructor ends, all under this object's address. The
// user value of the two closing events is an index into minigameClosing_: 0 for stopped, 1 for
// removed.
HOMSceneLinks::HOMSceneLinks()
{
    InventoryRegistry& inventories = InventoryRegistry::Get();
    inventories.added.SubscribeEx(this, &OnAdded, nullptr);
    inventories.used.SubscribeEx(this, &OnUsed, nullptr);
    HOMMinigameEventHub& hub = HOMMinigameEventHub::Get();
    hub.Opened.SubscribeEx(this, &OnMinigameOpened, nullptr);
    hub.Stopped.SubscribeEx(this, &OnMinigameClosing, reinterpret_cast<void*>(uintptr_t{0}));
    hub.Removed.SubscribeEx(this, &OnMinigameClosing, reinterpret_cast<void*>(uintptr_t{1}));
    HOMPopupManager::Get().OverlayClosing.Subscribe(this, &OnOverlayClosing, nullptr);
}

HOMSceneLinks::~HOMSceneLinks()
{
    InventoryRegistry& inventories = InventoryRegistry::Get();
    inventories.added.Unsubscribe(this);
    inventories.used.Unsubscribe(this);
    HOMMinigameEventHub& hub = HOMMinigameEventHub::Get();
    hub.Opened.Unsubscribe(this);
    hub.Stopped.Unsubscribe(this);
    hub.Removed.Unsubscribe(this);
    HOMPopupManager::Get().OverlayClosing.Unsubscribe(this);
}

// The item's record is dropped here: listeners on channel 0 learn which inventory changed, not
// what was added.
void HOMSceneLinks::OnAdded(HOMInventory* inventory, ItemInfo*, void* self, void*)
{
    static_cast<HOMSceneLinks*>(self)->inventoryEvents_[0].Notify(inventory);
}

void HOMSceneLinks::OnUsed(HOMInventory* inventory, ItemInfo*, void* self, void*)
{
    static_cast<HOMSceneLinks*>(self)->inventoryEvents_[1].Notify(inventory);
}

void HOMSceneLinks::OnMinigameOpened(HOMMinigameBase* minigame, HOMMinigameBase*, void* self, void*)
{
    static_cast<HOMSceneLinks*>(self)->minigameOpened_.Notify(minigame->room, minigame->holder);
}

void HOMSceneLinks::OnMinigameClosing(HOMMinigameBase* minigame, HOMMinigameBase*, void* self, void* which)
{
    // The index is used unchecked, so a further subscription of this handler needs a user value of
    // 0 or 1, or a larger array.
    static_cast<HOMSceneLinks*>(self)->minigameClosing_[reinterpret_cast<uintptr_t>(which)].Notify(minigame->holder);
}

void HOMSceneLinks::OnOverlayClosing(HOMOverlay* overlay, void* self, void*)
{
    // Overlays of other types are ignored, and the holder is asked for only once the type is known
    // to be a minigame.
    if (overlay->type == HOMOverlay::kMinigame)
        static_cast<HOMSceneLinks*>(self)->overlayClosed_.Notify(overlay->MinigameHolder());
}

void HOMSceneLinks::HolderClick(HOMMinigameHolder* holder, const math::Vec2& position)
{
    if (holder)
        holder->OnClick(position, false);
}

void HOMSceneLinks::HolderIndexedClick(HOMMinigameHolder* holder, int32_t pointer, const math::Vec2& position)
{
    if (holder)
        holder->OnButtonClick(pointer, position, false);
}

// The room's items are evaluated again before the status text is updated. A holder without a room
// still gets its text updated.
void HOMSceneLinks::HolderReevaluate(HOMMinigameHolder* holder)
{
    if (!holder)
        return;
    if (holder->room)
        holder->room->ReevaluateItems();
    holder->UpdateStatusText(false);
}

// Only 0 and 1 name a channel; for 2 or -1 the caller gets null and must test for it.
num::NotifyEvent<HOMMinigameHolder>* HOMSceneLinks::MinigameClosingEvent(int32_t which)
{
    return which == 0 || which == 1 ? &minigameClosing_[which] : nullptr;
}

num::NotifyEvent<HOMRoom>* HOMSceneLinks::RoomLoadedEvent()
{
    return &HOMRoomCache::Get().Event(HOMRoomCache::kLoaded);
}

num::NotifyEvent<HOMRoom>* HOMSceneLinks::RoomReleasedEvent()
{
    return &HOMRoomCache::Get().Event(HOMRoomCache::kReleased);
}

bool HOMSceneLinks::IsRoomActive(const HOMRoom* room, bool withChild)
{
    if (!room)
        return false;
    // A room set aside counts as active at once, whatever the active room is and whatever
    // withChild says.
    if (room->setAside)
        return true;
    const HOMRoom* active = HOMRoomCache::Get().GetActiveRoom(HOMGameState::GetActive());
    if (room == active)
        return true;
    // Looks one level down only. If A has child B, B has child C and C is active, B can count as
    // active but A cannot, and B does so only if C passes its input to its parent. Testing
    // childRoom first also keeps a null active room from being dereferenced.
    return withChild && room->childRoom && room->childRoom == active && active->passesInputToParent;
}

num::NotifyEvent<HOMInventory>* HOMSceneLinks::InventoryEvent(int32_t which)
{
    return which == 0 || which == 1 ? &inventoryEvents_[which] : nullptr;
}

void HOMSceneLinks::RoomClick(HOMRoom* room, int32_t pointer, const math::Vec2& position)
{
    if (room)
        room->OnClick(pointer, position, false);
}

// Exists is asked first, so Get is not called when there is no drag item.
bool HOMSceneLinks::DragItemCarries() { return HOMDragItem::Exists() && HOMDragItem::Get().IsCarrying(); }

// The offset is written only when the result is true; on false the caller's value stays as it was.
bool HOMSceneLinks::StateDragOffset(const HOMItem* item, math::Vec2& offset)
{
    const auto* state = item ? dynamic_cast<const HOMItemState*>(item->state) : nullptr;
    if (!state || !GetItemStateLinks().IsDragging(*state))
        return false;
    offset = HOMItemStateDrag::Get().GetDragPointerDelta(*state);
    return true;
}

} // namespace hom
