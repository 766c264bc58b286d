// HOMMinigameBase: rounds, winning and skipping, resetting, closing, the
// hit test, saving and restoring, and the state queries.
#include "hom/minigames/hom_minigame_base.h"

#include <algorithm>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_state.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_save_record.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_base";

} // namespace

// --- State queries ---------------------------------------------------------------------------

bool HOMMinigameBase::RoomTakesInput() { return !IsEndEffectActive(false); }

// Not the opposite of IsBusy: this one looks at the end effect but not at item animations or
// automators, so both can be true at once.
bool HOMMinigameBase::IsIdle()
{
    return !hintVideo && (!rules || rules->IsIdle()) && !IsEndEffectActive(false);
}

// Leaves the end effect out on purpose of its callers: EndWonRound waits for this to turn false
// before it starts that effect.
bool HOMMinigameBase::IsBusy()
{
    return hintVideo || (itemAnim && itemAnim->IsBusy()) || (!automators.empty() && automators.front()->IsBusy()) ||
           (rules && rules->IsBusy());
}

bool HOMMinigameBase::CanReset() { return SupportsReset() && !IsEndEffectActive(false); }

bool HOMMinigameBase::CanSaveState()
{
    // Restart sets freshStart, so a round that has just begun anew is not worth saving until that
    // flag is cleared.
    return !freshStart && data && !data->DisableSaveData && MinigameLinks::Current().HasSaveRecordKind(*data);
}

bool HOMMinigameBase::IsBlockedByTutorial() { return MinigameLinks::Current().IsBlockedByTutorial(); }

bool HOMMinigameBase::GetStateFlags(int32_t& flags)
{
    // Bits are only added, never cleared, so the caller has to pass flags with a defined value.
    // The return value repeats the busy state alone.
    if (holder && MinigameLinks::Current().HolderStarted(holder))
        flags |= kFlagStarted;
    const bool busy = IsBusy();
    if (busy)
        flags |= kFlagBusy;
    if (done)
        flags |= kFlagOver;
    if (solved)
        flags |= kFlagWin;
    return busy;
}

// --- Rounds ----------------------------------------------------------------------------------

void HOMMinigameBase::UpdateProgress()
{
    if (HOMMinigameUIBase* panel = GetUI())
        panel->OnProgressChanged();
}

bool HOMMinigameBase::StartRound(int32_t)
{
    Restart();
    return true;
}

bool HOMMinigameBase::IsRoundInRange(int32_t first, int32_t last)
{
    // A range that starts at 0 or below, or ends before it starts, sets no limit. Neither does a
    // minigame with fewer than two rounds. Otherwise both ends count: 2 to 3 excludes round 1 and
    // includes round 3.
    if (first <= 0 || last < first || !data || data->Rounds < 2 || !holder)
        return true;
    const int32_t round = GetRound();
    return round >= first && round <= last;
}

bool HOMMinigameBase::IsLastRound()
{
    // Without a holder, without data or with at most one round, the current round is the last.
    // With Rounds at 3, GetRound returns 3 in the last one.
    return !holder || !data || data->Rounds <= 1 || GetRound() >= data->Rounds;
}

// The holder counts rounds from 0 and the minigame from 1, hence the added 1. RestoreState takes
// it off again when it talks to the holder.
int32_t HOMMinigameBase::GetRound() { return holder ? MinigameLinks::Current().HolderRound(holder) + 1 : 1; }

void HOMMinigameBase::Restart()
{
    // The won round's effect is over; the new round takes clicks at once.
    DropFinishedRoundEffect();
    // The flags of the old round are cleared before Open, so that the new round does not start out
    // as finished or won.
    done = false;
    solved = false;
    freshStart = true;
    Open();
}

// --- Winning, failing and skipping -----------------------------------------------------------

