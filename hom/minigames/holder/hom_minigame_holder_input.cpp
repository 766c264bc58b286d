/*
 * Routes keys, pointer events, sparkles and hint requests to the running minigame, and to its room
 * when the minigame leaves them over and lets the room take input. The entry points ask
 * InputBlocked first, which also assures them of a minigame and a room. Clicks pass through
 * HandleClick, which sorts out where they landed, to ClickItem, which sorts out what was hit. Hint
 * tries its sources in a fixed order and counts the hints given on the minigame, where the end of
 * the minigame reads them.
 */
#include "hom/minigames/holder/hom_minigame_holder.h"

#include "engine/input/keyboard.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/minigame_links.h"
#include "hom/minigames/hom_minigame_reset_item.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/sys_opt/play_hints.h"
#include "hom/sys_opt/play_view.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/items/prerequisite_data.h"

namespace hom {

namespace {

// Without a policy object cheats are off.
bool CheatsOn()
{
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    return policy && policy->AllowsCheats();
}

} // namespace

// False also means that room and minigame are both set, and callers use them unchecked after it.
// The null tests have to stay ahead of the calls on the two pointers.
bool HOMMinigameHolder::InputBlocked()
{
    return (ui && ui->BlocksInput()) || !room || !minigame || room->ActionsBusy() || minigame->IsEditing();
}

bool HOMMinigameHolder::RoomTakesInput() { return minigame && minigame->RoomTakesInput(); }

HOMItem* HOMMinigameHolder::ItemAt(const math::Vec2& position, bool exact)
{
    HOMDragItem& drag = HOMDragItem::Get();
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    // The offset hit test needs both a carried item and a policy that asks for it.
    const bool offset = drag.GetItem() && policy && policy->HoversWithCarriedItem();
    return drag.HitTestAt(position, room, exact, offset);
}

bool HOMMinigameHolder::OnKey(const input::KeyState& key)
{
    if (InputBlocked())
        return true;
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    // The editors are the developer's: the policy object allows them only
    // in developer mode, whatever the configuration's debug menu says.
    if (minigame->HasEditor() && policy && key.code == policy->GetMinigameEditorKey() && policy->AllowsEditors()) {
        minigame->OpenEditor(true);
    } else if (minigame->IsIdle() && policy && key.code == policy->GetMinigameSkipKey() && CheatsOn()) {
        // The skip key works only while the minigame is idle; at other times, or with cheats off,
        // it is handed on below like an ordinary key.
        minigame->CompleteNow();
    } else if (!minigame->OnKey(key) && RoomTakesInput()) {
        room->OnKeyDown(key.code);
    }
    return true;
}

bool HOMMinigameHolder::OnInterfaceRelease(const math::Vec2& position, bool endsDrag)
{
    // The release that ends a drag is not a click on the inventory, so the room does not hear of
    // it.
    if (InputBlocked() || endsDrag)
        return true;
    if (RoomTakesInput())
        room->OnInventoryClick(position, false);
    return true;
}

bool HOMMinigameHolder::OnMouseMove(const math::Vec2& /*previous*/, const math::Vec2& position)
{
    if (InputBlocked())
        return true;
    if (minigame->HitTest(position) && !minigame->IgnoresItems()) {
        HOMItem* item = ItemAt(position, true);
        if (item && !item->IsBusy()) {
            HOMGameItem record(item);
            minigame->OnItemHover(&record, HOMDragItem::Get().GetItem());
        }
    }
    return true;
}

bool HOMMinigameHolder::Sparkle()
{
    if (InputBlocked())
        return true;
    // The room glints an item only when the minigame had nothing of its own to show.
    if (minigame->OnSparkle(0) < 1 && RoomTakesInput())
        room->GlintRandomItem();
    return true;
}

bool HOMMinigameHolder::BackdropCapturesClicks() const
{
    return MinigameLinks::Current().BackdropCovers(this);
}

// Reports button 0 without asking for the button-aware handler, so an item click ends in
// OnItemClick; OnButtonClick ends in OnItemClickButton.
bool HOMMinigameHolder::OnClick(const math::Vec2& position, bool endsDrag)
{
    return HandleClick(0, position, endsDrag, false);
}

bool HOMMinigameHolder::OnButtonClick(int32_t button, const math::Vec2& position, bool endsDrag)
{
    return HandleClick(button, position, endsDrag, true);
}

// True means the queue has taken the press, and ClickItem then returns without carrying it out
// itself.
bool HOMMinigameHolder::OfferToQueue(HOMItem* item, const math::Vec2& position)
{
    return TriggerItemQueue::Get().Push(item, this, position, 0, false, false);
}

void HOMMinigameHolder::OwnClick(HOMItem* item, const math::Vec2& position)
{
    if (item->info && !item->info->onUse.empty())
        item->OnClicked(position);
}

// True keeps the click here. The one way to false is a click outside a minigame that passes such
// clicks on, with no backdrop covering them.
bool HOMMinigameHolder::HandleClick(int32_t button, const math::Vec2& position, bool endsDrag, bool withButton)
{
    if (InputBlocked())
        return true;
    // The minigame and its items are tested in view coordinates, while the room further down gets
    // the original position.
    const math::Vec2 point = PlayView::ScreenToView(position);
    if (!minigame->HitTest(point)) {
        // With an item on the cursor or items locked, a click outside is swallowed and the
        // minigame is not told.
        if (HOMDragItem::Get().GetItem() || HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockItems))
            return true;
        minigame->OnClickOutside();
        statusRefreshPending = true;
        return !minigame->PassesOutsideClicks() || BackdropCapturesClicks();
    }
    minigame->OnClickBegin();
    int32_t result = 0;
    if (!minigame->IgnoresItems()) {
        // A press needs an exact hit; a drop is tested with exact off.
        HOMItem* item = ItemAt(point, !endsDrag);
        if (!item || HOMInteractionManager::Get().IsItemLocked(item, false)) {
            minigame->OnMisclick();
            statusRefreshPending = true;
            // This early way out has to close the OnClickBegin above as well.
            minigame->OnClickEnd();
            return true;
        }
        result = ClickItem(item, button, point, endsDrag, withButton);
    }
    statusRefreshPending = true;
    // The handlers run by ClickItem may have ended the minigame, so the pointer is tested again.
    if (minigame)
        minigame->OnClickEnd();
    // A result below 1 means nobody took the click, as when the minigame ignores items, and the
    // room may have it.
    if (result >= 1)
        return true;
    if (RoomTakesInput())
        room->OnPrimaryClick(position, false);
    return true;
}

