/*
 * Shows a single table-driven critter as a biped or a picture and can move it along a straight
 * line. Init picks the form and fixes the size, Tick animates it and sets its position from the
 * timer, and RenderBody and HitTest each place the form for their own use. Without a table row,
 * data stays null and only the base item's behaviour remains.
 */
#include "hom/environment/critters/hom_item_critter.h"

#include "engine/bones/biped.h"
#include "engine/math/colour.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"

namespace hom {

HOMItemCritter::HOMItemCritter(HOMRoom* itemRoom) : HOMItem(itemRoom) {}

HOMItemCritter::~HOMItemCritter() = default;

void HOMItemCritter::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // Both ends begin at the item's place, so a route that finds no waypoints keeps it there.
    pathStart = pathEnd = pos;
    if (RoomTestLoadsNoAssets || itemParam.empty())
        return;
    data = HOMCritterData::Get().FindRow(itemParam);
    if (!data)
        return;
    if (data->IsBiped) {
        biped = std::make_unique<bones::Biped>();
        biped->SetAnimation(data->IdleAnim, false);
        biped->LoadPartImages();
        math::Vec2 min, max;
        biped->GetBounds(min, max);
        // The bounds replace the w and h given to Init, as the picture's natural size does in the
        // other branch.
        size = max - min;
        if (info && info->isActive)
            biped->SetImagesLoaded(true, false);
    } else {
        sprite.Create(itemParam, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        size = sprite.GetScaledSize(1.0f);
    }
    // Started here but ticked only while walking, so time spent waiting for StartMove does not
    // shorten the walk.
    moveTimer.Start(data->MoveTime);
}

void HOMItemCritter::StartMove()
{
    if (data && !moving)
        moving = 1;
}

void HOMItemCritter::ResolveRoute()
{
    // Set before the checks, so the lookup happens once even if it finds no layout. It uses size
    // to align the ends, which Init must have settled by then.
    routeResolved = true;
    const HOMLayout* layout = room ? room->layout : nullptr;
    if (!layout || !data)
        return;
    if (data->StartPoint >= 0)
        if (const WaypointInfo* start = layout->FindWaypointByUID(data->StartPoint))
            pathStart = GetAlignedTopLeft(start->Alignment, start->GetPos(), size);
    if (const WaypointInfo* end = layout->FindWaypoint(data->Movement, true))
        pathEnd = GetAlignedTopLeft(end->Alignment, end->GetPos(), size);
}

void HOMItemCritter::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (!data)
        return;
    if (biped)
        biped->Update(dt);
    else
        sprite.Tick(dt);
    if (!moving && !data->MoveIdle)
        return;
    if (!routeResolved)
        ResolveRoute();
    moveTimer.Tick(dt);
    const float t = moveTimer.GetProgress();
    // The place is computed from the progress, not added up: from x 100 to 300 at t 0.25 it is
    // 150. Any other change of position is therefore overwritten during the walk.
    SetPosUnsaved(pathStart + (pathEnd - pathStart) * t, true);
    if (data->AlignPath) {
        pathHeading.SetTarget(math::AngleBetweenPoints(pathStart, pathEnd));
        pathHeading.Tick(dt);
        rotation = pathHeading.current;
    }
}

void HOMItemCritter::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    if (!data)
        return;
    if (biped) {
        // The biped is anchored at the middle of the item's top edge, in view coordinates.
        biped->position = (pos + math::Vec2(size.x * 0.5f, 0.0f) - offset) * viewScale;
        biped->scale = viewScale;
        biped->Render({0.0f, 0.0f});
        return;
    }
    const math::Vec2 extent = size * viewScale;
    // Only pos and colour are put back after drawing; size and rotation keep the drawn values, so
    // HitTest sets its own size.
    const math::Vec2 keepPos = sprite.pos;
    const uint32_t keepColour = sprite.colour;
    sprite.pos = (topLeft - offset) * viewScale + extent * 0.5f;
    sprite.size = extent;
    sprite.rotation = rotation;
    sprite.colour = math::MakeARGB(colour.x, colour.y, colour.z, alpha * colour.w);
    sprite.RenderRotated();
    sprite.pos = keepPos;
    sprite.colour = keepColour;
}

bool HOMItemCritter::HitTest(const math::Vec2& point)
{
    if (!HOMItem::HitTest(point))
        return false;
    // An enabled hotspot settles the click by itself, without the test of the visible shape.
    if (HasEnabledHotspot())
        return true;
    // The biped still has the place and scale of the last RenderBody, so the point is passed
    // unconverted.
    if (biped)
        return biped->HitTest(point, 0.0f) != nullptr;
    // The picture is tested in room space at its unscaled size, so the point is converted to
    // match.
    sprite.pos = pos;
    sprite.size = size;
    sprite.RefreshMask();
    return sprite.HitTest(ToRoomSpace(point), false, info ? info->clickTolerance : 0.0f);
}

} // namespace hom
