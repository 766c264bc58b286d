#include "engine/num/hash_string.h"

#include <array>
#include <bit>
#include <cstring>

namespace num {

static constexpr uint32_t kSeed = 17;
static constexpr uint32_t kMultiplier = 65599;

uint32_t HashString(const char* text, bool ignoreCase)
{
    uint32_t h = kSeed;
    if (!text)
        return h;
    for (const char* p = text; *p; ++p) {
        int32_t c = static_cast<signed char>(*p);
        if (ignoreCase && c >= 'a' && c <= 'z')
            c -= 32;
        h = (h * kMultiplier) ^ static_cast<uint32_t>(c);
    }
    return h;
}

namespace {

constexpr size_t kWord = sizeof(uint64_t);
constexpr uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7Full;

// kMultiplier to the power n, modulo 2^32.
constexpr uint32_t MultiplierPower(size_t n)
{
    uint32_t result = 1, square = kMultiplier;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result *= square;
        square *= square;
    }
    return result;
}

// The powers that the distances between nearby non-zero bytes need.
constexpr size_t kTabledPowers = 64;
constexpr std::array<uint32_t, kTabledPowers> kPowers = [] {
    std::array<uint32_t, kTabledPowers> powers{};
    for (size_t n = 0; n < kTabledPowers; ++n)
        powers[n] = MultiplierPower(n);
    return powers;
}();

uint32_t Power(size_t n) { return n < kTabledPowers ? kPowers[n] : MultiplierPower(n); }

// Eight bytes, the first in the lowest bits.
uint64_t LoadWord(const unsigned char* at)
{
    uint64_t word;
    std::memcpy(&word, at, kWord);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// The top bit of every byte of the word that is not zero, and no other bit.
uint64_t NonZeroBytes(uint64_t word) { return (((word & kLowSeven) + kLowSeven) | word) & ~kLowSeven; }

} // namespace

uint32_t HashBytes(const void* data, size_t count)
{
    // Saved data is mostly zeros, and a zero byte only multiplies the hash:
    // each non-zero byte multiplies it by kMultiplier to the power of its
    // distance from the last one at once, then is taken in. The result is
    // the byte-by-byte one.
    uint32_t h = kSeed;
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t done = 0; // the bytes multiplied in so far
    size_t i = 0;
    for (; i + kWord <= count; i += kWord) {
        const uint64_t word = LoadWord(bytes + i);
        if (word == 0)
            continue;
        uint64_t marks = NonZeroBytes(word);
        do {
            // Never zero here; the builtin spares the check for it.
            const unsigned bit = static_cast<unsigned>(__builtin_ctzll(marks));
            marks &= marks - 1;
            const size_t end = i + bit / 8 + 1;
            h = (h * Power(end - done)) ^ bytes[end - 1];
            done = end;
        } while (marks != 0);
    }
    h *= Power(i - done);
    for (; i < count; ++i)
        h = (h * kMultiplier) ^ bytes[i];
    return h;
}

} // namespace num
