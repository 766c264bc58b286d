#pragma once
// The render-target pool of the Direct3D 9 renderer: its images are
// DX9ImageCache render targets.
#include "engine/render/image_cache_pool.h"

class DX9CachePool : public ImageCachePool {
public:
    using ImageCachePool::ImageCachePool;

protected:
    ImageCache* CreateImage() override;
};
