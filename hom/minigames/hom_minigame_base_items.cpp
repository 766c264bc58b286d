// HOMMinigameBase: what happens to items (correct, wrong, picked, refused)
// and the item queries, the end effects, the item animation, hints, clicks
// that miss, signals and the developer menu.
#include "hom/minigames/hom_minigame_base.h"

#include <algorithm>
#include <charconv>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/dd/debug_menu.h"
#include "engine/lang/str_man.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_enddelay.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_base";
// Marks a layer that has not been resolved. SetupItemAnim starts from this value and refuses to
// create the animation layer if it is still there after parsing and item lookup, so it can't
// double as a usable layer number.
constexpr int32_t kInvalidLayer = -9999;
constexpr const char* kDefaultEndEffect = "default";
// How long the room's click-to-continue message shows at a round's end.
constexpr float kClickContinueSeconds = 4.0f;
constexpr const char* kDefaultVideoPanel = "video";
// Developer menu numbers; the optional entries take the numbers after these.
constexpr int32_t kSkipGameId = 9999;
constexpr int32_t kCloseGameId = 10000;
constexpr int32_t kWinGameId = 10001;

// Whole-text integers only.
bool ParseLayer(const std::string& text, int32_t& layer)
{
    // The parse counts as a success only if it stops exactly at the end of the text. "12" gives
    // 12, while "12a" stops at the letter and returns false, as does an empty text. The caller
    // then treats the text as an item name. from_chars also takes no leading space or plus sign.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, layer);
    return result.ec == std::errc() && result.ptr == end;
}

// The offset that moves the box a..b into min..max on each axis it leaves.
bool OffsetIntoArea(const math::Vec2& a, const math::Vec2& b, const math::Vec2& min, const math::Vec2& max,
                    math::Vec2& offset)
{
    // Each axis is handled separately and the min edge is tested first. With an area of 0 to 800
    // on x, a box from -10 to 40 gives +10, and one from 780 to 830 gives -30. A box that sticks
    // out on both sides is aligned to the min edge. The result is true only if some axis has to
    // move.
    offset = math::Vec2(0.0f, 0.0f);
    offset.x = a.x < min.x ? min.x - a.x : (b.x > max.x ? max.x - b.x : 0.0f);
    offset.y = a.y < min.y ? min.y - a.y : (b.y > max.y ? max.y - b.y : 0.0f);
    return offset.x != 0.0f || offset.y != 0.0f;
}

// The developer menu acts on the minigame only while it is the current one.
HOMMinigameBase* CurrentMinigame(uintptr_t minigame)
{
    // The menu holds the minigame as a plain number. It is compared with the address of the top
    // minigame before anything is dereferenced, and the pointer handed back is the hub's own, so
    // an entry for a minigame that is no longer on top does nothing.
    HOMMinigameBase* top = HOMMinigameEventHub::Get().Top();
    return top && reinterpret_cast<uintptr_t>(top) == minigame ? top : nullptr;
}

// Serves both the skip and the win entry, told apart by the second argument: 0 for skip, 1 for
// win. Nothing happens while a hint video or an end effect runs or the rules are not idle.
void DebugComplete(uintptr_t minigame, uintptr_t won)
{
    HOMMinigameBase* game = CurrentMinigame(minigame);
    if (!game || !game->IsIdle())
        return;
    // Has to be set before CompleteNow, which may lead to Solve. CompleteSteps marks the game as
    // skipped in either case, and debugWon is what makes Solve stop the timer as for a real win.
    if (won)
        game->debugWon = true;
    game->CompleteNow();
}

void DebugClose(uintptr_t minigame, uintptr_t)
{
    // RequestClose(false) only asks whether closing is allowed and has no side effects, so a
    // refused request leaves the minigame as it was. Setting closing is the caller's job.
    HOMMinigameBase* game = CurrentMinigame(minigame);
    if (game && game->RequestClose(false))
        game->closing = true;
}

void DebugReset(uintptr_t minigame, uintptr_t)
{
    HOMMinigameBase* game = CurrentMinigame(minigame);
    if (game && game->CanReset())
        game->Reset(nullptr);
}

} // namespace

void HOMMinigameBase::PlayMinigameEvent(int32_t event)
{
    HOMAudioManager::Get().PlayMinigameEvent(data, this, event);
}

