// Room items and the layout: item links (a room item that carries
// waypoints along as it moves) and the items standing on waypoints. The
// room owns those items; the layout deletes them only when asked.
#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/interactive_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_layout";

// The search is linear and new values go to the end, so a list keeps its insertion order and holds
// each value once, even when link data repeats it.
void AppendOnce(std::vector<int32_t>& list, int32_t value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

bool Holds(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Floor of the value plus a half rounds halves upward, for negative positions too: 0.25 of 1023
// pixels is 255.75 and gives 256, while -2.5 gives -2. A plain cast would cut toward zero instead.
int32_t RoundPixels(float fraction, uint32_t pixels)
{
    return static_cast<int32_t>(std::floor(fraction * static_cast<float>(pixels) + 0.5f));
}

} // namespace

// --- Item links -----------------------------------------------------------------------------------

ItemLinkInfo* HOMLayout::FindItemLink(const HOMItem* item) const
{
    // Compares addresses only, so the item is not read. LinkRecordFor keeps one record per item,
    // which makes the first match the only one.
    for (const auto& link : itemLinks)
        if (link->item == item)
            return link.get();
    return nullptr;
}

// A waypoint belongs to a link by its type or by its UID. Links are tried in the order they were
// made, so if two of them claim the same waypoint, the earlier one carries it.
HOMItem* HOMLayout::FindLinkedItem(const WaypointInfo* waypoint) const
{
    for (const auto& link : itemLinks)
        if (Holds(link->types, waypoint->Type) || Holds(link->uids, waypoint->UID))
            return link->item;
    return nullptr;
}

// The offset is how far the linked item has moved from its homePos: an item at (0.5, 0.4) with
// home (0.3, 0.4) shifts its waypoints by (0.2, 0). It is computed on each call, so nothing has to
// be updated when the item moves. WaypointInfo::GetPos adds it to the stored position.
math::Vec2 HOMLayout::GetLinkOffset(const WaypointInfo* waypoint) const
{
    const HOMItem* item = FindLinkedItem(waypoint);
    return item ? item->pos - item->homePos : math::Vec2{0.0f, 0.0f};
}

// Replaces the whole set of links. The old ones go first, so a null entry or a layout without a
// room ends with no links at all. A node whose item is not found is logged and skipped, and the
// others still take effect.
void HOMLayout::SetupItemLinks(const LayoutItemLinkInfo* entry)
{
    ClearItemLinks();
    if (!entry || !room)
        return;
    for (const auto& node : entry->nodes) {
        HOMItem* item = room->FindItem(node->item, false, nullptr);
        if (!item) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not locate item '" << node->item << "' in room '"
                                             << room->name << "' !!";
            continue;
        }
        // A negative type or a negative uidFrom means that the node does not use that kind of
        // link. One node may give both, and they then end up in the same record.
        if (node->type >= 0)
            LinkItemToType(item, node->type);
        if (node->uidFrom >= 0) {
            std::vector<int32_t> uids;
            // The range includes both ends: 10 to 12 links the UIDs 10, 11 and 12. If uidTo lies
            // below uidFrom, the list stays empty.
            for (int32_t uid = node->uidFrom; uid <= node->uidTo; ++uid)
                uids.push_back(uid);
            LinkItemToUIDs(item, uids);
        }
    }
}

// Returns the item's record, making it on first use, so that links by type and by UID gather in
// one place. Gives null for a null item and for one that stands on a waypoint: an item carried by
// a waypoint must not become the one that carries waypoints. Callers treat null as nothing to do.
ItemLinkInfo* HOMLayout::LinkRecordFor(HOMItem* item)
{
    if (!item)
        return nullptr;
    const auto standing = std::find_if(waypointItems.begin(), waypointItems.end(),
                                       [&](const auto& entry) { return entry.second == item; });
    if (standing != waypointItems.end()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot add a layered item '" << item->name
                                         << "' tp an item link structure!!";
        return nullptr;
    }
    if (ItemLinkInfo* found = FindItemLink(item))
        return found;
    // Records are held by pointer, so the address returned here stays valid when the vector grows.
    itemLinks.push_back(std::make_unique<ItemLinkInfo>());
    itemLinks.back()->item = item;
    return itemLinks.back().get();
}

void HOMLayout::LinkItemToType(HOMItem* item, int32_t type)
{
    if (ItemLinkInfo* link = LinkRecordFor(item))
        AppendOnce(link->types, type);
}

