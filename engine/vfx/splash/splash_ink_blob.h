#pragma once
// A blot of ink that spreads: while it has generations left it throws a
// child blot every 0.3 to 2 seconds, a third of its size away in a
// direction within its angle range; each child grows from nothing to this
// blot's final scale in 0.8 of its time and throws children of its own, so
// one blot of n generations becomes 2^n blots in all.
#include <cstdint>

#include "engine/vfx/splash/splash_primitive.h"

namespace vfx {

class VFXSplashInkBlob : public VFXSplashSprite {
public:
    // Draws the first interval between the spawn delays.
    VFXSplashInkBlob(VFXSplash* splash, int32_t generations);

    // Grows and moves like a sprite, then throws a child when its spawn
    // timer runs out; the child joins the splash's primitives.
    void Update(float dt) override;

    float AngleMin = 0.0f;   // degrees; 0 points up the screen
    float AngleMax = 360.0f;
    float AngleSpread = 30.0f; // half the range each child gets
    int32_t Generations;       // children still to throw
    math::Counter SpawnTimer;
    float SpawnDelayMax = 2.0f;
    float SpawnDelayMin = 0.3f;

private:
    void DrawSpawnDelay();
    void ThrowChild();
};

} // namespace vfx
