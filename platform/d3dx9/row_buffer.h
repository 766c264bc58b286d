#pragma once
// The pixels of a one-level picture, taken as a decoder delivers its rows,
// so that a file that claims a large picture and ends early costs the
// memory of the rows it gave, not of the picture it claimed. Memory grows
// in doubling steps up to the whole picture; nothing is cleared ahead.
//
// The buffer keeps no resources of its own (the pixels belong to the
// image), so decoders may hold it in frames that libpng and libjpeg leave
// by a long jump.
#include <cstddef>
#include <cstdint>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

class RowBuffer {
public:
    // Makes `image` one face of one level of width x height without any
    // rows yet; the size must have passed CheckImageSize.
    RowBuffer(DecodedImage* image, uint32_t width, uint32_t height);

    // Row y, with room for every row above it; null when the memory is not
    // there.
    uint8_t* Row(uint32_t y);

private:
    PixelLevel* level_;
    size_t rowBytes_;
    size_t totalBytes_;
};

} // namespace d3dx9
