#pragma once
// The screen the font tests lay text out on, in pixels.
#include <cstdint>

namespace fonttest {

constexpr uint32_t kScreenW = 1000;
constexpr uint32_t kScreenH = 500;

} // namespace fonttest