// Returns 1 or more when the click is used up. Refused and busy items are dealt with first, then
// drops, carried items and the holder's own trigger, exit, reset and status items; what remains
// goes to the minigame.
int32_t HOMMinigameHolder::ClickItem(HOMItem* item, int32_t button, const math::Vec2& position, bool endsDrag,
                                     bool withButton)
{
    bool returnFail = false;
    // The minigame is asked about the item only once its prerequisites hold; returnFail carries
    // the outcome of that check into the refusal.
    if (!PrerequisiteData::CheckItem(item, &returnFail, true, endsDrag) || !minigame->IsItemClickable(item))
        return minigame->OnItemRefused(item, returnFail);
    if (item->IsBusy()) {
        minigame->OnMisclick();
        return 1;
    }
    HOMGameItem record(item);
    const bool ownClick = item->info && !item->info->onUse.empty();
    if (!endsDrag)
        HOMItemRegistry::Get().Notify(HOMItemRegistry::kReleased, item);
    // An item with an onUse list of its own gets no use sound from here.
    if (!ownClick)
        HOMAudioManager::Get().PlayItemInfoEvent(item->info, HOMAudioManager::kOnUse);
    int32_t result = 0;
    bool askedMinigame = true;
    // Any item that is none of the holder's own goes to the kind's click.
    bool dispatch = false;
    const ItemInfo* carried = HOMDragItem::Get().GetItem();
    if (endsDrag) {
        result = minigame->OnItemDrop(&record);
    } else if (carried) {
        result = minigame->OnUseItemOn(&record, carried);
        // An item locked on the cursor is the minigame's tool: a use the
        // kind did not take is a plain click.
        dispatch = result < 1 && data && !data->LockMouseItem.empty();
    } else if (item == triggerItem) {
        askedMinigame = false;
        if (OfferToQueue(item, position))
            return 1;
        // The trigger only leaves a mark here; nothing is triggered within the click itself.
        triggerPending = true;
        OwnClick(item, position);
        return 1;
    } else if (item == exitItem) {
        askedMinigame = false;
        if (OfferToQueue(item, position))
            return 1;
        // The minigame can refuse to close, in which case the exit item still runs its own click.
        if (minigame->RequestClose(true)) {
            if (ui)
                ui->OnClose();
            minigame->closing = true;
        }
        OwnClick(item, position);
        return 1;
    } else if (ResetItem* reset = FindResetItem(item)) {
        askedMinigame = false;
        if (OfferToQueue(item, position))
            return 1;
        if (minigame->CanReset()) {
            if (ui)
                ui->OnReset();
            // The params pointer leads into the reset item and is null for one without parameters,
            // which tells Reset the two cases apart.
            const MinigameResetItem record{reset->hasParams ? &reset->params : nullptr};
            minigame->Reset(&record);
        }
        OwnClick(item, position);
        return 1;
    } else if (item == statusItem) {
        if (!OfferToQueue(item, position))
            OwnClick(item, position);
        return 1;
    } else {
        dispatch = true;
    }
    if (dispatch) {
        if (OfferToQueue(item, position))
            return 1;
        HOMItemRegistry::Get().Notify(HOMItemRegistry::kMinigameItemPressed, item);
        result = withButton ? minigame->OnItemClickButton(button, &record) : minigame->OnItemClick(&record);
    }
    // The minigame's handler may have removed the item, so the registry is asked before the
    // pointer is used again.
    if (!askedMinigame || !HOMItemRegistry::Get().Contains(item))
        return result;
    if (result >= 1 && room && item->info && !item->info->onMinigameClick.empty())
        item->RunAction(item->info->onMinigameClick);
    // A state that allows it also takes the click the minigame had.
    const auto* state = dynamic_cast<const HOMItemState*>(item->state);
    if (state && state->AllowsMinigameClick() && HOMItemRegistry::Get().Contains(item))
        item->OnClicked(position);
    return result;
}

