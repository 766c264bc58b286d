#pragma once
// The neighbourhood filter that render-target images hand their pixels to
// (ImageCache::ApplyFilter). The visual effects own the filter and install
// it; until they do, filtering is refused with a logged error.
#include <cstdint>

class ImageCache;

class ImageCacheFilter {
public:
    virtual ~ImageCacheFilter() = default;

    // Filters the whole image through ImageCache::ProcessPixels and answers
    // what that answers. The default filters nothing and answers false.
    virtual bool Apply(ImageCache& image, const int32_t* kernel, int32_t kernelWidth, int32_t kernelHeight,
                       int32_t divisor);

    // The installed filter, else the default.
    static ImageCacheFilter& Current();
    // Not owned; null goes back to the default.
    static void Install(ImageCacheFilter* filter);
};
