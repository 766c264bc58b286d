#pragma once
// The C runtime's rand()/srand() of the original platform, reproduced so
// that seeded data draws the same numbers on every machine: a linear
// congruential generator (x = x * 214013 + 2531011) giving 15-bit results.
// Every draw that stands for the C library's rand() goes through here.
#include <cstdint>

namespace math {

// The largest value CrtRand returns (the runtime's RAND_MAX).
inline constexpr int kCrtRandMax = 0x7FFF;

// The next value in 0..kCrtRandMax. The sequence starts as if seeded with 1.
int CrtRand();
void CrtSrand(uint32_t seed);

} // namespace math
