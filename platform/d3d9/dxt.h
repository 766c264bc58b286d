#pragma once
// Decoding of the block-compressed formats DXT1, DXT3 and DXT5 into 32-bit
// pixels laid out as A8R8G8B8 (bytes B G R A). Used where the GL driver has
// no S3TC support, and by code that reads compressed textures back.
#include <cstdint>

#include "platform/d3d9/types.h"

namespace d3d9 {

// Decodes a width x height image whose block rows are `blockPitch` bytes
// apart into `out`, whose rows are `outPitch` bytes apart. False for a
// format that is not block-compressed.
bool DecodeBlocks(Format format, const uint8_t* blocks, uint32_t width, uint32_t height,
                  uint32_t blockPitch, uint8_t* out, uint32_t outPitch);

} // namespace d3d9
