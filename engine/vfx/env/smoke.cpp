/*
 * Shows a puff as two overlaid pictures, one fading in while the other fades out, both driven by
 * frameTimer. SetBaseName starts the first picture, and Update calls NextFrame whenever the timer
 * runs out, until the frame changes are spent and dead is set. The frame count, intervals and
 * number of changes are read in NextFrame, so they should be set before SetBaseName.
 */
#include "engine/vfx/env/smoke.h"

#include <cstdio>

#include "engine/math/colour.h"
#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/util/log.h"

namespace vfx {

namespace {

float Draw(float a, float b)
{
    return math::Random::Instance().RangeFloat(a, b);
}

uint32_t PuffColour(const math::Vec4& colour, float alpha)
{
    return math::MakeARGB(colour.x, colour.y, colour.z, alpha);
}

} // namespace

Smoke::Smoke()
{
    RandomizeDrift();
}

void Smoke::RandomizeDrift()
{
    drift.x = Draw(-0.05f, 0.05f);
}

void Smoke::SetBaseName(const std::string& name)
{
    baseName = name;
    NextFrame();
}

void Smoke::SetRotationSpeed(float maximum)
{
    if (maximum > 0.0f) {
        maxRotationSpeed = maximum;
        rotating = true;
        rotationSpeed = Draw(-maximum, maximum);
        previousRotationSpeed = Draw(-maximum, maximum);
    } else {
        rotating = false;
    }
}

std::string Smoke::FrameName(int32_t n) const
{
    char name[300];
    std::snprintf(name, sizeof name, "%s_%i", baseName.c_str(), n);
    // For "mist" and 3 the registry is asked for "mist_3" first, and only then does the name
    // become "effects/mist_3.png".
    if (ui::SpriteRegistry::Current().FindInstance(name))
        return name;
    std::snprintf(name, sizeof name, "effects/%s_%i.png", baseName.c_str(), n);
    return name;
}

void Smoke::NextFrame()
{
    if (framesLeft == 0) {
        dead = true;
        return;
    }
    bool more = true;
    // Starting from 3, two calls show a picture, the third only lets the old one fade, and the
    // fourth sets dead. A negative count is never lowered.
    if (framesLeft >= 1 && --framesLeft == 0)
        more = false;

    // Must happen before current is replaced. Rotation and speed move along with the picture, so
    // it keeps turning without a jump.
    if (current.HasImage())
        previous.Create(current.name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    else
        previous.Release();
    previousRotation = rotation;
    previousRotationSpeed = rotationSpeed;

    if (more) {
        // A series without frames has no picture to choose: the puff is
        // refused rather than divided by zero.
        if (frameCount < 1) {
            LOG_MSG(util::MSG_BADDATA, "smoke")
                << "Smoke '" << baseName << "' has " << frameCount << " frames: the puff is dropped";
            dead = true;
            return;
        }
        rotation = randomStartRotation ? Draw(0.0f, 360.0f) : 0.0f;
        rotationSpeed = Draw(-maxRotationSpeed, maxRotationSpeed);
        int32_t n = math::CrtRand() % frameCount + 1;
        // Steps two numbers on from a repeat, wrapping round: of 5 frames, a second 2 becomes 4
        // and a second 5 becomes 2.
        if (n == lastFrame)
            n = (lastFrame + 1) % frameCount + 1;
        current.Create(FrameName(n), math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
        // Not touched when current is released, so the last picture fades out at its own size.
        size = current.GetScaledSize(1.0f);
        lastFrame = n;
    } else {
        current.Release();
    }

    frameTimer.Start(Draw(frameIntervalMin, frameIntervalMax));
}

void Smoke::Update(float dt)
{
    if (rotating) {
        previousRotation += dt * previousRotationSpeed;
        rotation += dt * rotationSpeed;
    }
    position += drift * dt;
    current.Tick(dt);
    previous.Tick(dt);
    frameTimer.Advance(dt);
    if (frameTimer.remaining < 0.0f) {
        // NextFrame starts the timer with a newly drawn interval, except where it returns early
        // for a dead puff; there this restart stands.
        frameTimer.Restart();
        NextFrame();
    }
}

void Smoke::Render(const math::Vec2& view, float scale)
{
    // At a quarter of the interval the new picture has 0.25 of the alpha and the old one 0.75.
    // Both are drawn at the size of the current picture.
    const float p = frameTimer.GetProgress();
    const float w = puffScale * scale * size.x;
    const float h = puffScale * scale * size.y;
    math::Vec2 centre((position.x - view.x) * scale, (position.y - view.y) * scale);
    if (!centred)
        centre.y = (position.y - 0.4f * h - view.y) * scale;
    const float alpha = alphaFactor * colour.w;
    current.SetTransform(centre, math::Vec2(w, h), rotation, PuffColour(colour, alpha * p));
    current.RenderRotated();
    previous.SetTransform(centre, math::Vec2(w, h), previousRotation, PuffColour(colour, alpha * (1.0f - p)));
    previous.RenderRotated();
}

} // namespace vfx
