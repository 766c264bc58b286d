#pragma once
// The opaque colours the minigame pictures are drawn in and read back as
// (0xAARRGGBB, as testkit::Picture holds them).
#include <cstdint>

namespace homkit {

inline constexpr uint32_t kBlack = 0xFF000000u;
inline constexpr uint32_t kRed = 0xFFFF0000u;
inline constexpr uint32_t kGreen = 0xFF00FF00u;
inline constexpr uint32_t kBlue = 0xFF0000FFu;
inline constexpr uint32_t kWhite = 0xFFFFFFFFu;

} // namespace homkit
