#pragma once
// Image files in memory: what they are and their pixels. The kind of file
// is told by its content, not its name: PNG, JPEG, DDS and BMP by their
// signatures, then TGA, which has none, by a header that holds together.
// Every reader takes untrusted bytes: sizes are checked against the data
// and against the limits of image_types.h, and a damaged file gives a
// failure result, never a crash.
#include <cstddef>
#include <cstdint>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

// False when the bytes are none of the five kinds.
bool DetectFileFormat(const uint8_t* bytes, size_t size, FileFormat* out);

// The header's description without decoding the pixels. On failure `out`
// is all zeros.
Result GetImageInfo(const uint8_t* bytes, size_t size, ImageInfo* out);

// Decodes the file. `levels` limits the mip levels taken from a DDS (0:
// all it holds); other files have one. A cube-map DDS gives six faces. On
// failure `out` is empty.
Result DecodeImage(const uint8_t* bytes, size_t size, DecodedImage* out, uint32_t levels = 0);

} // namespace d3dx9