// Runs a list of room actions named in the item's data, with the item as their subject. The item
// must not be null. Without item data, a room or a list name, nothing runs.
void HOMMinigameBase::RunItemList(HOMItem* item, const std::string& listName)
{
    if (item->info && room && !listName.empty())
        room->RunNamedActions(listName, item);
}

// --- Item results ------------------------------------------------------------------------------

void HOMMinigameBase::OnItemCorrect(HOMItem* item, int32_t value, bool playSound)
{
    // The order is fixed: event hub listeners first, then sound, rules, animation, panel and
    // finally the item's own action list. The actions therefore run when the rules and the panel
    // already know of the result.
    if (!item)
        return;
    HOMMinigameEventHub::Get().ItemCorrect.Notify(this, item);
    if (playSound)
        HOMAudioManager::Get().PlayItemInfoEvent(item->info, HOMAudioManager::kOnCorrect);
    if (rules)
        rules->OnCorrect(item);
    if (itemAnim)
        itemAnim->OnCorrect(item, value);
    if (ui)
        ui->OnItemCorrect(item);
    if (item->info)
        RunItemList(item, item->info->onMinigameCorrect);
}

// Takes the same path as OnItemCorrect, but the sound can't be turned off and the animation gets 0
// as its value. The return value is 0 in all cases.
int32_t HOMMinigameBase::OnItemWrong(HOMItem* item)
{
    if (!item)
        return 0;
    HOMMinigameEventHub::Get().ItemWrong.Notify(this, item);
    HOMAudioManager::Get().PlayItemInfoEvent(item->info, HOMAudioManager::kOnWrong);
    if (rules)
        rules->OnWrongItem(item);
    if (itemAnim)
        itemAnim->OnWrong(item, 0);
    if (ui)
        ui->OnItemWrong(item);
    if (item->info)
        RunItemList(item, item->info->onMinigameWrong);
    return 0;
}

void HOMMinigameBase::OnItemPicked(HOMItem* item)
{
    if (!item)
        return;
    HOMMinigameEventHub::Get().ItemPicked.Notify(this, item);
    HOMAudioManager::Get().PlayItemInfoEvent(item->info, HOMAudioManager::kOnPickup);
    if (ui)
        ui->OnItemPicked(item);
}

// A refusal has consequences only if it counts as wrong. It then goes through OnItemWrong in full,
// penalties from the rules included, and 1 tells the caller that it was counted.
int32_t HOMMinigameBase::OnItemRefused(HOMItem* item, bool countsAsWrong)
{
    if (!item || !countsAsWrong)
        return 0;
    OnItemWrong(item);
    return 1;
}

void HOMMinigameBase::OnSolved()
{
    HOMMinigameEventHub::Get().Solved.Notify(this, nullptr);
    if (ui)
        ui->OnSolved();
    // A skipped game still notifies the hub and the panel, but the rules hear only of a win that
    // was played out. A win from the developer menu counts as skipped here too, because
    // CompleteSteps sets that flag.
    if (rules && solved && !skipped)
        rules->OnSolved();
}

void HOMMinigameBase::OnRoundSolved(bool isLastRound, bool playSound)
{
    // A hint video must not outlast its round, so it is closed before the test for the last round.
    // The rules call and the end-of-round sound below are for rounds that have another one after
    // them; for the last round, Solve calls OnSolved instead.
    if (hintVideo) {
        MinigameHintVideos::Current().Close(hintVideo);
        hintVideo = nullptr;
    }
    if (isLastRound)
        return;
    if (rules)
        rules->OnRoundSolved();
    if (playSound)
        PlayMinigameEvent(HOMAudioManager::kOnEndRound);
}

void HOMMinigameBase::ShowUI(HOMMinigameBase*)
{
    // A minigame that led on to the one that went has closed already.
    if (closed)
        return;
    // The panel is made current only if it is not so already, which avoids switching it in twice.
    // Progress is refreshed either way.
    HOMMinigameUIStack& stack = HOMMinigameUIStack::Get();
    if (ui && !stack.IsCurrent(ui))
        stack.SetCurrent(ui, true);
    UpdateProgress();
}

// --- Item queries ------------------------------------------------------------------------------

void HOMMinigameBase::GetItems(std::vector<HOMItem*>& out, int32_t mask, bool visibleOnly, int32_t excludeMask)
{
    GetItemsEx(out, mask, visibleOnly ? kVisibleOnly : 0, excludeMask);
}

