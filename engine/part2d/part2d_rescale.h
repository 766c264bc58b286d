#pragma once
// Fits a particle file authored for another screen shape to this one: a
// file whose aspect differs from the screen's by more than 0.05 has its
// horizontal lengths scaled and its horizontal positions scaled and
// centred, so that the authored picture sits in the middle of the screen.
// Only x components change.
#include <cstdint>

namespace part2d {

struct Part2DRescale {
    int32_t srcWidth = 0;
    int32_t srcHeight = 0;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;

    // Either pointer may be null. False, changing nothing, when the shapes
    // are close enough or a size is 0.
    bool operator()(float* positionX, float* lengthX) const;
};

} // namespace part2d
