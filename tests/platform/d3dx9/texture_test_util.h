#pragma once
// Reading textures back in the texture-utility tests.
#include <cstdint>
#include <vector>

#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/surface_copy.h"
#include "tests/platform/d3dx9/result_print.h"

namespace texture_test {

// A surface as 0xAARRGGBB values, rows from the top; empty when it cannot
// be read.
inline std::vector<uint32_t> SurfacePixels(d3d9::Device* device, d3d9::Surface* surface)
{
    d3dx9::PixelLevel level;
    if (d3dx9::Failed(d3dx9::ReadSurface(device, surface, &level)))
        return {};
    std::vector<uint32_t> out(size_t(level.width) * level.height);
    for (size_t i = 0; i < out.size(); ++i) {
        const uint8_t* p = &level.bgra[i * 4];
        out[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    return out;
}

inline std::vector<uint32_t> LevelPixels(d3d9::Texture* texture, uint32_t level)
{
    d3d9::Ref<d3d9::Surface> surface;
    if (d3d9::Failed(texture->GetSurfaceLevel(level, surface.Out())))
        return {};
    return SurfacePixels(nullptr, surface.Get());
}

// Every pixel of a width x height picture with one colour.
inline std::vector<uint32_t> Solid(uint32_t width, uint32_t height, uint32_t argb)
{
    return std::vector<uint32_t>(size_t(width) * height, argb);
}

} // namespace texture_test
