/*
 * Hooks the framework's store so that saves carry the play time and a change of player is saved
 * and announced. Both profile handlers keep one order: base class, then Save, then the player
 * event, so listeners run after the save was made.
 */
#include "game/data/wyr_game_rms.h"

#include "game/data/wyr_map_areas.h"
#include "game/data/wyr_play_clock.h"
#include "game/data/wyr_store_news.h"
#include "hom/map/hom_map_data.h"

int32_t WyrGameRMS::CurrentDifficulty()
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetIntVar(kDifficultyVariable) : kEasyDifficulty;
}

void WyrGameRMS::ClearRunVariables(GameRMS& store)
{
    for (int32_t slot = 0; slot < kMaxProfiles; ++slot)
        if (GameRMSProfile* profile = store.GetProfile(slot))
            for (int32_t variable = kFirstRunVariable; variable <= kLastRunVariable; ++variable)
                profile->SetIntVar(variable, 0);
}

bool WyrGameRMS::Save()
{
    // Must come before the base save, which would otherwise miss the seconds since the last Add.
    WyrPlayClock::AddRunning();
    return HOMGameRMS::Save();
}

bool WyrGameRMS::OnProfileAdded(int32_t index)
{
    if (!HOMGameRMS::OnProfileAdded(index))
        return false;
    // Opened before Save so that the new player's first save already holds the area.
    if (const hom::MapAreaInfo* first = hom::HOMMapAreaData::Get().FirstArea())
        WyrMapAreas::SetAreaState(first->Name, true, true);
    Save();
    WyrPlayerChangedEvent().Notify(this);
    return true;
}

void WyrGameRMS::OnProfileSelected(int32_t index)
{
    HOMGameRMS::OnProfileSelected(index);
    Save();
    WyrPlayerChangedEvent().Notify(this);
}

void WyrGameRMS::OnSubgameChanged(const std::string& /*oldSubgame*/, const std::string& /*newSubgame*/)
{
    WyrSubgameChangedEvent().Notify(this);
}
