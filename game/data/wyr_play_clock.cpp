/*
 * Measures time by moving a stamp: Start sets it, and each Add books the seconds since then. One
 * pointer names the running clock, so a save can reach it without knowing the active state.
 */
#include "game/data/wyr_play_clock.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"

namespace {

int64_t SystemClock() { return static_cast<int64_t>(std::time(nullptr)); }

WyrPlayClock::Clock g_clock = &SystemClock;
// The clock of the state that runs now; main thread only.
WyrPlayClock* g_running = nullptr;

} // namespace

void WyrPlayClock::SetClock(Clock clock) { g_clock = clock ? clock : &SystemClock; }

int64_t WyrPlayClock::Now() { return g_clock(); }

WyrPlayClock::~WyrPlayClock()
{
    // A clock started later may own the pointer by now, so it is cleared only when it is this one.
    if (g_running == this)
        g_running = nullptr;
}

void WyrPlayClock::Start()
{
    enterTime = Now();
    g_running = this;
}

void WyrPlayClock::Add()
{
    const int64_t now = Now();
    const int64_t elapsed = now - enterTime;
    // A clock put back adds nothing; the time counted is not counted again.
    if (elapsed <= 0)
        return;
    // Moved before the profile check, so time spent without a current profile is dropped, not
    // credited to the next player.
    enterTime = now;
    GameRMS* store = GameApp::GetRMS();
    if (!store || !store->GetCurrentProfile())
        return;
    const int32_t seconds = static_cast<int32_t>(std::min<int64_t>(elapsed, INT32_MAX));
    store->AddIntVar(kPlayTimeVariable, seconds);
    store->AddIntVar(kRunPlayTimeVariable, seconds);
}

void WyrPlayClock::Stop()
{
    Add();
    if (g_running == this)
        g_running = nullptr;
}

void WyrPlayClock::AddRunning()
{
    if (g_running)
        g_running->Add();
}
