#pragma once
// The render-target pool of the Direct3D 9 renderer: its images are
// DX9ImageCache render targets.
#include "engine/render/image_cache_pool.h"

class DX9CachePool : public ImageCachePool {
public:
    using ImageCachePool::ImageCachePool;

    // Fills the renderer's link that makes its pool: no idle expiry, larger
    // images allowed, freed images keep their device objects. The
    // application calls it before it makes the renderer.
    static void InstallLinks();

protected:
    ImageCache* CreateImage() override;
};
