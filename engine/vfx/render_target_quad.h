#pragma once
// Small helpers of the effects that draw through render targets from the
// renderer's pool: the power-of-two side to ask the pool for, the mapping
// of a point of an image's own extent to its texture coordinates, and one
// quad of such an image.
#include <cstdint>

#include "engine/math/vector.h"

class ImageCache;

namespace vfx {

// The smallest power of two from 2 up that holds that many pixels, or 0
// when none up to 2^31 does (the pool refuses a zero size). Pixel counts
// come from screen fractions, so they may be negative or not a number.
uint32_t RenderTargetSide(double pixels);

// The texture coordinates of a point given in the image's own extent (the
// image may be larger than what its holder asked for).
math::Vec2 MapToTexture(const ImageCache& image, const math::Vec2& point);

// Binds the image to stage 0 and draws it as one quad over
// position .. position + size, showing its extent from `from` to `to`.
void DrawImageQuad(ImageCache& image, const math::Vec2& position, const math::Vec2& size, const math::Vec2& from,
                   const math::Vec2& to, uint32_t colour = 0xFFFFFFFFu);

} // namespace vfx
