/*
 * Saves right after the base store has taken a profile's adding or selection.
 */
#include "game/wyr_game_rms.h"

bool WyrGameRMS::OnProfileAdded(int32_t index)
{
    // A refused profile is not saved.
    if (!HOMGameRMS::OnProfileAdded(index))
        return false;
    Save();
    return true;
}

void WyrGameRMS::OnProfileSelected(int32_t index)
{
    HOMGameRMS::OnProfileSelected(index);
    Save();
}
