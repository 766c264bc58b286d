#pragma once
// PNG files through libpng: every PNG colour type and bit depth is read
// (palettes, grey and 16-bit channels become 8-bit B G R A; a transparency
// chunk gives alpha); samples are taken as stored, whatever gamma the file
// names. Written as 8-bit RGB, or RGBA when the image has alpha.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

bool LooksLikePng(const uint8_t* bytes, size_t size);

Result ReadPngInfo(const uint8_t* bytes, size_t size, ImageInfo* out);
Result DecodePng(const uint8_t* bytes, size_t size, DecodedImage* out);
Result EncodePng(const ImageView& view, std::vector<uint8_t>* out);

} // namespace d3dx9
