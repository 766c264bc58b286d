/*
 * Answers hint questions by passing them to the room, the item states, the layout and the
 * combination engine, keeping no data of its own. The state questions share one lookup, so an item
 * that is null or has another kind of state gives false or -1 instead of failing. CorrectVolume
 * and GetVolumes convert between the caller's volume numbers, counted from 1, and the indexes used
 * below them.
 */
#include "hom/rooms/links/hom_room_hints_services.h"

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_combination.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"

namespace hom {

void RoomHintServices::ShowHintText(HOMRoom* room, const std::string& text, const std::string& /*item*/,
                                    float seconds, int32_t /*priority*/, int32_t mode)
{
    room->ShowText(text, seconds, mode);
}

namespace {

const HOMItemState* StateOf(const HOMItem* item) { return item ? dynamic_cast<const HOMItemState*>(item->state) : nullptr; }

} // namespace

bool RoomHintServices::IsStateCorrect(const HOMItem* item)
{
    const HOMItemState* state = StateOf(item);
    return state && state->IsCorrect();
}

int32_t RoomHintServices::CorrectVolume(const HOMItem* item)
{
    const HOMItemState* state = StateOf(item);
    // Index 0 becomes volume 1; -1 stands for no state or no correct volume.
    return state && state->HasCorrectVolume() ? state->GetCorrectVolumeIndex() + 1 : -1;
}

bool RoomHintServices::IsInVolume(const HOMItem* item, int32_t volume)
{
    const HOMItemState* state = StateOf(item);
    return state && state->IsInVolume(volume);
}

std::vector<std::pair<math::Vec2, math::Vec2>> RoomHintServices::GetVolumes(HOMRoom* room, int32_t volume)
{
    std::vector<std::pair<math::Vec2, math::Vec2>> corners;
    if (!room || !room->layout)
        return corners;
    std::vector<VolumeInfo*> found;
    // Several volumes may share a number, so a list is filled; volume 1 asks for index 0.
    room->layout->GetVolumes(found, volume - 1);
    for (const VolumeInfo* each : found)
        corners.emplace_back(each->lower, each->upper);
    return corners;
}

bool RoomHintServices::ItemsCombine(HOMRoom* room, HOMItem* used, HOMItem* target)
{
    return CombineItems(used, target, room, kCombineQuery);
}

bool RoomHintServices::RecordCombines(HOMRoom* /*room*/, const ItemInfo* carried, HOMItem* target)
{
    return carried && target && GetItemServices().WouldCombine(carried, target);
}

} // namespace hom
