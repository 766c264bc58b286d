/*
 * Runs the lock's play from click to win. A click finds its switch, steps it, shows the variation,
 * raises the correct or wrong event and refreshes the progress. IsSwitchCorrect is the shared test
 * behind locking, hints, progress and the win, so current and the dial must be up to date before
 * it is asked. The kinds change the behaviour by overriding StepSwitch, ShowVariation and
 * IsSwitchCorrect, which are called through here.
 */
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/num/combination.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/combi/hom_combination_set.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {


} // namespace

// --- Clicks ------------------------------------------------------------------------------------

int32_t HOMMinigameCombi::OnItemClick(HOMGameItem* clicked) { return HandleSwitchClick(clicked, false); }

int32_t HOMMinigameCombi::OnItemClickButton(int32_t button, HOMGameItem* clicked)
{
    return button == 0 ? OnItemClick(clicked) : OnItemRelease(clicked);
}

int32_t HOMMinigameCombi::OnItemRelease(HOMGameItem* clicked) { return altClick ? HandleSwitchClick(clicked, true) : 0; }

int32_t HOMMinigameCombi::ClickPrelude(HOMItem* item)
{
    return HOMMinigameBase::ClickPrelude(item, {.forceEndEffect = true});
}

int32_t HOMMinigameCombi::HandleSwitchClick(HOMGameItem* clicked, bool reverse)
{
    HOMItem* item = GetGameItem(clicked);
    // Zero or more is the final answer to the click; a negative value lets it go on.
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    CombiSwitchInfo* info = FindSwitch(item);
    // A turn control clicked steps its switch, the other way round for a back control.
    if (!info)
        for (const TurnControl& control : turnControls)
            if (control.item == item) {
                info = FindSwitchByEntry(control.target);
                // Two reversals cancel out: a back control steps back on a click, but on the
                // release path it steps forwards.
                reverse = reverse != control.back;
                break;
            }
    // Also reached when a turn control names an entry that has no switch. With LockCorrect a
    // switch that is right no longer moves.
    if (!info || (lockCorrect && IsSwitchCorrect(info)))
        return 0;
    StepSwitch(info, IndexOf(info) % 2 == 1, reverse);
    ShowVariation(info->item, info->name, info->current);
    if (IsSwitchCorrect(info))
        OnItemCorrect(info->item, 0, true);
    else
        OnItemWrong(info->item);
    UpdateProgress();
    return 1;
}

int32_t HOMMinigameCombi::StepDirection(bool odd) const
{
    int32_t direction = reverseDirection ? -1 : 1;
    // With both settings on, switches at even indices step back and those at odd indices step
    // forwards.
    if (alternateDirection && odd)
        direction = -direction;
    return direction;
}

void HOMMinigameCombi::StepSwitch(CombiSwitchInfo* info, bool odd, bool reverse)
{
    // A switch with a single variation stays put, but the click still raises its event in
    // HandleSwitchClick.
    if (!info || info->count < 2)
        return;
    const int32_t direction = reverse ? -StepDirection(odd) : StepDirection(odd);
    const int32_t previous = info->current;
    // Both ways wrap round: with 5 variations, 4 steps on to 0 and 0 steps back to 4.
    if (direction > 0) {
        info->current = (info->current + 1) % info->count;
    } else {
        info->current -= 1;
        if (info->current < 0)
            info->current = info->count - 1;
    }
    UpdateCombination(info, direction, previous);
}

bool HOMMinigameCombi::IsSwitchCorrect(CombiSwitchInfo* info)
{
    if (!info)
        return false;
    // A dial counts as right once its number sequence is done, whatever variation is showing. A
    // switch without a dial is compared by variation even in combination-lock mode.
    if (const num::Combination* dial = combinationLock ? FindDial(info) : nullptr)
        return dial->IsSolved();
    return info->current == info->correct;
}

bool HOMMinigameCombi::AllSwitchesCorrect()
{
    for (const auto& info : switches)
        if (info->item && !IsSwitchCorrect(info.get()))
            return false;
    return true;
}

bool HOMMinigameCombi::NoSwitchCorrect()
{
    for (const auto& info : switches)
        if (info->item && IsSwitchCorrect(info.get()))
            return false;
    return true;
}

// --- Solving ------------------------------------------------------------------------------------

bool HOMMinigameCombi::IsRoundComplete()
{
    // A lock without switches counts as complete, since no click could ever solve it.
    if (switches.empty())
        return true;
    // Once the end effect has begun, its end alone decides; the switches are not tested again.
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!done) {
        if (!AllSwitchesCorrect())
            return false;
        Solve();
        // While Solve has not set the flag, the round stays open and the next call tries again.
        if (!done)
            return false;
    }
    return EndWonRound([this] {
        for (const auto& info : switches)
            PlayEndAnimation(info->item);
    });
}

