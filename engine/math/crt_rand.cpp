#include "engine/math/crt_rand.h"

#include <atomic>

namespace math {

namespace {

// Process-wide and atomic so that draws from a worker thread neither race
// with the main thread nor lose a step of the sequence.
std::atomic<uint32_t> g_state{1};

uint32_t Step(uint32_t x)
{
    return x * 214013u + 2531011u;
}

} // namespace

int CrtRand()
{
    uint32_t x = g_state.load(std::memory_order_relaxed);
    uint32_t next = Step(x);
    while (!g_state.compare_exchange_weak(x, next, std::memory_order_relaxed))
        next = Step(x);
    return static_cast<int>((next >> 16) & 0x7FFFu);
}

void CrtSrand(uint32_t seed)
{
    g_state.store(seed, std::memory_order_relaxed);
}

} // namespace math
