#include "engine/vfx/blur/box_filter.h"

#include <algorithm>
#include <vector>

#include "engine/render/image_cache.h"
#include "engine/render/image_cache_filter.h"

namespace vfx {

namespace {

struct FilterJob {
    const int32_t* weights;
    int32_t kernelWidth;
    int32_t kernelHeight;
    int32_t divisor;
    BoxFilterArea area;
};

void FilterPixels(uint32_t* pixels, uint32_t width, uint32_t height, void* user)
{
    const auto* job = static_cast<const FilterJob*>(user);
    ApplyBoxFilter(pixels, width, height, job->weights, job->kernelWidth, job->kernelHeight, job->divisor,
                   job->area);
}

class BoxImageFilter : public ImageCacheFilter {
public:
    bool Apply(ImageCache& image, const int32_t* kernel, int32_t kernelWidth, int32_t kernelHeight,
               int32_t divisor) override
    {
        return ApplyBoxFilter(&image, kernel, kernelWidth, kernelHeight, divisor, BoxFilterArea());
    }
};

} // namespace

void ApplyBoxFilter(uint32_t* pixels, uint32_t width, uint32_t height, const int32_t* weights,
                    int32_t kernelWidth, int32_t kernelHeight, int32_t divisor, const BoxFilterArea& area)
{
    if (!pixels || !weights || kernelWidth <= 0 || kernelHeight <= 0 || width == 0 || height == 0)
        return;
    const uint32_t x0 = std::min(static_cast<uint32_t>(area.x0), width - 1);
    const uint32_t x1 = std::min(static_cast<uint32_t>(area.x1), width - 1);
    const uint32_t y0 = std::min(static_cast<uint32_t>(area.y0), height - 1);
    const uint32_t y1 = std::min(static_cast<uint32_t>(area.y1), height - 1);
    if (x0 > x1 || y0 > y1)
        return;
    const int32_t left = kernelWidth / 2;
    const int32_t right = (kernelWidth + 1) / 2 - 1;
    const int32_t up = kernelHeight / 2;
    const int32_t down = (kernelHeight + 1) / 2 - 1;

    // The sums read a copy of the rectangle widened by the window, so that
    // results never feed into later pixels. A divisor below the window's
    // count would overflow a channel: it stops at 255.
    const int64_t cx0 = std::max<int64_t>(0, static_cast<int64_t>(x0) - left);
    const int64_t cx1 = std::min<int64_t>(width - 1, static_cast<int64_t>(x1) + right);
    const int64_t cy0 = std::max<int64_t>(0, static_cast<int64_t>(y0) - up);
    const int64_t cy1 = std::min<int64_t>(height - 1, static_cast<int64_t>(y1) + down);
    const int64_t copyWidth = cx1 - cx0 + 1;
    std::vector<uint32_t> copy(static_cast<size_t>(copyWidth * (cy1 - cy0 + 1)));
    for (int64_t y = cy0; y <= cy1; ++y)
        std::copy_n(pixels + y * width + cx0, copyWidth, copy.begin() + (y - cy0) * copyWidth);

    if (divisor < 1) {
        int64_t sum = 0;
        for (int32_t i = 0; i < kernelWidth * kernelHeight; ++i)
            sum += weights[i];
        divisor = sum < 1 ? 1 : static_cast<int32_t>(sum);
    }
    const float inverse = 1.0f / static_cast<float>(divisor);
    // Each pixel's window sum as the sum of its rows' parts: a row's part
    // for every pixel comes from the row's running totals, and the parts of
    // the rows the window holds are kept added up while the window slides
    // down (a row is added as it enters and taken away as it leaves). The
    // same integers as summing the window pixel by pixel, in a time that
    // does not grow with the kernel.
    const int64_t outWidth = static_cast<int64_t>(x1) - x0 + 1;
    std::vector<uint32_t> running(static_cast<size_t>(copyWidth + 1) * 4);
    std::vector<uint32_t> window(static_cast<size_t>(outWidth) * 4, 0);
    // Adds (sign +1) or takes away (-1) one copied row's horizontal sums.
    auto addRow = [&](int64_t wy, int sign) {
        const uint32_t* row = copy.data() + (wy - cy0) * copyWidth;
        for (int64_t i = 0; i < copyWidth; ++i) {
            const uint32_t p = row[i];
            uint32_t* from = &running[static_cast<size_t>(i) * 4];
            uint32_t* to = from + 4;
            to[0] = from[0] + (p >> 24);
            to[1] = from[1] + ((p >> 16) & 0xFF);
            to[2] = from[2] + ((p >> 8) & 0xFF);
            to[3] = from[3] + (p & 0xFF);
        }
        for (int64_t x = x0; x <= x1; ++x) {
            const int64_t wx0 = std::max(cx0, x - left) - cx0;
            const int64_t wx1 = std::min(cx1, x + right) - cx0 + 1;
            uint32_t* sum = &window[static_cast<size_t>(x - x0) * 4];
            for (int c = 0; c < 4; ++c) {
                const uint32_t part = running[static_cast<size_t>(wx1) * 4 + c] - running[static_cast<size_t>(wx0) * 4 + c];
                sum[c] = sign > 0 ? sum[c] + part : sum[c] - part;
            }
        }
    };
    int64_t top = std::max(cy0, static_cast<int64_t>(y0) - up); // the window holds rows top..bottom-1
    int64_t bottom = top;
    for (int64_t y = y0; y <= y1; ++y) {
        const int64_t wy0 = std::max(cy0, y - up);
        const int64_t wy1 = std::min(cy1, y + down);
        for (; bottom <= wy1; ++bottom)
            addRow(bottom, 1);
        for (; top < wy0; ++top)
            addRow(top, -1);
        for (int64_t x = x0; x <= x1; ++x) {
            const uint32_t* sum = &window[static_cast<size_t>(x - x0) * 4];
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out = out << 8 | std::min(static_cast<uint32_t>(static_cast<float>(sum[c]) * inverse), 255u);
            pixels[y * width + x] = out;
        }
    }
}

bool ApplyBoxFilter(ImageCache* image, const int32_t* weights, int32_t kernelWidth, int32_t kernelHeight,
                    int32_t divisor, const BoxFilterArea& area)
{
    if (!image || !weights || kernelWidth <= 0 || kernelHeight <= 0)
        return false;
    FilterJob job{weights, kernelWidth, kernelHeight, divisor, area};
    return image->ProcessPixels(&FilterPixels, &job);
}

void InstallBoxFilter()
{
    static BoxImageFilter filter;
    ImageCacheFilter::Install(&filter);
}

void UninstallBoxFilter() { ImageCacheFilter::Install(nullptr); }

} // namespace vfx
