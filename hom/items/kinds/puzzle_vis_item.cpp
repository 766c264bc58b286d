/*
 * Shows a puzzle piece through a room item: SetState picks the item by the first state's image
 * name and swaps its images, while SetPosition and Tick copy the piece's place and rotation onto
 * it. SetItem takes an item already in the active room or makes one, and created records which,
 * because DropCreated removes only a made item. The registry's destroyed event clears the pointer,
 * so the other methods test it for null before use.
 */
#include "hom/items/kinds/puzzle_vis_item.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/puzzle/puzobj_base.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room_cache.h"

namespace puzzle {

namespace {

// The layer of a held piece's item, and of an item the visual made.
constexpr int32_t kHeldLayer = 0;
constexpr int32_t kCreatedLayer = 1;

} // namespace

PuzzleVisItem::PuzzleVisItem(PuzObjBase* owner) : PuzzleVisBase(owner)
{
    hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemDestroyed, nullptr);
}

PuzzleVisItem::~PuzzleVisItem()
{
    hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kDestroyed).Unsubscribe(this);
    DropCreated();
}

void PuzzleVisItem::OnItemDestroyed(hom::HOMItem* destroyed, void* self, void*)
{
    auto* visual = static_cast<PuzzleVisItem*>(self);
    if (visual->item == destroyed) {
        visual->item = nullptr;
        visual->created = false;
    }
}

void PuzzleVisItem::DropCreated()
{
    if (!created || !item)
        return;
    hom::ItemRoom* room = item->Site();
    hom::HOMItem* made = item;
    item = nullptr;
    created = false;
    // Both fields are cleared before the removal, so a destroyed event raised during it no longer
    // matches this visual.
    if (room && std::find(room->RoomItems().begin(), room->RoomItems().end(), made) != room->RoomItems().end())
        room->RemoveItem(made, true);
}

void PuzzleVisItem::Tick(float)
{
    if (item)
        item->SetRotation(owner->rotation.current, true);
}

bool PuzzleVisItem::HitTest(const math::Vec2& point) { return item && item->HitTest(point); }

void PuzzleVisItem::SetPosition(const math::Vec2& pos)
{
    // Half the size comes off the position: an item of size (0.2, 0.1) centred on (0.5, 0.5) goes
    // to (0.4, 0.45).
    if (item)
        item->SetPos(pos - item->size * 0.5f, true);
}

void PuzzleVisItem::SetState(int32_t n)
{
    if (n < 0 || n >= kStateCount)
        return;
    if (n == 0 && !images[0].empty() && (!item || item->name != images[0]))
        SetItem(images[0]);
    if (!item)
        return;
    item->SetImage(images[n]);
    owner->SetSize(item->size);
    // State 1 is the held one; the other states put the item back on savedLayer. The sort comes
    // afterwards so that it sees the new layer.
    item->SetLayer(n == 1 ? kHeldLayer : savedLayer, false);
    if (item->room)
        item->Site()->SortItems(false);
}

void PuzzleVisItem::SetItem(const std::string& name)
{
    if (item && item->name == name)
        return;
    hom::HOMRoom* room = hom::HOMRoomCache::Get().GetActiveRoom(nullptr);
    if (!room)
        return;
    DropCreated();
    // DropCreated leaves the pointer to a found item alone, so it is cleared here.
    item = nullptr;
    if (hom::HOMItem* found = hom::FindItemByName(hom::ItemRoom::Of(room)->RoomItems(), name)) {
        item = found;
        savedLayer = found->layer;
        return;
    }
    std::string parsedName;
    std::string kind;
    std::string param;
    hom::HOMItem* made = hom::HOMItemFactory::Get().CreateItem(name, room, parsedName, kind, param);
    if (!made)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    made->Init(parsedName, name, math::RoundToInt(owner->pos.x * static_cast<float>(screen.width)),
               math::RoundToInt(owner->pos.y * static_cast<float>(screen.height)), 0, 0, 0, name);
    hom::ItemRoom::Of(room)->AddItem(made);
    item = made;
    created = true;
    // SetPosition does nothing without an item, so the pointer is set first.
    SetPosition(owner->pos);
    made->SetLayer(kCreatedLayer, false);
    savedLayer = kCreatedLayer;
}

} // namespace puzzle
