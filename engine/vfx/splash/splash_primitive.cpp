/*
 * Linear growth and movement for splash shapes: the base class stores end points and one timer,
 * and works out scale and position from the timer's progress whenever they are asked for. The
 * sprite kind writes both into its picture in Render, so a changed scale or place reaches GetRect
 * with the next Render, not with Update.
 */
#include "engine/vfx/splash/splash_primitive.h"

namespace vfx {

VFXSplashPrimitive::VFXSplashPrimitive(VFXSplash* splash) : Splash(splash)
{
    Timer.Start(1.0f);
}

void VFXSplashPrimitive::Update(float dt)
{
    Timer.Advance(dt);
}

void VFXSplashPrimitive::SetScale(float from, float to, float duration)
{
    ScaleFrom = from;
    ScaleTo = to;
    // Growth and movement share this timer, so a new scale range also restarts the movement;
    // SetMotion leaves the timer running.
    Timer.Start(duration);
}

void VFXSplashPrimitive::SetMotion(const math::Vec2& from, const math::Vec2& to)
{
    PosFrom = from;
    PosTo = to;
}

void VFXSplashPrimitive::SetPosition(const math::Vec2& p)
{
    PosFrom = PosTo = p;
}

float VFXSplashPrimitive::GetScale() const
{
    // From 1 to 3 at progress 0.25 this gives 1 + 0.25 x 2 = 1.5.
    return ScaleFrom + Timer.GetProgress() * (ScaleTo - ScaleFrom);
}

math::Vec2 VFXSplashPrimitive::GetPosition() const
{
    const float progress = Timer.GetProgress();
    return math::Vec2(PosFrom.x + progress * (PosTo.x - PosFrom.x), PosFrom.y + progress * (PosTo.y - PosFrom.y));
}

void VFXSplashSprite::Update(float dt)
{
    VFXSplashPrimitive::Update(dt);
    Sprite.Tick(dt);
}

void VFXSplashSprite::Render(const math::Vec2& origin, float scale)
{
    Sprite.size = Sprite.GetScaledSize(GetScale() * scale);
    Sprite.pos = (GetPosition() - origin) * scale;
    // A hidden sprite has still been sized and placed above, so GetRect stays current.
    if (Visible)
        Sprite.RenderRotated();
}

bool VFXSplashSprite::Create(const std::string& imageName)
{
    if (imageName.empty())
        return false;
    Sprite.Create(imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    return Sprite.HasImage();
}

bool VFXSplashSprite::Contains(const math::Vec2& point) const
{
    return Sprite.Contains(point, true, 0.0f); // drawn centred on pos
}

void VFXSplashSprite::GetRect(math::Vec2& topLeft, math::Vec2& bottomRight) const
{
    topLeft = Sprite.pos;
    bottomRight = Sprite.pos + Sprite.size;
}

} // namespace vfx
