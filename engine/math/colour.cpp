#include "engine/math/colour.h"

namespace math {

namespace {

uint32_t ChannelByte(float value)
{
    const float scaled = value * 255.0f;
    // A value whose product does not fit a 32-bit integer (or a NaN) has no
    // defined conversion; it gives the byte of the integer 0x80000000, 0.
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f))
        return 0;
    return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFFu;
}

} // namespace

uint32_t MakeARGB(float r, float g, float b, float a)
{
    return ChannelByte(a) << 24 | ChannelByte(r) << 16 | ChannelByte(g) << 8 | ChannelByte(b);
}

float GetRed(uint32_t packed)
{
    return static_cast<float>((packed >> 16) & 0xFFu) / 255.0f;
}

float GetGreen(uint32_t packed)
{
    return static_cast<float>((packed >> 8) & 0xFFu) / 255.0f;
}

float GetBlue(uint32_t packed)
{
    return static_cast<float>(packed & 0xFFu) / 255.0f;
}

float GetAlpha(uint32_t packed)
{
    return static_cast<float>((packed >> 24) & 0xFFu) / 255.0f;
}

Vec4 ToRGBA(uint32_t packed)
{
    return Vec4(GetRed(packed), GetGreen(packed), GetBlue(packed), GetAlpha(packed));
}

} // namespace math
