/*
 * Splits the room's visible items at the water's layer: Tick draws those with a higher layer
 * number into the water's capture and advances the ripples, Render draws the others, and Draw puts
 * the surface on screen. The ready flag is worked out afresh in each Tick, and Draw does nothing
 * while it is false.
 */
#include "hom/room_fx/hom_room_water.h"

#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"

namespace hom {

void HOMRoomWater::OnStart()
{
    water = std::make_unique<HOMWater>(room, params);
    ready = false;
    // Without render targets the surface is a plain picture, which needs no set-up.
    if (!water->IsReady() && water->effects)
        finished = true;
}

void HOMRoomWater::Tick(float dt)
{
    ready = false;
    // Without effects there is nothing to capture, so Draw may go ahead at once.
    if (!water->effects) {
        ready = true;
        return;
    }
    if (!visible)
        return;
    std::vector<HOMItem*> behind;
    for (HOMItem* item : room->items)
        if (item->layer > water->waterLayer && item->IsVisible())
            behind.push_back(item);
    if (!behind.empty() && water->BeginCapture()) {
        for (HOMItem* item : behind)
            item->Render({0.0f, 0.0f}, 1.0f);
        water->EndCapture();
        ready = true;
    }
    if (ready)
        water->Update(dt);
}

void HOMRoomWater::Render(const math::Vec2& position, float scale)
{
    if (!ready || !water->effects)
        return;
    // Walks a copy of the list, so an item that changes room->items while it draws does not upset
    // the loop.
    for (HOMItem* item : std::vector<HOMItem*>(room->items))
        if (item->layer <= water->waterLayer && item->IsVisible())
            item->Render(position, scale);
}

void HOMRoomWater::SetLayer(int32_t layer) { water->waterLayer = layer; }

void HOMRoomWater::Ripple(const math::Vec2& at, bool pressed) { water->Ripple(pressed, at, true); }

void HOMRoomWater::Draw(const math::Vec2& offset, float scale)
{
    if (ready)
        water->Render(offset, scale);
}

} // namespace hom
