/*
 * Unpacks DXT blocks of 4x4 texels into rows of 4-byte pixels in the order B, G, R, A.
 * DecodeBlocks decodes each block into a local array of 16 texels, then copies out those that lie
 * inside the image. Colours must be decoded before alpha, because the colour step writes all four
 * channels and the alpha step then replaces only the last.
 */
#include "platform/d3d9/dxt.h"

#include "platform/d3d9/format.h"

namespace d3d9 {

namespace {

struct Bgra {
    uint8_t b, g, r, a;
};

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

Bgra Expand565(uint16_t c)
{
    // The top bits are repeated at the bottom so that the full range is reached: 31 becomes 248 |
    // 7 = 255, and 0 stays 0.
    const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {static_cast<uint8_t>((b << 3) | (b >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
            static_cast<uint8_t>((r << 3) | (r >> 2)), 255};
}

// The weights must add up to sum, which keeps the result within a byte; it rounds down.
uint8_t Mix(uint32_t a, uint32_t b, uint32_t wa, uint32_t wb, uint32_t sum)
{
    return static_cast<uint8_t>((a * wa + b * wb) / sum);
}

Bgra MixColour(Bgra a, Bgra b, uint32_t wa, uint32_t wb, uint32_t sum)
{
    return {Mix(a.b, b.b, wa, wb, sum), Mix(a.g, b.g, wa, wb, sum), Mix(a.r, b.r, wa, wb, sum), 255};
}

// The colour half of a block: two end points and sixteen 2-bit indices. The
// three-colour mode with transparent black exists only in DXT1.
void DecodeColours(const uint8_t* block, bool allowThreeColour, Bgra out[16])
{
    const uint16_t c0 = Read16(block), c1 = Read16(block + 2);
    Bgra palette[4] = {Expand565(c0), Expand565(c1), {}, {}};
    // The order of the end points, compared as raw 16-bit values, selects the mode; equal ones
    // select three colours.
    if (c0 > c1 || !allowThreeColour) {
        palette[2] = MixColour(palette[0], palette[1], 2, 1, 3);
        palette[3] = MixColour(palette[0], palette[1], 1, 2, 3);
    } else {
        palette[2] = MixColour(palette[0], palette[1], 1, 1, 2);
        palette[3] = {0, 0, 0, 0};
    }
    const uint32_t indices = block[4] | (block[5] << 8) | (block[6] << 16) | (uint32_t(block[7]) << 24);
    for (int i = 0; i < 16; ++i)
        out[i] = palette[(indices >> (2 * i)) & 3];
}

void DecodeExplicitAlpha(const uint8_t* block, Bgra out[16])
{
    for (int i = 0; i < 16; ++i) {
        // The low nibble comes first: byte 0xA3 gives texel 0 alpha 3 * 17 = 51 and texel 1 alpha
        // 170.
        const uint32_t nibble = (block[i / 2] >> ((i & 1) * 4)) & 15;
        out[i].a = static_cast<uint8_t>(nibble * 17);
    }
}

void DecodeInterpolatedAlpha(const uint8_t* block, Bgra out[16])
{
    const uint32_t a0 = block[0], a1 = block[1];
    uint8_t palette[8] = {static_cast<uint8_t>(a0), static_cast<uint8_t>(a1)};
    // End points 210 and 0 give six steps, 180 down to 30; 0 and 100 give four, 20 to 80, plus
    // fixed 0 and 255.
    if (a0 > a1) {
        for (uint32_t i = 1; i <= 6; ++i)
            palette[i + 1] = Mix(a0, a1, 7 - i, i, 7);
    } else {
        for (uint32_t i = 1; i <= 4; ++i)
            palette[i + 1] = Mix(a0, a1, 5 - i, i, 5);
        palette[6] = 0;
        palette[7] = 255;
    }
    // The 3-bit indices cross byte borders (texel 2 has bits 6 to 8), so all 48 bits are gathered
    // first.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        out[i].a = palette[(bits >> (3 * i)) & 7];
}

} // namespace

bool DecodeBlocks(Format format, const uint8_t* blocks, uint32_t width, uint32_t height,
                  uint32_t blockPitch, uint8_t* out, uint32_t outPitch)
{
    if (!IsBlockCompressed(format))
        return false;
    const uint32_t blockBytes = GetFormatInfo(format).blockBytes;
    // Partial blocks count as whole: a width of 5 reads two blocks a row. blockPitch is the bytes
    // from one row of blocks to the next.
    for (uint32_t by = 0; by < (height + 3) / 4; ++by) {
        for (uint32_t bx = 0; bx < (width + 3) / 4; ++bx) {
            const uint8_t* block = blocks + by * blockPitch + bx * blockBytes;
            Bgra texels[16];
            if (format == Format::Dxt1) {
                DecodeColours(block, true, texels);
            } else {
                DecodeColours(block + 8, false, texels);
                if (format == Format::Dxt3)
                    DecodeExplicitAlpha(block, texels);
                else
                    DecodeInterpolatedAlpha(block, texels);
            }
            // Texels beyond the right or bottom edge are dropped, so out needs no padding.
            for (uint32_t y = 0; y < 4 && by * 4 + y < height; ++y) {
                for (uint32_t x = 0; x < 4 && bx * 4 + x < width; ++x) {
                    const Bgra& t = texels[y * 4 + x];
                    uint8_t* p = out + (by * 4 + y) * outPitch + (bx * 4 + x) * 4;
                    p[0] = t.b;
                    p[1] = t.g;
                    p[2] = t.r;
                    p[3] = t.a;
                }
            }
        }
    }
    return true;
}

} // namespace d3d9
