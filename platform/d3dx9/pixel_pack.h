#pragma once
// B G R A pixels written into the uncompressed device formats, and whole
// locked levels read into B G R A and written back. Narrow channels keep
// their top bits, so a level read with ConvertToBgra and written here
// comes back unchanged. Bits that a format leaves unused (the X of X8 and
// X1) are written as ones; L8 takes the luminance of the colour.
#include <cstdint>

#include "platform/d3d9/types.h"
#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

// Converts `count` pixels from `bgra` into `dst` in `format`. False for
// block-compressed and unknown formats.
bool ConvertFromBgra(d3d9::Format format, const uint8_t* bgra, uint32_t count, uint8_t* dst);

// Writes a packed level into locked memory of `format` (rows `pitch` apart).
bool PackLevel(d3d9::Format format, const PixelLevel& level, const d3d9::LockedRect& out);

// Writes `level` into the top-left corner of width x height locked pixels
// in `format`, what it does not cover as transparent black: the level as
// a picture padded to the texture's size, in one pass over the texture.
bool PackPadded(d3d9::Format format, const PixelLevel& level, uint32_t width, uint32_t height,
                const d3d9::LockedRect& out);

// Reads width x height pixels of locked memory in `format` into a packed
// level; block formats are decoded. False for formats we cannot read.
bool UnpackLevel(d3d9::Format format, const d3d9::LockedRect& in, uint32_t width, uint32_t height,
                 PixelLevel* out);

} // namespace d3dx9
