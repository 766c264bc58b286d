#include "engine/num/hash_string.h"

#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The bytes looked at together: those of a block that are zero are passed
// over at once.
constexpr size_t kBlock = 32;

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

#if !defined(__SSE2__)
constexpr size_t kWord = sizeof(uint64_t);
constexpr uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7Full;

// Eight bytes, the first in the lowest bits.
uint64_t LoadWord(const unsigned char* at)
{
    uint64_t word;
    std::memcpy(&word, at, kWord);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// One bit for each byte of the word that is not zero, the first byte's lowest:
// the bytes' top bits, gathered into the highest byte by a multiplication
// whose partial products never overlap.
uint32_t NonZeroByteBits(uint64_t word)
{
    const uint64_t tops = (((word & kLowSeven) + kLowSeven) | word) & ~kLowSeven;
    return static_cast<uint32_t>(((tops >> 7) * 0x0102040810204080ull) >> 56);
}
#endif

// One bit for each of the block's bytes that is not zero, the first byte's lowest.
uint32_t NonZeroBytes(const unsigned char* block)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16));
    const auto zeros = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, zero))) |
                       static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, zero))) << 16;
    return ~zeros;
#else
    uint32_t bits = 0;
    for (size_t w = 0; w < kBlock / kWord; ++w)
        bits |= NonZeroByteBits(LoadWord(block + w * kWord)) << (w * kWord);
    return bits;
#endif
}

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
    for (; i + kBlock <= count; i += kBlock) {
        uint32_t marks = NonZeroBytes(bytes + i);
        if (marks == 0)
            continue;
        // The block's first non-zero byte may be far from the last one;
        // the others are less than a block away, their powers in the table.
        const unsigned char* block = bytes + i;
        uint32_t last = static_cast<uint32_t>(__builtin_ctz(marks));
        h = (h * Power(i + last + 1 - done)) ^ block[last];
        for (marks &= marks - 1; marks != 0; marks &= marks - 1) {
            // Never zero here; the builtin spares the check for it.
            const auto at = static_cast<uint32_t>(__builtin_ctz(marks));
            h = (h * kPowers[at - last]) ^ block[at];
            last = at;
        }
        done = i + last + 1;
    }
    h *= Power(i - done);
    for (; i < count; ++i)
        h = (h * kMultiplier) ^ bytes[i];
    return h;
}

} // namespace num
