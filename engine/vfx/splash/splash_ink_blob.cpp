/*
 * Grows a blot as a sprite and, while Generations lasts, throws one child each time the spawn
 * timer runs out. Children join the splash's own list, so its update loop reaches them as well.
 */
#include "engine/vfx/splash/splash_ink_blob.h"

#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/random.h"
#include "engine/vfx/splash/splash.h"
#include "engine/vfx/splash/splash_primitive_factory.h"

namespace vfx {

VFXSplashInkBlob::VFXSplashInkBlob(VFXSplash* splash, int32_t generations)
    : VFXSplashSprite(splash), Generations(generations)
{
    DrawSpawnDelay();
}

void VFXSplashInkBlob::DrawSpawnDelay()
{
    SpawnTimer.Start(math::Random::Instance().RangeFloat(SpawnDelayMin, SpawnDelayMax));
}

void VFXSplashInkBlob::Update(float dt)
{
    VFXSplashSprite::Update(dt);
    if (Generations < 1)
        return;
    SpawnTimer.Advance(dt);
    if (SpawnTimer.remaining < 0.0f)
        ThrowChild();
}

void VFXSplashInkBlob::ThrowChild()
{
    SpawnTimer.Restart();
    // Lowered before the child is made, so both go on with the same count: a blot of 2 throws a
    // child of 1, then one of 0.
    --Generations;
    auto* child = new VFXSplashInkBlob(Splash, Generations);
    if (!SplashCircleImage.empty())
        child->Create(SplashCircleImage);

    math::Random& random = math::Random::Instance();
    DrawSpawnDelay();
    const float angle = random.RangeFloat(AngleMin, AngleMax);
    const math::Vec2 natural = Sprite.GetScaledSize(1.0f);
    // A natural size of 0.3 by 0.4 has the diagonal 0.5, so at scale 1 the child lands 0.0875 to
    // 0.2625 away.
    const float distance = std::sqrt(natural.x * natural.x + natural.y * natural.y) * 0.35f *
                           random.RangeFloat(0.5f * GetScale(), 1.5f * GetScale());
    child->SetPosition(GetPosition() + math::AngleToScreenDirectionW(angle) * distance);
    child->AngleMin = angle - AngleSpread;
    child->AngleMax = angle + AngleSpread;
    child->ScaleFrom = 0.0f;
    child->ScaleTo = ScaleTo;
    child->Timer.Start(0.8f * Timer.duration);
    child->SpawnDelayMin = SpawnDelayMin;
    child->SpawnDelayMax = SpawnDelayMax;
    // The child's constructor drew from the default delays, so it draws again from the copied
    // ones.
    child->DrawSpawnDelay();
    // The splash deletes the child once it is appended; without a splash nothing else would free
    // it.
    if (Splash)
        Splash->AppendPrimitive(child);
    else
        delete child;
}

} // namespace vfx
