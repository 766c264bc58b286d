/*
 * Turns a BMP file held in memory into a description or into pixels stored as blue, green, red and
 * alpha bytes. ParseHeader runs first for both public readers: it checks the file's sizes and
 * offsets against the buffer and fills a BmpHeader. DecodeRow relies on those checks and does not
 * test the buffer's length again, so a new layout needs its bounds test in ParseHeader. Output
 * rows run from the top, whichever order the file uses.
 */
#include "platform/d3dx9/bmp_reader.h"

#include <bit>
#include <climits>

#include "platform/d3dx9/byte_io.h"

namespace d3dx9 {

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kPlainRgb = 0, kBitFields = 3;

// One channel of a bit-field pixel: where its bits are and how many.
struct Channel {
    uint32_t mask = 0, shift = 0;

    // An empty mask gets shift 0, because countr_zero would give 32 and shifting a 32-bit value
    // that far is undefined.
    explicit Channel(uint32_t m = 0) : mask(m), shift(m ? std::countr_zero(m) : 0) {}
    uint8_t Extract(uint32_t pixel, uint8_t absent) const
    {
        if (!mask)
            return absent;
        const uint64_t top = mask >> shift;
        // Scales to 0..255 with rounding. Mask 0x7C00 has top 31, so a stored 16 gives (16 * 255 +
        // 15) / 31 = 132. The 64-bit product leaves room for wide masks.
        return uint8_t((uint64_t((pixel & mask) >> shift) * 255 + top / 2) / top);
    }
    // Contiguous, as every writer makes them.
    bool Valid() const { return !mask || std::has_single_bit((mask >> shift) + 1); }
};

// Offsets count from the start of the file. The palette fields stay 0 unless the file has 8 bits
// per pixel.
struct BmpHeader {
    uint32_t width = 0, height = 0;
    bool topDown = false;
    uint32_t bitCount = 0;
    bool bitFields = false;
    Channel red, green, blue, alpha;
    size_t paletteOffset = 0;
    uint32_t paletteSize = 0;
    size_t dataOffset = 0;
    size_t stride = 0;
};

Result ParseHeader(const uint8_t* bytes, size_t size, BmpHeader* out)
{
    if (!LooksLikeBmp(bytes, size) || size < kFileHeaderBytes + 4)
        return Result::InvalidData;
    const uint32_t infoSize = Le32(bytes + 14);
    // A 12-byte header marks the older core-header BMP, a real but untaken kind, so it is told
    // apart from damage.
    if (infoSize < kInfoHeaderBytes)
        return infoSize == 12 ? Result::NotAvailable : Result::InvalidData;
    // Past this test the fixed fields up to offset 53 can be read. Subtracting from size avoids a
    // sum that a huge infoSize could wrap.
    if (size < kFileHeaderBytes + kInfoHeaderBytes || infoSize > size - kFileHeaderBytes)
        return Result::InvalidData;
    const int32_t width = int32_t(Le32(bytes + 18)), height = int32_t(Le32(bytes + 22));
    const uint32_t planes = Le16(bytes + 26), bitCount = Le16(bytes + 28), compression = Le32(bytes + 30);
    const uint32_t coloursUsed = Le32(bytes + 46);
    // INT32_MIN is refused because its magnitude does not fit a signed 32-bit height.
    if (planes != 1 || width <= 0 || height == 0 || height == INT32_MIN)
        return Result::InvalidData;
    const bool plain = compression == kPlainRgb && (bitCount == 8 || bitCount == 24 || bitCount == 32);
    const bool fields = compression == kBitFields && bitCount == 32;
    if (!plain && !fields)
        return Result::NotAvailable;
    out->width = uint32_t(width);
    out->height = height < 0 ? uint32_t(-int64_t(height)) : uint32_t(height);
    out->topDown = height < 0;
    out->bitCount = bitCount;
    out->bitFields = fields;
    if (const Result r = CheckImageSize(out->width, out->height); Failed(r))
        return r;

    size_t afterHeader = kFileHeaderBytes + infoSize;
    if (fields) {
        // The colour masks follow a 40-byte header and sit inside longer ones,
        // at the same place; only the longer headers carry an alpha mask.
        if (infoSize == kInfoHeaderBytes)
            afterHeader += 12;
        // Covers the three colour masks at offsets 54 to 65. The alpha mask at 66 is read only
        // from headers of 56 bytes or more, which the earlier length test has already placed
        // inside the buffer.
        if (size < kFileHeaderBytes + kInfoHeaderBytes + 12 || afterHeader > size)
            return Result::InvalidData;
        out->red = Channel(Le32(bytes + 54));
        out->green = Channel(Le32(bytes + 58));
        out->blue = Channel(Le32(bytes + 62));
        out->alpha = Channel(infoSize >= 56 ? Le32(bytes + 66) : 0);
        if (!out->red.Valid() || !out->green.Valid() || !out->blue.Valid() || !out->alpha.Valid())
            return Result::InvalidData;
    }
    if (bitCount == 8) {
        // Zero colours used means the full 256. Entries take four bytes each.
        out->paletteSize = coloursUsed ? coloursUsed : 256;
        out->paletteOffset = afterHeader;
        if (out->paletteSize > 256 || size_t(out->paletteSize) * 4 > size - afterHeader)
            return Result::InvalidData;
    }
    out->dataOffset = Le32(bytes + 10);
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, giving a stride of 16
    // though the pixels fill only 15.
    out->stride = (size_t(out->width) * bitCount + 31) / 32 * 4;
    // The last row's padding may be missing; its pixels may not.
    const size_t lastRow = (size_t(out->width) * bitCount + 7) / 8;
    // Each test keeps the next subtraction from wrapping, and dividing avoids a height times
    // stride product. A 5 by 2 image at 24 bits needs 16 + 15 = 31 bytes from dataOffset.
    if (out->dataOffset > size || size - out->dataOffset < lastRow ||
        (size - out->dataOffset - lastRow) / out->stride < out->height - 1)
        return Result::InvalidData;
    return Result::Ok;
}

ImageInfo InfoOf(const BmpHeader& h)
{
    ImageInfo info;
    info.width = h.width;
    info.height = h.height;
    info.depth = 1;
    info.mipLevels = 1;
    // Palettised files report X8R8G8B8, and only a non-zero alpha mask yields A8R8G8B8.
    info.format = h.bitCount == 24 ? d3d9::Format::R8G8B8
                  : h.alpha.mask  ? d3d9::Format::A8R8G8B8
                                  : d3d9::Format::X8R8G8B8;
    info.fileFormat = FileFormat::Bmp;
    return info;
}

void DecodeRow(const BmpHeader& h, const uint8_t* palette, const uint8_t* src, uint8_t* dst)
{
    for (uint32_t x = 0; x < h.width; ++x, dst += 4) {
        if (h.bitCount == 8) {
            // An index past the palette reads as black.
            const uint32_t index = src[x];
            const uint8_t* entry = index < h.paletteSize ? palette + index * 4 : nullptr;
            dst[0] = entry ? entry[0] : 0;
            dst[1] = entry ? entry[1] : 0;
            dst[2] = entry ? entry[2] : 0;
            dst[3] = 255;
        } else if (h.bitFields) {
            const uint32_t v = Le32(src + size_t(x) * 4);
            dst[0] = h.blue.Extract(v, 0);
            dst[1] = h.green.Extract(v, 0);
            dst[2] = h.red.Extract(v, 0);
            dst[3] = h.alpha.Extract(v, 255);
        } else {
            // The file already stores blue, green, red. The fourth byte of a plain 32-bit pixel is
            // ignored and the output is opaque.
            const uint8_t* p = src + size_t(x) * (h.bitCount / 8);
            dst[0] = p[0];
            dst[1] = p[1];
            dst[2] = p[2];
            dst[3] = 255;
        }
    }
}

} // namespace

