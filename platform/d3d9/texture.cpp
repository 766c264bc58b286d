/*
 * Gives 2D and cube textures their calls over one shared image store, which does the locking,
 * unlocking and dirty marking. Texture passes face 0 throughout, while CubeTexture passes the
 * caller's face as an index. Surfaces handed out share the store rather than point back to the
 * texture.
 */
#include "platform/d3d9/texture.h"

#include "platform/d3d9/image_store.h"
#include "platform/d3d9/surface.h"

namespace d3d9 {

BaseTexture::BaseTexture(std::shared_ptr<detail::ImageStore> store) : store_(std::move(store)) {}

BaseTexture::~BaseTexture() = default;

uint32_t BaseTexture::GetLevelCount() const { return store_->GetShape().levels; }

ResourceType BaseTexture::GetType() const
{
    return store_->IsCube() ? ResourceType::CubeTexture : ResourceType::Texture;
}

Result BaseTexture::GetLevelDesc(uint32_t level, SurfaceDesc* out) const
{
    // Levels count from 0: with 3 levels, 2 is the last accepted. On failure *out is left
    // untouched.
    if (!out || level >= GetLevelCount())
        return Result::InvalidCall;
    *out = store_->Describe(level, ResourceType::Surface);
    return Result::Ok;
}

Texture::Texture(std::shared_ptr<detail::ImageStore> store) : BaseTexture(std::move(store)) {}

Result Texture::LockRect(uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags)
{
    return store_->Lock(0, level, rect, flags, out);
}

Result Texture::UnlockRect(uint32_t level) { return store_->Unlock(0, level); }

Result Texture::AddDirtyRect(const Rect* rect) { return store_->AddDirtyRect(0, rect); }

// The surface holds the store itself, so it stays usable after this texture is released. The
// caller must release the reference it receives.
Result Texture::GetSurfaceLevel(uint32_t level, Surface** out)
{
    if (!out || level >= GetLevelCount())
        return Result::InvalidCall;
    *out = new Surface(store_, 0, level);
    return Result::Ok;
}

CubeTexture::CubeTexture(std::shared_ptr<detail::ImageStore> store) : BaseTexture(std::move(store)) {}

Result CubeTexture::LockRect(CubeFace face, uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags)
{
    return store_->Lock(static_cast<uint32_t>(face), level, rect, flags, out);
}

Result CubeTexture::UnlockRect(CubeFace face, uint32_t level)
{
    return store_->Unlock(static_cast<uint32_t>(face), level);
}

Result CubeTexture::AddDirtyRect(CubeFace face, const Rect* rect)
{
    return store_->AddDirtyRect(static_cast<uint32_t>(face), rect);
}

Result CubeTexture::GetCubeMapSurface(CubeFace face, uint32_t level, Surface** out)
{
    // The enum can carry any 32-bit value through a cast, so the face is checked too: 0 to 5 pass,
    // PositiveX to NegativeZ.
    if (!out || level >= GetLevelCount() || static_cast<uint32_t>(face) >= 6)
        return Result::InvalidCall;
    *out = new Surface(store_, static_cast<uint32_t>(face), level);
    return Result::Ok;
}

} // namespace d3d9
