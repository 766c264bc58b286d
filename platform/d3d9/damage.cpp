/*
 * Keeps a short list of disjoint rectangles by merging each new one with whatever it touches, then
 * merging the cheapest pair when the list grows too long.
 */
#include "platform/d3d9/damage.h"

#include <algorithm>
#include <limits>

namespace d3d9::detail {

void Damage::Add(const Rect& rect)
{
    if (IsEmptyRect(rect))
        return;
    Rect joined = rect;
    // Joining may reach further rectangles: look again until none overlaps.
    for (size_t i = 0; i < rects_.size();) {
        if (IsEmptyRect(IntersectRects(rects_[i], joined))) {
            ++i;
            continue;
        }
        joined = UnionRects(joined, rects_[i]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    rects_.push_back(joined);
    if (rects_.size() <= kMaxRects)
        return;
    size_t first = 0, second = 1;
    uint64_t least = std::numeric_limits<uint64_t>::max();
    for (size_t a = 0; a < rects_.size(); ++a)
        for (size_t b = a + 1; b < rects_.size(); ++b) {
            // Disjoint rectangles cannot make this wrap: two 10x10 squares side by side with a gap
            // of 5 join to 25x10, adding 50.
            const uint64_t added = RectArea(UnionRects(rects_[a], rects_[b])) - RectArea(rects_[a]) -
                                   RectArea(rects_[b]);
            if (added < least) {
                least = added;
                first = a;
                second = b;
            }
        }
    const Rect both = UnionRects(rects_[first], rects_[second]);
    // `second` is the larger index, so erasing it first leaves `first` valid.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
    // The joined box may overlap others, hence Add again; 17 less 2 leaves 15, so the list ends at
    // 16 or fewer and this goes no deeper.
    Add(both);
}

uint64_t Damage::Area() const
{
    uint64_t area = 0;
    for (const Rect& r : rects_)
        area += RectArea(r);
    return area;
}

} // namespace d3d9::detail
