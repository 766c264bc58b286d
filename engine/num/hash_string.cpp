#include "engine/num/hash_string.h"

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

uint32_t HashBytes(const void* data, size_t count)
{
    uint32_t h = kSeed;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < count; ++i)
        h = (h * kMultiplier) ^ bytes[i];
    return h;
}

} // namespace num
