#pragma once
// A surface: one level (and face) of a texture, the device's back buffer, or
// an off-screen plain surface of its own (system memory only). Surfaces of
// render targets cannot be locked; the others can.
#include <memory>

#include "platform/d3d9/resource.h"
#include "platform/d3d9/types.h"

namespace d3d9 {

namespace detail { class ImageStore; }

class Surface final : public RefCounted {
public:
    Surface(std::shared_ptr<detail::ImageStore> store, uint32_t face, uint32_t level);

    Result GetDesc(SurfaceDesc* out) const;
    // A null rectangle locks the whole surface. Flags: kLock*.
    Result LockRect(LockedRect* out, const Rect* rect, uint32_t flags);
    Result UnlockRect();

    const std::shared_ptr<detail::ImageStore>& Store() const { return store_; }
    uint32_t Face() const { return face_; }
    uint32_t Level() const { return level_; }
    uint32_t Width() const;
    uint32_t Height() const;

private:
    ~Surface() override;

    std::shared_ptr<detail::ImageStore> store_;
    uint32_t face_;
    uint32_t level_;
};

} // namespace d3d9
