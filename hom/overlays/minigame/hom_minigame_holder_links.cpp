/*
 * Opens, finds, closes and signals minigames through their overlays on the popup manager's stack.
 * Opening follows one path: build an overlay, let its holder open the named minigame, set the
 * animations, then push it; an overlay whose minigame does not open is deleted before the stack
 * sees it. Closing raises request flags and leaves the rest to later ticks. The look-ups cover
 * overlays on the stack and those still queued, and the toggle, close and signal functions build
 * on them.
 */
#include "hom/overlays/minigame/hom_minigame_holder_links.h"

#include <vector>

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/minigames/enddelay/hom_minigame_enddelay_factory.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/itemanim/hom_item_render_helper.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/overlays/story/hom_reward_popup.h"
#include "hom/rooms/hom_room.h"

namespace hom {

// --- The minigame base's links -----------------------------------------------------------------

HOMMinigameHolderLinks& HOMMinigameHolderLinks::Get()
{
    static HOMMinigameHolderLinks links;
    return links;
}

bool HOMMinigameHolderLinks::HolderStarted(const HOMMinigameHolder* holder) { return holder && holder->started; }

int32_t HOMMinigameHolderLinks::HolderRound(const HOMMinigameHolder* holder) { return holder ? holder->round : 0; }

void HOMMinigameHolderLinks::SetHolderRound(HOMMinigameHolder* holder, int32_t round)
{
    // The holder gets the given round plus one, so 0 arrives as 1, while HolderRound hands back
    // the holder's number as stored.
    if (holder)
        holder->SetRound(round + 1);
}

void HOMMinigameHolderLinks::RefreshHolderStatus(HOMMinigameHolder* holder)
{
    if (holder)
        holder->UpdateStatusText(false);
}

void HOMMinigameHolderLinks::ShowRoundItems(HOMMinigameHolder* holder, int32_t round)
{
    if (holder)
        holder->SetupRoundItems(round, true);
}

HOMMinigameEndDelay* HOMMinigameHolderLinks::CreateEndEffect(const std::string& text, HOMMinigameBase& minigame)
{
    return HOMMinigameEndDelayFactory::Instance().Create(text, &minigame);
}

HOMMinigameItemAnim* HOMMinigameHolderLinks::CreateItemAnim(const std::string& text, HOMMinigameBase& minigame)
{
    return HOMMinigameItemAnimFactory::Instance().Create(text, &minigame);
}

namespace {

void DrawItemAnim(HOMItemRenderHelper* helper, const math::Vec2& offset, float scale, void* user)
{
    auto* minigame = static_cast<HOMMinigameBase*>(user);
    // A layer the minigame has let go or replaced draws nothing, nor does one whose minigame has
    // no animation.
    if (minigame->itemAnimLayer != helper || !minigame->itemAnim)
        return;
    minigame->itemAnim->RenderBack(offset, scale);
    minigame->itemAnim->RenderMain(offset, scale);
}

void ItemAnimLayerRemoved(HOMItemRenderHelper* helper, void* user)
{
    auto* minigame = static_cast<HOMMinigameBase*>(user);
    // Just the current layer clears the pointer; a late removal of an older helper must not drop
    // its replacement.
    if (minigame->itemAnimLayer == helper)
        minigame->itemAnimLayer = nullptr;
}

} // namespace

// The caller has to store the result in the minigame's itemAnimLayer, since DrawItemAnim skips a
// helper that is not found there. Null when the minigame has no room.
HOMItem* HOMMinigameHolderLinks::CreateItemAnimLayer(HOMMinigameBase& minigame, int32_t layer)
{
    HOMRoom* room = minigame.room;
    if (!room)
        return nullptr;
    math::Vec2 min;
    math::Vec2 max;
    room->GetBounds(min, max);
    auto* helper = new HOMItemRenderHelper(room);
    // InitInRect takes a corner and a size: bounds from (100, 50) to (900, 650) give a size of
    // (800, 600).
    helper->InitInRect(minigame.GetName() + "_itemanimlayer", "", min, max - min, layer, "");
    // Both callbacks carry a bare pointer to the minigame, so ReleaseItemAnimLayer must clear them
    // if the item is to outlive it.
    helper->SetRenderCallback(&DrawItemAnim, &minigame);
    helper->SetRemovedCallback(&ItemAnimLayerRemoved, &minigame);
    room->AddItem(helper);
    room->SortItems(true);
    return helper;
}

bool HOMMinigameHolderLinks::OpenMinigameOver(HOMRoom* room, const std::string& name)
{
    return OpenMinigameOverlay(room, name, "");
}

void HOMMinigameHolderLinks::OpenChained(HOMMinigameHolder& from, const std::string& name, const std::string& args)
{
    auto* next = new HOMMinigameOverlay(from.parentRoom, false);
    // Set before the open, so the holder already has the previous minigame's data while it opens
    // the next.
    next->holder->previousData = from.data;
    if (!next->OpenMinigame(name, false)) {
        delete next;
        return;
    }
    // A transition applied for the pair takes precedence over args. Otherwise args is split:
    // "slide,fade" opens the next minigame with slide and closes this one with fade, while "fade"
    // alone serves both; parts after the second are ignored.
    if (!HOMMinigameHolder::ApplyMinigameTransition(&from, next->holder) && !args.empty()) {
        const std::vector<std::string> parts = util::Tokenize(args, ",;|");
        const std::string first = parts.empty() ? args : parts[0];
        next->holder->openAnimOverride = first;
        from.closeAnimOverride = parts.size() >= 2 ? parts[1] : first;
    }
    HOMPopupManager::Get().PushOverlay(next, true, "", "", "");
    HOMMinigameEventHub::Get().ChildOpened.Notify(next->holder->minigame, from.minigame);
}

bool HOMMinigameHolderLinks::BackdropCovers(const HOMMinigameHolder* holder)
{
    const HOMShadowBase* backdrop = holder && holder->overlay ? holder->overlay->backdrop : nullptr;
    return backdrop && backdrop->IsActive() && backdrop->CoversScreen() && !backdrop->NeedsSceneBelow();
}

void HOMMinigameHolderLinks::RequestReward(const std::string& item, int32_t count, HOMRoom* room)
{
    HOMRewardPopup::Get().Request(item, "", count, room, nullptr);
}

void HOMMinigameHolderLinks::ReleaseItemAnimLayer(HOMItem* layer)
{
    // The callbacks go first because they point at the minigame; a layer of another type passes
    // straight to the base.
    if (auto* helper = dynamic_cast<HOMItemRenderHelper*>(layer))
        helper->ClearCallbacks();
    MinigameLinks::ReleaseItemAnimLayer(layer);
}

// --- Finding and opening overlays --------------------------------------------------------------

namespace {

HOMMinigameOverlay* AsMinigameOverlay(HOMOverlay* overlay)
{
    // The type tag, set by the overlay's constructor, is what makes the static_cast valid. An
    // overlay merely asked to close still counts; one already closed does not.
    return overlay && overlay->type == HOMOverlay::kMinigame && !overlay->closed
               ? static_cast<HOMMinigameOverlay*>(overlay)
               : nullptr;
}

// Each overlay of the stack, top first, then those waiting to be opened,
// until the visitor answers true.
template <typename Visit> HOMMinigameOverlay* FindOverlay(const Visit& visit)
{
    HOMPopupManager& manager = HOMPopupManager::Get();
    for (const auto& entry : manager.entries)
        if (HOMMinigameOverlay* overlay = AsMinigameOverlay(entry.overlay))
            if (visit(overlay))
                return overlay;
    // Overlays pushed but not yet on the stack count too, so a second toggle before the opening
    // finds the first one instead of making a duplicate.
    for (const auto& request : manager.requests)
        if (HOMMinigameOverlay* overlay = AsMinigameOverlay(request->entry.overlay))
            if (visit(overlay))
                return overlay;
    return nullptr;
}

} // namespace

HOMMinigameOverlay* FindMinigameOverlay(HOMRoom* room)
{
    return FindOverlay([room](HOMMinigameOverlay* overlay) {
        // Matches the room the minigame was opened over or the room it runs in; a null room takes
        // the first overlay met.
        return !room || overlay->holder->parentRoom == room || overlay->holder->room == room;
    });
}

HOMMinigameOverlay* FindMinigameOverlay(const std::string& name)
{
    return FindOverlay([&name](HOMMinigameOverlay* overlay) { return util::EqualsNoCase(overlay->name, name); });
}

bool OpenMinigameOverlay(HOMRoom* room, const std::string& name, const std::string& startAnim)
{
    auto* overlay = new HOMMinigameOverlay(room, false);
    if (!overlay->OpenMinigame(name, false)) {
        delete overlay;
        return false;
    }
    if (!startAnim.empty())
        overlay->holder->SetOpenAnim(startAnim);
    HOMPopupManager::Get().PushOverlay(overlay, true, "", "", "");
    return true;
}

bool CloseMinigameOverlay(HOMMinigameOverlay* overlay, bool force)
{
    HOMMinigameHolder* holder = overlay->holder;
    HOMMinigameBase* minigame = holder->minigame;
    // A minigame may refuse an unforced close, and then no flag has been touched. Without a
    // minigame there is nobody to ask and the close goes through.
    if (minigame && !force && !minigame->RequestClose(false))
        return false;
    if (minigame)
        minigame->closing = true;
    // Nothing is destroyed here: the overlay's flag makes TickHolder stop running the holder from
    // the next tick on.
    holder->closeRequested = true;
    overlay->closeRequested = true;
    return true;
}

namespace {

// Asks every open minigame with the tag to close; false when one refuses.
bool CloseTagged(const std::string& tag)
{
    // Collected first and closed afterwards, so that a minigame's answer to the request cannot
    // disturb the walk. The visitor answers false to keep the walk going to the end.
    std::vector<HOMMinigameOverlay*> tagged;
    FindOverlay([&](HOMMinigameOverlay* overlay) {
        const HOMMinigameBase* minigame = overlay->holder->minigame;
        if (minigame && util::EqualsNoCase(minigame->text, tag))
            tagged.push_back(overlay);
        return false;
    });
    bool closed = true;
    // The call stands left of the && so that each tagged overlay is asked: if the second of three
    // refuses, the third still gets the request and the result is false.
    for (HOMMinigameOverlay* overlay : tagged)
        closed = CloseMinigameOverlay(overlay, false) && closed;
    return closed;
}

} // namespace

void ToggleMinigame(HOMRoom* room, const std::string& text)
{
    std::string name;
    std::string tag;
    // For "chess[table]" the look-up uses chess, and table is the tag whose open minigames must
    // close first.
    util::SplitBrackets(text, name, tag, '[', ']');
    if (HOMMinigameOverlay* open = FindMinigameOverlay(name)) {
        CloseMinigameOverlay(open, false);
        return;
    }
    // The holder opens the row and keeps the tag in the minigame.
    if (tag.empty() || CloseTagged(tag))
        OpenMinigameOverlay(room, text, "");
}

bool CloseMinigameOver(HOMRoom* room, bool force)
{
    HOMMinigameOverlay* open = FindMinigameOverlay(room);
    return !open || CloseMinigameOverlay(open, force);
}

// --- The minigame actions ----------------------------------------------------------------------

HOMMinigameActionLinks& HOMMinigameActionLinks::Get()
{
    static HOMMinigameActionLinks links;
    return links;
}

bool HOMMinigameActionLinks::StartMinigame(HOMRoom* room, const std::string& name, const std::string& startAnim,
                                           const std::string& closeAnim)
{
    // Looked up before the push, or the new overlay itself could be found as the current one.
    HOMMinigameOverlay* current = FindMinigameOverlay(static_cast<HOMRoom*>(nullptr));
    auto* overlay = new HOMMinigameOverlay(room, false);
    if (!overlay->OpenMinigame(name, false)) {
        delete overlay;
        return false;
    }
    HOMMinigameHolder* holder = overlay->holder;
    if (current && HOMMinigameHolder::ApplyMinigameTransition(current->holder, overlay->holder)) {
        // The table's entry gave both animations.
    } else {
        if (!startAnim.empty())
            holder->SetOpenAnim(startAnim);
        // Without a close animation the current minigame is left as it is. A finished one takes
        // the animation but gets no close request, and a refusal does not stop the new minigame
        // from opening.
        if (current && !closeAnim.empty()) {
            current->holder->SetCloseAnim(closeAnim);
            if (!current->holder->finished)
                CloseMinigameOverlay(current, false);
        }
    }
    HOMPopupManager::Get().PushOverlay(overlay, true, "", "", "");
    return true;
}

bool HOMMinigameActionLinks::CloseMinigame(HOMRoom* itemRoom, HOMRoom* actionRoom, const std::string& overlayName,
                                           bool force)
{
    HOMMinigameOverlay* overlay = nullptr;
    // A given name is decisive, with no fallback to the rooms. Otherwise the item's room is tried,
    // then the action's, then the top minigame.
    if (!overlayName.empty()) {
        overlay = FindMinigameOverlay(overlayName);
    } else {
        if (itemRoom)
            overlay = FindMinigameOverlay(itemRoom);
        if (!overlay && actionRoom)
            overlay = FindMinigameOverlay(actionRoom);
        if (!overlay)
            overlay = FindMinigameOverlay(static_cast<HOMRoom*>(nullptr));
    }
    if (!overlay)
        return false;
    // The result is true once an overlay is found, even if its minigame then refuses to close.
    CloseMinigameOverlay(overlay, force);
    return true;
}

bool HOMMinigameActionLinks::SignalMinigame(HOMRoom* room, const std::string& minigameName, const std::string& signal,
                                            const std::string& argument, HOMItem* item)
{
    // A name is looked up in the event hub; without one, the overlay tied to the room supplies the
    // minigame. True means the signal was delivered, not that the minigame acted on it.
    HOMMinigameBase* minigame = nullptr;
    if (!minigameName.empty())
        minigame = HOMMinigameEventHub::Get().FindByName(minigameName);
    else if (HOMMinigameOverlay* overlay = FindMinigameOverlay(room))
        minigame = overlay->holder->minigame;
    if (!minigame)
        return false;
    minigame->HandleSignal(signal, argument, item);
    return true;
}

} // namespace hom
