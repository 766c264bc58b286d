/*
 * Runs a selection game in which a pick counts only while the timers tied to it are inside their
 * windows. SetupEntries builds the timers from the item list, links records to them by item name
 * and applies the current round's visibility, which also starts timers. Clicks go through the
 * selection base, whose IsCorrect call lands in JudgePick and stops the timers of a good pick; a
 * lost round starts them again in OnSkip. Hints and skips make no pick at once: Tick makes the
 * picks for them when the windows allow it. The timers list owns the timers, while records hold
 * plain pointers into it.
 */
#include "hom/minigames/kinds/selection/hom_minigame_timer.h"

#include <algorithm>

#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_timer";

std::string OrDefault(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

} // namespace

void RegisterTimerKind(HOMMinigameFactory& factory)
{
    factory.Register("timer", &MakeMinigame<HOMMinigameTimer>, true);
}

HOMMinigameTimer::HOMMinigameTimer(HOMRoom* playRoom) : HOMMinigameSelectionBase(playRoom)
{
    // Every entry of the list counts, whatever its flags.
    listWalkFlags = 0;
}

HOMMinigameTimer::~HOMMinigameTimer() = default;

// Has to run before SetupEntries: CreateEntryHook copies resetOnStop into each timer and reads
// activeTimers to choose its result, so a later change would not reach timers already made.
void HOMMinigameTimer::ReadSettings()
{
    ordered = GetCustomFlag("Ordered");
    activeTimers = GetCustomFlag("ActiveTimers");
    resetOnStop = GetCustomFlag("ResetOnStop");
}

// --- Messages ---------------------------------------------------------------------------------

std::string HOMMinigameTimer::GetStartMessage() { return OrDefault(startMessage, "TIMER_START_MSG"); }
std::string HOMMinigameTimer::GetRoundMessage() { return OrDefault(roundMessage, "TIMER_CORRECT_MSG"); }
std::string HOMMinigameTimer::GetWrongMessage() { return OrDefault(wrongMessage, "TIMER_WRONG_MSG"); }
// Unlike the other messages this one has no fallback key, so an empty text stays empty.
std::string HOMMinigameTimer::GetWinMessage() { return winMessage; }

// --- Records and timers -----------------------------------------------------------------------

bool HOMMinigameTimer::CreateEntryHook(const std::string& name, const ItemListEntry& entry)
{
    const std::string kind = num::ParamSet(entry.params).GetString("Timer", "");
    if (kind.empty())
        return false;
    HOMItem* item = room ? room->FindItem(name, false, nullptr) : nullptr;
    if (!item)
        return false;
    TIMER_ITEM_BASE* timer = HOMMinigameTimerFactory::Instance().Create(kind, entry, item);
    if (!timer)
        return false;
    timer->resetOnStop = resetOnStop;
    // Shown for now whatever the round; ApplyRoundVisibility at the end of SetupEntries hides it
    // again if the round does not include it.
    if (!item->Visible) {
        item->SetVisible(true);
        item->RecordState();
    }
    item->SetActive(true);
    // The list takes ownership of the timer the factory returned.
    timers.emplace_back(timer);
    // True keeps the entry as a timer alone; with ActiveTimers the answer is false, so the same
    // item can become a pickable record as well.
    return !activeTimers;
}

void HOMMinigameTimer::SetupEntries()
{
    // The records point at the timers: both are built afresh together.
    timers.clear();
    HOMMinigameSelectionBase::SetupEntries();
    if (timers.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No timers found!";
    } else {
        for (const auto& owned : entries) {
            // The cast holds because NewEntry makes a TimerEntry for every record of this kind.
            auto* entry = static_cast<TimerEntry*>(owned.get());
            if (!entry->listEntry)
                continue;
            // A comma-separated list of item names: "hand1,hand2" ties the record to both timers.
            // A name that matches no timer adds nothing.
            const std::string uses = num::ParamSet(entry->listEntry->params).GetString("UseTimer", "");
            for (const std::string& name : util::Tokenize(uses, ",", false))
                for (const auto& timer : timers)
                    if (timer->item && timer->item->name == name)
                        entry->timers.push_back(timer.get());
        }
    }
    ApplyRoundVisibility(round);
}

// --- Judging picks ----------------------------------------------------------------------------

