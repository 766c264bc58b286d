/*
 * Works out the device format and the position of each face and mip level in a DDS file, then
 * decodes the levels to four-byte BGRA pixels. ParseDds does the checking, and both ReadDdsInfo
 * and DecodeDds start from the layout it returns. The level arithmetic in DdsLayout serves the
 * size check as well as the later reads, so a change to it alters both what is accepted and what
 * is addressed. That arithmetic needs the width, height and format set first, and LevelOffset also
 * needs faceBytes.
 */
#include "platform/d3dx9/dds_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/dxt.h"
#include "platform/d3d9/format.h"
#include "platform/d3dx9/byte_io.h"
#include "platform/d3dx9/pixel_convert.h"

namespace d3dx9 {

namespace {

// Header fields, as byte offsets from the start of the file (after the
// four-byte magic the header proper is 124 bytes long).
constexpr size_t kHeaderBytes = 128;
constexpr size_t kHeaderSize = 4, kHeight = 12, kWidth = 16, kMipCount = 28;
constexpr size_t kPixelFlags = 80, kFourCc = 84, kBitCount = 88;
constexpr size_t kRedMask = 92, kGreenMask = 96, kBlueMask = 100, kAlphaMask = 104;
constexpr size_t kCaps2 = 112;

constexpr uint32_t kPfAlphaPixels = 0x1, kPfAlpha = 0x2, kPfFourCc = 0x4, kPfRgb = 0x40,
                   kPfLuminance = 0x20000;
constexpr uint32_t kCaps2CubeMap = 0x200, kCaps2AllFaces = 0xFC00, kCaps2Volume = 0x200000;

// Puts the first letter in the low byte, matching what Le32 reads from the file: DXT1 becomes
// 0x31545844. Being constexpr, it can serve as a case label.
constexpr uint32_t FourCc(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16) |
           (uint32_t(uint8_t(d)) << 24);
}

struct Masks {
    uint32_t bits, r, g, b, a;
    bool operator==(const Masks&) const = default;
};

// The device format of a pixel-format block; Unknown when we take none.
d3d9::Format PixelFormat(const uint8_t* h)
{
    using d3d9::Format;
    const uint32_t flags = Le32(h + kPixelFlags);
    if (flags & kPfFourCc) {
        switch (Le32(h + kFourCc)) {
        case FourCc('D', 'X', 'T', '1'): return Format::Dxt1;
        case FourCc('D', 'X', 'T', '3'): return Format::Dxt3;
        case FourCc('D', 'X', 'T', '5'): return Format::Dxt5;
        default: return Format::Unknown;
        }
    }
    // The alpha mask counts only when a flag announces it. A 32-bit file with 0xFF000000 in that
    // field but no alpha flag is therefore X8R8G8B8.
    const uint32_t alpha = (flags & (kPfAlphaPixels | kPfAlpha)) ? Le32(h + kAlphaMask) : 0;
    const Masks m{Le32(h + kBitCount), Le32(h + kRedMask), Le32(h + kGreenMask), Le32(h + kBlueMask), alpha};
    // Bit count and all four masks must match exactly, so a file with red and blue swapped is
    // Unknown, not read with wrong colours.
    if (flags & kPfRgb) {
        if (m == Masks{32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}) return Format::A8R8G8B8;
        if (m == Masks{32, 0xFF0000, 0xFF00, 0xFF, 0}) return Format::X8R8G8B8;
        if (m == Masks{24, 0xFF0000, 0xFF00, 0xFF, 0}) return Format::R8G8B8;
        if (m == Masks{16, 0xF800, 0x7E0, 0x1F, 0}) return Format::R5G6B5;
        if (m == Masks{16, 0x7C00, 0x3E0, 0x1F, 0x8000}) return Format::A1R5G5B5;
        if (m == Masks{16, 0x7C00, 0x3E0, 0x1F, 0}) return Format::X1R5G5B5;
        if (m == Masks{16, 0xF00, 0xF0, 0xF, 0xF000}) return Format::A4R4G4B4;
        return Format::Unknown;
    }
    // Luminance sits in the red mask; the green and blue masks are not looked at.
    if (flags & kPfLuminance) {
        if (m.bits == 8 && m.r == 0xFF && m.a == 0) return Format::L8;
        if (m.bits == 16 && m.r == 0xFF && m.a == 0xFF00) return Format::A8L8;
        return Format::Unknown;
    }
    if ((flags & kPfAlpha) && m.bits == 8 && m.a == 0xFF)
        return Format::A8;
    return Format::Unknown;
}

} // namespace

// A side stops at 1 while the other goes on halving: 8x2 is followed by 4x1, 2x1 and 1x1. The
// level must stay below 32 for the shift to be defined.
uint32_t DdsLayout::LevelWidth(uint32_t level) const { return std::max(width >> level, 1u); }
uint32_t DdsLayout::LevelHeight(uint32_t level) const { return std::max(height >> level, 1u); }

uint32_t DdsLayout::LevelPitch(uint32_t level) const
{
    const d3d9::FormatInfo info = d3d9::GetFormatInfo(format);
    const uint32_t w = LevelWidth(level);
    // A partial block at the right edge takes a whole one: a DXT1 row 10 pixels wide has 3 blocks
    // of 8 bytes, so the pitch is 24.
    return info.blockBytes ? ((w + 3) / 4) * info.blockBytes : w * info.bytesPerPixel;
}

