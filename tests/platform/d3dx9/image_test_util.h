#pragma once
// Small helpers shared by the image reader and writer tests.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/d3dx9/image_decode.h"
#include "tests/platform/d3dx9/result_print.h"
#include "tests/support/image_fixtures.h"

namespace d3dx9_test {

inline d3dx9::Result Decode(const std::vector<uint8_t>& file, d3dx9::DecodedImage* out, uint32_t levels = 0)
{
    return d3dx9::DecodeImage(file.data(), file.size(), out, levels);
}

inline std::vector<uint32_t> Pixels(const d3dx9::DecodedImage& image, uint32_t face = 0, uint32_t level = 0)
{
    return testkit::ArgbFromBgra(image.At(face, level).bgra);
}

// The picture as a reader that drops alpha must give it.
inline std::vector<uint32_t> Opaque(const testkit::Picture& p)
{
    std::vector<uint32_t> out;
    for (uint32_t c : p.argb)
        out.push_back(c | 0xFF000000u);
    return out;
}

// A DXT1 block of one colour (every index 0).
inline std::vector<uint8_t> SolidDxt1(uint16_t colour)
{
    return {uint8_t(colour), uint8_t(colour >> 8), 0, 0, 0, 0, 0, 0};
}

inline std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace d3dx9_test
