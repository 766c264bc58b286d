// The selection family in play: clicks, round ends, completion, hints and
// the per-entry effects.
#include <algorithm>

#include "engine/math/crt_rand.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/kinds/selection/hom_minigame_selection_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

// The result tells how far the click got: 0 when it is refused, kClickSwallowed when it is used up
// without being judged as a pick, and 1 once the rules or the pick code have dealt with it.
int32_t HOMMinigameSelectionBase::OnItemClick(HOMGameItem* clicked)
{
    if (done || initFailed || HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockItems))
        return 0;
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return kClickSwallowed;
    }
    HOMItem* item = GetGameItem(clicked);
    if (!item || item->IsBusy() || (rules && !rules->AllowItemClick(item)))
        return kClickSwallowed;
    // The rules come before the round checks and the entry lookup, so they can act on items
    // without an entry and while a round end is pending.
    if (rules && rules->HandleItemClick(item))
        return 1;
    if (roundEndPending || IsLastRound())
        return 0;
    Entry* entry = FindEntry(item);
    if (!entry)
        return 0;
    if (AllowsDuplicates() || !IsSelected(entry)) {
        if (!CanSelect(entry))
            return 0;
        // Asked once, and before Select: an override may compare the entry with the place at
        // selected.size(), which a selection moves on, or may stop timers when it agrees.
        if (IsCorrect(entry)) {
            OnItemCorrect(item, 0, true);
            Select(entry);
            AdvanceRound();
        } else {
            OnItemWrong(item);
            if (!wrongOnly) {
                if (ResetsOnWrong()) {
                    SetPendingMessage(GetWrongMessage(), false);
                    if (resetAllRounds)
                        round = 0;
                    roundEndPending = true;
                    roundWon = false;
                } else if (IsToggle() || SelectsWrong()) {
                    Select(entry);
                }
            }
        }
    } else if (IsToggle()) {
        const bool wasCorrect = InCorrectSet(entry);
        Deselect(entry);
        if (wasCorrect)
            OnItemWrong(item);
        // Taking back a wrong pick can leave just the correct set, so the round is tested here
        // too: with A and B correct and A, B, C selected, a click on C can solve it.
        AdvanceRound();
    }
    UpdateProgress();
    return 1;
}

void HOMMinigameSelectionBase::AdvanceRound()
{
    if (!IsRoundSolved())
        return;
    // A skip jumps over the remaining rounds: with Rounds at 4 and round at 1, a skip gives 4 and
    // a normal win gives 2. IsLastRound below is then asked about the new number.
    round = skipped ? (data ? data->Rounds : round + 1) : round + 1;
    if (IsLastRound())
        return;
    SetPendingMessage(GetRoundMessage(), false);
    roundEndPending = roundWon = true;
    if (data && !data->WinRoundFX.empty())
        StartRoundEndEffect();
}

// Works as a poll: one call may solve the game and start the end effect, and later calls report
// when that effect is done. If no effect becomes active, the same call already answers true.
bool HOMMinigameSelectionBase::IsRoundComplete()
{
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (roundEndPending)
        return false;
    if (IsLastRound() && !done)
        Solve();
    if (!done || IsBusy() || !CanFinishRound())
        return false;
    StartEndEffect(!AlwaysWinEffect());
    return !IsEndEffectActive(false);
}

void HOMMinigameSelectionBase::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    if (data)
        round = data->Rounds;
    // Runs from the back so that a removal does not shift the indexes still to be visited.
    for (size_t n = selected.size(); n-- > 0;)
        if (!IsCorrect(selected[n]))
            Deselect(selected[n]);
    for (const auto& entry : entries)
        if (IsCorrect(entry.get()) && !IsSelected(entry.get()))
            Select(entry.get());
    UpdateProgress();
}

void HOMMinigameSelectionBase::OnSolved()
{
    SetPendingMessage(GetWinMessage(), false);
    HOMMinigameBase::OnSolved();
}

int32_t HOMMinigameSelectionBase::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false) || roundEndPending || IsLastRound())
        return 0;
    std::vector<Entry*> candidates;
    for (const auto& entry : entries) {
        if (!entry->item)
            continue;
        const bool correct = IsCorrect(entry.get());
        // A toggle can be helped by any entry in the wrong state: with A and B correct and A and C
        // selected, the candidates are B, to be added, and C, to be taken back.
        if (IsToggle() ? IsSelected(entry.get()) != correct : correct)
            candidates.push_back(entry.get());
    }
    if (candidates.empty())
        return 0;
    HOMItem* item = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()]->item;
    if (hintHighlights) {
        if (room)
            room->HintItem(item, 0);
    } else {
        AddAutomator(HOMMinigameAutomateClicks::Create(this, {item}, 0.0f, false));
        if (room)
            room->HintItems({item});
    }
    return 2;
}

void HOMMinigameSelectionBase::PlayItemEffect(const std::string& suffix, HOMItem* item)
{
    if (room && item && data)
        room->SpawnEffectOnItem(data->Name + suffix, item, item, 1);
}

void HOMMinigameSelectionBase::OnItemCorrect(HOMItem* item, int32_t value, bool playSound)
{
    HOMMinigameBase::OnItemCorrect(item, value, playSound);
    if (effectsOn)
        PlayItemEffect("_oncorrectselect", item);
}

int32_t HOMMinigameSelectionBase::OnItemWrong(HOMItem* item)
{
    const int32_t result = HOMMinigameBase::OnItemWrong(item);
    if (effectsOn)
        PlayItemEffect("_onwrongselect", item);
    return result;
}

void HOMMinigameSelectionBase::OnSkip(bool isLastRound, bool won)
{
    if (effectsOn) {
        if (won && !isLastRound && itemAnim)
            ShowEntryResults();
        // A lost round marks just the items that were picked; a won round marks all entries,
        // sorted by whether they belong to the correct set.
        if (!won) {
            for (Entry* entry : selected)
                PlayItemEffect("_onreset", entry->item);
        } else {
            for (const auto& entry : entries)
                PlayItemEffect(InCorrectSet(entry.get()) ? "_oncorrect" : "_onwrong", entry->item);
        }
    }
    OnRoundSolved(isLastRound, won);
}

} // namespace hom