bool HOMMinigameTimer::JudgePick(Entry* base, bool stop)
{
    auto* entry = static_cast<TimerEntry*>(base);
    if (!entry || entry->decoy)
        return false;
    // Ordered games accept just the next place, so after two picks only correctSet[2] will do;
    // otherwise any member of the set passes.
    if (ordered) {
        if (selected.size() >= correctSet.size() || correctSet[selected.size()] != entry)
            return false;
    } else if (!InCorrectSet(entry)) {
        return false;
    }
    if (activeTimers) {
        // With ActiveTimers the item's own visible timer decides alone. If there is none, the
        // judgement falls through to the UseTimer list.
        for (const auto& timer : timers) {
            if (timer->item != entry->item || !timer->item->IsVisible())
                continue;
            if (!timer->IsInWindow())
                return false;
            if (stop)
                timer->Stop();
            return true;
        }
    }
    // All windows are checked before any timer is stopped, so a failed pick leaves every one of
    // them running. A record without timers passes at any moment.
    for (TIMER_ITEM_BASE* timer : entry->timers)
        if (!timer->IsInWindow())
            return false;
    if (stop)
        for (TIMER_ITEM_BASE* timer : entry->timers)
            timer->Stop();
    return true;
}

bool HOMMinigameTimer::IsRoundSolved()
{
    if (selected.size() != correctSet.size())
        return false;
    // With A, B expected, picks B, A solve only an unordered round. Comparing sizes and membership
    // is enough there because duplicates are not allowed.
    if (ordered)
        return selected == correctSet;
    return std::all_of(selected.begin(), selected.end(), [this](const Entry* e) { return InCorrectSet(e); });
}

// --- Rounds -----------------------------------------------------------------------------------

bool HOMMinigameTimer::IsRoundInRange(int32_t first, int32_t last) { return IsRoundInItemRange(first, last); }

void HOMMinigameTimer::ShowItem(HOMItem* item, bool shown, bool forRoundZero)
{
    if (!item)
        return;
    if (!forRoundZero) {
        if (shown == item->IsVisible())
            return;
        // A true result means the animation has taken the change over, so the item is not switched
        // here.
        if (itemAnim && (shown ? itemAnim->OnReveal(item, 0) : itemAnim->OnRemove(item, 0)))
            return;
    }
    item->SetVisible(shown);
    item->RecordState();
}

void HOMMinigameTimer::ApplyRoundVisibility(int32_t forRound)
{
    const bool first = forRound == 0;
    // A timer's item may be a record's too (ActiveTimers): whether this step
    // shows it is read against how it stood before the step.
    std::vector<bool> wasShown;
    for (const auto& timer : timers)
        wasShown.push_back(timer->item && timer->item->IsVisible());
    for (const auto& entry : entries) {
        if (!entry->item || !entry->listEntry)
            continue;
        // A record with positions belongs to the round when it has pairs for it; the list entry's
        // round range counts only when there are no positions.
        const bool belongs = entry->positions.empty()
                                 ? IsRoundInRange(entry->listEntry->roundMin, entry->listEntry->roundMax)
                                 : entry->CountPairs(forRound) > 0;
        ShowItem(entry->item, belongs, first);
    }
    for (size_t n = 0; n < timers.size(); ++n) {
        TIMER_ITEM_BASE* timer = timers[n].get();
        if (!timer->item || !timer->entry)
            continue;
        const bool belongs = IsRoundInRange(timer->entry->roundMin, timer->entry->roundMax);
        ShowItem(timer->item, belongs, first);
        // After round 0 a timer starts only if this step brought its item into view. One that was
        // already on show, or whose item is still hidden after ShowItem, is not started here.
        const bool shownNow = belongs && !wasShown[n] && timer->item->IsVisible();
        if (!timer->running && (first ? belongs : shownNow))
            timer->Start();
    }
}

void HOMMinigameTimer::ResetItemAnims()
{
    HOMMinigameSelectionBase::ResetItemAnims();
    if (!itemAnim)
        return;
    // Adds the timers' items, which need not have a record, to what the base has just reset.
    for (const auto& timer : timers)
        if (timer->item && timer->item->IsVisible())
            itemAnim->OnStart(timer->item, false, 0);
}

void HOMMinigameTimer::ShowEntryResults()
{
    HOMMinigameSelectionBase::ShowEntryResults();
    for (const auto& timer : timers)
        PlayEndAnimation(timer->item);
}

