#pragma once
// The pixels of a target to draw again, as a few rectangles that never
// overlap, so that drawing a frame once inside each of them draws every
// pixel of the region exactly once. A rectangle added joins (as their
// bounding box) every rectangle it overlaps; past the most rectangles kept,
// the two whose joining adds the least area join.
#include <cstdint>
#include <vector>

#include "platform/d3d9/rects.h"

namespace d3d9::detail {

class Damage {
public:
    static constexpr uint32_t kMaxRects = 16;

    // Empty rectangles add nothing.
    void Add(const Rect& rect);
    bool Empty() const { return rects_.empty(); }
    const std::vector<Rect>& Rects() const { return rects_; }
    uint64_t Area() const;
    void Clear() { rects_.clear(); }

private:
    std::vector<Rect> rects_;
};

} // namespace d3d9::detail
