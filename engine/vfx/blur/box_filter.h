#pragma once
// The box filter over packed ARGB pictures (rows from the top): every pixel
// becomes the sum of its window divided by one divisor, so near the border,
// where fewer pixels are summed, the picture darkens and grows transparent.
// The weights decide only the divisor. Render-target images offer it as
// their filter once InstallBoxFilter has run.
#include <cstdint>

class ImageCache;

namespace vfx {

struct BoxFilterArea {
    // Inclusive pixel rectangle; -1 (as unsigned) means the last pixel.
    int32_t x0 = 0;
    int32_t x1 = -1;
    int32_t y0 = 0;
    int32_t y1 = -1;
};

// Filters the rectangle of the width x height pixels in place with a
// kernelWidth x kernelHeight window. The divisor is the given one when at
// least 1, else the sum of the weights (at least 1). Nothing happens
// without pixels, weights or a kernel size.
void ApplyBoxFilter(uint32_t* pixels, uint32_t width, uint32_t height, const int32_t* weights,
                    int32_t kernelWidth, int32_t kernelHeight, int32_t divisor, const BoxFilterArea& area);

// The same over a render-target image, read back and written back through
// its pixel access (32-bit images only); false when it did not run.
bool ApplyBoxFilter(ImageCache* image, const int32_t* weights, int32_t kernelWidth, int32_t kernelHeight,
                    int32_t divisor, const BoxFilterArea& area);

void InstallBoxFilter();
void UninstallBoxFilter();

} // namespace vfx
