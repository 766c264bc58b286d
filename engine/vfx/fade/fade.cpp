#include "engine/vfx/fade/fade.h"

#include <cstddef>

namespace vfx {

namespace {

// The pieces of the frame, copied from the style's layout; shared by every
// style and kept at its largest size.
std::vector<FadeQuad>& Scratch()
{
    static std::vector<FadeQuad> scratch;
    constexpr size_t kReserved = 900;
    if (scratch.empty())
        scratch.reserve(kReserved);
    return scratch;
}

} // namespace

void BaseFlatFade::Render(float progress, const math::Vec2& position, const math::Vec2& size,
                          const math::Vec2& uvMin, const math::Vec2& uvMax)
{
    FadeQuad quad;
    Update(progress, quad);
    DrawFadeQuad(quad, position, size, uvMin, uvMax);
}

void BaseQuadsFade::Render(float progress, const math::Vec2& position, const math::Vec2& size,
                           const math::Vec2& uvMin, const math::Vec2& uvMax)
{
    std::vector<FadeQuad>& quads = Scratch();
    quads.assign(quads_.begin(), quads_.end());
    Update(progress, quads);
    for (const FadeQuad& quad : quads)
        DrawFadeQuad(quad, position, size, uvMin, uvMax);
}

} // namespace vfx
