#include "engine/num/hash_string.h"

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

// kMultiplier to the power n, modulo 2^32.
uint32_t MultiplierPower(size_t n)
{
    uint32_t result = 1, square = kMultiplier;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result *= square;
        square *= square;
    }
    return result;
}

bool ZeroWord(const unsigned char* at)
{
    uint64_t word;
    std::memcpy(&word, at, kWord);
    return word == 0;
}

} // namespace

uint32_t HashBytes(const void* data, size_t count)
{
    // Saved data is mostly zeros, and a zero byte only multiplies the hash:
    // a run of n of them multiplies it by kMultiplier^n at once. The result
    // is the byte-by-byte one.
    uint32_t h = kSeed;
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    while (i + kWord <= count) {
        if (ZeroWord(bytes + i)) {
            size_t run = kWord;
            while (i + run + kWord <= count && ZeroWord(bytes + i + run))
                run += kWord;
            h *= MultiplierPower(run);
            i += run;
            continue;
        }
        for (const size_t end = i + kWord; i < end; ++i)
            h = (h * kMultiplier) ^ bytes[i];
    }
    for (; i < count; ++i)
        h = (h * kMultiplier) ^ bytes[i];
    return h;
}

} // namespace num
