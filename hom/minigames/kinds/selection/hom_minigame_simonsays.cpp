/*
 * Runs a memory game in which the order of clicks matters: the number of entries already selected
 * is the index of the next expected place in the correct set. Choosing a set raises demoPending,
 * and Tick then plays the sequence through DemoTick, holding back the selection game until the
 * last step has had its time. Demonstration steps and player picks share one list of glow timers,
 * which Tick counts down to switch the looks off. A wrong click restarts the round through the
 * selection base, or, when wrongOnly is set, through a delayed path that starts in OnItemWrong and
 * ends in WrongTick.
 */
#include "hom/minigames/kinds/selection/hom_minigame_simonsays.h"

#include <algorithm>

#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

std::string OrDefault(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

} // namespace

HOMMinigameSimonSays::HOMMinigameSimonSays(HOMRoom* playRoom) : HOMMinigameSelectionBase(playRoom)
{
    demoTimer.Start(kStepSeconds);
    wrongResetTimer.Start(kStepSeconds);
    wrongImageTimer.Start(kStepSeconds);
}

bool HOMMinigameSimonSays::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameSelectionBase::SetData(row);
    demoDisabled = GetCustomFlag("DisableDemo");
    // Makes UsesGlowTimers answer false in this class, so Tick no longer switches selected looks
    // off.
    keepSelectedLook = GetCustomFlag("ResetTimerOff");
    return unbounded;
}

std::string HOMMinigameSimonSays::GetStartMessage() { return OrDefault(startMessage, "SIMONSAYS_START_MSG"); }
std::string HOMMinigameSimonSays::GetRoundMessage() { return OrDefault(roundMessage, "SIMONSAYS_CORRECT_MSG"); }
std::string HOMMinigameSimonSays::GetWrongMessage() { return OrDefault(wrongMessage, "SIMONSAYS_WRONG_MSG"); }
std::string HOMMinigameSimonSays::GetWinMessage() { return OrDefault(winMessage, "SIMONSAYS_WIN_MSG"); }

// --- The sequence ---------------------------------------------------------------------------

bool HOMMinigameSimonSays::IsCorrect(Entry* entry)
{
    // With the set A, B, A and two picks made, only A is correct. The size test must stay ahead of
    // the index; once all places are filled, no entry is correct.
    return entry && !entry->decoy && selected.size() < correctSet.size() && correctSet[selected.size()] == entry;
}

bool HOMMinigameSimonSays::IsRoundSolved()
{
    if (selected.size() != correctSet.size())
        return false;
    return !SelectsWrong() || selected == correctSet;
}

int32_t HOMMinigameSimonSays::CountCorrectSelected()
{
    // The shorter length bounds both lists. With A, B, C expected and A, C selected, two places
    // are compared: one correct and, by CountWrongSelected, one wrong.
    const size_t places = std::min(selected.size(), correctSet.size());
    int32_t count = 0;
    for (size_t n = 0; n < places; ++n)
        count += selected[n] == correctSet[n] ? 1 : 0;
    return count;
}

int32_t HOMMinigameSimonSays::CountWrongSelected()
{
    return static_cast<int32_t>(std::min(selected.size(), correctSet.size())) - CountCorrectSelected();
}

// Only requests the demonstration; DemoTick starts it once the item animations are settled and
// demoTimer has run out.
void HOMMinigameSimonSays::PickCorrectSet()
{
    HOMMinigameSelectionBase::PickCorrectSet();
    if (!demoDisabled)
        demoPending = true;
}

// --- Demonstration --------------------------------------------------------------------------

void HOMMinigameSimonSays::StartGlowTimer(Entry* entry)
{
    // One timer per entry: if the same item comes twice in a row, the second step at 0.5 seconds
    // pushes the switch-off from 0.75 to 1.25, so the first glow cannot cut the second short.
    for (auto& timer : glowTimers) {
        if (timer.first == entry) {
            timer.second = kGlowSeconds;
            return;
        }
    }
    glowTimers.emplace_back(entry, kGlowSeconds);
}

void HOMMinigameSimonSays::StartDemo()
{
    if (demoDisabled || demoIndex >= 0 || correctSet.empty())
        return;
    demoPending = false;
    demoTimer.Start(kStepSeconds);
    demoIndex = 0;
    DemoStep(correctSet.front());
}

// Borrows the look and sound of a correct pick without calling Select, so the player's selection
// stays as it is. The demonstrating flag covers just this call, for ShowSelected to read;
// IsDemonstrating covers the whole sequence.
void HOMMinigameSimonSays::DemoStep(Entry* entry)
{
    demonstrating = true;
    OnItemCorrect(entry->item, 0, true);
    ShowSelected(entry, true);
    StartGlowTimer(entry);
    demonstrating = false;
}

void HOMMinigameSimonSays::SetEntriesActive(bool active)
{
    for (const auto& entry : entries)
        if (entry->item)
            entry->item->SetActive(active);
}

