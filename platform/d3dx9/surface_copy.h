#pragma once
// Copies between surfaces with scaling and format conversion. A surface
// that can be locked is read directly (block formats decoded on the CPU);
// a render target, the back buffer among them, is first read into a
// system-memory surface by the device, which the main thread alone may do.
// The device is needed only for such sources.
#include <cstdint>

#include "platform/d3d9/types.h"
#include "platform/d3dx9/image_types.h"
#include "platform/d3dx9/pixel_resample.h"

namespace d3d9 {
class Device;
class Surface;
} // namespace d3d9

namespace d3dx9 {

// The whole surface as packed B G R A.
Result ReadSurface(d3d9::Device* device, d3d9::Surface* surface, PixelLevel* out);

// Copies a rectangle of the source into a rectangle of a lockable
// destination, scaled with the filter and converted to the destination's
// format (not a block format). Null rectangles mean whole surfaces.
Result LoadSurfaceFromSurface(d3d9::Device* device, d3d9::Surface* destination, const d3d9::Rect* destinationRect,
                              d3d9::Surface* source, const d3d9::Rect* sourceRect, Filter filter);

} // namespace d3dx9
