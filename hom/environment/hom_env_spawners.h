#pragma once
// The spawners: a steady generator (per second or per minute), a seed that
// strews critters over a box once, and a random generator that sends
// bursts of a random size with random pauses between them.
#include "engine/math/counter.h"
#include "hom/environment/hom_env_interfaces.h"

namespace hom {

class HOMEnvSpawnerGenerator : public HOMEnvSpawner {
public:
    HOMEnvSpawnerGenerator(HOMEnvironment* owner, const std::string& critter, bool perMinute)
        : HOMEnvSpawner(owner, critter), perMinute(perMinute)
    {
        timer.Start(perMinute ? 60.0f : 1.0f);
    }
    // The text is the rate; one per second (minute) when it is not positive.
    void ReadParams(const std::string& text) override;
    void Tick(float dt) override;

    math::Counter timer;
    bool perMinute;
};

class HOMEnvSpawnerSeed : public HOMEnvSpawner {
public:
    using HOMEnvSpawner::HOMEnvSpawner;
    // "seed" count range (10, 20), box "min" (0, 0) and "max" (1, 1).
    void ReadParams(const std::string& text) override;
    // Places its critters at the first step, then finishes.
    void Tick(float dt) override;

    math::Vec2 countRange{10.0f, 20.0f};
    math::Vec2 boxMin{0.0f, 0.0f};
    math::Vec2 boxMax{1.0f, 1.0f};
    uint8_t placementPending = 0;
};

class HOMEnvSpawnerRandomGen : public HOMEnvSpawner {
public:
    using HOMEnvSpawner::HOMEnvSpawner;
    // "spawn" burst size (1, 1), "time" interval (0.1, 0.2), "delay" pause (1, 2).
    void ReadParams(const std::string& text) override;
    void Tick(float dt) override;
    void Restart();

    math::Vec2 burstRange{1.0f, 1.0f};
    math::Vec2 intervalRange{0.1f, 0.2f};
    math::Vec2 pauseRange{1.0f, 2.0f};
    math::Counter intervalTimer;
    math::Counter pauseTimer;
    int32_t spawnsLeft = 0;
};

} // namespace hom
