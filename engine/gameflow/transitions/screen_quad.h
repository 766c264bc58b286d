#pragma once
// One quad in screen fractions with the image (or none) on stage 0: the
// boot pages' pictures and the black quads that fade the boot pages and
// the loading screen.
#include <cstdint>

#include "engine/math/vector.h"

class Image;

namespace gameflow {

void DrawScreenQuad(Image* image, const math::Vec2& pos, const math::Vec2& size, uint32_t argb);
// Black over the whole screen, opaque at 1.
void DrawBlackOver(float opacity);

} // namespace gameflow
