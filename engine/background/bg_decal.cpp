/*
 * Draws one sprite per element, with subclasses that vary it around the shared Tick and DrawAt.
 * SetResourceName only marks the image as not loaded; Tick does the loading, so subclasses end
 * their own Tick with the base one. Bob and glow work from a phase counted in seconds, while the
 * scrolling decal moves its texture in Render by the frame timer. Alpha and Additive have saved
 * copies that ResetState restores.
 */
#include "engine/background/bg_decal.h"

#include <cmath>

#include "engine/math/colour.h"
#include "engine/math/random.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/frame_timer.h"
#include "platform/luaplus/lua_value.h"

namespace background {

namespace {

constexpr float kPhaseRange = 10.0f;
constexpr float kBobSwing = 0.1f;
constexpr float kGlowRate = 1.57f;
constexpr float kSpinDegreesPerSecond = 300.0f;
constexpr float kUVRate = 2.0f;
constexpr float kUVWrap = 3.0f;

} // namespace

// The random start keeps decals of the same kind from moving in step.
BGDecal::BGDecal(BGScene* owner, int32_t decalKind)
    : BGElement(owner)
    , phase(math::Random::Instance().RangeFloat(0.0f, kPhaseRange))
{
    kind = decalKind;
}

void BGDecal::SetResourceName(const std::string& name)
{
    SpriteImg = name;
    imageLoaded = false;
}

void BGDecal::Tick(float dt)
{
    sprite.Tick(dt);
    if (!imageLoaded) {
        sprite.Create(SpriteImg, {0.0f, 0.0f}, {1.0f, 1.0f}, Additive);
        if (!sizeFromFile)
            Size = sprite.GetScaledSize(1.0f);
        sprite.additive = Additive;
        // Set even when no image came of it, so a missing file is not tried again every tick.
        imageLoaded = true;
    }
    UpdateRadius();
}

void BGDecal::DrawAt(const math::Vec2& centre, float zoom, bool additive)
{
    if (!sprite.HasImage())
        return;
    sprite.SetTransform(centre, Size * zoom, Rotation, math::MakeARGB(1.0f, 1.0f, 1.0f, Alpha));
    sprite.additive = additive;
    sprite.RenderRotated();
}

void BGDecal::Render(const math::Vec2& view, float zoom) { DrawAt(ScreenCenter(view, zoom), zoom, Additive); }

void BGDecal::Read(const luaplus::Value& table)
{
    SpriteImg = script::GetString(table, "SpriteImg", "");
    Additive = script::GetBool(table, "Additive", false);
    Alpha = script::GetFloat(table, "Alpha", 1.0f);
    SetResourceName(SpriteImg);
    BGElement::Read(table);
    // Glow overwrites Alpha at each draw; this copy is what ResetState goes back to.
    savedAlpha = Alpha;
    savedAdditive = Additive;
    sizeFromFile = true;
    UpdateRadius();
}

void BGDecal::Write(script::WriteLua& writer) const
{
    BGElement::Write(writer);
    writer.WriteString("SpriteImg", SpriteImg);
    writer.WriteInt("Additive", Additive ? 1 : 0);
    writer.WriteFloat("Alpha", Alpha);
}

void BGDecal::ResetState()
{
    Alpha = savedAlpha;
    Additive = savedAdditive;
}

bool BGDecal::UsesResource(const std::string& name) const { return SpriteImg.find(name) != std::string::npos; }

void BGDecal::CopyFrom(const BGElement& other)
{
    BGElement::CopyFrom(other);
    if (const auto* decal = dynamic_cast<const BGDecal*>(&other)) {
        Additive = decal->Additive;
        SpriteImg = decal->SpriteImg;
        phase = decal->phase;
        Alpha = decal->Alpha;
        savedAlpha = decal->savedAlpha;
        savedAdditive = decal->savedAdditive;
    }
}

void BGPanDecal::Tick(float dt)
{
    Pan(dt);
    BGDecal::Tick(dt);
}

void BGRotDecal::Tick(float dt)
{
    // A Dir of (0.1, 0) turns 30 degrees a second; components of opposite sign work against each
    // other.
    Rotation += (Dir.x + Dir.y) * dt * kSpinDegreesPerSecond;
    BGDecal::Tick(dt);
}

void BGBobDecal::Tick(float dt)
{
    phase += dt;
    BGDecal::Tick(dt);
}

void BGBobDecal::Render(const math::Vec2& view, float zoom)
{
    // A Dir of (0, 0.5) at zoom 1 swings 0.05 either side of the centre, a full cycle taking about
    // 6.3 seconds.
    DrawAt(ScreenCenter(view, zoom) + Dir * (std::sin(phase) * kBobSwing * zoom), zoom, Additive);
}

void BGGlowDecal::Tick(float dt)
{
    phase += dt;
    BGDecal::Tick(dt);
}

void BGGlowDecal::Render(const math::Vec2& view, float zoom)
{
    // Swings between 0.5 and 1.0, one cycle in about 4 seconds.
    Alpha = std::sin(phase * kGlowRate) * 0.25f + 0.75f;
    DrawAt(ScreenCenter(view, zoom), zoom, true);
}

void BGUVDecal::Tick(float dt)
{
    phase += dt;
    BGDecal::Tick(dt);
}

void BGUVDecal::Render(const math::Vec2& view, float zoom)
{
    uvOffset = uvOffset + Dir * (kUVRate * util::FrameTimer::Instance().SmoothedDelta());
    // Taking off a whole 3 keeps the fraction, so a repeating texture does not jump.
    if (uvOffset.x > kUVWrap)
        uvOffset.x -= kUVWrap;
    if (uvOffset.y > kUVWrap)
        uvOffset.y -= kUVWrap;
    sprite.uvMin = sprite.uvMin + uvOffset;
    sprite.uvMax = sprite.uvMax + uvOffset;
    BGDecal::Render(view, zoom);
    // Undone after drawing, or the offset would add up from frame to frame.
    sprite.uvMin = sprite.uvMin - uvOffset;
    sprite.uvMax = sprite.uvMax - uvOffset;
}

} // namespace background
