/*
 * Lets layers of flakes fall under one shared wind. Each frame VFXSnow updates the wind first,
 * then moves every layer, and refills dead slots only while the snow is running. A layer judges
 * which flakes have left by the visible area its last Render stored. Once the snow stops, flakes
 * that leave the view die instead of returning, and IsFinished turns true when no layer counts a
 * live one.
 */
#include "engine/vfx/cyclic/snow.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/util/frame_timer.h"

namespace vfx {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

math::Vec2 Normalised(const math::Vec2& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A zero vector stays zero, so a wind set to nothing has no direction and does not divide by
    // 0.
    return length > 0.0f ? v * (1.0f / length) : math::Vec2(0.0f, 0.0f);
}

void RespawnFlake(CyclicParticle& particle, CyclicFX& effect, void* /*user*/)
{
    // The cast holds because only the VFXSnowPart constructor installs this callback, on itself.
    static_cast<VFXSnowPart&>(effect).Respawn(particle);
}

} // namespace

// --- Wind -------------------------------------------------------------------------------------

void VFXSnowWind::Update(float dt)
{
    gust.Tick(dt);
    if (gust.remaining < 0.0f) {
        math::Random& random = math::Random::Instance();
        // With a gust period of 8 a gust lasts between 4 and 16 seconds.
        gust.Start(random.RangeFloat(gustPeriod * 0.5f, gustPeriod * 2.0f));
        gustStrength = strength + random.RangeFloat(-variation, variation);
        spread = std::clamp(spread, 0.0f, 1.0f);
        // A spread of 0.2 allows a turn of up to 36 degrees to either side.
        const float turn = random.RangeFloat(-spread * 180.0f, spread * 180.0f) * kDegreesToRadians;
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        gustDirection = Normalised(math::Vec2(baseDirection.x * c - baseDirection.y * s,
                                              baseDirection.x * s + baseDirection.y * c));
    }
    const float q = gust.GetProgress();
    // The weight is 0 at both ends of a gust and 1 from a tenth to nine tenths of it. At q = 0.05
    // it is 0.5, so a calm of 0.5 and a gust of 1.2 give 0.85. A new direction therefore comes in
    // at calm strength.
    const float a = std::clamp((0.5f - std::fabs(q - 0.5f)) * 10.0f, 0.0f, 1.0f);
    const float c = (1.0f - a) * calmStrength + a * gustStrength;
    wind = gustDirection * c;
}

void VFXSnowWind::SetWind(const math::Vec2& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    strength = length;
    calmStrength = length * 0.5f;
    variation = length * 0.2f;
    baseDirection = Normalised(v);
    gust.remaining = -1.0f;
}

// --- Layer ------------------------------------------------------------------------------------

VFXSnowPart::VFXSnowPart(const std::string& name, int32_t count) : CyclicFX(count), textureName(name)
{
    respawn = &RespawnFlake;
    respawnUser = this;
    SetSizeRange(sizeRange);
    LoadTexture(name);
}

void VFXSnowPart::SetSizeRange(const math::Vec2& range)
{
    sizeRange.x = std::clamp(std::min(range.x, range.y), 0.3f, 1.0f);
    sizeRange.y = std::clamp(std::max(range.x, range.y), 0.3f, 1.0f);
    // Sizes 0.3 to 0.5 have their middle at 0.4, which gives a brightness of 0.4 / 2 + 0.5 = 0.7.
    const float b = std::clamp(((sizeRange.y - sizeRange.x) / 2.0f + sizeRange.x) / 2.0f + 0.5f, 0.5f, 1.0f);
    const math::Vec4 colour(b, b, b, 1.0f);
    colours.SetThree(colour, colour, colour);
}