bool HOMMinigameBase::EndWonRound(const std::function<void()>& playEnd)
{
    // The end waits until videos, animations, automators and rules have come to rest. The result
    // is true only if no end effect is active afterwards; false means that the caller has to wait.
    if (IsBusy())
        return false;
    StartEndEffect(false);
    playEnd();
    ShowClickToContinue();
    return !IsEndEffectActive(false);
}

void HOMMinigameBase::Solve()
{
    // Both flags are set before any hook runs, since OnSolved tests solved before it tells the
    // rules and GetProgress counts every item as done by it.
    done = true;
    solved = true;
    const bool last = IsLastRound();
    OnRoundSolved(last, true);
    if (last) {
        OnSolved();
        GameApp* app = GameApp::Get();
        // The timer is stopped only after the last round, so it covers the whole minigame. The
        // second argument is true for a real skip and false for a win, even one from the developer
        // menu.
        if (TracksStats() && data && app && app->achievements)
            app->achievements->StopTimer(data->Name, skipped && !debugWon);
    }
    if (holder)
        MinigameLinks::Current().RefreshHolderStatus(holder);
}

void HOMMinigameBase::MarkDone()
{
    done = true;
    solved = false;
}

void HOMMinigameBase::CompleteSteps()
{
    // Set first, so that listeners, rules and the OnComplete hook can already tell a skip from a
    // win.
    skipped = true;
    HOMMinigameEventHub::Get().Completed.Notify(this, nullptr);
    if (rules)
        rules->OnComplete();
    OnComplete();
}

void HOMMinigameBase::Complete()
{
    // A second call is ignored while skipPending is set. CompleteNow neither tests nor sets that
    // flag.
    if (skipPending)
        return;
    CompleteSteps();
    skipPending = true;
}

void HOMMinigameBase::CompleteNow() { CompleteSteps(); }

void HOMMinigameBase::CompleteBySkipButton()
{
    if (data && data->FastSkip)
        Complete();
    else
        CompleteNow();
}

void HOMMinigameBase::Reset(const MinigameResetItem* record)
{
    // The configured reset actions run before the panel and the rules are reset. done and solved
    // are not touched here; Restart clears those.
    if (room && data && !data->OnResetGame.empty())
        room->RunNamedActions(data->OnResetGame, false, std::string(), false);
    if (hintVideo) {
        MinigameHintVideos::Current().Close(hintVideo);
        hintVideo = nullptr;
    }
    if (ui)
        HOMMinigameUIStack::Get().SetCurrent(ui, true);
    if (rules)
        rules->OnReset(record);
    if (holder)
        MinigameLinks::Current().RefreshHolderStatus(holder);
}

// --- Closing ---------------------------------------------------------------------------------

bool HOMMinigameBase::RequestClose(bool act)
{
    // A minigame that could not set itself up (a later round's data) can
    // never be played out: the way out is always open.
    if (initFailed) {
        if (act && !closing)
            LOG_MSG(util::MSG_WARNING, kLog) << "Minigame " << GetName()
                                             << " could not set itself up; it closes unplayed";
        return !closing;
    }
    if (IsBlockedByTutorial())
        return false;
    // The end effect is tested before done, because a won game has done set and its effect could
    // otherwise not be cut short from here.
    if (IsEndEffectActive(false)) {
        if (act)
            FinishEndEffect(true);
        return false;
    }
    if (done || !CanClose() || closing)
        return false;
    const HOMItemTransitionManager& transitions = HOMItemTransitionManager::Get();
    // Pending room actions or a blocking transition hold the minigame open. With act they are
    // skipped, but this request is still refused.
    if (room && (room->HasPendingWork(true) || transitions.IsBlocking())) {
        if (act)
            MinigameLinks::Current().SkipRoomActions(room);
        return false;
    }
    if (rules && !rules->AllowClose())
        return false;
    // Minigames that wait for transitions are held by any running one, the others only by those
    // that block.
    return CloseWaitsForTransitions() ? !transitions.IsBusy() : !transitions.IsBlocking();
}

// --- The hit test --------------------------------------------------------------------------

