#pragma once
// The process-wide screen metrics: the logical screen size in pixels and the
// ratios derived from it. The renderer sets the size whenever it changes;
// pixel settings become screen fractions through invWidth / invHeight, and
// rotations and on-screen angles correct for the aspect with the two ratios.
#include <cstdint>

namespace math {

struct ScreenMetrics {
    uint32_t width = 800;
    uint32_t height = 600;
    float heightOverWidth = 600.0f / 800.0f;
    float widthOverHeight = 800.0f / 600.0f;
    float invWidth = 1.0f / 800.0f;
    float invHeight = 1.0f / 600.0f;
};

// The current metrics; 800 by 600 until the first SetScreenSize.
const ScreenMetrics& GetScreenMetrics();

// Stores the size and derives the ratios. A zero width or height is refused
// with a logged error and the previous metrics stay.
void SetScreenSize(uint32_t width, uint32_t height);

} // namespace math
