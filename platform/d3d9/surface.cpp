/*
 * Forwards each call to the shared image store with the face and level fixed at construction, so
 * surfaces of the same level work on the same image. Each surface's shared pointer keeps the store
 * alive.
 */
#include "platform/d3d9/surface.h"

#include "platform/d3d9/image_store.h"

namespace d3d9 {

Surface::Surface(std::shared_ptr<detail::ImageStore> store, uint32_t face, uint32_t level)
    : store_(std::move(store)), face_(face), level_(level)
{
}

Surface::~Surface() = default;

Result Surface::GetDesc(SurfaceDesc* out) const
{
    if (!out)
        return Result::InvalidCall;
    *out = store_->Describe(level_, ResourceType::Surface);
    return Result::Ok;
}

Result Surface::LockRect(LockedRect* out, const Rect* rect, uint32_t flags)
{
    // Arguments go on unchecked; the store's result is the caller's.
    return store_->Lock(face_, level_, rect, flags, out);
}

Result Surface::UnlockRect() { return store_->Unlock(face_, level_); }

uint32_t Surface::Width() const { return store_->LevelWidth(level_); }
uint32_t Surface::Height() const { return store_->LevelHeight(level_); }

} // namespace d3d9
