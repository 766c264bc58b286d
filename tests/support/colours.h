#pragma once
// The plain opaque colours the pixel tests paint with and read back,
// as 0xAARRGGBB values.
#include <cstdint>

namespace testkit {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// The colour with its alpha set to fully opaque.
constexpr uint32_t Opaque(uint32_t argb) { return argb | 0xFF000000u; }

} // namespace testkit
