// The per-frame work of a room: the order in which it ticks its delayed
// actions, items, actions and neighbours; the idle timer; the precache of
// neighbouring rooms; drawing; named and delayed action lists; popups.
#include <string>
#include <vector>

#include "editor/cutscene/part_editor.h"
#include "engine/gameflow/flow_callback.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/rms/gen_string_data.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/hom_room_loader.h"
#include "hom/rooms/links/hom_room_services.h"
#include "hom/rooms/links/room_link_source.h"
#include "hom/rooms/links/room_state_links.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/scene_policy.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kDelayedSet = "delayed_actions";

} // namespace

void HOMRoom::Tick(float dt)
{
    const bool active = dt > 0.0f;
    for (int32_t pointer = 0; pointer < kPointerCount; ++pointer)
        pointerDragging[pointer] = StateDragsPointer(pointer);
    tickedOnce = true;
    changedThisFrame = false;
    if (partEditor)
        partEditor->Tick(dt);
    RoomServices& services = RoomServices::Current();
    // An effect such as a blur or a story fade holds the room still.
    if (services.TickRoomEffects(this, dt))
        return;
    if (needsSort) {
        SortItems(true);
        changedThisFrame = true;
    }
    if (active) {
        ReevaluateItems();
        RefreshItems();
        visibilityChanged = false;
    }
    if (active && !delayedActions.empty()) {
        // Lists queued while these run wait for the next frame.
        std::vector<DelayedAction> due;
        due.swap(delayedActions);
        for (const DelayedAction& entry : due) {
            if (entry.requeue)
                delayedActions.push_back(entry);
            else
                RunNamedActions(entry.listName, false, entry.target, false);
        }
    }
    Update(dt);
    for (HOMItem* item : std::vector<HOMItem*>(items.rbegin(), items.rend()))
        item->Tick(dt);
    // Items that load what they show on their first frame (videos) ask for
    // it after the room has loaded.
    TakeResourceRequests();
    if (CollectRemovedItems(true))
        changedThisFrame = true;
    RefreshItems();
    runningActions.Tick(dt);
    services.TickRoomExtras(this, dt, active);
    services.TickInventory(dt);
    RefreshItems();
    if (!info)
        return;
    if (active && CanPlayAmbient())
        services.TickAmbient(this, dt);
    HoverPass(active);
    if (active && idleTimerOn) {
        idleTimer.Advance(dt);
        if (idleTimer.remaining < 0.0f) {
            idleTimer.Restart();
            services.RunIdleEvent(this);
        }
    }
    TickPrecache();
}

void HOMRoom::TickPrecache()
{
    RoomStateLinks& states = RoomStateLinks::Current();
    const HOMGameState* state = states.ActiveState();
    if (!precachePending || !state || !states.IsSettled(state))
        return;
    precachePending = false;
    std::vector<std::string> rooms;
    GetPrecacheList(rooms);
    // The current room's neighbours replace whatever was queued before.
    PrecacheRooms(rooms, states.CurrentRoom(state) == this);
}

bool HOMRoom::WantsPrecache()
{
    HOMScenePolicy* policy = HOMScenePolicy::Get();
    return policy && policy->UsesRoomPrecache();
}

void HOMRoom::GetPrecacheList(std::vector<std::string>& out)
{
    if (!info)
        return;
    if (!info->precacheList.empty())
        out = info->precacheList;
    RoomLinkSource::Current().GetRoomLinks(*info, out);
}

bool HOMRoom::CanPlayAmbient()
{
    RoomStateLinks& states = RoomStateLinks::Current();
    const HOMGameState* state = states.ActiveState();
    if (!state)
        return true;
    if (states.IsChangingState(state))
        return false;
    return states.CurrentRoom(state) == this;
}

