#pragma once
// What a room item asks of the room it stands in: the room's items, record,
// folder, layout and view; whether it is loading, being left, busy, being
// edited or drawn; the items it finds, adds, removes and sorts; the action
// lists it runs, the texts it shows, its hover, bounds, backgrounds, frame
// and the checks of a combination. The room implements it, so that items
// need not know the room's class; an item reaches its own room through
// HOMItem::Site(). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace background {
class BGScene;
}
namespace math {
class Scrolling;
}

namespace hom {

class HOMItem;
class HOMLayout;
class HOMRoom;
struct ItemInfo;
struct RoomInfo;

class ItemRoom {
public:
    // The room behind a room pointer; null for null.
    static ItemRoom* Of(HOMRoom* room);

    // --- What the room is ---------------------------------------------------------
    virtual std::string GetName() const = 0;
    // The room's items, sorted by layer; the room owns them.
    virtual std::vector<HOMItem*>& RoomItems() = 0;
    // Null for a room without a record.
    virtual const RoomInfo* RoomRecord() const = 0;
    // The folder of the room's own files.
    virtual const std::string& RoomFolder() const = 0;
    // Null without a layout.
    virtual HOMLayout* RoomLayout() const = 0;
    // The room's own scroll position and scale.
    virtual const math::Scrolling& RoomView() const = 0;
    virtual bool GetLayoutSize(int32_t& w, int32_t& h) const = 0;
    virtual void GetBounds(math::Vec2& min, math::Vec2& max) const = 0;
    virtual void GetBackgroundBounds(math::Vec2& min, math::Vec2& max) const = 0;
    virtual bool HasRoomTag(const std::string& tag) const = 0;
    virtual bool MatchesItemList(const std::string& itemName) const = 0;
    virtual bool HasFrame() const = 0;
    virtual bool CreateFrame(const std::string& frameName) = 0;

    // --- What the room is doing -------------------------------------------------
    virtual bool IsLoading() const = 0;
    virtual bool IsLeaving() const = 0;
    virtual bool IsBusy(bool strict) = 0;
    virtual bool IsEditing() = 0;
    // While the room draws its body.
    virtual bool IsRendering() const = 0;
    // While an item draws the room into a picture of its own.
    virtual void SetCapturing(bool on) = 0;
    virtual void Render(const math::Vec2& position, float scale) = 0;
    // An item changed this frame; the room refreshes its items at the next tick.
    virtual void MarkChanged() = 0;
    virtual void RequestRefresh() = 0;
    // The item the developer view points at; null without one.
    virtual HOMItem* DebugItem() const = 0;

    // --- Its items ----------------------------------------------------------------
    virtual HOMItem* FindItem(const std::string& itemName, bool searchLinked, const HOMRoom* excluded) const = 0;
    virtual int32_t FindItemsByKind(const std::string& kind, std::vector<HOMItem*>& out,
                                    bool visibleOnly) const = 0;
    virtual void AddItem(HOMItem* item) = 0;
    virtual void RemoveItem(HOMItem* item, bool deleteItem) = 0;
    virtual int32_t SortItems(bool now) = 0;
    virtual void SetLayerOverride(int32_t slot, int32_t overrideLayer) = 0;
    virtual bool IsHovered(const HOMItem* item) const = 0;
    virtual HOMItem* GetHoveredItem() const = 0;
    virtual void ClearHovered() = 0;
    virtual bool IsItemInteractive(HOMItem* item) = 0;
    virtual void AddBackground(background::BGScene* scene) = 0;
    virtual void RemoveBackground(background::BGScene* scene) = 0;
    virtual void PreloadResource(const std::string& resource, const std::string& resourceParam) = 0;

    // --- What items ask it to do --------------------------------------------------
    virtual int32_t RunNamedActions(const std::string& listName, HOMItem* item) = 0;
    virtual int32_t RunNamedActions(const std::string& listName, bool queue, const std::string& targetName,
                                    bool requeue) = 0;
    virtual void ShowText(const std::string& text, float seconds, int32_t mode) = 0;
    virtual void OnInventoryItemFound(const std::string& itemName) = 0;
    virtual std::string GetCombineFailedKey() = 0;
    virtual bool BeforeCombination(const ItemInfo* used, const ItemInfo* target) = 0;
    virtual bool BeforeWrongCombination(const ItemInfo* used, const ItemInfo* target) = 0;

protected:
    ItemRoom() = default;
    ~ItemRoom() = default;
    ItemRoom(const ItemRoom&) = default;
    ItemRoom& operator=(const ItemRoom&) = default;
};

} // namespace hom