void HOMMinigameBase::GetItemsEx(std::vector<HOMItem*>& out, int32_t mask, int32_t options, int32_t excludeMask)
{
    if (!room)
        return;
    const HOMItemRegistry& registry = HOMItemRegistry::Get();
    for (HOMItem* item : room->items) {
        // Items are filtered by visibility and activity before their flags are worked out, so
        // GetItemState is not called for those that drop out here.
        if (((options & kVisibleOnly) && !item->IsVisible()) || ((options & kActiveOnly) && !item->Active))
            continue;
        int32_t flags = 0;
        // GetItemState refuses items that the minigame does not classify itself. With
        // kClassifyByState, those whose state marks them as pieces to be placed get flags built
        // from the item instead: clickable, highlighted and placed. All others are left out.
        if (!GetItemState(item, flags)) {
            const auto* state = dynamic_cast<const HOMItemState*>(item->state);
            if (!(options & kClassifyByState) || !state || !state->IsMinigameWrong())
                continue;
            flags = (item->IsClickable(0) ? kItemClickable : 0) |
                    (registry.IsHighlighted(item) ? kItemSelected : 0) |
                    (IsPiecePlaced(item) ? kItemDone : 0);
        }
        if (flags & excludeMask)
            continue;
        // kAllBits asks for every bit of the mask, otherwise one is enough. With a mask of 3, an
        // item with flags 1 passes only without kAllBits. An item with no flags at all never
        // passes without kAllBits, even with a mask of ~0. Excluded bits win over both.
        if ((options & kAllBits) ? (flags & mask) == mask : (flags & mask) != 0)
            out.push_back(item);
    }
}

// Counts the items the minigame classifies and, beside them, the pieces known by their state. With
// 3 of 4 done the result is 0.75. Once the game is solved each counted item is taken as done,
// wherever it lies. Both out parameters may be null.
float HOMMinigameBase::GetProgress(int32_t* done, int32_t* total)
{
    int32_t doneCount = 0;
    int32_t totalCount = 0;
    if (room) {
        for (HOMItem* item : room->items) {
            int32_t flags = 0;
            if (GetItemState(item, flags)) {
                // Items that are left out count neither as done nor towards the total, so they
                // can't hold the progress below 1.
                if (flags & kItemLeftOut)
                    continue;
                ++totalCount;
                if (solved || (flags & kItemDone))
                    ++doneCount;
                continue;
            }
            const auto* state = dynamic_cast<const HOMItemState*>(item->state);
            // A trackedPieces of 0 means that ArePiecesPlaced has looked through the room and
            // found no such pieces. Other values, the unknown -1 among them, let the item's state
            // decide.
            if (trackedPieces == 0 || !state || !state->IsMinigameWrong())
                continue;
            ++totalCount;
            if (solved || IsPiecePlaced(item))
                ++doneCount;
        }
    }
    if (done)
        *done = doneCount;
    if (total)
        *total = totalCount;
    // Avoids a division by zero. With nothing to count, progress jumps from 0 to 1 when the game
    // is solved.
    if (totalCount == 0)
        return solved ? 1.0f : 0.0f;
    return static_cast<float>(doneCount) / static_cast<float>(totalCount);
}

bool HOMMinigameBase::IsItemClickable(HOMItem* item)
{
    // Items carry no list of texts of their own in this build: the list is
    // asked for the item's name.
    return !item || !ui || !ui->HasItemList() || ui->ListsItem(item->name);
}

bool HOMMinigameBase::IsItemBusy(HOMItem* item, int32_t value)
{
    if (!item)
        return false;
    // A running hint video makes every item busy. Of the automators only the front one is asked,
    // as in IsBusy. The item's own state is looked at last, after all that the minigame itself may
    // hold against it.
    if (hintVideo || (itemAnim && itemAnim->IsAnimatingItem(item, value)) ||
        (!automators.empty() && automators.front()->IsItemBusy(item)) || (rules && rules->BlocksItem(item)))
        return true;
    return item->IsBusy();
}

bool HOMMinigameBase::KeepItemInBounds(HOMItem* item)
{
    if (!item)
        return false;
    math::Vec2 min;
    math::Vec2 max;
    GetPlayArea(min, max);
    math::Vec2 correction(0.0f, 0.0f);
    if (!item->CheckInsideRect(min, max, correction))
        return false;
    // The correction is added to the current position, so this has to follow the check that fills
    // it. The return value tells the caller that the item was moved.
    item->SetPos(item->GetPos(false) + correction, false);
    return true;
}

