#pragma once
// Scaling packed B G R A pictures: textures made at another size than
// their file, generated mip levels, and copies between surfaces of
// different sizes.
#include <cstdint>

#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

enum class Filter : uint32_t {
    None,   // no scaling: the source's top-left part, transparent black beyond it
    Point,  // the nearest source pixel
    Box,    // the average of the source pixels under each destination pixel
};

// Makes `out` a width x height picture from `source` with the filter.
void Resample(const PixelLevel& source, uint32_t width, uint32_t height, Filter filter, PixelLevel* out);

} // namespace d3dx9