void HOMLayout::LinkItemToUIDs(HOMItem* item, const std::vector<int32_t>& uids)
{
    if (ItemLinkInfo* link = LinkRecordFor(item))
        for (int32_t uid : uids)
            AppendOnce(link->uids, uid);
}

// Drops only the record. The item is neither removed from the room nor deleted, and its waypoints
// fall back to a zero offset unless another link claims them.
void HOMLayout::RemoveItemLink(const HOMItem* item)
{
    std::erase_if(itemLinks, [&](const auto& link) { return link->item == item; });
}

// --- Waypoint items ---------------------------------------------------------------------------------

HOMItem* HOMLayout::GetWaypointItem(const WaypointInfo* waypoint) const
{
    // AddWaypointItem refuses an occupied waypoint, so there is at most one entry to find. Null
    // means the waypoint is free.
    for (const auto& [held, item] : waypointItems)
        if (held == waypoint)
            return item;
    return nullptr;
}

// Appends to the list without clearing it and returns how many were added. Only -1 stands for all
// types here; another negative value is compared like an ordinary type.
int32_t HOMLayout::GetWaypointItems(std::vector<HOMItem*>& out, int32_t type) const
{
    int32_t added = 0;
    for (const auto& [waypoint, item] : waypointItems) {
        if (type != -1 && waypoint->Type != type)
            continue;
        out.push_back(item);
        ++added;
    }
    return added;
}

// The room may replace the layer by waypoint type; without a room the waypoint's own layer holds.
int32_t HOMLayout::RoomLayerFor(const WaypointInfo* waypoint) const
{
    return room ? room->GetLayerOverride(waypoint->Type, waypoint->Layer) : waypoint->Layer;
}

void HOMLayout::AttachToLinkedItem(const WaypointInfo* waypoint, HOMItem* item) const
{
    if (HOMItem* linked = FindLinkedItem(waypoint))
        linked->AddChild(item);
}

// Registers the item on a free waypoint and hands it to the room if there is one. The checks come
// before any change, so on false nothing was touched and the item still belongs to the caller.
// Without a room only the pairing is stored, and the item is not positioned.
bool HOMLayout::AddWaypointItem(HOMItem* item, WaypointInfo* waypoint, bool place)
{
    if (!item || !waypoint || GetWaypointItem(waypoint))
        return false;
    if (std::any_of(waypointItems.begin(), waypointItems.end(), [&](const auto& e) { return e.second == item; }))
        return false;
    if (room) {
        // A layered item is rebuilt from the layout: the profile keeps nothing of it.
        item->RecordChanges = false;
        item->RestoreFromSave = false;
        // With place off the item keeps its present position, rotation and layer. Otherwise GetPos
        // is used, so the item lands where a linked item has carried the waypoint by now.
        if (place) {
            item->SetPos(GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size), true);
            item->SetRotation(waypoint->Rot, false);
            item->SetLayer(RoomLayerFor(waypoint), true);
        }
        room->AddItem(item);
        AttachToLinkedItem(waypoint, item);
    }
    waypointItems.emplace_back(waypoint, item);
    return true;
}

HOMItem* HOMLayout::AddLayeredItem(const std::string& itemName, const std::string& imageName,
                                   WaypointInfo* waypoint)
{
    if (!room || !waypoint)
        return nullptr;
    // This sprite only serves to measure the image. A missing image or an empty size stops the
    // call before an item is created, so there is nothing to undo.
    ui::UISprite sprite;
    sprite.Create(imageName, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    const math::Vec2 size = sprite.HasImage() ? sprite.GetScaledSize(1.0f) : math::Vec2{0.0f, 0.0f};
    if (size.x <= 0.0f || size.y <= 0.0f) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Could not add layered item because failed to load sprite " << imageName
                                         << " !!!";
        return nullptr;
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 topLeft = GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), size);
    std::string name;
    std::string kind;
    std::string param;
    HOMItem* item = HOMItemFactory::Get().CreateItem(itemName, room, name, kind, param);
    if (!item)
        return nullptr;
    // The flags are already off when Init runs, before AddWaypointItem gets to set them.
    item->RecordChanges = false;
    item->RestoreFromSave = false;
    // Init takes whole pixels, while the sizes and positions here are fractions of the screen: a
    // width of 0.1 on a 1920 pixel screen becomes 192. AddWaypointItem then places the item again
    // from the fractions.
    item->Init(itemName, imageName, RoundPixels(topLeft.x, screen.width), RoundPixels(topLeft.y, screen.height),
               RoundPixels(size.x, screen.width), RoundPixels(size.y, screen.height), RoomLayerFor(waypoint), "");
    if (!AddWaypointItem(item, waypoint, true)) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Could not add layered item " << itemName
                                         << " because it already exists, or waypoint is already occupied!!!";
        // A refusal comes before the room is given the item, so this method still owns it and has
        // to delete it.
        delete item;
        return nullptr;
    }
    return item;
}