// --- Hints -------------------------------------------------------------------------------------

int32_t HOMMinigameHolder::RunHintActions(const std::string& listName)
{
    if (room)
        room->RunNamedActions(listName, nullptr);
    // With this flag the list still runs, but no hint is counted or reported as given.
    if (minigame->GetCustomFlag("PassiveHint"))
        return kHintUnavailable;
    // EndActions runs the OnWinNoHint list only while this count is 0.
    ++minigame->hintCount;
    return kHintGiven;
}

// The order is the hint video, the row's OnHint list, the minigame's own hint, the room's hint and
// last the game-wide ones. The DeferredHint flag moves the OnHint list behind the minigame's and
// the room's hints.
int32_t HOMMinigameHolder::Hint(int32_t /*value*/)
{
    if (InputBlocked() || !started || minigame->done)
        return kHintUnavailable;
    // Listeners hear of the request even if no hint comes of it.
    HOMMinigameEventHub::Get().HintRequested.Notify(minigame, nullptr);
    const bool deferred = minigame->GetCustomFlag("DeferredHint");
    const std::string onHint = data ? data->OnHint : std::string();
    if (minigame->StartHintVideo()) {
        ++minigame->hintCount;
        return kHintGiven;
    }
    if (!onHint.empty() && !deferred)
        return RunHintActions(onHint);
    const int32_t shown = minigame->ShowHint(0);
    if (shown > 0) {
        // This code is itself above 0, so it has to be sorted out before the result counts as a
        // hint.
        if (shown == kHintUnavailable)
            return kHintUnavailable;
        ++minigame->hintCount;
        return kHintGiven;
    }
    // A minigame that passes outside clicks on answers that it has no hint; any other answers that
    // hints are unavailable.
    const int32_t fallback = minigame->PassesOutsideClicks() ? kNoHint : kHintUnavailable;
    if (!RoomTakesInput())
        return deferred && !onHint.empty() ? RunHintActions(onHint) : fallback;
    if (room->ShowHint(0)) {
        ++minigame->hintCount;
        return kHintGiven;
    }
    if (deferred && !onHint.empty())
        return RunHintActions(onHint);
    if (minigame->HintsThroughGame() || minigame->HintsThroughRoom())
        return HintThroughGameState();
    return fallback;
}

int32_t HOMMinigameHolder::HintThroughGameState()
{
    PlayHints& state = PlayHints::Current();
    if (!state.GivesHints())
        return kHintUnavailable;
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    // The policy picks either the teleport or the checkpoint hint. If the chosen one shows
    // nothing, the other is not tried, and the room's global hint below gets its turn.
    if (minigame->HintsThroughGame()) {
        // Somewhere else: the teleport hint, or the checkpoint's active hint.
        const bool travels = policy && (policy->UsesTeleportHint() ? state.ShowTeleportHint(0)
                                                                   : policy->UsesCheckpointHint() &&
                                                                         state.ShowCheckpointHint(0));
        if (travels)
            return policy->TeleportHintCountsAsHint() ? kHintGiven : kHintTravels;
    }
    if (minigame->HintsThroughRoom() && state.RunGlobalHint(0, room))
        return kHintGiven;
    return kHintUnavailable;
}

} // namespace hom
