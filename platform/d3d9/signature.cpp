#include "platform/d3d9/signature.h"

#include <cstring>

namespace d3d9::detail {

namespace {

// Mixes one word in: a multiply and shifts spread every bit over the value.
uint64_t Mix(uint64_t value, uint64_t word)
{
    value ^= word + 0x9E3779B97F4A7C15ull + (value << 6) + (value >> 2);
    value *= 0xFF51AFD7ED558CCDull;
    return value ^ (value >> 33);
}

} // namespace

void Signature::Add(const void* bytes, size_t size)
{
    const auto* from = static_cast<const uint8_t*>(bytes);
    // The length first, so that split points matter.
    value_ = Mix(value_, size);
    for (; size >= 8; size -= 8, from += 8) {
        uint64_t word;
        std::memcpy(&word, from, 8);
        value_ = Mix(value_, word);
    }
    if (size) {
        uint64_t word = 0;
        std::memcpy(&word, from, size);
        value_ = Mix(value_, word);
    }
}

} // namespace d3d9::detail
