#pragma once
// The scene links as far as the room cache, the inventories, the minigame
// event hub and the overlay stack answer them: the cache's room-loaded and
// room-released channels and its active rooms, the adds and uses of every
// inventory, passed on with the root inventory, the minigames that open
// (passed on with their room and holder) and close (stopped, 0, and gone,
// 1), the minigame overlays that start to close (passed on with their
// holder), the room's clicks, the drag item and the drawing offset of items
// their state drags. The minigame holders keep the base answers until
// their subsystem adds theirs here; every room stays open to hovering, as
// no room record carries a hover-blocking flag yet. The policy object
// installs one before its data is loaded, so that the listeners made then
// find the channels.
#include "hom/sys_opt/scene_links.h"

namespace hom {

struct ItemInfo;
class HOMMinigameBase;
class HOMOverlay;

class HOMSceneLinks : public SceneLinks {
public:
    static HOMSceneLinks& Get();
    ~HOMSceneLinks() override;

    num::NotifyEvent<HOMRoom>* RoomLoadedEvent() override;
    num::NotifyEvent<HOMRoom>* RoomReleasedEvent() override;
    bool IsRoomActive(const HOMRoom* room, bool withChild) override;
    num::NotifyEvent<HOMInventory>* InventoryEvent(int32_t which) override;
    num::NotifyEventEx<HOMRoom, HOMMinigameHolder>* MinigameOpenedEvent() override { return &minigameOpened_; }
    num::NotifyEvent<HOMMinigameHolder>* MinigameClosingEvent(int32_t which) override;
    num::NotifyEvent<HOMMinigameHolder>* OverlayClosedEvent() override { return &overlayClosed_; }
    void RoomClick(HOMRoom* room, int32_t pointer, const math::Vec2& position) override;
    void HolderClick(HOMMinigameHolder* holder, const math::Vec2& position) override;
    void HolderIndexedClick(HOMMinigameHolder* holder, int32_t pointer, const math::Vec2& position) override;
    void HolderReevaluate(HOMMinigameHolder* holder) override;
    bool DragItemCarries() override;
    bool StateDragOffset(const HOMItem* item, math::Vec2& offset) override;

private:
    HOMSceneLinks();
    static void OnAdded(HOMInventory* inventory, ItemInfo* item, void* self, void* user);
    static void OnUsed(HOMInventory* inventory, ItemInfo* item, void* self, void* user);
    static void OnMinigameOpened(HOMMinigameBase* minigame, HOMMinigameBase* other, void* self, void* user);
    // The closing event's index travels as the user value.
    static void OnMinigameClosing(HOMMinigameBase* minigame, HOMMinigameBase* other, void* self, void* user);
    // A minigame overlay starting to close passes on its holder.
    static void OnOverlayClosing(HOMOverlay* overlay, void* self, void* user);

    // Item added (0) and item used (1).
    num::NotifyEvent<HOMInventory> inventoryEvents_[2];
    num::NotifyEventEx<HOMRoom, HOMMinigameHolder> minigameOpened_;
    num::NotifyEvent<HOMMinigameHolder> minigameClosing_[2];
    num::NotifyEvent<HOMMinigameHolder> overlayClosed_;
};

} // namespace hom
