#include "hom/items/hom_item_state_links.h"

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

ItemStateLinks neutral;
ItemStateLinks* installed = nullptr;

// No minigame layout exists in this build: every state asks its room's.
const HOMLayout* RoomLayoutOf(const HOMItemState& state)
{
    return state.item && state.item->room ? state.item->room->layout : nullptr;
}

} // namespace

bool ItemStateLinks::HasLayout(const HOMItemState& state, bool /*useMinigameLayout*/)
{
    return RoomLayoutOf(state) != nullptr;
}

bool ItemStateLinks::IsInVolume(const HOMItemState& state, bool /*useMinigameLayout*/, int32_t index,
                                const math::Vec2& min, const math::Vec2& max)
{
    const HOMLayout* layout = RoomLayoutOf(state);
    return layout && layout->IsBoxInVolume(min, max, index);
}

ItemStateLinks& GetItemStateLinks() { return installed ? *installed : neutral; }

void SetItemStateLinks(ItemStateLinks* links) { installed = links; }

} // namespace hom