bool LooksLikeBmp(const uint8_t* bytes, size_t size)
{
    return size >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// On failure the caller is left with a default ImageInfo, not one from an earlier call.
Result ReadBmpInfo(const uint8_t* bytes, size_t size, ImageInfo* out)
{
    *out = ImageInfo{};
    BmpHeader h;
    const Result r = ParseHeader(bytes, size, &h);
    if (Succeeded(r))
        *out = InfoOf(h);
    return r;
}

Result DecodeBmp(const uint8_t* bytes, size_t size, DecodedImage* out)
{
    out->Clear();
    BmpHeader h;
    if (const Result r = ParseHeader(bytes, size, &h); Failed(r))
        return r;
    if (const Result r = out->Allocate(1, 1, h.width, h.height); Failed(r))
        return r;
    PixelLevel& level = out->At(0, 0);
    for (uint32_t y = 0; y < h.height; ++y) {
        // In a bottom-up file of height 4, output row 0 comes from file row 3.
        const uint32_t fileRow = h.topDown ? y : h.height - 1 - y;
        DecodeRow(h, bytes + h.paletteOffset, bytes + h.dataOffset + fileRow * h.stride,
                  level.bgra.data() + size_t(y) * h.width * 4);
    }
    out->info = InfoOf(h);
    return Result::Ok;
}

} // namespace d3dx9
