#pragma once
// Packed colours: one unsigned 32-bit value with alpha in bits 24-31, red in
// 16-23, green in 8-15 and blue in 0-7 (the layout the renderer takes).
#include <cstdint>

#include "engine/math/vector.h"

namespace math {

// Each channel is its value times 255 truncated toward zero, of which only
// the low 8 bits are kept (so 1.2 gives 306, stored as 50).
uint32_t MakeARGB(float r, float g, float b, float a);

// One channel of a packed colour as 0..1 (the byte divided by 255).
float GetRed(uint32_t packed);
float GetGreen(uint32_t packed);
float GetBlue(uint32_t packed);
float GetAlpha(uint32_t packed);
// All four as (red, green, blue, alpha).
Vec4 ToRGBA(uint32_t packed);

} // namespace math
