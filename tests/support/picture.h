#pragma once
// A picture as the tests hold one, whether made in code or read back from a
// render target: 0xAARRGGBB values, rows from the top.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testkit {

struct Picture {
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> argb;

    uint32_t At(uint32_t x, uint32_t y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

} // namespace testkit
