/*
 * Holds the renderer's calculations that need no device: card class, texture memory, draw scale,
 * refresh rate and gamma ramp. The functions keep no state and work only on their arguments.
 */
#include "engine/dx9/dx9_device_math.h"

#include <algorithm>

#include "engine/render/graphics.h"

int32_t Dx9CardClass(const d3d9::Caps& caps)
{
    if (!caps.hardwareTransformAndLight)
        return Graphics::kCardNoHardwareTnL;
    // Version 1.1 is the least that counts; a card with 1.0 stays in the hardware T&L class.
    const bool shaders11 =
        caps.pixelShaderMajor > 1 || (caps.pixelShaderMajor == 1 && caps.pixelShaderMinor >= 1);
    return shaders11 ? Graphics::kCardPixelShaders : Graphics::kCardHardwareTnL;
}

const char* Dx9CardClassName(int32_t cardClass)
{
    switch (cardClass) {
    case Graphics::kCardNoHardwareTnL: return "DX6";
    case Graphics::kCardHardwareTnL: return "DX7";
    default: return "DX9";
    }
}

uint32_t Dx9TextureMegabytes(uint32_t bytes)
{
    // Rounds up to a multiple of 16 MB: the addition carries into the next step and the mask drops
    // the low four bits. 100 MB becomes 115 after the shift and 112 after the mask.
    return static_cast<uint32_t>(((static_cast<uint64_t>(bytes) + 0xFFFFFF) >> 20) & 0xFF0);
}

bool Dx9IsLowTextureMemory(uint32_t megabytes)
{
    // 0 does not count as low.
    return megabytes >= 1 && megabytes <= 255;
}

float Dx9DrawScale(uint32_t backBufferWidth, uint32_t backBufferHeight, uint32_t logicalHeight)
{
    if (logicalHeight == 0 || backBufferHeight == logicalHeight)
        return 1.0f;
    float scale = static_cast<float>(backBufferHeight) / static_cast<float>(logicalHeight);
    // A portrait back buffer is never scaled up: 720 x 1280 with a logical height of 768 gives
    // 1.67, cut to 1.
    if (backBufferWidth < backBufferHeight && scale > 1.0f)
        scale = 1.0f;
    return std::clamp(scale, 0.1f, 2.0f);
}

bool Dx9IsSixteenBitFormat(d3d9::Format format)
{
    return format == d3d9::Format::R5G6B5 || format == d3d9::Format::X1R5G5B5 || format == d3d9::Format::A1R5G5B5;
}

uint32_t Dx9FullScreenRefreshRate(const std::vector<d3d9::DisplayMode>& modes, uint32_t width, uint32_t height,
                                  bool sixteenBit)
{
    // Stays 0 when no mode matches, which Direct3D takes as the adapter's default rate. Rates of
    // 50 and 75 give 75, but 60 wins wherever it is listed.
    uint32_t highest = 0;
    for (const d3d9::DisplayMode& mode : modes) {
        if (mode.width != width || mode.height != height || Dx9IsSixteenBitFormat(mode.format) != sixteenBit)
            continue;
        if (mode.refreshRate == 60)
            return 60;
        highest = std::max(highest, mode.refreshRate);
    }
    return highest;
}

void Dx9BuildGammaRamp(float red, float green, float blue, d3d9::GammaRamp* ramp)
{
    const float factors[3] = {red, green, blue};
    uint16_t* channels[3] = {ramp->red, ramp->green, ramp->blue};
    for (int i = 0; i < 256; ++i) {
        float t = static_cast<float>(i) * 0.003921569f;
        // Folding t makes the weight w 0 at both ends and almost 1 in the middle, so black and
        // white stay put while the midtones move.
        if (t > 0.5f)
            t = 1.0f - t;
        const float w = 4.0f * t * t;
        for (int c = 0; c < 3; ++c) {
            // A factor of 0.5 gives k = 0 and a straight ramp. With 0.75, k is 0.5 and entry 128
            // rises from 32768 to about 49023.
            const float k = 2.0f * (factors[c] - 0.5f);
            float value = static_cast<float>(256 * i) * (1.0f + k * w);
            // Only a factor above 1 can get past the 16-bit limit.
            if (value > 65535.0f)
                value = 65535.0f;
            channels[c][i] = static_cast<uint16_t>(value);
        }
    }
}
