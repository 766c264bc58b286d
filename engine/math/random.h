#pragma once
// The engine's pseudo-random generator: MT19937 seeded by the classic
// multiply-by-69069 fill, so a seed gives the same sequence as the widely
// used compact implementation of that generator. One global instance,
// seeded from the wall clock on first use; main thread only, no lock.
#include <cstdint>

#include "engine/math/vector.h"

namespace math {

class Random {
public:
    // The global generator; the first call seeds it with time(NULL).
    static Random& Instance();

    // An unseeded generator seeds itself with 4357 on its first draw.
    Random() = default;

    // The seed is forced odd, so 0 and 1 give the same sequence.
    void Seed(uint32_t seed);
    uint32_t Next();
    // Next() * 2^-32 rounded to a float: in [0, 1], exactly 1 for draws
    // within 128 of 2^32.
    float NextFloat();

    // Bounds in either order, both included; equal bounds return without
    // drawing.
    int32_t RangeInt(int32_t a, int32_t b);
    float RangeFloat(float a, float b);
    // x from a.x..b.x, then y from a.y..b.y.
    Vec2 RangeVec2(const Vec2& a, const Vec2& b);
    // x, then y, each from a..b.
    Vec2 RangeVec2Same(float a, float b);
    // An index of counts[0..n) drawn with the chance count / total, so
    // never one whose count is 0; 0 when n is 0 or less or the counts sum
    // to nothing (no draw then). A count below 0 counts as none.
    int32_t PickWeighted(const int32_t* counts, int32_t n);

private:
    static constexpr int kWords = 624;

    uint32_t Reload();

    // One spare word past the 624 of the generator, never read.
    uint32_t state_[kWords + 1] = {};
    int next_ = 0;
    // Words left before the next reload; -1 before the first seeding.
    int32_t left_ = -1;
};

} // namespace math