void HOMMinigameTimer::OnSkip(bool isLastRound, bool won)
{
    // A hint still waiting belongs to the round that is ending and must not make a pick in the
    // next one.
    hintPending = false;
    if (!isLastRound && !won) {
        // A restarted round: the hands and videos a correct pick stopped go again.
        for (const auto& timer : timers) {
            if (!timer->item || !timer->item->IsVisible() || timer->running)
                continue;
            PlayItemEffect("_onresettimer", timer->item);
            timer->Start();
        }
    }
    HOMMinigameSelectionBase::OnSkip(isLastRound, won);
    // The round's own end effect, when the row names one, was started with
    // the win; starting one here would run the row's win delay as a round
    // effect, whose end reads as the whole game's.
    if (won && !isLastRound)
        ApplyRoundVisibility(round);
}

bool HOMMinigameTimer::RestoreValue(int32_t value)
{
    // The round comes from the player's profile: one the data no longer has
    // would leave the puzzle with no correct set to pick.
    const int32_t rounds = std::max(data ? data->Rounds : 1, 1);
    // Checked before anything is changed, so a refused value leaves the puzzle as it was. With
    // Rounds at 3 the values 0 to 2 pass; without data only 0 does.
    if (value < 0 || value >= rounds) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Stored round " << value << " of minigame " << GetName()
                                         << " is outside 0 to " << rounds - 1 << "; the puzzle starts afresh";
        return false;
    }
    // The round is set first because SetupEntries shows items and starts timers by it; the correct
    // set is picked last, from the records just rebuilt.
    round = value;
    SetupEntries();
    PickCorrectSet();
    return true;
}

// --- Play -------------------------------------------------------------------------------------

void HOMMinigameTimer::Open()
{
    HOMMinigameSelectionBase::Open();
    // Start is called whatever the running flag says, and setup may have started the timer
    // already, so a Start override must cope with a second call.
    for (const auto& timer : timers)
        if (timer->item && timer->item->IsVisible())
            timer->Start();
}

void HOMMinigameTimer::Close()
{
    HOMMinigameSelectionBase::Close();
    for (const auto& timer : timers)
        if (timer->item && timer->item->IsVisible())
            timer->Stop();
}

void HOMMinigameTimer::Tick(float dt)
{
    HOMMinigameSelectionBase::Tick(dt);
    // Timers of hidden items stand still. Stopped ones are still ticked, so a Tick override has to
    // look at the running flag itself.
    for (const auto& timer : timers)
        if (timer->item && timer->item->IsVisible())
            timer->Tick(dt);
    // A pending hint waits for the round change to finish: a pick now would
    // count towards the round being restarted.
    if (!(hintPending && !roundEndPending) && !skipped)
        return;
    bool picked = false;
    for (const auto& owned : entries) {
        Entry* entry = owned.get();
        // IsCorrect must come last: when it agrees it also stops the timers, which must not happen
        // for an entry that is hidden or already selected.
        if (!entry->item || !entry->item->IsVisible() || IsSelected(entry) || !IsCorrect(entry))
            continue;
        OnItemCorrectSimple(entry->item, true);
        Select(entry);
        picked = true;
        // A hint makes one pick and ends. A skip goes on through the entries and takes those whose
        // windows are open in this frame, leaving the rest to later frames.
        if (hintPending) {
            hintPending = false;
            AdvanceRound();
            return;
        }
    }
    if (picked)
        AdvanceRound();
}

int32_t HOMMinigameTimer::OnItemClick(HOMGameItem* clicked)
{
    // During a skip Tick makes the picks, so clicks are refused.
    if (skipped)
        return 0;
    return HOMMinigameSelectionBase::OnItemClick(clicked);
}

// Only leaves a request; if the right window opens two seconds from now, Tick makes the pick then.
int32_t HOMMinigameTimer::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false) || roundEndPending || IsLastRound() || skipped)
        return 0;
    hintPending = true;
    return 2;
}

// Does not call the selection base's version, which reselects entries through IsCorrect; here that
// would depend on the windows and stop timers. Moving the round to the end is enough for
// IsLastRound to be asked about the final number.
void HOMMinigameTimer::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    if (data)
        round = data->Rounds;
    hintPending = false;
}

} // namespace hom