bool HOMMinigameSimonSays::DemoTick(float dt)
{
    if (demoDisabled || itemAnimsDirty)
        return false;
    demoTimer.Advance(dt);
    // This wait also follows the last step, so a set of three has steps at 0, 0.5 and 1 second and
    // gives play back at about 1.5.
    if (!demoTimer.IsExpired())
        return true;
    if (demoPending) {
        StartDemo();
        SetEntriesActive(false);
        return true;
    }
    if (demoIndex < 0)
        return false;
    if (++demoIndex < static_cast<int32_t>(correctSet.size())) {
        DemoStep(correctSet[static_cast<size_t>(demoIndex)]);
        demoTimer.Start(kStepSeconds);
        return true;
    }
    demoIndex = -1;
    SetEntriesActive(true);
    if (ShowsReadyMessage())
        SetPendingMessage("SIMONSAYS_READY_MSG", true);
    return false;
}

void HOMMinigameSimonSays::ShowSelected(Entry* entry, bool on)
{
    if (demonstrating && on && entry && entry->item && entry->spriteSuffix.empty()) {
        entry->item->RunAction("DEMO_GLOW");
        return;
    }
    HOMMinigameSelectionBase::ShowSelected(entry, on);
}

// --- Play -----------------------------------------------------------------------------------

void HOMMinigameSimonSays::Tick(float dt)
{
    // Selected looks switch off by themselves; they run beside the
    // demonstration so that its steps keep their half-second beat.
    if (UsesGlowTimers()) {
        // Runs from the back because expired timers are erased on the way; the entry is copied out
        // first, as the erase invalidates its pair.
        for (size_t n = glowTimers.size(); n-- > 0;) {
            glowTimers[n].second -= dt;
            if (glowTimers[n].second < 0.0f) {
                Entry* entry = glowTimers[n].first;
                glowTimers.erase(glowTimers.begin() + static_cast<std::ptrdiff_t>(n));
                ShowSelected(entry, false);
            }
        }
    }
    const bool acting = std::any_of(correctSet.begin(), correctSet.end(),
                                    [](const Entry* entry) { return entry->item && entry->item->IsBusy(); });
    // The order of the tests matters: while an item of the set is busy or a message waits,
    // DemoTick is not called and its clock stands still. A waiting message lets the full selection
    // tick run.
    if (acting || (pendingMessage.empty() && DemoTick(dt))) {
        HOMMinigameBase::Tick(dt);
        return;
    }
    WrongTick(dt);
    HOMMinigameSelectionBase::Tick(dt);
}

int32_t HOMMinigameSimonSays::OnItemClick(HOMGameItem* clicked)
{
    if (IsDemonstrating())
        return 0;
    return HOMMinigameSelectionBase::OnItemClick(clicked);
}

void HOMMinigameSimonSays::Select(Entry* entry)
{
    StartGlowTimer(entry);
    HOMMinigameSelectionBase::Select(entry);
}

int32_t HOMMinigameSimonSays::OnItemWrong(HOMItem* item)
{
    if (wrongPending)
        return 0;
    const int32_t result = HOMMinigameSelectionBase::OnItemWrong(item);
    // With wrongOnly the click handler leaves the restart out, so it is scheduled here. Until
    // WrongTick clears wrongPending, further wrong clicks return 0 at the top.
    if (wrongOnly && !wrongItem && item) {
        wrongResetTimer.Start(kStepSeconds);
        wrongImageTimer.Start(kStepSeconds);
        wrongItem = item;
        wrongPending = true;
        item->SetImage(item->name + wrongSuffix);
    }
    return result;
}

void HOMMinigameSimonSays::WrongTick(float dt)
{
    if (!wrongOnly || !wrongPending)
        return;
    // The wrong image shows first; the round restarts once it is gone.
    if (wrongItem) {
        wrongImageTimer.Advance(dt);
        if (wrongImageTimer.IsExpired()) {
            wrongItem->SetImage(wrongItem->name);
            wrongItem = nullptr;
        }
        return;
    }
    // Starts counting only after the wrong image is gone, so with two waits of half a second the
    // restart comes about one second after the click.
    wrongResetTimer.Advance(dt);
    if (!wrongResetTimer.IsExpired())
        return;
    if (ResetsOnWrong()) {
        if (resetAllRounds)
            round = 0;
        roundEndPending = true;
        roundWon = false;
    }
    wrongPending = false;
}

int32_t HOMMinigameSimonSays::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false) || roundEndPending || IsLastRound() || selected.size() >= correctSet.size())
        return 0;
    HOMItem* item = correctSet[selected.size()]->item;
    AddAutomator(HOMMinigameAutomateClicks::Create(this, {item}, 0.0f, false));
    if (room)
        room->HintItems({item});
    return 2;
}

void HOMMinigameSimonSays::Close()
{
    // The timers hold plain pointers to entries, so they are dropped before the base closes.
    glowTimers.clear();
    HOMMinigameSelectionBase::Close();
}

} // namespace hom