// Unlike KeepItemInBounds this moves nothing: it works on a bare position and size and leaves it
// to the caller to apply the offset.
bool HOMMinigameBase::ClampToPlayArea(const math::Vec2& position, const math::Vec2& size, math::Vec2& offset)
{
    math::Vec2 min;
    math::Vec2 max;
    GetPlayArea(min, max);
    return OffsetIntoArea(position, position + size, min, max, offset);
}

// --- End effects -------------------------------------------------------------------------------

bool HOMMinigameBase::IsEndEffectActive(bool winOnly) const
{
    // With winOnly set, the effect of a round that is not the last is ignored.
    return (winEndEffect && winEndEffect->active) || (!winOnly && roundEndEffect && roundEndEffect->active);
}

bool HOMMinigameBase::IsEndEffectDone() const
{
    // A won round that is not the last waits for its own effect, not for the
    // win effect, which has not started yet.
    if (roundEndEffect && roundEndEffect->active)
        return roundEndEffect->finished;
    return !winEndEffect || winEndEffect->finished;
}

bool HOMMinigameBase::FinishEndEffect(bool force)
{
    // An active round effect takes precedence, in the same order as in IsEndEffectDone. With no
    // effect at all there is nothing to wait for, and the answer is true.
    if (roundEndEffect && roundEndEffect->active)
        return roundEndEffect->Finish(force);
    return winEndEffect ? winEndEffect->Finish(force) : true;
}

bool HOMMinigameBase::TakesButtonClick()
{
    // A click during the end effect is spent on cutting the effect short. The button itself gets
    // nothing, so the player has to click again.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return false;
    }
    return !done && !closing;
}

bool HOMMinigameBase::InputLocked()
{
    return HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockItems);
}

// Shared checks before a minigame handles a click itself. -1 means go on; any other value is the
// final answer: 0 for a click not taken, kClickSwallowed for one used up without effect on the
// item, and 1 for one that the rules handled.
int32_t HOMMinigameBase::ClickPrelude(HOMItem* item, const ClickGuards& guards)
{
    // The guards choose which flag refuses the click: closing if refuseWhileClosing is set,
    // otherwise initFailed. The flag that was not chosen is not looked at here.
    if (done || (guards.refuseWhileClosing ? closing : initFailed) || InputLocked())
        return 0;
    if (IsEndEffectActive(false)) {
        FinishEndEffect(guards.forceEndEffect);
        return kClickSwallowed;
    }
    if (guards.needsItem && !item)
        return 0;
    // IsItemBusy is false for a null item. Where the guards don't need an item, a click on nothing
    // passes this test and reaches the rules with null.
    if (IsItemBusy(item, 0))
        return kClickSwallowed;
    if (rules) {
        if (!rules->AllowItemClick(item))
            return kClickSwallowed;
        if (rules->HandleItemClick(item))
            return 1;
    }
    // The rules have just been called and may have started an end effect, which the test above
    // could not see. Such a click returns 0 rather than kClickSwallowed.
    if (guards.endEffectAfterRules && IsEndEffectActive(false)) {
        FinishEndEffect(guards.forceEndEffect);
        return 0;
    }
    return -1;
}

void HOMMinigameBase::CreateEndDelay(bool onlyIfConfigured)
{
    // An existing effect is reset and kept, so the method can be called for every round without
    // creating a second one.
    if (winEndEffect) {
        winEndEffect->Reset();
        return;
    }
    // Without minigame data the default effect is used. With data but an empty EndDelayFX,
    // onlyIfConfigured decides: if true no effect is created, and IsEndEffectDone then reports
    // true at once.
    const std::string text = data ? data->EndDelayFX : std::string(kDefaultEndEffect);
    if (!onlyIfConfigured || !text.empty())
        winEndEffect = MinigameLinks::Current().CreateEndEffect(text, *this);
}

void HOMMinigameBase::StartRoundEndEffect()
{
    // An effect that still exists is reset and started again instead of being created anew.
    if (roundEndEffect)
        roundEndEffect->Reset();
    else if (data && !data->EndDelayFX.empty())
        roundEndEffect = MinigameLinks::Current().CreateEndEffect(
            data->WinRoundFX.empty() ? std::string(kDefaultEndEffect) : data->WinRoundFX, *this);
    if (roundEndEffect)
        roundEndEffect->Start();
}

