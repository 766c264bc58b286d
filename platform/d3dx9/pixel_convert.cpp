/*
 * Turns a run of uncompressed device pixels into B G R A bytes, one pixel at a time. ConvertToBgra
 * steps through the source by the format's pixel size; formats of whole bytes are reordered
 * directly, while 16-bit pixels are read as one value whose fields Widen cuts out and scales.
 */
#include "platform/d3dx9/pixel_convert.h"

#include "platform/d3d9/format.h"
#include "platform/d3dx9/byte_io.h"

namespace d3dx9 {

namespace {

// A field of `bits` bits at `shift` scaled to 0..255.
uint8_t Widen(uint32_t value, uint32_t shift, uint32_t bits)
{
    const uint32_t v = (value >> shift) & ((1u << bits) - 1);
    switch (bits) {
    case 1: return v ? 255 : 0;
    // Multiplying by 17 repeats the four bits: 0xA becomes 0xAA.
    case 4: return uint8_t(v * 17);
    // The top bits fill the gap left by the shift: 16 gives 128 + 4 = 132, and 31 gives 255.
    case 5: return uint8_t((v << 3) | (v >> 2));
    case 6: return uint8_t((v << 2) | (v >> 4));
    default: return uint8_t(v);
    }
}

void Put(uint8_t* dst, uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    dst[0] = b;
    dst[1] = g;
    dst[2] = r;
    dst[3] = a;
}

} // namespace

bool ConvertToBgra(d3d9::Format format, const uint8_t* src, uint32_t count, uint8_t* dst)
{
    using d3d9::Format;
    const uint32_t step = d3d9::GetFormatInfo(format).bytesPerPixel;
    // A step of 0 means the format has no size per pixel, and the source would never advance.
    if (step == 0 || d3d9::GetFormatInfo(format).depthStencil)
        return false;
    for (uint32_t i = 0; i < count; ++i, src += step, dst += 4) {
        switch (format) {
        case Format::A8R8G8B8: Put(dst, src[0], src[1], src[2], src[3]); break;
        case Format::X8R8G8B8:
        case Format::R8G8B8: Put(dst, src[0], src[1], src[2], 255); break;
        case Format::R5G6B5: {
            const uint32_t v = Le16(src);
            Put(dst, Widen(v, 0, 5), Widen(v, 5, 6), Widen(v, 11, 5), 255);
            break;
        }
        case Format::X1R5G5B5:
        case Format::A1R5G5B5: {
            const uint32_t v = Le16(src);
            // The top bit counts only for A1; X1 is opaque whatever that bit holds.
            const uint8_t a = format == Format::A1R5G5B5 ? Widen(v, 15, 1) : 255;
            Put(dst, Widen(v, 0, 5), Widen(v, 5, 5), Widen(v, 10, 5), a);
            break;
        }
        case Format::A4R4G4B4: {
            const uint32_t v = Le16(src);
            Put(dst, Widen(v, 0, 4), Widen(v, 4, 4), Widen(v, 8, 4), Widen(v, 12, 4));
            break;
        }
        case Format::A8: Put(dst, 0, 0, 0, src[0]); break;
        case Format::L8: Put(dst, src[0], src[0], src[0], 255); break;
        case Format::A8L8: Put(dst, src[0], src[0], src[0], src[1]); break;
        // A format with a pixel size but no case stops at the first pixel, before anything is
        // written. With a count of 0 the loop does not run and the call returns true.
        default: return false;
        }
    }
    return true;
}

} // namespace d3dx9
