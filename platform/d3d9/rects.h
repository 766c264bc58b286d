#pragma once
// Rectangles of target pixels (right and bottom exclusive): emptiness,
// intersection, bounding union and area.
#include <cstdint>

#include "platform/d3d9/types.h"

namespace d3d9::detail {

bool IsEmptyRect(const Rect& r);
Rect IntersectRects(const Rect& a, const Rect& b);
// The bounding box of both; an empty one adds nothing.
Rect UnionRects(const Rect& a, const Rect& b);
uint64_t RectArea(const Rect& r);

} // namespace d3d9::detail
