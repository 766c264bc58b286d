/*
 * Keeps one filter pointer for the whole program and answers with a fallback object while it is
 * null, so callers of Current need no null test.
 */
#include "engine/render/image_cache_filter.h"

#include "engine/util/log.h"

namespace {

ImageCacheFilter*& Installed()
{
    static ImageCacheFilter* filter = nullptr;
    return filter;
}

} // namespace

bool ImageCacheFilter::Apply(ImageCache& /*image*/, const int32_t* /*kernel*/, int32_t /*kernelWidth*/,
                             int32_t /*kernelHeight*/, int32_t /*divisor*/)
{
    LOG_MSG(util::MSG_ERROR, "image_cache_filter") << "No image filter is installed: the render target stays as it is";
    return false;
}

ImageCacheFilter& ImageCacheFilter::Current()
{
    static ImageCacheFilter fallback;
    ImageCacheFilter* filter = Installed();
    return filter ? *filter : fallback;
}

void ImageCacheFilter::Install(ImageCacheFilter* filter)
{
    // Only the pointer is stored, so the owner installs null before it deletes its filter.
    Installed() = filter;
}
