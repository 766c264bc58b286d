/*
 * Moves pictures between B G R A levels and the rows of a device format. ConvertFromBgra packs one
 * run of pixels, and PackLevel and PackPadded call it row by row, stepping the target by its own
 * pitch, which may exceed the row's bytes. UnpackLevel goes the other way, through ConvertToBgra
 * or, for block-compressed formats, DecodeBlocks. A format that the conversion does not handle
 * comes back as false.
 */
#include "platform/d3dx9/pixel_pack.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/d3d9/dxt.h"
#include "platform/d3d9/format.h"
#include "platform/d3dx9/pixel_convert.h"

namespace d3dx9 {

namespace {

// Keeps the top bits without rounding: 200 as 5 bits is 25, placed at `shift`. Since ConvertToBgra
// widens by repeating top bits, a field it widened narrows back to the same value.
uint32_t Narrow(uint8_t value, uint32_t bits, uint32_t shift)
{
    return (uint32_t(value) >> (8 - bits)) << shift;
}

// Stores the low byte first, without asking for an aligned target.
void Put16(uint8_t* dst, uint32_t v)
{
    dst[0] = uint8_t(v);
    dst[1] = uint8_t(v >> 8);
}

// Weights summing to 256, so that grey stays exactly grey.
uint8_t Luminance(const uint8_t* bgra)
{
    // The 128 rounds to the nearest value and cannot overflow the byte: white gives 65408 >> 8 =
    // 255, pure red 19763 >> 8 = 77.
    return uint8_t((bgra[2] * 77u + bgra[1] * 150u + bgra[0] * 29u + 128u) >> 8);
}

} // namespace

bool ConvertFromBgra(d3d9::Format format, const uint8_t* bgra, uint32_t count, uint8_t* dst)
{
    using d3d9::Format;
    const d3d9::FormatInfo info = d3d9::GetFormatInfo(format);
    if (info.bytesPerPixel == 0 || info.depthStencil)
        return false;
    if (format == Format::A8R8G8B8) {
        // The same bytes in the same order.
        std::memcpy(dst, bgra, size_t(count) * 4);
        return true;
    }
    for (uint32_t i = 0; i < count; ++i, bgra += 4, dst += info.bytesPerPixel) {
        const uint8_t b = bgra[0], g = bgra[1], r = bgra[2], a = bgra[3];
        switch (format) {
        case Format::A8R8G8B8:
        case Format::X8R8G8B8:
            dst[0] = b;
            dst[1] = g;
            dst[2] = r;
            dst[3] = format == Format::A8R8G8B8 ? a : 0xFF;
            break;
        case Format::R8G8B8:
            dst[0] = b;
            dst[1] = g;
            dst[2] = r;
            break;
        case Format::R5G6B5: Put16(dst, Narrow(r, 5, 11) | Narrow(g, 6, 5) | Narrow(b, 5, 0)); break;
        case Format::X1R5G5B5:
        case Format::A1R5G5B5: {
            // One bit of alpha splits the range in half: 127 gives 0, 128 gives 1. X1 pixels get
            // their unused bit set, so the same bits read as A1 are opaque.
            const uint32_t top = format == Format::A1R5G5B5 ? Narrow(a, 1, 15) : 0x8000;
            Put16(dst, top | Narrow(r, 5, 10) | Narrow(g, 5, 5) | Narrow(b, 5, 0));
            break;
        }
        case Format::A4R4G4B4:
            Put16(dst, Narrow(a, 4, 12) | Narrow(r, 4, 8) | Narrow(g, 4, 4) | Narrow(b, 4, 0));
            break;
        case Format::A8: dst[0] = a; break;
        case Format::L8: dst[0] = Luminance(bgra); break;
        case Format::A8L8:
            dst[0] = Luminance(bgra);
            dst[1] = a;
            break;
        default: return false;
        }
    }
    return true;
}

// The target must have room for all the level's rows at its pitch. Source rows follow each other
// without gaps, so their step comes from the width alone.
bool PackLevel(d3d9::Format format, const PixelLevel& level, const d3d9::LockedRect& out)
{
    auto* dst = static_cast<uint8_t*>(out.bits);
    for (uint32_t y = 0; y < level.height; ++y) {
        const uint8_t* row = level.bgra.data() + size_t(y) * level.width * 4;
        if (!ConvertFromBgra(format, row, level.width, dst + size_t(y) * out.pitch))
            return false;
    }
    return true;
}

// Writes the level into the top left corner of a width x height area and fills the rest; what
// reaches beyond the area is cut off. A 5 x 3 level in 8 x 4 gives three rows of 5 pixels and 3
// blanks, then one row of 8 blanks.
bool PackPadded(d3d9::Format format, const PixelLevel& level, uint32_t width, uint32_t height,
                const d3d9::LockedRect& out)
{
    const uint32_t bytesPerPixel = d3d9::GetFormatInfo(format).bytesPerPixel;
    const uint32_t covered = std::min(level.width, width);
    // One row of transparent black serves all the padding. It goes through the same conversion as
    // the picture, so the padding has the format's own form: in X8R8G8B8 its fourth byte is still
    // 0xFF.
    const std::vector<uint8_t> blank(size_t(width) * 4, 0);
    auto* dst = static_cast<uint8_t*>(out.bits);
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = dst + size_t(y) * out.pitch;
        const bool inside = y < level.height;
        // First column to pad: after the picture's pixels in a row it reaches, column 0 in the
        // rows below it.
        const uint32_t from = inside ? covered : 0;
        if (inside && !ConvertFromBgra(format, level.bgra.data() + size_t(y) * level.width * 4, covered, row))
            return false;
        if (from < width && !ConvertFromBgra(format, blank.data(), width - from, row + size_t(from) * bytesPerPixel))
            return false;
    }
    return true;
}

bool UnpackLevel(d3d9::Format format, const d3d9::LockedRect& in, uint32_t width, uint32_t height,
                 PixelLevel* out)
{
    // The output is sized and zeroed before the format is looked at, so a false return still
    // replaces what the level held.
    out->width = width;
    out->height = height;
    out->bgra.assign(size_t(width) * height * 4, 0);
    const auto* src = static_cast<const uint8_t*>(in.bits);
    // A block covers several rows of pixels, so such a level is decoded in one call rather than
    // row by row; the last argument is the distance between output rows in bytes.
    if (d3d9::IsBlockCompressed(format))
        return d3d9::DecodeBlocks(format, src, width, height, uint32_t(in.pitch), out->bgra.data(), width * 4);
    for (uint32_t y = 0; y < height; ++y)
        if (!ConvertToBgra(format, src + size_t(y) * in.pitch, width, out->bgra.data() + size_t(y) * width * 4))
            return false;
    return true;
}

} // namespace d3dx9