void HOMMinigameBase::StartEndEffect(bool onlyIfConfigured)
{
    // Only a round that is not the last and has its own effect configured goes this way.
    // OnEndEffectStart is not called for it; that hook belongs to the win effect below.
    if (!IsLastRound() && data && !data->WinRoundFX.empty()) {
        StartRoundEndEffect();
        return;
    }
    if (!winEndEffect)
        CreateEndDelay(onlyIfConfigured);
    // The test for active keeps a repeated call from restarting a running effect and from calling
    // OnEndEffectStart twice.
    if (winEndEffect && !winEndEffect->active) {
        winEndEffect->Start();
        OnEndEffectStart();
    }
}

void HOMMinigameBase::PlayEndAnimation(HOMItem* item, bool correct)
{
    if (itemAnim && item && item->IsVisible())
        itemAnim->OnEnd(item, correct, 0);
}

void HOMMinigameBase::ShowClickToContinue()
{
    if (data && data->ClickContinue && room)
        room->ShowMessageKey(room->GetClickToContinueKey(), kClickContinueSeconds, 0, 0);
}

// --- The item animation ----------------------------------------------------------------------

void HOMMinigameBase::SetupItemAnim(const std::string& animText)
{
    // The old animation is released first, even if the new text is empty, so an empty text serves
    // to switch the animation off.
    ReleaseItemAnim();
    if (animText.empty())
        return;
    MinigameLinks& links = MinigameLinks::Current();
    itemAnim = links.CreateItemAnim(animText, *this);
    if (itemAnim) {
        itemAnim->Start();
        itemAnim->SetMinigameOption(ItemAnimOption());
    }
    if (!room || !data || data->ItemAnimLayer.empty())
        return;
    const std::string& layerText = data->ItemAnimLayer;
    int32_t layer = kInvalidLayer;
    // ItemAnimLayer is either a number or the name of an item in the room. A name puts the
    // animation one layer below that item's: an item on layer 12 gives 11.
    if (!ParseLayer(layerText, layer)) {
        if (const HOMItem* item = room->FindItem(layerText, false, nullptr))
            layer = item->layer - 1;
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << data->Name << ": Could not find item '" << layerText
                                             << "' in room !!";
    }
    if (layer == kInvalidLayer) {
        LOG_MSG(util::MSG_BADDATA, kLog) << data->Name << ": Invalid ItemAnimLayer data '" << layerText << "' !!";
        return;
    }
    itemAnimLayer = links.CreateItemAnimLayer(*this, layer);
}

void HOMMinigameBase::SyncItemAnims()
{
    if (!itemAnim)
        return;
    // Pieces known only by their state are included, so they are brought in line along with the
    // items that the minigame classifies itself.
    const int32_t options = kClassifyByState | (SyncsVisibleItemsOnly() ? kVisibleOnly : 0);
    std::vector<HOMItem*> items;
    // Some animations rebuild themselves from the whole set of items in one call. The others are
    // told of each finished item, as if it had just been placed correctly, with a value of 0.
    if (itemAnim->WantsAllItems()) {
        GetItemsEx(items, ~0, options, 0);
        itemAnim->RestoreItems(items);
        return;
    }
    GetItemsEx(items, kItemDone, options, 0);
    for (HOMItem* item : items)
        itemAnim->OnCorrect(item, 0);
}

// --- Hints -------------------------------------------------------------------------------------

bool HOMMinigameBase::StartHintVideo()
{
    // A video that already runs counts as started, so asking again neither restarts it nor opens a
    // second one.
    if (hintVideo)
        return true;
    if (!data || data->HintVideo.empty())
        return false;
    std::string video;
    std::string panel;
    // The setting holds the video's name and, in square brackets, the panel to play it in. If no
    // panel is given, "video" is used.
    util::SplitBrackets(data->HintVideo, video, panel, '[', ']');
    hintVideo =
        MinigameHintVideos::Current().Start(*this, video, panel.empty() ? std::string(kDefaultVideoPanel) : panel);
    if (!hintVideo) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to setup minigame hint video '" << data->HintVideo << "' !!";
        return false;
    }
    ShowHintVideoText();
    return true;
}

void HOMMinigameBase::HintVideoEnded(HOMVideoOverlay* overlay)
{
    // Only the overlay that is playing now may end the hint. A late notice from one that was
    // replaced or closed before is ignored.
    if (!overlay || overlay != hintVideo)
        return;
    // Cleared before the hook runs, because IsIdle, IsBusy and IsItemBusy all treat a set
    // hintVideo as a video still playing.
    hintVideo = nullptr;
    OnHintVideoDone();
}

