/*
 * Plain arithmetic on edges, where any rectangle without positive width and height counts as
 * empty.
 */
#include "platform/d3d9/rects.h"

#include <algorithm>

namespace d3d9::detail {

bool IsEmptyRect(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

Rect IntersectRects(const Rect& a, const Rect& b)
{
    // Rectangles apart come out inverted: 0..2 with 5..8 gives left 5, right 2, which IsEmptyRect
    // catches.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

Rect UnionRects(const Rect& a, const Rect& b)
{
    if (IsEmptyRect(a))
        return b;
    if (IsEmptyRect(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

uint64_t RectArea(const Rect& r)
{
    // Tested first, since a negative side would convert to a huge unsigned number.
    return IsEmptyRect(r) ? 0 : uint64_t(r.right - r.left) * uint64_t(r.bottom - r.top);
}

} // namespace d3d9::detail
