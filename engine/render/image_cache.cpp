/*
 * Keeps the bookkeeping that render targets share: begin and end counts, the time of last use, and
 * the text the pool's status log prints beside them.
 */
#include "engine/render/image_cache.h"

#include "engine/util/frame_timer.h"
#include "engine/util/string_format.h"

bool ImageCache::BeginRender()
{
    ++beginCount;
    return true;
}

void ImageCache::EndRender()
{
    ++endCount;
    lastUsedTime = util::FrameTimer::Instance().Total();
}

void ImageCache::GetUVScale(math::Vec2& out, const math::Vec2& in) const
{
    out = math::Vec2(uvScale.x * in.x, uvScale.y * in.y);
}

uint32_t ImageCache::GetMemorySize() const
{
    return width * height * bitsPerPixel;
}

void ImageCache::Describe(const char* sourceFile, const char* function, int32_t line, const char* how)
{
    // A null file or function prints as empty text; `how` goes to the formatter unchecked, so
    // callers pass a real string.
    description = util::Format("[%ix%ix%i] %s : %i (%s) %s", static_cast<int>(width), static_cast<int>(height),
                               static_cast<int>(bitsPerPixel), sourceFile ? sourceFile : "",
                               static_cast<int>(line), function ? function : "", how);
}
