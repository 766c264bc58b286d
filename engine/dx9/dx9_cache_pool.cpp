#include "engine/dx9/dx9_cache_pool.h"

#include <memory>

#include "engine/dx9/dx9_image_cache.h"
#include "engine/dx9/dx9_links.h"

namespace {

std::unique_ptr<RenderTargetPool> CreateRendererPool()
{
    return std::make_unique<DX9CachePool>(-1.0f, 0, true, false);
}

} // namespace

void DX9CachePool::InstallLinks()
{
    Dx9Links::Get().createRenderTargetPool = &CreateRendererPool;
}

ImageCache* DX9CachePool::CreateImage()
{
    return new DX9ImageCache();
}
