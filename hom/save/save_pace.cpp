/*
 * A request only raises a flag, which SaveRequestedProgress checks against the clock and
 * OnStoreSaved or ForgetProgressSaves lowers.
 */
#include "hom/save/save_pace.h"

#include "engine/util/clock.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

namespace {

bool requested = false;
// When the store saved last; below 0 before its first save.
double lastSave = -1.0;

} // namespace

void RequestProgressSave()
{
    if (HOMGameRMS::Get())
        requested = true;
}

bool HasProgressSaveRequest() { return requested; }

void SaveRequestedProgress()
{
    HOMGameRMS* store = HOMGameRMS::Get();
    // After a save at 10.0 seconds, a request at 10.4 waits until 11.0. A negative lastSave skips
    // the wait.
    if (!requested || !store || (lastSave >= 0.0 && util::GetTimeSeconds() - lastSave < kProgressSaveInterval))
        return;
    store->Save();
}

void OnStoreSaved()
{
    requested = false;
    lastSave = util::GetTimeSeconds();
}

void ForgetProgressSaves()
{
    requested = false;
    lastSave = -1.0;
}

} // namespace hom
