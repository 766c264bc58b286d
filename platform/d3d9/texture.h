#pragma once
// Textures: a 2D texture or a cube texture with its mip levels. Levels of
// textures that are not render targets keep a system copy: LockRect hands
// out a pointer into it and UnlockRect sends the changed part to the GPU
// (at once on the main thread, at the next frame or first bind when the
// texture was written on another thread). Render-target levels live on the
// GPU only; read them with Device::GetRenderTargetData.
#include <memory>

#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"

namespace d3d9 {

namespace detail { class ImageStore; }
class Surface;

class BaseTexture : public RefCounted {
public:
    uint32_t GetLevelCount() const;
    ResourceType GetType() const;
    Result GetLevelDesc(uint32_t level, SurfaceDesc* out) const;

    const std::shared_ptr<detail::ImageStore>& Store() const { return store_; }

protected:
    explicit BaseTexture(std::shared_ptr<detail::ImageStore> store);
    ~BaseTexture() override;

    std::shared_ptr<detail::ImageStore> store_;
};

class Texture final : public BaseTexture {
public:
    explicit Texture(std::shared_ptr<detail::ImageStore> store);

    // A null rectangle locks the whole level. Flags: kLock*.
    Result LockRect(uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags);
    Result UnlockRect(uint32_t level);
    // Marks part of level 0 (null: all of it) and the matching parts of
    // the smaller levels for upload.
    Result AddDirtyRect(const Rect* rect);
    // A new reference to a surface that views one level.
    Result GetSurfaceLevel(uint32_t level, Surface** out);
};

class CubeTexture final : public BaseTexture {
public:
    explicit CubeTexture(std::shared_ptr<detail::ImageStore> store);

    Result LockRect(CubeFace face, uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags);
    Result UnlockRect(CubeFace face, uint32_t level);
    Result AddDirtyRect(CubeFace face, const Rect* rect);
    Result GetCubeMapSurface(CubeFace face, uint32_t level, Surface** out);
};

} // namespace d3d9
