#include "engine/math/random.h"

#include <algorithm>
#include <climits>
#include <ctime>

namespace math {

namespace {

constexpr int kShift = 397;
constexpr uint32_t kMatrix = 0x9908B0DFu;

uint32_t Temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
}

} // namespace

Random& Random::Instance()
{
    static Random instance = [] {
        Random r;
        r.Seed(static_cast<uint32_t>(std::time(nullptr)));
        return r;
    }();
    return instance;
}

void Random::Seed(uint32_t seed)
{
    uint32_t x = seed | 1u;
    state_[0] = x;
    for (int i = 1; i < kWords; ++i) {
        x *= 69069u;
        state_[i] = x;
    }
    left_ = 0;
}

uint32_t Random::Reload()
{
    if (left_ < -1)
        Seed(4357);
    next_ = 1;
    left_ = kWords - 1;
    for (int k = 0; k < kWords; ++k) {
        const uint32_t s0 = state_[k];
        const uint32_t s1 = state_[(k + 1) % kWords];
        const uint32_t mixed = (s0 & 0x80000000u) | (s1 & 0x7FFFFFFFu);
        state_[k] = state_[(k + kShift) % kWords] ^ (mixed >> 1) ^ ((s1 & 1u) ? kMatrix : 0u);
    }
    return Temper(state_[0]);
}

uint32_t Random::Next()
{
    if (--left_ < 0)
        return Reload();
    return Temper(state_[next_++]);
}

float Random::NextFloat()
{
    // Exact in double, then one rounding to float.
    return static_cast<float>(static_cast<double>(Next()) * (1.0 / 4294967296.0));
}

int32_t Random::RangeInt(int32_t a, int32_t b)
{
    const int32_t lo = a < b ? a : b;
    const int32_t hi = a < b ? b : a;
    if (lo == hi)
        return lo;
    const uint32_t span = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u;
    // The full 32-bit range wraps the span to 0: every value is allowed.
    const uint32_t offset = span == 0 ? Next() : Next() % span;
    return static_cast<int32_t>(static_cast<uint32_t>(lo) + offset);
}

float Random::RangeFloat(float a, float b)
{
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    if (lo == hi)
        return lo;
    const float r = NextFloat();
    // One rounding to float, and no overflow of hi - lo for extreme bounds.
    float v = static_cast<float>(lo + static_cast<double>(r) * (static_cast<double>(hi) - lo));
    if (v < lo)
        v = lo;
    if (v > hi)
        v = hi;
    return v;
}

Vec2 Random::RangeVec2(const Vec2& a, const Vec2& b)
{
    const float x = RangeFloat(a.x, b.x);
    const float y = RangeFloat(a.y, b.y);
    return Vec2(x, y);
}

Vec2 Random::RangeVec2Same(float a, float b)
{
    const float x = RangeFloat(a, b);
    const float y = RangeFloat(a, b);
    return Vec2(x, y);
}

int32_t Random::PickWeighted(const int32_t* counts, int32_t n)
{
    if (!counts || n <= 0)
        return 0;
    int64_t total = 0;
    for (int32_t i = 0; i < n; ++i)
        total += counts[i] > 0 ? counts[i] : 0;
    if (total <= 0)
        return 0;
    // A draw from 0..total - 1 falls below 0 at the index whose counts
    // cover it, so an index with no count is never chosen. (Drawn from
    // 1..total with the draw of total sent to index 0, an empty first
    // count would still be chosen once in total.)
    int64_t x = RangeInt(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)) - 1);
    for (int32_t i = 0; i < n; ++i) {
        x -= counts[i] > 0 ? counts[i] : 0;
        if (x < 0)
            return i;
    }
    return 0;
}

} // namespace math
