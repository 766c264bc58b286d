/*
 * Reads surfaces into packed pixels and copies between surfaces of different formats and sizes.
 * LoadSurfaceFromSurface checks both rectangles, reads the source through ReadSurface, crops and
 * scales in memory, then packs the result into the locked destination. The source is read and
 * unlocked before the destination is locked, so the two are not held locked together.
 */
#include "platform/d3dx9/surface_copy.h"

#include <cstring>

#include "platform/d3d9/device.h"
#include "platform/d3d9/format.h"
#include "platform/d3d9/surface.h"
#include "platform/d3dx9/pixel_pack.h"

namespace d3dx9 {

namespace {

bool Within(const d3d9::Rect& r, uint32_t width, uint32_t height)
{
    // The signs are tested before the casts, as a right edge of -1 would otherwise turn into
    // 4294967295. A rectangle without area fails as well.
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && uint32_t(r.right) <= width &&
           uint32_t(r.bottom) <= height;
}

d3d9::Rect Whole(uint32_t width, uint32_t height)
{
    return {0, 0, int32_t(width), int32_t(height)};
}

Result ReadLockable(d3d9::Surface* surface, const d3d9::SurfaceDesc& desc, PixelLevel* out)
{
    d3d9::LockedRect locked;
    if (const d3d9::Result r = surface->LockRect(&locked, nullptr, d3d9::kLockReadOnly); d3d9::Failed(r))
        return FromDevice(r);
    const bool read = UnpackLevel(desc.format, locked, desc.width, desc.height, out);
    // Unlocked before the outcome is looked at, so a format that cannot be read does not leave the
    // surface locked.
    surface->UnlockRect();
    return read ? Result::Ok : Result::NotAvailable;
}

// Checks nothing itself: r must already have passed Within for the source's size, or the row
// copies would read outside it.
void Crop(const PixelLevel& source, const d3d9::Rect& r, PixelLevel* out)
{
    out->width = uint32_t(r.right - r.left);
    out->height = uint32_t(r.bottom - r.top);
    out->bgra.resize(size_t(out->width) * out->height * 4);
    for (uint32_t y = 0; y < out->height; ++y)
        std::memcpy(out->bgra.data() + size_t(y) * out->width * 4,
                    source.bgra.data() + ((size_t(r.top) + y) * source.width + size_t(r.left)) * 4,
                    size_t(out->width) * 4);
}

} // namespace

Result ReadSurface(d3d9::Device* device, d3d9::Surface* surface, PixelLevel* out)
{
    *out = PixelLevel{};
    d3d9::SurfaceDesc desc;
    if (!surface || d3d9::Failed(surface->GetDesc(&desc)))
        return Result::InvalidCall;
    // Only render targets take the detour through the device, so a null device is accepted for
    // other surfaces.
    if (!(desc.usage & d3d9::kUsageRenderTarget))
        return ReadLockable(surface, desc, out);
    if (!device)
        return Result::InvalidCall;
    d3d9::Ref<d3d9::Surface> copy;
    // GetRenderTargetData needs a system memory surface of the same size and format as the target.
    // That is also why desc describes the copy when it is read below.
    d3d9::Result r = device->CreateOffscreenPlainSurface(desc.width, desc.height, desc.format,
                                                         d3d9::Pool::SystemMem, copy.Out());
    if (d3d9::Succeeded(r))
        r = device->GetRenderTargetData(surface, copy.Get());
    if (d3d9::Failed(r))
        return FromDevice(r);
    return ReadLockable(copy.Get(), desc, out);
}

Result LoadSurfaceFromSurface(d3d9::Device* device, d3d9::Surface* destination, const d3d9::Rect* destinationRect,
                              d3d9::Surface* source, const d3d9::Rect* sourceRect, Filter filter)
{
    d3d9::SurfaceDesc to, from;
    if (!destination || !source || d3d9::Failed(destination->GetDesc(&to)) || d3d9::Failed(source->GetDesc(&from)))
        return Result::InvalidCall;
    const d3d9::Rect target = destinationRect ? *destinationRect : Whole(to.width, to.height);
    const d3d9::Rect taken = sourceRect ? *sourceRect : Whole(from.width, from.height);
    // The destination is written through a lock, so a render target is refused here, before any
    // pixels are read.
    if (!Within(target, to.width, to.height) || !Within(taken, from.width, from.height) ||
        (to.usage & d3d9::kUsageRenderTarget))
        return Result::InvalidCall;
    if (d3d9::IsBlockCompressed(to.format))
        return Result::NotAvailable;

    PixelLevel pixels;
    if (const Result r = ReadSurface(device, source, &pixels); Failed(r))
        return r;
    if (sourceRect) {
        PixelLevel part;
        Crop(pixels, taken, &part);
        pixels = std::move(part);
    }
    PixelLevel scaled;
    // With Filter::None the part is not stretched: a 64 x 64 part in a 128 x 128 target fills the
    // top-left quarter, and the rest is written as transparent black.
    Resample(pixels, uint32_t(target.right - target.left), uint32_t(target.bottom - target.top), filter, &scaled);

    d3d9::LockedRect locked;
    // Only the target rectangle is locked, so the returned pointer starts at its top-left corner
    // and the scaled picture is packed from there with no offset.
    if (const d3d9::Result r = destination->LockRect(&locked, &target, 0); d3d9::Failed(r))
        return FromDevice(r);
    const bool written = PackLevel(to.format, scaled, locked);
    destination->UnlockRect();
    return written ? Result::Ok : Result::NotAvailable;
}

} // namespace d3dx9
