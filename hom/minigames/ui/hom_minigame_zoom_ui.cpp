/*
 * Gives a minigame interface its zoom layers. SetupZoom sorts the room's "zoom" items into fixed
 * layers and one mouse layer, and TickZoom then moves that layer after the cursor. Nothing moves
 * until the holder has started the minigame, so setup has to come first and ticks before the start
 * have no effect.
 */
#include "hom/minigames/ui/hom_minigame_zoom_ui.h"

#include <cmath>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "hom/items/item_state_drag.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_ui";

// The item's state lets it be dragged now; no state counts as not.
bool Draggable(HOMItem* item)
{
    auto* state = dynamic_cast<HOMItemState*>(item->state);
    return state && state->current && StateDragSettings::IsDraggable(*state->current);
}

} // namespace

// Resets everything before the early return, so a null interface or one without a room leaves no
// layers from an earlier setup.
void HOMZoomUIObj::SetupZoom(HOMMinigameUIBase* ui)
{
    zoomUI = ui;
    mouseLayer = nullptr;
    active = false;
    layers.clear();
    if (!ui || !ui->room)
        return;
    HOMRoom* room = ui->room;
    std::vector<HOMItem*> zooms;
    room->FindItemsByKind("zoom", zooms, false);
    if (zooms.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "No zoom item layers were found in room '" << room->GetName() << "' !!";
    for (HOMItem* item : zooms) {
        if (Draggable(item)) {
            item->SetActive(true);
            layers.push_back(item);
        } else if (mouseLayer) {
            // A second undraggable item is only logged: it joins no layer list and its active flag
            // is left as it was.
            LOG_MSG(util::MSG_BADDATA, kLog) << "More than one mouse zoom layer found in room '" << room->GetName()
                                             << "' !!";
        } else {
            item->SetActive(false);
            mouseLayer = item;
            layers.push_back(item);
        }
    }
}

void HOMZoomUIObj::TickZoom(float dt)
{
    HOMMinigameBase* minigame = zoomUI ? zoomUI->minigame : nullptr;
    if (!minigame || !mouseLayer)
        return;
    // Remembered before the flag changes, because the first active tick places the layer on the
    // cursor at once instead of gliding there.
    const bool justActivated = !active;
    if (!active) {
        if (!zoomUI->holder || !zoomUI->holder->started)
            return;
        active = true;
    } else if (minigame->done) {
        return;
    }
    const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
    math::Vec2 min;
    math::Vec2 max;
    minigame->GetPlayArea(min, max);
    if (HOMRoom* room = zoomUI->room) {
        min -= room->lastDrawPos;
        max -= room->lastDrawPos;
    }
    const math::Vec2 half = mouseLayer->size * 0.5f;
    // The limits apply to the layer's centre, so they shrink by half its size. With a play area
    // from 0 to 1 and a layer 0.2 wide, the centre stays within 0.1 to 0.9 and the left edge
    // within 0 to 0.8.
    if (!minigame->IsFullscreen()) {
        min += half;
        max -= half;
    }
    const math::Vec2 clamped(std::fmin(std::fmax(mouse.x, min.x), max.x), std::fmin(std::fmax(mouse.y, min.y), max.y));
    target = clamped - half;
    const math::Vec2 position = mouseLayer->GetPos(false);
    const math::Vec2 to = target - position;
    const float distance = std::sqrt(math::Dot(to, to));
    // At 0.02 s a tick the step is 0.06; with 0.3 to go the layer covers a fifth of the way, and
    // once the step exceeds the distance it lands on the target without overshooting.
    const float step = kFollowSpeed * dt;
    if (justActivated || step > distance)
        mouseLayer->SetPos(target, false);
    else
        mouseLayer->SetPos(position + to * (step / distance), false);
}

} // namespace hom
