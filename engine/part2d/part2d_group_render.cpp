// Drawing a group: every live particle is a quad along its motion, written
// into the renderer's shared vertex array and drawn in as few calls as the
// array allows.
#include <algorithm>

#include "engine/dd/dd_man.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_instance.h"

namespace part2d {

namespace {

constexpr uint32_t kDebugRed = 0xFFFF0000u;
// The picture's border is not sampled.
const math::Vec2 kUvMin(0.01f, 0.01f);
const math::Vec2 kUvMax(0.99f, 0.99f);

} // namespace

bool Part2DGroup::Render(const math::Vec2& view, float scale)
{
    Graphics* graphics = Graphics::Get();
    if (liveCount <= 0 || capacity <= 0 || !HasPicture() || !graphics)
        return false;
    if (RenderDebugOn)
        RenderDebug(view, scale);
    sprite.Tick(0.0f); // loads a picture that is due
    if (Additive)
        graphics->SetAdditive(true);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    uint32_t pending = 0;
    auto flush = [&] {
        sprite.BindTexture();
        graphics->DrawArray(vertices, pending, kPrimTriangleList);
        pending = 0;
    };
    math::Vec2 uv0 = kUvMin;
    math::Vec2 uv1 = kUvMax;
    // Read once: the vertices written below, and the calls made for each
    // particle, could change any member or the view as far as the compiler
    // knows, which would reload them for every particle.
    const math::Vec2 at = view;
    const float stretch = StretchSpeed;
    const ui::SpriteInstance* animation = sprite.instance;
    const uint32_t* colours = ramp.data();
    const bool oneColour = rampUniform;
    const uint32_t flat = uniformColour;
    const Part2DParticle* pool = slots.data();
    const uint8_t* alive = live.data();
    const size_t count = slots.size();
    for (size_t i = 0; i < count; ++i) {
        if (!alive[i])
            continue;
        const Part2DParticle& particle = pool[i];
        const float p = particle.life.GetProgress();
        const math::Vec2 size = (particle.birthSize + particle.sizeChange * p) * scale;
        const math::Vec2 centre = (particle.position - at) * scale;
        const math::Vec2 halfLength = particle.direction * ((stretch * particle.speed + size.y) * 0.5f);
        const uint32_t colour =
            oneColour ? flat : colours[std::clamp(static_cast<int32_t>(p * kRampSize), 0, kRampSize - 1)];
        // A particle faded out changes no pixel under either blend, and a
        // ramp that ends transparent leaves its longest particles so.
        if ((colour >> 24) == 0)
            continue;
        if (animation)
            animation->GetFrameUVAtTime(particle.animTime, uv0, uv1);
        pending += Graphics::BuildLineQuad(centre - halfLength, centre + halfLength, size.x * 0.5f, colour, colour,
                                           uv0, uv1, vertices + pending);
        if (pending + Graphics::kQuadVertexCount > Graphics::kQuadVertexCapacity)
            flush();
    }
    if (pending > 0)
        flush();
    if (Additive)
        graphics->SetAdditive(false);
    return true;
}

void Part2DGroup::RenderDebug(const math::Vec2& view, float scale) const
{
    const math::Vec2 centre = (system ? system->position : math::Vec2()) + Offset - view;
    const math::Vec2 origin = centre * scale;
    for (const std::unique_ptr<P2DForce>& force : forces)
        force->RenderDebug(origin);
    dd::DdMan::Instance().AddBox2D((centre - FuzzyBirth) * scale, (centre + FuzzyBirth) * scale, kDebugRed);
}

} // namespace part2d