void VFXSnowPart::Respawn(CyclicParticle& particle)
{
    math::Random& random = math::Random::Instance();
    const float w = wind ? wind->wind.x : 0.0f;
    const float s = random.RangeFloat(sizeRange.x, sizeRange.y);
    particle.size = math::Vec2(s, s);
    // After the first placement flakes enter from an edge. A sideways wind of 0.5 picks the side
    // with a chance of 0.5 x 0.6 + 0.2 = 0.5, otherwise the top; a wind of 0.001 or less leaves
    // only the top.
    if (firstPlacement) {
        particle.position.x = random.NextFloat();
        particle.position.y = random.NextFloat();
    } else if (std::fabs(w) > 0.001f && random.NextFloat() < std::fabs(w) * 0.6f + 0.2f) {
        // In from the side the wind comes from.
        particle.position.x = w > 0.0f ? 0.0f : 1.0f;
        particle.position.y = random.NextFloat();
    } else {
        particle.position.x = random.NextFloat();
        particle.position.y = -(textureSize_.y * s);
    }
    particle.velocity = math::Vec2(0.0f, intensity * s);
    // Speed times life comes to 5 units for any speed above 0, so without an upward wind a flake
    // leaves a view one unit high well before its life ends.
    particle.lifeTime = 5.0f / (intensity * s);
    particle.life.Start(particle.lifeTime);
    particle.rotationSpeed = 90.0f * s;
    if (random.Next() % 2 == 0)
        particle.rotationSpeed = -particle.rotationSpeed;
    particle.birthTime = util::FrameTimer::Instance().Total();
}

void VFXSnowPart::Update(float dt)
{
    if (dt < 0.00001f)
        return;
    const float w = wind ? wind->wind.x : 0.0f;
    const math::Vec2 drift = wind ? wind->wind : math::Vec2(0.0f, 0.0f);
    liveCount_ = 0;
    for (CyclicParticle& particle : slots_) {
        if (particle.IsDead())
            continue;
        particle.life.Advance(dt);
        const float halfWidth = textureSize_.x * particle.size.x / 2.0f;
        // Only the side the wind blows towards is tested, so a flake still outside on the other
        // side is left to drift in.
        const bool goneDownwind = (w > 0.0f && particle.position.x - halfWidth > visibleMax_.x) ||
                                  (w < 0.0f && particle.position.x + halfWidth < visibleMin_.x);
        const bool goneBelow = particle.position.y - textureSize_.y * particle.size.y / 2.0f > visibleMax_.y;
        if (goneDownwind || goneBelow) {
            if (recycle)
                Respawn(particle);
            else
                particle.life.remaining = -1.0f;
            continue;
        }
        ++liveCount_;
        // The wind is added to the movement and not to the velocity, so gusts do not build up. A
        // flake of size 0.5 in a wind of 0.4 drifts at 0.2.
        particle.position += particle.velocity * dt +
                             math::Vec2(drift.x * particle.size.x, drift.y * particle.size.y) * dt;
        particle.rotation += particle.rotationSpeed * dt;
    }
}

void VFXSnowPart::Fill()
{
    for (CyclicParticle& particle : slots_)
        Respawn(particle);
    // Cleared only after the loop, so that the whole pass is spread over the screen.
    firstPlacement = false;
}

// --- Snow -------------------------------------------------------------------------------------

void VFXSnow::Update(float dt)
{
    wind.Update(dt);
    for (const auto& layer : layers) {
        layer->recycle = running;
        layer->Update(dt);
        if (running)
            layer->Cycle(dt);
    }
}

void VFXSnow::Render(const math::Vec2& view, float scale)
{
    for (const auto& layer : layers)
        layer->Render(view, scale);
}

void VFXSnow::AddLayer(const std::string& textureName, int32_t count, const math::Vec2& sizeRange)
{
    if (textureName.empty())
        return;
    auto layer = std::make_unique<VFXSnowPart>(textureName, count < 1 ? defaultCount : count);
    // The size range and intensity must be set before Fill, since Respawn fixes each flake's size,
    // speed and life from them.
    layer->SetSizeRange(sizeRange);
    layer->wind = &wind;
    layer->SetIntensity(intensity);
    if (startOnAdd)
        layer->Fill();
    layers.push_back(std::move(layer));
}

void VFXSnow::RemoveLayer(size_t index)
{
    if (index < layers.size())
        layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(index));
}

void VFXSnow::SetIntensity(float value)
{
    // Flakes already falling keep the speed and life they were given; the new value takes effect
    // as each one respawns.
    intensity = std::clamp(value, 0.0f, 1.0f);
    for (const auto& layer : layers)
        layer->SetIntensity(intensity);
}

bool VFXSnow::IsFinished() const
{
    if (running)
        return false;
    return std::none_of(layers.begin(), layers.end(), [](const auto& layer) { return layer->LiveCount() > 0; });
}

} // namespace vfx
