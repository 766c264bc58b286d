/*
 * Makes a new DX9ImageCache whenever the base pool asks for an image.
 */
#include "engine/dx9/dx9_cache_pool.h"

#include "engine/dx9/dx9_image_cache.h"

ImageCache* DX9CachePool::CreateImage()
{
    return new DX9ImageCache();
}