void HOMRoom::Render(const math::Vec2& offset, float viewScale)
{
    const math::Vec2 p = offset + position;
    const float s = scale * viewScale;
    if (!capturing)
        for (HOMItem* item : std::vector<HOMItem*>(items))
            item->CaptureRoom();
    RoomServices& services = RoomServices::Current();
    if (services.RoomEffectsShowItems(this))
        for (HOMItem* item : std::vector<HOMItem*>(items))
            if (item->IsVisible())
                item->Render(p, s);
    services.RenderRoomEffects(this, p, s);
    if (!capturing) {
        lastDrawPos = p;
        lastDrawScale = s;
    }
    if (partEditor)
        partEditor->Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

void HOMRoom::RenderOverlay(const math::Vec2& offset, float viewScale)
{
    HOMScenePolicy* policy = HOMScenePolicy::Get();
    if (!policy || !policy->RendersItemStatesSeparately())
        return;
    // The mark tells the items that this is the pass that draws them.
    const bool wasRendering = rendering;
    rendering = true;
    for (HOMItem* item : std::vector<HOMItem*>(items))
        if (item->state && item->state->IsDragging() && item->IsVisible())
            item->Render(offset + position, scale * viewScale);
    rendering = wasRendering;
}

void HOMRoom::RenderEditInfo(const math::Vec2& offset, float viewScale)
{
    if (info)
        FontManager::Get().Printf(math::Vec2(0.01f, 0.1f), "Current room: %s", info->file.c_str());
    for (HOMItem* item : std::vector<HOMItem*>(items))
        item->RenderDebugInfo(offset + position, scale * viewScale, item == debugItem);
}

int32_t HOMRoom::RunNamedActions(const std::string& listName, bool queue, const std::string& targetName,
                                 bool requeue)
{
    if (listName.empty())
        return 0;
    if (queue) {
        delayedActions.push_back({listName, targetName, requeue});
        return 1;
    }
    HOMItem* target = targetName.empty() ? nullptr : FindItemByName(items, targetName);
    return RunNamedActions(listName, target);
}

void HOMRoom::SaveDelayedActions()
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || !info)
        return;
    std::string text;
    for (const DelayedAction& entry : delayedActions) {
        if (util::EqualsNoCase(entry.listName, info->onEnter))
            continue;
        if (!text.empty())
            text += "@";
        text += entry.listName;
        if (!entry.target.empty())
            text += "{" + entry.target + "}";
    }
    // Read back as one more delayed list, it runs at the next entry.
    if (!resumeActions.empty())
        text += (text.empty() ? "" : "@") + resumeActions;
    // Empty, it clears what an earlier save in the room recorded.
    store->GetStringData().Set(kDelayedSet, info->name, text, {});
}

void HOMRoom::LoadDelayedActions()
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || !info)
        return;
    // Taken out as it is read, so that a later entry does not run them again.
    std::string text;
    if (!store->GetStringData().Get(kDelayedSet, info->name, &text, nullptr, nullptr, GenStringData::kRemoveEntry))
        return;
    for (const std::string& piece : util::Tokenize(text, "@")) {
        const size_t open = piece.find('{');
        DelayedAction entry;
        entry.listName = piece.substr(0, open);
        if (open != std::string::npos) {
            const size_t close = piece.find('}', open);
            entry.target = piece.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        }
        if (!entry.listName.empty())
            delayedActions.push_back(entry);
    }
}

void HOMRoom::StopActionsNamed(const std::string& actionName)
{
    if (actionName.empty())
        return;
    runningActions.FinishNamed(actionName);
}

void HOMRoom::ShowPopup(const std::string& title, const std::string& body, const std::string& image)
{
    const std::string popupName = image.empty() ? "basic_popup" : "image_popup";
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    gameflow::UIPopup* popup = popups.FindPopup(popupName, false, false);
    if (!popup) {
        LOG_MSG(util::MSG_BADDATA, "hom_room") << "Unable to find popup UI " << popupName;
        return;
    }
    // Set as text: a "%" in a title or body is shown, never read as a format.
    if (ui::UIWidget* widget = popup->FindChild("Title"))
        widget->SetText(title);
    if (ui::UIWidget* widget = popup->FindChild("Body"))
        widget->SetText(body);
    if (ui::UIWidget* widget = image.empty() ? nullptr : popup->FindChild("Image"))
        widget->SetImage(0, image);
    popups.ShowPopup(popupName, gameflow::FlowCallback(), false, true);
}

} // namespace hom
