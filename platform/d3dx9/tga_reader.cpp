#include "platform/d3dx9/tga_reader.h"

#include "platform/d3dx9/byte_io.h"

namespace d3dx9 {

namespace {

constexpr size_t kHeaderBytes = 18;
constexpr uint32_t kTrueColour = 2, kGrey = 3, kRleFlag = 8;
constexpr uint32_t kRightToLeft = 0x10, kTopToBottom = 0x20;

struct TgaHeader {
    uint32_t width = 0, height = 0;
    uint32_t bytesPerPixel = 0;
    bool rle = false;
    bool grey = false;
    bool topToBottom = false;
    bool rightToLeft = false;
    size_t dataOffset = 0;
};

// InvalidData when the header is not a TGA header at all, NotAvailable for
// a TGA kind we do not take (colour-mapped, 16-bit, ...).
Result ParseHeader(const uint8_t* bytes, size_t size, TgaHeader* out)
{
    if (size < kHeaderBytes)
        return Result::InvalidData;
    const uint32_t idLength = bytes[0], mapType = bytes[1], imageType = bytes[2];
    const uint32_t mapLength = Le16(bytes + 5), mapEntryBits = bytes[7];
    const uint32_t depth = bytes[16], descriptor = bytes[17];
    const uint32_t baseType = imageType & ~kRleFlag;
    if (mapType > 1 || (imageType & ~(kRleFlag | 3u)) != 0 || baseType == 0 || (descriptor & 0xC0) != 0)
        return Result::InvalidData;
    if (baseType == kTrueColour && (depth == 24 || depth == 32)) {
        out->grey = false;
    } else if (baseType == kGrey && depth == 8) {
        out->grey = true;
    } else {
        return Result::NotAvailable;
    }
    out->width = Le16(bytes + 12);
    out->height = Le16(bytes + 14);
    if (const Result r = CheckImageSize(out->width, out->height); Failed(r))
        return r;
    out->bytesPerPixel = depth / 8;
    out->rle = imageType & kRleFlag;
    out->topToBottom = descriptor & kTopToBottom;
    out->rightToLeft = descriptor & kRightToLeft;
    // A colour map may be present even for true-colour images; it is skipped.
    const size_t mapBytes = mapType ? size_t(mapLength) * ((mapEntryBits + 7) / 8) : 0;
    out->dataOffset = kHeaderBytes + idLength + mapBytes;
    if (out->dataOffset > size)
        return Result::InvalidData;
    return Result::Ok;
}

ImageInfo InfoOf(const TgaHeader& h)
{
    ImageInfo info;
    info.width = h.width;
    info.height = h.height;
    info.depth = 1;
    info.mipLevels = 1;
    info.format = h.grey ? d3d9::Format::L8 : h.bytesPerPixel == 4 ? d3d9::Format::A8R8G8B8 : d3d9::Format::R8G8B8;
    info.fileFormat = FileFormat::Tga;
    return info;
}

// Stores the i-th pixel of the file's stream at its place in the top-down,
// left-to-right result.
void StorePixel(const TgaHeader& h, const uint8_t* src, size_t i, uint8_t* pixels)
{
    const size_t fileRow = i / h.width, fileColumn = i % h.width;
    const size_t y = h.topToBottom ? fileRow : h.height - 1 - fileRow;
    const size_t x = h.rightToLeft ? h.width - 1 - fileColumn : fileColumn;
    uint8_t* dst = pixels + (y * h.width + x) * 4;
    if (h.bytesPerPixel == 1) {
        dst[0] = dst[1] = dst[2] = src[0];
        dst[3] = 255;
    } else {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
        dst[3] = h.bytesPerPixel == 4 ? src[3] : 255;
    }
}

// Reads the pixel stream into `pixels`. Run-length packets may cross row
// ends; a packet that runs past the last pixel, or data that ends early,
// makes the file invalid.
bool Unpack(const TgaHeader& h, const uint8_t* data, size_t size, uint8_t* pixels)
{
    const size_t total = size_t(h.width) * h.height;
    const uint32_t bpp = h.bytesPerPixel;
    if (!h.rle) {
        if (size / bpp < total)
            return false;
        for (size_t i = 0; i < total; ++i)
            StorePixel(h, data + i * bpp, i, pixels);
        return true;
    }
    size_t pos = 0;
    for (size_t done = 0; done < total;) {
        if (pos >= size)
            return false;
        const uint32_t packet = data[pos++];
        const size_t count = (packet & 0x7F) + 1;
        if (count > total - done)
            return false;
        const bool run = packet & 0x80;
        const size_t need = run ? bpp : count * bpp;
        if (size - pos < need)
            return false;
        for (size_t i = 0; i < count; ++i)
            StorePixel(h, data + pos + (run ? 0 : i * bpp), done + i, pixels);
        pos += need;
        done += count;
    }
    return true;
}

} // namespace

bool LooksLikeTga(const uint8_t* bytes, size_t size)
{
    TgaHeader h;
    const Result r = ParseHeader(bytes, size, &h);
    return r != Result::InvalidData;
}

Result ReadTgaInfo(const uint8_t* bytes, size_t size, ImageInfo* out)
{
    *out = ImageInfo{};
    TgaHeader h;
    const Result r = ParseHeader(bytes, size, &h);
    if (Succeeded(r))
        *out = InfoOf(h);
    return r;
}

Result DecodeTga(const uint8_t* bytes, size_t size, DecodedImage* out)
{
    out->Clear();
    TgaHeader h;
    if (const Result r = ParseHeader(bytes, size, &h); Failed(r))
        return r;
    // The fewest bytes that could hold the pixels (for run-length data, runs
    // of 128), so that a header claiming more than the file holds is refused
    // before memory is taken.
    const size_t dataBytes = size - h.dataOffset;
    const uint64_t pixels = uint64_t(h.width) * h.height;
    const uint64_t least = h.rle ? (pixels + 127) / 128 * (1 + h.bytesPerPixel) : pixels * h.bytesPerPixel;
    if (dataBytes < least)
        return Result::InvalidData;
    if (const Result r = out->Allocate(1, 1, h.width, h.height); Failed(r))
        return r;
    if (!Unpack(h, bytes + h.dataOffset, dataBytes, out->At(0, 0).bgra.data())) {
        out->Clear();
        return Result::InvalidData;
    }
    out->info = InfoOf(h);
    return Result::Ok;
}

} // namespace d3dx9
