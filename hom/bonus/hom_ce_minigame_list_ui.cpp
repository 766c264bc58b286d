/*
 * Feeds the shared replay list with the minigame records, the state that replays them, the flag
 * noting a replay started here, and the test that decides whether an entry is open.
 */
#include "hom/bonus/hom_ce_minigame_list_ui.h"

#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_currency.h"
#include "hom/bonus/hom_ce_minigame_state.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

int32_t HOMCEMinigameListUI::KindId() const { return kBonusMinigames; }

HOMGameState* HOMCEMinigameListUI::ReplayState() const { return HOMCEMinigameState::Registered(); }

bool& HOMCEMinigameListUI::ReplayStarted() { return g_bonusMinigameReplayStarted; }

void HOMCEMinigameListUI::CollectEntries(std::vector<MinigameReplayInfo*>& out)
{
    for (const auto item : MinigameReplayData::Get().Records())
        out.push_back(item.value);
}

bool HOMCEMinigameListUI::IsAccessible(const MinigameReplayInfo* entry)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || !entry)
        return false;
    const MinigameInfo* row = MinigameData::Get().Find(entry->name);
    if (!row)
        return false;
    if (cheat)
        return true;
    // Checked ahead of completion and purchase, so even a completed or bought entry stays closed
    // while its Unlock does not hold.
    if (!entry->unlock.empty() && !store->TestKeywords(entry->unlock, false, nullptr))
        return false;
    if (entry->purchase.empty() && row->CompletedKeyword.empty())
        return true;
    if (!row->CompletedKeyword.empty() && store->TestKeywords(row->CompletedKeyword, false, nullptr))
        return true;
    // An entry that is not for sale also gets here when its minigame has a completed keyword that
    // is not yet set.
    return HOMCECurrencyManager::Get().IsPurchased(entry, true);
}

} // namespace hom
