#pragma once
// Drawing routines of the transition and zoom effects: a sweep that draws
// the bound texture over a rectangle with a moving soft alpha edge, its
// two-picture form, and a lens distortion of a vertex grid's texture
// coordinates. Main (render) thread only.
#include <cstdint>

#include "engine/math/vector.h"

class ImageCache;
struct ScreenVertex;

namespace gameflow {

// Draws the bound texture over the rectangle (screen fractions) with a soft
// edge at the progress (clamped to 0..1): direction 0 fades the picture
// away from right to left as progress grows, direction 1 from left to
// right. False, drawing nothing, for another direction or without a
// renderer.
bool DrawSweep(int32_t direction, float progress, const math::Vec2& topLeft, const math::Vec2& bottomRight,
               const math::Vec2& uvTopLeft, const math::Vec2& uvBottomRight);
// The first picture plainly over position .. position + size, the second
// swept over it; a and b are the corners to use in fractions of a picture.
// Nothing unless both pictures are given.
void DrawImageSweep(const math::Vec2& position, ImageCache* first, ImageCache* second, int32_t direction,
                    float progress, const math::Vec2& size, const math::Vec2& a, const math::Vec2& b);
// The box of the vertices' texture coordinates and its centre; any output
// may be null.
void GetUvBounds(int32_t count, const ScreenVertex* vertices, math::Vec2* centre, math::Vec2* minimum,
                 math::Vec2* maximum);
// A vertex grid's callback: pulls the texture coordinates towards the
// centre of their box by the distortion k (a float at `parameter`),
// magnifying the middle; the box's corners stay.
void ApplyLensDistortion(ScreenVertex* vertices, int32_t count, void* unused, const void* parameter);

} // namespace gameflow