void HOMLayout::PlaceLayeredItems()
{
    if (!room)
        return;
    for (const auto& [waypoint, item] : waypointItems) {
        item->SetPos(GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size), true);
        item->SetRotation(waypoint->Rot, false);
        item->SetLayer(waypoint->Layer, true);
    }
    // Sorting waits until the loop is done, since each item may have got another layer.
    room->SortItems(true);
}

// Exchanges what stands on the waypoints, or moves a single item over when only one of the two has
// a waypoint. Returns 2 for an exchange, 1 for a single move and 0 when nothing changed. Only the
// pairing and the child links change; positions and layers stay until the items are placed again.
int32_t HOMLayout::SwapWaypointItems(HOMItem* itemA, HOMItem* itemB, WaypointInfo** outWaypointOfA,
                                     WaypointInfo** outWaypointOfB)
{
    // Cleared before the checks, so a return of 0 leaves null in both outputs.
    if (outWaypointOfA)
        *outWaypointOfA = nullptr;
    if (outWaypointOfB)
        *outWaypointOfB = nullptr;
    if (!itemA || !itemB)
        return 0;
    const auto entryOf = [&](const HOMItem* item) {
        return std::find_if(waypointItems.begin(), waypointItems.end(),
                            [&](const auto& entry) { return entry.second == item; });
    };
    // Both iterators stay valid to the end because the swap rewrites entries in place and never
    // adds or erases one.
    const auto entryA = entryOf(itemA);
    const auto entryB = entryOf(itemB);
    const bool onA = entryA != waypointItems.end();
    const bool onB = entryB != waypointItems.end();
    if (!onA && !onB)
        return 0;
    WaypointInfo* wa = onA ? entryA->first : nullptr;
    WaypointInfo* wb = onB ? entryB->first : nullptr;
    // The item that takes a waypoint moves with that waypoint's linked item.
    const auto hand = [&](WaypointInfo* waypoint, HOMItem* taker, HOMItem* giver, bool giverKeepsOne) {
        HOMItem* linked = FindLinkedItem(waypoint);
        if (!linked)
            return;
        linked->AddChild(taker);
        if (!giverKeepsOne)
            linked->RemoveChild(giver);
    };
    if (onA)
        entryA->second = itemB;
    if (onB)
        entryB->second = itemA;
    if (onA)
        hand(wa, itemB, itemA, onB);
    if (onB)
        hand(wb, itemA, itemB, onA);
    // The outputs tell where each item stands now, not where it stood. If only A had a waypoint, A
    // gets null and B gets A's old one.
    if (outWaypointOfA)
        *outWaypointOfA = wb;
    if (outWaypointOfB)
        *outWaypointOfB = wa;
    return onA && onB ? 2 : 1;
}

void HOMLayout::RemoveLayeredItem(WaypointInfo* waypoint, bool deleteItem)
{
    const auto found = std::find_if(waypointItems.begin(), waypointItems.end(),
                                    [&](const auto& entry) { return entry.first == waypoint; });
    if (found == waypointItems.end())
        return;
    HOMItem* item = found->second;
    // The entry goes before the item does, so the table never holds a pointer to a deleted item.
    waypointItems.erase(found);
    DropFromRoom(item, deleteItem);
}

void HOMLayout::ClearLayeredItems()
{
    std::vector<std::pair<WaypointInfo*, HOMItem*>> placed;
    // The table is emptied first and the loop runs over a local copy. A call to ForgetItem during
    // the removal then finds nothing to erase and cannot disturb the loop.
    placed.swap(waypointItems);
    for (const auto& entry : placed)
        DropFromRoom(entry.second, true);
}

void HOMLayout::DropFromRoom(HOMItem* item, bool deleteItem) const
{
    // The room the item is in takes precedence over the layout's room, since that is the one to
    // remove it from. An item with no room at all is deleted directly, or left alone when deletion
    // was not asked for.
    HOMRoom* owner = item->room ? item->room : room;
    if (owner)
        owner->RemoveItem(item, deleteItem);
    else if (deleteItem)
        delete item;
}

// Erases the pairing without reading the item or touching the room; only the pointer is compared.
void HOMLayout::ForgetItem(const HOMItem* item)
{
    std::erase_if(waypointItems, [&](const auto& entry) { return entry.second == item; });
}

} // namespace hom
