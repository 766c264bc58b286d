#pragma once
// Where a textured draw can change its target when a texel of alpha 0
// leaves the pixel under it as it was: the texels whose alpha is not 0, as
// a box of texture coordinates, and the pixels of a draw's triangles whose
// texture coordinates fall inside such a box. A quad of a picture that is
// mostly transparent (a clock's hand turning over its dial) then changes
// only the pixels round its visible part, not its whole bounding box.
#include <cstdint>

#include "platform/d3d9/batch_contents.h"
#include "platform/d3d9/types.h"

namespace d3d9::detail {

// Texture coordinates from (u0, v0) to (u1, v1), within 0 .. 1; empty
// (no texel to see) unless u0 < u1 and v0 < v1.
struct UvBox {
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    bool Empty() const { return !(u0 < u1 && v0 < v1); }
};

// Joins to `box` the texture coordinates at which a sample of one level
// (width x height texels, rows `pitch` bytes apart, the alpha of texel x
// at byte x * texelBytes + alphaByte of its row) may read a texel whose
// alpha is not 0: the box of those texels widened by a texel on each side,
// which holds every nearest and bilinear sample; where they reach an edge,
// the whole of that axis, as wrapping reads the opposite edge.
void AddSeenTexels(const uint8_t* bytes, uint32_t pitch, uint32_t width, uint32_t height, uint32_t texelBytes,
                   uint32_t alphaByte, UvBox& box);

// The pixels that the triangles of `contents` from element `first` up to
// `end` may reach at a point whose texture coordinates (of the first set,
// `uvOffset` bytes into each vertex) lie in `seen`, as a box rounded out as
// Device::ReachOf rounds a draw's box, within `bounds`. Vertices are
// pre-transformed (x, y, z, rhw first). False where that is not known:
// other primitives than triangles, texture coordinates beyond 0 .. 1 (which
// repeat the texture), a triangle whose corners differ in rhw (its texture
// coordinates are then not linear on the target), a value that is not a
// finite number.
bool SeenPixels(const BatchContents& contents, uint32_t first, uint32_t end, uint32_t uvOffset, const UvBox& seen,
                const Rect& bounds, Rect* out);

} // namespace d3d9::detail
