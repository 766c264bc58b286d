/*
 * Decides when critters appear. The two generators only count up pending, which the environment
 * turns into critters right after their Tick, while the seed calls back into the environment to
 * place its own. ReadParams starts the timers or arms the seed, so it must run before the first
 * Tick.
 */
#include "hom/environment/hom_env_spawners.h"

#include <cmath>
#include <cstdint>

#include "engine/math/random.h"
#include "hom/environment/hom_environment.h"
#include "hom/items/glow/hom_item_glow_kinds.h"

namespace hom {

void HOMEnvSpawnerGenerator::ReadParams(const std::string& text)
{
    const float rate = LeadingNumber(text);
    // A rate of 4 gives 0.25 seconds, or 15 when counted per minute. An empty text or a rate of
    // zero or less falls back to 1 or 60 and avoids the division.
    float interval = (text.empty() || rate <= 0.0f) ? 1.0f : 1.0f / rate;
    if (perMinute)
        interval *= 60.0f;
    timer.Start(interval);
}

void HOMEnvSpawnerGenerator::Tick(float dt)
{
    timer.Advance(dt);
    if (!timer.IsExpired())
        return;
    timer.Restart();
    // One call adds at most one critter, however long the frame was.
    ++pending;
}

void HOMEnvSpawnerSeed::ReadParams(const std::string& text)
{
    const num::ParamSet params(text);
    countRange = params.GetVec2("seed", 10.0f, 20.0f);
    boxMin = params.GetVec2("min", 0.0f, 0.0f);
    boxMax = params.GetVec2("max", 1.0f, 1.0f);
    placementPending = 1;
}

void HOMEnvSpawnerSeed::Tick(float /*dt*/)
{
    if (!placementPending)
        return;
    math::Random& random = math::Random::Instance();
    // Bounded, so that a row asking for absurd counts cannot stall the room.
    constexpr float kMaxCount = 10000.0f;
    const float drawn = random.RangeFloat(countRange.x, countRange.y);
    // The fraction is cut off, so a draw of 12.9 places 12 critters, and a negative draw places
    // none.
    const int32_t count = static_cast<int32_t>(std::fmin(std::fmax(drawn, 0.0f), kMaxCount));
    for (int32_t i = 0; i < count; ++i)
        if (!environment->SpawnAt(this, random.RangeVec2(boxMin, boxMax)))
            break;
    // Lets the environment drop this spawner after the Tick, even when placing stopped early.
    finished = 1;
    placementPending = 0;
}

void HOMEnvSpawnerRandomGen::ReadParams(const std::string& text)
{
    const num::ParamSet params(text);
    burstRange = SortedRange(params, "spawn", 1.0f, 1.0f);
    intervalRange = SortedRange(params, "time", 0.1f, 0.2f);
    pauseRange = SortedRange(params, "delay", 1.0f, 2.0f);
    Restart();
}

void HOMEnvSpawnerRandomGen::Restart()
{
    math::Random& random = math::Random::Instance();
    intervalTimer.Start(random.RangeFloat(intervalRange.x, intervalRange.y));
    pauseTimer.Start(random.RangeFloat(pauseRange.x, pauseRange.y));
    constexpr float kMaxBurst = 10000.0f;
    // Clamped before the cast, because converting a float outside the integer range is undefined.
    const auto bound = [](float v) { return static_cast<int32_t>(std::fmin(std::fmax(v, -kMaxBurst), kMaxBurst)); };
    spawnsLeft = random.RangeInt(bound(burstRange.x), bound(burstRange.y));
    if (spawnsLeft < 1)
        spawnsLeft = 1;
}

void HOMEnvSpawnerRandomGen::Tick(float dt)
{
    // An expired interval timer doubles as the mark that the burst is over and the pause is
    // running.
    if (intervalTimer.IsExpired()) {
        pauseTimer.Advance(dt);
        if (pauseTimer.IsExpired())
            Restart();
        return;
    }
    intervalTimer.Advance(dt);
    if (!intervalTimer.IsExpired())
        return;
    ++pending;
    --spawnsLeft;
    if (spawnsLeft > 0)
        intervalTimer.Restart();
    else if (pauseTimer.duration < math::kEpsilon)
        Restart();
}

} // namespace hom
