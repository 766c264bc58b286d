/*
 * Counts the bytes held through the global operator new and remembers the highest count.
 * Allocations raise the count and then the peak; frees lower the count alone. A new AllocationPeak
 * sets the shared peak back to the current count, so Bytes gives the rise since then.
 */
#include "tests/platform/d3dx9/allocation_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> held{0};
std::atomic<size_t> peak{0};

} // namespace

// Every form but the aligned ones, which keep the library's pairs: a
// block must be freed by the family that took it, and sanitizers check.
void* operator new(size_t size)
{
    // malloc(0) may return null, which would look like a failure.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    const size_t now = held += malloc_usable_size(p);
    size_t seen = peak.load();
    // A failed exchange reloads seen, so the loop also ends once another thread has stored a
    // higher peak.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return p;
}

void* operator new[](size_t size) { return operator new(size); }

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    // The size must be read before the block is freed.
    held -= malloc_usable_size(p);
    std::free(p);
}

void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }

namespace d3dx9_test {

AllocationPeak::AllocationPeak() : start_(held.load()) { peak = start_; }

size_t AllocationPeak::Bytes() const { return peak.load() - start_; }

} // namespace d3dx9_test
