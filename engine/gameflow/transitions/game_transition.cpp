/*
 * Runs one half of a screen change on two timers in a row, the covering time and then the hold,
 * and fires the command and the callback when the second expires.
 */
#include "engine/gameflow/transitions/game_transition.h"

#include "engine/console/console.h"

namespace gameflow {

namespace {

float g_timeFactor = 1.0f;

} // namespace

void GameTransition::SetTimeFactor(float factor) { g_timeFactor = factor; }

float GameTransition::GetTimeFactor() { return g_timeFactor; }

GameTransition::GameTransition(float duration)
{
    phaseOne.Start(duration * g_timeFactor);
    phaseTwo.Start(kHold);
}

void GameTransition::Tick(float dt)
{
    // Keeps a finished half from completing twice, and one stopped by EndNow from completing here
    // at all.
    if (phaseTwo.IsExpired())
        return;
    phaseOne.Tick(speed * dt);
    if (!phaseOne.IsExpired())
        return;
    // The hold gets the whole step, not the remainder: at speed 1, a step of 1.0 ends both 0.8 and
    // 0.1 in one call.
    phaseTwo.Tick(speed * dt);
    if (phaseTwo.IsExpired())
        Complete();
}

float GameTransition::GetProgress() const
{
    const float fraction = GetFraction();
    return incoming ? 1.0f - fraction : fraction;
}

void GameTransition::EndNow()
{
    phaseOne.remaining = -1.0f;
    phaseTwo.remaining = -1.0f;
}

uint32_t GameTransition::Colour(uint8_t alpha) const
{
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
           blue;
}

void GameTransition::Complete()
{
    if (!command.empty())
        console::Console::Instance().Execute(command);
    if (done.IsSet())
        done(this);
}

} // namespace gameflow
