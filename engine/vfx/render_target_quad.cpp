/*
 * Picks power-of-two sides for render targets and draws an image as one quad, with texture
 * coordinates taken from the image's own scale.
 */
#include "engine/vfx/render_target_quad.h"

#include <bit>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"

namespace vfx {

uint32_t RenderTargetSide(double pixels)
{
    constexpr double kLargest = 2147483648.0; // 2^31
    // Written as a negation so that a value that is not a number also ends here, before the
    // integer conversion.
    if (!(pixels <= kLargest))
        return 0;
    // Takes zero and negative counts too, so the cast below sees only values above 2.
    if (pixels <= 2.0)
        return 2;
    // Rounding up comes first: 256.5 becomes 257 and then 512, while 256 stays 256.
    return std::bit_ceil(static_cast<uint32_t>(std::ceil(pixels)));
}

math::Vec2 MapToTexture(const ImageCache& image, const math::Vec2& point)
{
    math::Vec2 out;
    image.GetUVScale(out, point);
    return out;
}

void DrawImageQuad(ImageCache& image, const math::Vec2& position, const math::Vec2& size, const math::Vec2& from,
                   const math::Vec2& to, uint32_t colour)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return;
    image.Bind(0);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    graphics->DrawArray(vertices,
                        Graphics::BuildQuad(position, size, MapToTexture(image, from), MapToTexture(image, to),
                                            colour, vertices),
                        kPrimTriangleList);
}

} // namespace vfx
