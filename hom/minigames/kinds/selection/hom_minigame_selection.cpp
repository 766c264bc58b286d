/*
 * Settles the plain selection kind on top of the shared base: default message keys, which items
 * are marked as left out, and when a pick or the whole round is right.
 */
#include "hom/minigames/kinds/selection/hom_minigame_selection.h"

#include <algorithm>

namespace hom {

namespace {

std::string OrDefault(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

} // namespace

bool HOMMinigameSelection::GetItemState(HOMItem* item, int32_t& flags)
{
    if (!HOMMinigameSelectionBase::GetItemState(item, flags))
        return false;
    if (!InCorrectSet(FindEntry(item)))
        flags |= kItemLeftOut;
    return true;
}

std::string HOMMinigameSelection::GetStartMessage() { return OrDefault(startMessage, "SELECTION_START_MSG"); }
std::string HOMMinigameSelection::GetRoundMessage() { return OrDefault(roundMessage, "SELECTION_CORRECT_MSG"); }
std::string HOMMinigameSelection::GetWinMessage() { return OrDefault(winMessage, "SELECTION_WIN_MSG"); }

bool HOMMinigameSelection::IsCorrect(Entry* entry) { return entry && !entry->decoy && InCorrectSet(entry); }

// Order does not matter, but the count does: with a and b correct, picking b then a solves the
// round, while a alone or a with c does not.
bool HOMMinigameSelection::IsRoundSolved()
{
    return selected.size() == correctSet.size() &&
           std::all_of(selected.begin(), selected.end(), [this](const Entry* e) { return InCorrectSet(e); });
}

} // namespace hom
