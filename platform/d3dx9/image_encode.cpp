/*
 * Builds the bytes of an image file from a view of B G R A pixels. EncodeImage empties the output
 * and checks the view, then passes PNG and JPEG to their codecs or runs one of the three writers
 * here, which append the header fields in file order and then the rows. The writers depend on that
 * check for non-zero, limited sizes. They return nothing: running out of memory leaves them as
 * bad_alloc, which EncodeImage turns into a result.
 */
#include "platform/d3dx9/image_encode.h"

#include <new>

#include "platform/d3dx9/byte_io.h"
#include "platform/d3dx9/jpeg_codec.h"
#include "platform/d3dx9/png_codec.h"

namespace d3dx9 {

namespace {

void PutZeros(std::vector<uint8_t>& out, size_t count) { out.insert(out.end(), count, 0); }

// The source steps 4 bytes a pixel even without alpha, because a view keeps the fourth byte for
// opaque pictures too.
void PutPixels(std::vector<uint8_t>& out, const uint8_t* row, uint32_t width, bool alpha)
{
    for (uint32_t x = 0; x < width; ++x, row += 4) {
        out.insert(out.end(), row, row + 3);
        if (alpha)
            out.push_back(row[3]);
    }
}

void WriteBmp(const ImageView& view, std::vector<uint8_t>& out)
{
    const bool alpha = view.hasAlpha;
    // The longer header has room for the channel masks. After the 14-byte file header, the pixels
    // start at byte 122 with alpha and at byte 54 without.
    const uint32_t infoBytes = alpha ? 108 : 40;
    const uint32_t dataOffset = 14 + infoBytes;
    const uint32_t rowBytes = view.width * (alpha ? 4 : 3);
    // BMP rows end on a 4-byte boundary: 5 pixels of 24 bits are 15 bytes and take 16, so one zero
    // follows each row. Rows of 32 bits need none.
    const uint32_t stride = (rowBytes + 3) & ~3u;
    // CheckView allows at most 2^26 pixels, so this stays near 2^28 bytes and fits 32 bits.
    const uint32_t imageBytes = stride * view.height;
    out.reserve(dataOffset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, dataOffset + imageBytes);
    PutLe32(out, 0);
    PutLe32(out, dataOffset);
    PutLe32(out, infoBytes);
    PutLe32(out, view.width);
    PutLe32(out, view.height);  // positive: bottom row first
    PutLe16(out, 1);
    PutLe16(out, alpha ? 32 : 24);
    PutLe32(out, alpha ? 3 : 0);  // bit fields, or plain RGB
    PutLe32(out, imageBytes);
    PutLe32(out, 2835);  // 72 dots per inch
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    if (alpha) {
        // Red, green, blue, alpha masks of a little-endian value: blue is the lowest byte, so the
        // view's bytes go out in their own order.
        PutLe32(out, 0x00FF0000);
        PutLe32(out, 0x0000FF00);
        PutLe32(out, 0x000000FF);
        PutLe32(out, 0xFF000000);
        PutLe32(out, 0x73524742);  // colour space 'sRGB'
        // Masks, colour space and these zeros are 68 bytes, which complete the 40 written before
        // them to the announced 108.
        PutZeros(out, 36 + 12);    // end points and gamma, unused with sRGB
    }
    // The test runs before the decrement, so the body sees height - 1 down to 0 and the unsigned
    // index never wraps inside it.
    for (uint32_t y = view.height; y-- > 0;) {
        PutPixels(out, view.Row(y), view.width, alpha);
        PutZeros(out, stride - rowBytes);
    }
}

void WriteTga(const ImageView& view, std::vector<uint8_t>& out)
{
    const bool alpha = view.hasAlpha;
    out.reserve(18 + size_t(view.width) * view.height * 4);
    out.push_back(0);  // no id
    out.push_back(0);  // no colour map
    out.push_back(2);  // uncompressed true colour
    // Five bytes of colour map description and four of origin put the width at offset 12, where
    // the header keeps it.
    PutZeros(out, 5 + 4);  // colour map and origin
    PutLe16(out, view.width);
    PutLe16(out, view.height);
    out.push_back(alpha ? 32 : 24);
    // Bit 0x20 marks the top row as first, and the low four bits count the alpha bits, hence 0x20
    // + 8 with alpha.
    out.push_back(alpha ? 0x28 : 0x20);  // top row first; 8 alpha bits
    for (uint32_t y = 0; y < view.height; ++y)
        PutPixels(out, view.Row(y), view.width, alpha);
}

void WriteDds(const ImageView& view, std::vector<uint8_t>& out)
{
    const bool alpha = view.hasAlpha;
    out.reserve(128 + size_t(view.width) * view.height * 4);
    out.insert(out.end(), {'D', 'D', 'S', ' '});
    PutLe32(out, 124);
    PutLe32(out, 0x100F);  // caps, height, width, pitch, pixel format present
    PutLe32(out, view.height);
    PutLe32(out, view.width);
    // Every pixel takes 4 bytes, with or without alpha, so rows need no padding: 5 pixels give a
    // pitch of 20.
    PutLe32(out, view.width * 4);
    PutLe32(out, 0);  // depth
    PutLe32(out, 0);  // mip count
    // The magic and seven fields after it take 32 bytes; these 44 bring the pixel format block to
    // offset 76.
    PutZeros(out, 44);
    PutLe32(out, 32);
    PutLe32(out, alpha ? 0x41 : 0x40);  // RGB, alpha pixels
    PutLe32(out, 0);
    PutLe32(out, 32);
    PutLe32(out, 0x00FF0000);
    PutLe32(out, 0x0000FF00);
    PutLe32(out, 0x000000FF);
    PutLe32(out, alpha ? 0xFF000000 : 0);
    PutLe32(out, 0x1000);  // texture
    PutZeros(out, 16);
    for (uint32_t y = 0; y < view.height; ++y) {
        const uint8_t* row = view.Row(y);
        for (uint32_t x = 0; x < view.width; ++x, row += 4)
            out.insert(out.end(), {row[0], row[1], row[2], alpha ? row[3] : uint8_t(255)});
    }
}

} // namespace

Result EncodeImage(FileFormat format, const ImageView& view, std::vector<uint8_t>* out)
{
    out->clear();
    if (const Result r = CheckView(view); Failed(r))
        return r;
    switch (format) {
    case FileFormat::Png: return EncodePng(view, out);
    case FileFormat::Jpg: return EncodeJpeg(view, out);
    default: break;
    }
    try {
        switch (format) {
        case FileFormat::Bmp: WriteBmp(view, *out); break;
        case FileFormat::Tga: WriteTga(view, *out); break;
        case FileFormat::Dds: WriteDds(view, *out); break;
        default: return Result::InvalidCall;
        }
    } catch (const std::bad_alloc&) {
        // A writer may have stopped part-way, so the unfinished file is dropped to keep the output
        // empty on failure.
        out->clear();
        return Result::OutOfMemory;
    }
    return Result::Ok;
}

} // namespace d3dx9
