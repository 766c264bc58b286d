#pragma once
// BMP files with a Windows info header (40 bytes or one of its longer
// successors): 24-bit and 32-bit colour, 32-bit with bit-field masks
// (where an alpha mask keeps the alpha), and 8-bit palettised; rows stored
// from the bottom or, with a negative height, from the top. Run-length
// compressed and other depths are not taken.
#include <cstddef>
#include <cstdint>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

bool LooksLikeBmp(const uint8_t* bytes, size_t size);

Result ReadBmpInfo(const uint8_t* bytes, size_t size, ImageInfo* out);
Result DecodeBmp(const uint8_t* bytes, size_t size, DecodedImage* out);

} // namespace d3dx9
