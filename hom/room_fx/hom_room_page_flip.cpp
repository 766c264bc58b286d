/*
 * Runs one item's page turn as a room effect: OnStart builds the turn from the item and picture
 * named in params, Tick and Render hand on to it, and the effect finishes with the turn, or at
 * once when none could be made.
 */
#include "hom/room_fx/hom_room_page_flip.h"

#include "engine/util/tokenizer.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"

namespace hom {

void HOMRoomPageFlip::OnStart()
{
    const std::vector<std::string> parts = util::Tokenize(params, ",;:|", true);
    HOMItem* item = parts.size() >= 2 ? FindItemByName(room->items, parts[0]) : nullptr;
    if (item && !parts[1].empty())
        driver = std::make_unique<HOMItemPageTurn>(item, parts[1], kSeconds, false);
    if (!driver)
        finished = true;
}

void HOMRoomPageFlip::Tick(float dt)
{
    driver->Tick(dt);
    if (driver->IsDone())
        finished = true;
}

void HOMRoomPageFlip::Render(const math::Vec2& position, float scale) { driver->Render(position, scale); }

} // namespace hom
