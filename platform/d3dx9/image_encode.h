#pragma once
// Image files written into memory, for saving textures, render targets and
// screenshots. PNG and JPEG go through their libraries; BMP, TGA and DDS
// are written here:
// - BMP: 24-bit, bottom-up; with alpha, 32-bit with a header that names
//   the alpha mask.
// - TGA: uncompressed 24-bit, or 32-bit with alpha, top row first.
// - DDS: one uncompressed level, X8R8G8B8, or A8R8G8B8 with alpha.
#include <cstdint>
#include <vector>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

// InvalidCall for an empty or inconsistent view; `out` is empty on failure.
Result EncodeImage(FileFormat format, const ImageView& view, std::vector<uint8_t>* out);

} // namespace d3dx9
