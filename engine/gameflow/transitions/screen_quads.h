#pragma once
// The one vertex array that the screen and page transitions fill with
// screen quads (positions in screen fractions) and draw as a triangle
// list, a few draw calls a frame. Main thread only, one caller at a time.
#include <cstdint>

#include "engine/math/vector.h"

class ImageCache;

namespace gameflow::quads {

inline constexpr uint32_t kCapacity = 20000;

// Appends a quad; false, appending nothing, when the array is full.
bool Add(const math::Vec2& position, const math::Vec2& size, uint32_t colour,
         const math::Vec2& uvTopLeft = {0.0f, 0.0f}, const math::Vec2& uvBottomRight = {1.0f, 1.0f});
// Corners top-left, bottom-left, top-right, bottom-right.
bool AddCorners(const math::Vec2 corners[4], uint32_t colour);
uint32_t Count();
// Draws and empties the array: untextured, or with the picture bound.
void Flush(ImageCache* picture = nullptr);

} // namespace gameflow::quads
