// The screenshot taken at the end of a frame: the back buffer copied into a
// temporary surface (halved on request), then kept in memory or written as
// a PNG or JPEG file.
#include <cstring>

#include "engine/dx9/dx9_graphics.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3dx9/save_texture.h"
#include "platform/d3dx9/surface_copy.h"

namespace {

#define SHOT_LOG(level) LOG_MSG((level), "dx9_graphics")

// Takes the error as text because callers bring results of two different types, from d3d9 and
// d3dx9, each with its own naming function.
void Warn(const char* what, const char* error)
{
    SHOT_LOG(util::MSG_WARNING) << what;
    SHOT_LOG(util::MSG_WARNING) << "DX Error: " << error;
}

// A copy of the locked surface's rows as they lie in memory.
bool KeepPixels(d3d9::Surface& surface, ScreenshotRequest& request)
{
    d3d9::LockedRect locked;
    const d3d9::Result result = surface.LockRect(&locked, nullptr, d3d9::kLockReadOnly);
    if (d3d9::Failed(result)) {
        Warn("Unable to take screenshot : couldn't lock the copied picture", Dx9Graphics::ErrorName(result));
        return false;
    }
    // The pitch is the length of a row in bytes and may include padding, so sizes are computed
    // from it and not from the width.
    const uint32_t pitch = static_cast<uint32_t>(locked.pitch);
    // From here the format field holds bytes per pixel instead of the device's format number. With
    // a width of 800 and a pitch of 3200 it becomes 4, and at 600 rows the size is 1920000 bytes.
    request.format = pitch / request.width;
    request.size = request.height * pitch;
    request.pixels.resize(request.size);
    std::memcpy(request.pixels.data(), locked.bits, request.size);
    // The copy has to be finished by now, as the locked pointer is valid only until the unlock.
    surface.UnlockRect();
    return true;
}

} // namespace

// Moving the request out empties the member, so each request is served once. The local pointer
// owns it until the return, and a callback must not keep the address it is given.
bool Dx9Graphics::TakeScreenshot()
{
    std::unique_ptr<ScreenshotRequest> request = std::move(screenshot);
    if (!request)
        return false;
    // The caller hears of every outcome, so a failed shot never looks like
    // one still being saved, and never passes for a taken one.
    request->succeeded = CaptureScreenshot(*request);
    if (!request->succeeded) {
        // Leaves no half-filled picture for the callback to read.
        request->pixels.clear();
        request->size = 0;
    }
    if (request->callback)
        request->callback(request.get());
    return request->succeeded;
}

// Gives up at the first step that fails, after logging it. The Ref objects release both surfaces
// on every way out.
bool Dx9Graphics::CaptureScreenshot(ScreenshotRequest& request)
{
    if (!device) {
        SHOT_LOG(util::MSG_WARNING) << "Unable to take screenshot: there is no device";
        return false;
    }
    d3d9::Ref<d3d9::Surface> backBuffer;
    d3d9::Result result = device->GetBackBuffer(0, 0, backBuffer.Out());
    if (d3d9::Failed(result)) {
        Warn("Unable to take screenshot: can't lock the backbuffer", ErrorName(result));
        return false;
    }
    const bool jpeg = (request.flags & ScreenshotRequest::kJpeg) != 0;
    // Set for shots kept in memory too, although only the file branch writes to it.
    request.path = request.baseName + (jpeg ? ".jpg" : ".png");
    SHOT_LOG(util::MSG_COMMENT) << "Saving screenshot at " << request.path;

    d3d9::SurfaceDesc desc;
    result = backBuffer->GetDesc(&desc);
    if (d3d9::Failed(result)) {
        Warn("Unable to take screenshot : no surface description found", ErrorName(result));
        return false;
    }
    request.width = desc.width;
    request.height = desc.height;
    request.format = static_cast<uint32_t>(desc.format);
    // Whole-number halving drops the remainder: 801 becomes 400, and 1 becomes 0, which the next
    // step turns away.
    if (request.flags & ScreenshotRequest::kHalfSize) {
        request.width /= 2;
        request.height /= 2;
    }
    d3d9::Ref<d3d9::Surface> copy;
    // An empty size becomes InvalidCall without asking the device, so it takes the same failure
    // path as a refused surface.
    result = request.width == 0 || request.height == 0
                 ? d3d9::Result::InvalidCall
                 : device->CreateOffscreenPlainSurface(request.width, request.height, desc.format,
                                                       d3d9::Pool::Default, copy.Out());
    if (d3d9::Failed(result)) {
        Warn("Unable to take screenshot : failed to create temp surface", ErrorName(result));
        return false;
    }
    // The null rectangles stand for the whole surfaces, so a half-size target makes this call
    // shrink the picture, with the box filter averaging neighbouring pixels.
    const d3dx9::Result copied = d3dx9::LoadSurfaceFromSurface(device.Get(), copy.Get(), nullptr, backBuffer.Get(),
                                                               nullptr, d3dx9::Filter::Box);
    if (d3dx9::Failed(copied)) {
        Warn("Unable to take screenshot : couldn't copy the background surface over", d3dx9::ResultName(copied));
        return false;
    }

    if (request.flags & ScreenshotRequest::kInMemory) {
        if (!KeepPixels(*copy.Get(), request))
            return false;
    } else {
        const d3dx9::Result saved =
            d3dx9::SaveSurfaceToFile(device.Get(), request.path, jpeg ? d3dx9::FileFormat::Jpg : d3dx9::FileFormat::Png,
                                     copy.Get(), nullptr);
        if (d3dx9::Failed(saved)) {
            SHOT_LOG(util::MSG_ERROR) << "Unable to save screenshot " << request.path << " : "
                                      << d3dx9::ResultName(saved);
            return false;
        }
    }
    return true;
}
