/*
 * Hands both screen sizes as floats to Graphics::FitToWidth, together with the aspect difference
 * it lets pass, and returns its answer unchanged.
 */
#include "engine/part2d/part2d_rescale.h"

#include "engine/render/graphics.h"

namespace part2d {

namespace {

constexpr float kAspectThreshold = 0.05f;

} // namespace

bool Part2DRescale::operator()(float* positionX, float* lengthX) const
{
    return Graphics::FitToWidth(static_cast<float>(srcWidth), static_cast<float>(srcHeight),
                                static_cast<float>(screenWidth), static_cast<float>(screenHeight), positionX, lengthX,
                                kAspectThreshold);
}

} // namespace part2d
