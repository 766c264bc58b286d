#pragma once
// Pixels of the uncompressed device formats turned into B G R A bytes, as
// the device samples them: X8 and X1 read as opaque, L8 as grey, A8 as
// black with that alpha. Channels narrower than 8 bits are widened by
// repeating their top bits, so that full scale stays 255.
#include <cstdint>

#include "platform/d3d9/types.h"

namespace d3dx9 {

// Converts `count` pixels of `format` from `src` into `dst` (4 bytes each).
// False for block-compressed and unknown formats.
bool ConvertToBgra(d3d9::Format format, const uint8_t* src, uint32_t count, uint8_t* dst);

} // namespace d3dx9