void HOMMinigameCombi::OnComplete()
{
    // Completing during the end effect cuts the effect short and leaves the switches alone.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    for (const auto& info : switches) {
        if (!info->item)
            continue;
        // Set before the variation is shown, because a kind may draw from current rather than from
        // the argument.
        info->current = info->correct;
        ShowVariation(info->item, info->name, info->current);
        OnItemCorrect(info->item, 0, true);
    }
    if (combinationLock && combinationSet) {
        // In combination-lock mode correctness comes from the dials, so they are marked too, ahead
        // of the progress update that asks them.
        combinationSet->combinations.MarkAllSolved();
        RefreshDisplays();
    }
    UpdateProgress();
}

void HOMMinigameCombi::Reset(const MinigameResetItem* record)
{
    // Raised for this one shuffle, which then returns the switches to their saved variations
    // instead of choosing new ones.
    resetting = true;
    ShuffleSwitches();
    resetting = false;
    if (combinationLock && combinationSet) {
        combinationSet->combinations.ResetAll(false);
        RefreshDisplays();
    }
    HOMMinigameBase::Reset(record);
}

// --- Hints ----------------------------------------------------------------------------------------

int32_t HOMMinigameCombi::StepsToCorrect(const CombiSwitchInfo* info, int32_t direction) const
{
    // Swapping the ends turns the way back into a way forwards. With 5 variations, current 3 and
    // correct 0, forwards takes 0 + 5 - 3 = 2 steps and backwards takes 3. Equal ends give a full
    // round of 5, not 0, so callers pass switches that are wrong.
    const int32_t from = direction > 0 ? info->current : info->correct;
    const int32_t to = direction > 0 ? info->correct : info->current;
    return from < to ? to - from : to + info->count - from;
}

int32_t HOMMinigameCombi::ShowHint(int32_t /*value*/)
{
    // Dials get no hint from here; OnHint restarts them instead.
    if (IsEndEffectActive(false) || IsBusy() || combinationLock)
        return 0;
    std::vector<CombiSwitchInfo*> wrong;
    for (const auto& info : switches)
        if (info->item && !IsSwitchCorrect(info.get()))
            wrong.push_back(info.get());
    // This also keeps the remainder below from dividing by zero.
    if (wrong.empty())
        return 0;
    CombiSwitchInfo* info = wrong[math::CrtRand() % wrong.size()];
    if (hintByClicks) {
        // The direction has to be the one a plain click takes at this index, or the automated
        // clicks would stop at a wrong variation.
        const int32_t steps = StepsToCorrect(info, StepDirection(IndexOf(info) % 2 == 1));
        const std::vector<HOMItem*> clicks(static_cast<size_t>(steps), info->item);
        AddAutomator(HOMMinigameAutomateClicks::Create(this, clicks, -1.0f, false));
    } else {
        info->current = info->correct;
        ShowVariation(info->item, info->name, info->current);
        OnItemCorrect(info->item, 0, true);
    }
    if (room)
        room->HintItems({info->item});
    return 2;
}

void HOMMinigameCombi::OnHint(HOMItem* /*item*/)
{
    if (!combinationLock || !combinationSet)
        return;
    combinationSet->combinations.ResetAll(true);
    RefreshDisplays();
    if (initialVariation > 0)
        ShuffleSwitches();
}

// --- Progress and state -------------------------------------------------------------------------

void HOMMinigameCombi::UpdateProgress()
{
    // Switches without an item are left out first, so a record's index refers to this list and not
    // to the lock's switches.
    std::vector<CombiSwitchInfo*> shown;
    for (const auto& info : switches)
        if (info->item)
            shown.push_back(info.get());
    ShowPieceRecords(shown, *this, WithoutItemList::kEmptyList, PieceRecordFilter(),
                     [this, &shown](int32_t index, HOListEntry& record, HOMMinigameBase&) {
                         record.found = IsSwitchCorrect(shown[static_cast<size_t>(index)]);
                     });
}

bool HOMMinigameCombi::GetItemState(HOMItem* item, int32_t& flags)
{
    CombiSwitchInfo* info = FindSwitch(item);
    if (!info)
        return false;
    // Flags of 0 come back unchanged; the answer then says just that the item is a switch.
    if (flags == 0)
        return true;
    if (IsSwitchCorrect(info)) {
        flags |= kItemDone;
        // Matches HandleSwitchClick, which refuses a correct switch under LockCorrect.
        if (!lockCorrect)
            flags |= kItemClickable;
    } else {
        flags |= kItemClickable;
    }
    return true;
}

void HOMMinigameCombi::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigameBase::RenderMain(offset, scale);
    if (!combinationLock || !PlayView::Current().DrawsDebug())
        return;
    for (const auto& info : switches) {
        const num::Combination* dial = FindDial(info.get());
        if (!dial)
            continue;
        const math::Vec2 at = info->item->GetPos(true);
        FontManager::Get().Printf({at.x * scale + offset.x, at.y * scale + offset.y},
                                  "Combi Lock: %s\nStatus: %d / %d / %d\nWe're at step %d / %d",
                                  dial->GetName().c_str(), dial->GetPosition(), dial->GetTarget(),
                                  dial->GetPositions(), dial->GetProgress() + 1, dial->GetCount());
    }
}

} // namespace hom
