#pragma once
// The opaque 0xAARRGGBB colours the drawing tests paint and read back.
#include <cstdint>

namespace testkit {

inline constexpr uint32_t kBlack = 0xFF000000u;
inline constexpr uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr uint32_t kRed = 0xFFFF0000u;
inline constexpr uint32_t kGreen = 0xFF00FF00u;
inline constexpr uint32_t kBlue = 0xFF0000FFu;

} // namespace testkit
