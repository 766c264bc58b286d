#pragma once
// A 64-bit fingerprint of bytes folded in one after another, for telling
// whether what a sequence of draws would put on a target is the same as
// the last time. Not meant to resist chosen input: it tells apart what an
// honest caller draws.
#include <cstddef>
#include <cstdint>

namespace d3d9::detail {

class Signature {
public:
    void Add(const void* bytes, size_t size);
    template <class T>
    void AddValue(const T& value)
    {
        Add(&value, sizeof value);
    }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 0x9E3779B97F4A7C15ull;
};

} // namespace d3d9::detail