size_t DdsLayout::LevelBytes(uint32_t level) const
{
    const uint32_t h = LevelHeight(level);
    // Height rounds up to whole blocks too, so a compressed level 1 pixel high still has one row
    // of blocks.
    const uint32_t rows = d3d9::IsBlockCompressed(format) ? (h + 3) / 4 : h;
    return size_t(LevelPitch(level)) * rows;
}

size_t DdsLayout::LevelOffset(uint32_t face, uint32_t level) const
{
    // For an 8x8 A8R8G8B8 cube with 4 levels a face takes 256 + 64 + 16 + 4 = 340 bytes, so face
    // 1, level 2 starts at 128 + 340 + 256 + 64 = 788.
    size_t offset = dataOffset + face * faceBytes;
    for (uint32_t l = 0; l < level; ++l)
        offset += LevelBytes(l);
    return offset;
}

bool LooksLikeDds(const uint8_t* bytes, size_t size)
{
    return size >= 4 && std::memcmp(bytes, "DDS ", 4) == 0;
}

// The caller's layout is filled only after the last check has passed; an early return leaves it at
// its defaults.
Result ParseDds(const uint8_t* bytes, size_t size, DdsLayout* out)
{
    *out = DdsLayout{};
    // The length test comes before any header field is read, and it also keeps size - kHeaderBytes
    // below from wrapping.
    if (!LooksLikeDds(bytes, size) || size < kHeaderBytes || Le32(bytes + kHeaderSize) != 124)
        return Result::InvalidData;
    const uint32_t caps2 = Le32(bytes + kCaps2);
    if (caps2 & kCaps2Volume)
        return Result::NotAvailable;

    DdsLayout layout;
    layout.width = Le32(bytes + kWidth);
    layout.height = Le32(bytes + kHeight);
    if (const Result r = CheckImageSize(layout.width, layout.height); Failed(r))
        return r;
    layout.format = PixelFormat(bytes);
    if (layout.format == d3d9::Format::Unknown)
        return Result::NotAvailable;
    const uint32_t mipCount = Le32(bytes + kMipCount);
    // A count of zero means the file has just its top level.
    layout.levels = mipCount ? mipCount : 1;
    // Refusing counts beyond the full chain also bounds the loop that sums the level sizes.
    if (layout.levels > d3d9::FullChainLevels(layout.width, layout.height))
        return Result::InvalidData;
    if (caps2 & kCaps2CubeMap) {
        // A device cube texture has all six faces, and they are square.
        if ((caps2 & kCaps2AllFaces) != kCaps2AllFaces || layout.width != layout.height)
            return Result::InvalidData;
        layout.faces = 6;
    } else {
        layout.faces = 1;
    }
    layout.dataOffset = kHeaderBytes;
    // LevelBytes reads the dimensions and format from layout itself, so this sum must come after
    // they are set.
    for (uint32_t level = 0; level < layout.levels; ++level)
        layout.faceBytes += layout.LevelBytes(level);
    // Widened to 64 bits so that six faces cannot overflow the product where size_t is 32 bits.
    // Extra bytes after the last face are accepted.
    if (uint64_t(layout.faceBytes) * layout.faces > size - kHeaderBytes)
        return Result::InvalidData;
    *out = layout;
    return Result::Ok;
}

namespace {

ImageInfo InfoOf(const DdsLayout& layout)
{
    ImageInfo info;
    info.width = layout.width;
    info.height = layout.height;
    info.depth = 1;
    // This is the file's own level count, even when DecodeDds was asked for fewer.
    info.mipLevels = layout.levels;
    info.format = layout.format;
    info.resourceType = layout.faces == 6 ? d3d9::ResourceType::CubeTexture : d3d9::ResourceType::Texture;
    info.fileFormat = FileFormat::Dds;
    return info;
}

} // namespace

Result ReadDdsInfo(const uint8_t* bytes, size_t size, ImageInfo* out)
{
    *out = ImageInfo{};
    DdsLayout layout;
    const Result r = ParseDds(bytes, size, &layout);
    if (Succeeded(r))
        *out = InfoOf(layout);
    return r;
}

Result DecodeDds(const uint8_t* bytes, size_t size, uint32_t levels, DecodedImage* out)
{
    out->Clear();
    DdsLayout layout;
    if (const Result r = ParseDds(bytes, size, &layout); Failed(r))
        return r;
    // Asking for more levels than the file has gives those it has: 10 requested from a file of 4
    // decodes 4.
    const uint32_t count = levels ? std::min(levels, layout.levels) : layout.levels;
    if (const Result r = out->Allocate(layout.faces, count, layout.width, layout.height); Failed(r))
        return r;
    out->info = InfoOf(layout);
    const bool blocks = d3d9::IsBlockCompressed(layout.format);
    for (uint32_t face = 0; face < layout.faces; ++face) {
        for (uint32_t level = 0; level < count; ++level) {
            // The offset comes from the file's whole chain, not from count, because skipped levels
            // still lie between one face and the next.
            const uint8_t* src = bytes + layout.LevelOffset(face, level);
            PixelLevel& dst = out->At(face, level);
            if (blocks) {
                // The source pitch steps over a row of blocks, while the output pitch steps over
                // one row of pixels.
                d3d9::DecodeBlocks(layout.format, src, dst.width, dst.height, layout.LevelPitch(level),
                                   dst.bgra.data(), dst.width * 4);
                continue;
            }
            const uint32_t pitch = layout.LevelPitch(level);
            for (uint32_t y = 0; y < dst.height; ++y)
                ConvertToBgra(layout.format, src + size_t(y) * pitch, dst.width, dst.bgra.data() + size_t(y) * dst.width * 4);
        }
    }
    return Result::Ok;
}

} // namespace d3dx9