bool HOMMinigameBase::HitTest(const math::Vec2& point)
{
    if (IsFullscreen())
        return true;
    // A bounded minigame takes points inside both its bounds and the room's background. A point
    // inside the bounds but off the background, or any point if it is unbounded, counts only if it
    // hits an item. Edges belong to the area.
    if (!IsUnbounded()) {
        if (point.x < boundsMin.x || point.y < boundsMin.y || point.x > boundsMax.x || point.y > boundsMax.y ||
            !room)
            return false;
        // The room's hit rectangle is its background's.
        math::Vec2 min;
        math::Vec2 max;
        room->GetBackgroundBounds(min, max);
        if (point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y)
            return true;
    }
    if (!room)
        return false;
    // Pieces that are inactive for now still belong to the minigame.
    const bool saved = HitTestIncludesInactive;
    HitTestIncludesInactive = true;
    const bool hit =
        std::any_of(room->items.begin(), room->items.end(), [&point](HOMItem* item) { return item->HitTest(point); });
    HitTestIncludesInactive = saved;
    return hit;
}

// --- Pieces ----------------------------------------------------------------------------------

bool HOMMinigameBase::IsPiecePlaced(HOMItem* item)
{
    const auto* state = dynamic_cast<const HOMItemState*>(item->state);
    // A piece is placed if its state says so or, where it has a target volume, if it lies in it.
    // Items with another kind of state, or none, are never placed.
    return state && (state->IsCorrect() || (state->HasCorrectVolume() && state->IsInCorrectVolume(false)));
}

bool HOMMinigameBase::ArePiecesPlaced(bool visibleOnly)
{
    if (!room)
        return true;
    const auto count = static_cast<int32_t>(room->items.size());
    // trackedPieces remembers the last search: -1 is unknown and 0 means no pieces. A changed
    // number of items forces a new search; otherwise 0 lets the loop be skipped.
    if (count != lastItemCount) {
        lastItemCount = count;
        trackedPieces = -1;
    }
    if (trackedPieces == 0)
        return true;
    trackedPieces = 0;
    for (HOMItem* item : room->items) {
        const auto* state = dynamic_cast<const HOMItemState*>(item->state);
        if (!state || !state->IsMinigameWrong())
            continue;
        ++trackedPieces;
        // With visibleOnly, hidden pieces are counted but not waited for. The early return leaves
        // a partial count: if the second of three pieces is loose, trackedPieces stays at 2. Users
        // of the field may therefore rely only on whether it is 0.
        if ((!visibleOnly || item->IsVisible()) && !IsPiecePlaced(item))
            return false;
    }
    return true;
}

// --- Saving and restoring ----------------------------------------------------------------------

bool HOMMinigameBase::SaveState(const MinigameInfo* row)
{
    if (!row || (data && data->DisableSaveData))
        return false;
    AbstractMinigameSave* record = MinigameLinks::Current().GetSaveRecord(*row);
    if (!record)
        return false;
    // Running animations are brought to their end first, so that items are not stored halfway
    // along a move.
    if (itemAnim)
        itemAnim->FinishAll();
    if (!record->Store(*this))
        return false;
    // The record counts as filled only after Store has succeeded. RestoreState refuses records
    // that are still marked empty.
    record->empty = false;
    return true;
}

bool HOMMinigameBase::RestoreState(const MinigameInfo* row)
{
    if (!row || (data && data->DisableSaveData))
        return false;
    AbstractMinigameSave* record = MinigameLinks::Current().GetSaveRecord(*row);
    // The record has to be restored before the steps below, since they work from the round and
    // item states it brings back: first the round's items are shown, then animations are matched
    // to them, and the rules are told last.
    if (!record || record->empty || !record->Restore(*this))
        return false;
    if (holder)
        MinigameLinks::Current().ShowRoundItems(holder, GetRound() - 1);
    if (itemAnim)
        SyncItemAnims();
    if (rules)
        rules->OnRestored();
    return true;
}

} // namespace hom
