/*
 * Pins how four float channels pack into one 32-bit ARGB value, and how red and green are read
 * back as fractions of 255.
 */
#include "engine/math/colour.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(MakeARGB, ChannelsAreTruncatedAndKeepTheirLowByte)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float r, g, b, a; uint32_t expected; };
    // Channels are scaled by 255 and never clamped, so a value above 1 wraps: 1.2 gives 306, and
    // 306 - 256 = 50 = 0x32.
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, 1.0f, 0xFFFF0000u},
        {0.5f, 0.5f, 0.5f, 0.5f, 0x7F7F7F7Fu},  // 127.5 truncates to 127
        {1.2f, 0.0f, 0.0f, 0.0f, 0x00320000u},  // 306, low byte 50
        {0.0f, 0.0f, 1.0f, 0.0f, 0x000000FFu},
        {0.0f, 0.25f, 0.0f, 0.0f, 0x00003F00u},  // 63.75
        {-0.5f, 0.0f, 0.0f, 0.0f, 0x00810000u},  // -127 keeps its low byte
        {0.0f, nan, 1e10f, 0.0f, 0x00000000u},   // no integer: byte 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(math::MakeARGB(c.r, c.g, c.b, c.a), c.expected)
            << c.r << ", " << c.g << ", " << c.b << ", " << c.a;
}

TEST(PackedColour, RedAndGreenAsFractions)
{
    // Four different bytes, so reading the wrong one shows: red is 0xFF, green 0x40 = 64.
    const uint32_t packed = 0x12FF40ABu;
    EXPECT_EQ(math::GetRed(packed), 1.0f);
    EXPECT_EQ(math::GetGreen(packed), 64.0f / 255.0f);
    EXPECT_FLOAT_EQ(math::GetGreen(packed), 0.2509804f);
    EXPECT_EQ(math::GetRed(0xFF00FFFFu), 0.0f);
    EXPECT_EQ(math::GetGreen(0xFFFF00FFu), 0.0f);
}

} // namespace
