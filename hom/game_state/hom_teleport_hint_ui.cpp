/*
 * Runs one popup, registered once with the popup container. ShowFor passes a hint through the
 * container to OnShow, which keeps a copy in info, fills the widgets and notifies the listeners.
 * The button leads through OnGo, which closes any minigame, queues the room change on the state
 * and hides the popup. The info is good from a successful OnShow until Close clears it.
 */
#include "hom/game_state/hom_teleport_hint_ui.h"

#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/rooms/hom_room_loader.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

// The room's picture of a kind in the widget; none clears it.
void ShowRoomImage(ui::UIWidget* widget, const std::string& room, int32_t kind)
{
    if (!widget)
        return;
    std::string image;
    math::Vec2 offset(0.0f, 0.0f);
    math::Vec2 scale(1.0f, 1.0f);
    // The name is emptied on failure in case the call had already written to it.
    if (!GetRoomImage(room, image, kind, &offset, &scale))
        image.clear();
    // Only the thumbnail shows a part of its picture. Offset (0.25, 0.5) with scale (0.5, 0.25)
    // gives corners (0.25, 0.5) and (0.75, 0.75); the starting values (0, 0) and (1, 1) show the
    // whole picture.
    if (kind == kRoomThumbnail) {
        widget->uv1 = offset;
        widget->uv2 = offset + scale;
    }
    widget->SetImage(0, image);
}

HOMGameState* StateOf(const TeleportHintInfo& info)
{
    // The result can still be null when no state is active, so both callers check it.
    return info.gameState ? info.gameState : HOMGameState::GetActive();
}

} // namespace

void HOMTeleportHintUI::EnsureRegistered()
{
    HOMPopupContainer& container = HOMPopupContainer::Get();
    if (!container.Find(kName))
        container.Register(new HOMTeleportHintUI);
}

bool HOMTeleportHintUI::ShowFor(const TeleportHintInfo& shown)
{
    EnsureRegistered();
    // Show gets a pointer to this local copy, so it is good only during the call; OnShow copies
    // the contents out.
    TeleportHintInfo copy = shown;
    HOMPopupContainer::Get().Show(kName, shown.room ? shown.room->name : std::string(), &copy);
    const HOMUIPopup* popup = HOMPopupContainer::Get().Find(kName);
    return popup && popup->open;
}

void HOMTeleportHintUI::OnLoaded(ui::UIWidget* root)
{
    // Any of these children may be missing from the layout; the code that uses them checks for
    // null.
    preview = root->FindChild("hint_preview");
    icon = root->FindChild("hint_icon");
    thumbnail = root->FindChild("hint_thumbnail");
    title = root->FindChild("hint_title");
    goButton = root->FindChild("go_btn");
    if (goButton)
        goButton->SetEventCallback(ui::kEventLmbRelease, this, &OnGoButton);
}

void HOMTeleportHintUI::OnGoButton(void* self, int32_t, ui::UIWidget*) { static_cast<HOMTeleportHintUI*>(self)->OnGo(); }

bool HOMTeleportHintUI::OnShow(const std::string& text, void* object)
{
    TeleportHintInfo given;
    if (object)
        given = *static_cast<const TeleportHintInfo*>(object);
    // With the text "attic[lamp]" the room is "attic" and the bracketed part goes to items,
    // replacing what the object brought.
    if (!given.room) {
        std::string room;
        util::SplitBrackets(text, room, given.items, '[', ']');
        given.room = RoomData::Get().Find(room);
    }
    // Leaves before info is touched, so a hint for an unknown room does not overwrite the one
    // held.
    if (!given.room)
        return false;
    info = given;
    hasInfo = true;
    const std::string& room = info.room->name;
    ShowRoomImage(preview, room, kRoomPreview);
    ShowRoomImage(icon, room, kRoomIcon);
    ShowRoomImage(thumbnail, room, kRoomThumbnail);
    if (title)
        title->SetText(room);
    TeleportHintNotifier::Get().shown.Notify(&info);
    return true;
}

void HOMTeleportHintUI::Close()
{
    HOMUIPopup::Close();
    info = TeleportHintInfo();
    hasInfo = false;
}

bool HOMTeleportHintUI::CloseMinigame()
{
    const ProgressHooks& hooks = ProgressHooks::Get();
    HOMGameState* state = StateOf(info);
    HOMRoom* active = hooks.activeRoom ? hooks.activeRoom() : nullptr;
    if (!state || !state->currentRoom || !active || active == state->currentRoom)
        return true;
    // Without a hook to close the minigame, it counts as closed and the room change goes ahead.
    return !hooks.closeMinigameOver || hooks.closeMinigameOver(active, true);
}

void HOMTeleportHintUI::OnGo()
{
    HOMGameState* state = StateOf(info);
    // CloseMinigame stands last because it acts: a minigame must not be closed when there is no
    // room or state to go to.
    if (hasInfo && info.room && state && CloseMinigame()) {
        state->SetNextRoom(info.room->name, -1.0f, false);
        // The listeners get a copy, so a Close during the notification, which clears info, does
        // not change what they read.
        TeleportHintInfo accepted = info;
        TeleportHintNotifier::Get().accepted.Notify(&accepted);
    }
    // Hides the popup even when the room change was not asked for.
    Hide();
}

} // namespace hom
