/*
 * Hands out the links that the state machines call: the installed object, or a neutral one under
 * which no item can be dragged. By default both volume questions find their layout through
 * GetItemLayout.
 */
#include "hom/items/hom_item_state_links.h"

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_layout.h"
#include "hom/items/minigame_layout_links.h"

namespace hom {

namespace {

ItemStateLinks neutral;
ItemStateLinks* installed = nullptr;

} // namespace

HOMLayout* GetItemLayout(const HOMItem* item, bool useMinigameLayout)
{
    if (!item || !item->room)
        return nullptr;
    if (useMinigameLayout)
        if (HOMLayout* layout = MinigameLayoutLinks::Current().FindLayoutByOwner(item->room))
            return layout;
    return item->Site()->RoomLayout();
}

bool ItemStateLinks::HasLayout(const HOMItemState& state, bool useMinigameLayout)
{
    return GetItemLayout(state.item, useMinigameLayout) != nullptr;
}

bool ItemStateLinks::IsInVolume(const HOMItemState& state, bool useMinigameLayout, int32_t index,
                                const math::Vec2& min, const math::Vec2& max)
{
    const HOMLayout* layout = GetItemLayout(state.item, useMinigameLayout);
    // A missing layout counts as not inside, so a caller that must tell the two apart asks
    // HasLayout first.
    return layout && layout->IsBoxInVolume(min, max, index);
}

ItemStateLinks& GetItemStateLinks() { return installed ? *installed : neutral; }

void SetItemStateLinks(ItemStateLinks* links) { installed = links; }

} // namespace hom
