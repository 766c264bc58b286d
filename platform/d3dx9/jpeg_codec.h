#pragma once
// JPEG files through libjpeg: colour and grey baseline or progressive files
// are read (CMYK is not taken); a file that ends before its last scan is
// refused rather than shown half grey. Written as colour at a fixed quality.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

constexpr int kJpegQuality = 90;

bool LooksLikeJpeg(const uint8_t* bytes, size_t size);

Result ReadJpegInfo(const uint8_t* bytes, size_t size, ImageInfo* out);
Result DecodeJpeg(const uint8_t* bytes, size_t size, DecodedImage* out);
// The alpha of the view is dropped.
Result EncodeJpeg(const ImageView& view, std::vector<uint8_t>* out);

} // namespace d3dx9
