// What a room item does when the room hands it a click or the pointer's
// hover: the highlight and item state hear it first, then the item runs its
// use action and plays its use sound, or sets the cursor (the combination
// cursor when the carried item would combine with it) and plays its hover
// sound. The room decides before that which item was hit and whether its
// prerequisite lets the click through (rooms/hom_room_clicks.cpp).
#include "hom/items/hom_item.h"

#include "engine/app/window_cursor_manager.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

void HOMItem::OnClicked(const math::Vec2& point)
{
    if (currentGlow)
        currentGlow->OnClick();
    bool passive = true;
    if (state) {
        state->OnClick(point, true);
        passive = state->IsPassive();
    }
    ItemServices& services = GetItemServices();
    if (!passive) {
        services.PlayItemEvent(info, ItemEvents::kOnUse, true);
        return;
    }
    if (info && !info->onUse.empty()) {
        services.PlayItemEvent(info, ItemEvents::kOnUse, true);
        RunAction(info->onUse);
    } else if (Active) {
        services.PlayItemEvent(info, ItemEvents::kOnUse, false);
    }
}

void HOMItem::OnHover(int32_t pointer)
{
    if (state)
        pointer = state->FilterHover(pointer);
    if (!info)
        return;
    std::string cursorName = GetCursor();
    ItemServices& services = GetItemServices();
    if (room) {
        for (const ItemServices::ComboLink& link : comboLinks) {
            if (services.WouldCombine(link.other, this)) {
                cursorName = link.cursor;
                break;
            }
        }
    }
    if (WindowCursorManager* cursors = WindowCursorManager::Live())
        cursors->SetCursor(cursorName, false, false);
    services.PlayItemEvent(info, ItemEvents::kOnHover, true);
}

} // namespace hom