int32_t HOMMinigameBase::ShowHintVideoText()
{
    if (!hintVideo || !room || !data)
        return 0;
    std::string video;
    std::string panel;
    util::SplitBrackets(data->HintVideo, video, panel, '[', ']');
    // The text's key is the video name plus "_txt", so a video "intro" looks up "intro_txt". An
    // empty result means that there is no text to show, and the method returns 0.
    const std::u16string text = lang::StrMan::Instance().GetString(video + "_txt", u"");
    if (text.empty())
        return 0;
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    room->ShowTextWide(text, policy ? policy->GetLongDelay() : 4.0f, 1);
    return 1;
}

void HOMMinigameBase::OnTriggerFailed(HOMItem* item)
{
    if (ui)
        ui->OnHint(item);
    // The panel has been told by now, whether or not an action list is configured. The list runs
    // on the item if there is one, otherwise on the room.
    if (!data || data->OnTriggerFailed.empty())
        return;
    if (item)
        item->RunAction(data->OnTriggerFailed);
    else if (room)
        room->RunNamedActions(data->OnTriggerFailed, false, std::string(), false);
    if (room)
        room->SortItems(false);
}

// --- Clicks that miss and signals ----------------------------------------------------------------

void HOMMinigameBase::OnMisclick()
{
    // A miss during the end effect cuts it short, and the rules still hear of the miss.
    if (IsEndEffectActive(false))
        FinishEndEffect(true);
    if (rules)
        rules->OnMisclick();
}

bool HOMMinigameBase::OnClickOutside()
{
    if (ignoresOutsideClicks)
        return false;
    // Asks with act set, so even a refused click can have an effect: it may finish an end effect
    // or skip waiting room actions. A later click may then close the minigame.
    const bool close = RequestClose(true);
    if (close)
        closing = true;
    return close;
}

bool HOMMinigameBase::HandleSignal(const std::string& name, const std::string& argument, HOMItem* item)
{
    if (name.empty())
        return false;
    // The derived minigame sees the signal first and can take over "close" and "reset" as well.
    // Those two count as handled even if the minigame refuses them at the moment; false is left
    // for unknown or empty names.
    if (OnSignal(name, argument, item))
        return true;
    if (util::EqualsNoCase(name, "close")) {
        if (RequestClose(false))
            closing = true;
        return true;
    }
    if (util::EqualsNoCase(name, "reset")) {
        if (CanReset())
            Reset(nullptr);
        return true;
    }
    return false;
}

// --- The developer menu --------------------------------------------------------------------------

namespace {

std::string DebugTimer(const dd::DebugMenuItem&, uintptr_t minigame)
{
    HOMMinigameBase* game = CurrentMinigame(minigame);
    GameApp* app = GameApp::Get();
    // Shows a dash in place of a time if the minigame is no longer on top or there is nothing to
    // read a timer from.
    if (!game || !game->data || !app || !app->achievements)
        return "-";
    return std::to_string(app->achievements->GetTimerValue(game->data->Name));
}

} // namespace

void HOMMinigameBase::AddDebugMenu()
{
    if (!data)
        return;
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    const auto self = reinterpret_cast<uintptr_t>(this);
    menu.AddItem("Skip Game", data->Name, kSkipGameId, true, &DebugComplete, self, 0);
    menu.AddItem("Close Game", data->Name, kCloseGameId, true, &DebugClose, self);
    // The optional entries share a running number. With all three, win, timer and reset get 10001,
    // 10002 and 10003; without cheats the timer moves up to 10001 and reset to 10002.
    int32_t next = kWinGameId;
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    if (policy && policy->AllowsCheats())
        menu.AddItem("Win Game", data->Name, next++, true, &DebugComplete, self, 1);
    if (TracksStats())
        menu.AddItem("Show timer", data->Name, next++, false, nullptr, 0, 0, &DebugTimer, self);
    if (SupportsReset())
        menu.AddItem("Reset Game", data->Name, next, true, &DebugReset, self);
}

void HOMMinigameBase::RemoveDebugMenu()
{
    // Entries are removed by category, the same data->Name they were added under, so the optional
    // ones need no bookkeeping.
    if (data)
        dd::DebugMenu::Instance().RemoveCategory(data->Name);
}

} // namespace hom
