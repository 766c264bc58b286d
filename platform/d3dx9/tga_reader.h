#pragma once
// TGA files: true colour of 24 or 32 bits and 8-bit grey, uncompressed or
// run-length encoded, stored from the bottom or the top row and from the
// left or the right. TGA has no signature, so the header is checked closely.
#include <cstddef>
#include <cstdint>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

// True when the header is one this reader takes (the pixels are not checked).
bool LooksLikeTga(const uint8_t* bytes, size_t size);

Result ReadTgaInfo(const uint8_t* bytes, size_t size, ImageInfo* out);
Result DecodeTga(const uint8_t* bytes, size_t size, DecodedImage* out);

} // namespace d3dx9
