/*
 * Encodes pictures held as 0xAARRGGBB pixels, top row first, into TGA, BMP, DDS, PNG and JPEG
 * files in memory. The first three are written field by field through Put16 and Put32, while PNG
 * and JPEG go through libpng and libjpeg. TestPicture and GreyPicture supply repeatable pixels,
 * and MakeImageFile and MakeDdsFile pick the options for common cases. Grey output takes the blue
 * channel alone, so it suits pictures whose colour channels are equal.
 */
#include "tests/support/image_fixtures.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace testkit {
namespace {

// Writes the low byte first and drops anything above 16 bits: 0x1234 becomes 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The narrowing cast discards the higher channels, so no mask is needed: 0x80FF4020 splits into
// 0x80, 0xFF, 0x40 and 0x20.
uint8_t A(uint32_t c) { return uint8_t(c >> 24); }
uint8_t R(uint32_t c) { return uint8_t(c >> 16); }
uint8_t G(uint32_t c) { return uint8_t(c >> 8); }
uint8_t B(uint32_t c) { return uint8_t(c); }

// One pixel as a TGA stores it.
void PutTgaPixel(std::vector<uint8_t>& out, uint32_t c, uint32_t depth)
{
    // Blue comes first in the file, and at depth 8 it stands alone as the grey value.
    out.push_back(B(c));
    if (depth == 8)
        return;
    out.push_back(G(c));
    out.push_back(R(c));
    if (depth == 32)
        out.push_back(A(c));
}

} // namespace

Picture TestPicture(uint32_t width, uint32_t height, bool alpha)
{
    Picture p{width, height, {}};
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // Each channel has its own multipliers and start value, so swapped channels or flipped
            // rows change the values read back. With alpha, pixel 0, 0 is 0x280B0703.
            const uint32_t r = (x * 37 + 11) & 0xFF, g = (y * 53 + 7) & 0xFF, b = (x * 13 + y * 71 + 3) & 0xFF;
            const uint32_t a = alpha ? ((x * 29 + y * 17 + 40) & 0xFF) : 0xFF;
            p.argb.push_back((a << 24) | (r << 16) | (g << 8) | b);
        }
    }
    return p;
}

Picture GreyPicture(uint32_t width, uint32_t height)
{
    Picture p{width, height, {}};
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // One value fills all three channels, so an encoder that keeps only blue loses
            // nothing. Pixel 1, 0 gets 36 and pixel 0, 1 gets 72.
            const uint32_t v = (x * 31 + y * 67 + 5) & 0xFF;
            p.argb.push_back(0xFF000000u | (v << 16) | (v << 8) | v);
        }
    }
    return p;
}

std::vector<uint32_t> ArgbFromBgra(const std::vector<uint8_t>& bgra)
{
    std::vector<uint32_t> out;
    // The bound skips an incomplete pixel at the end. Alpha is widened to unsigned before the
    // shift because a byte promotes to int, where shifting by 24 could reach the sign bit.
    for (size_t i = 0; i + 3 < bgra.size(); i += 4)
        out.push_back(bgra[i] | (bgra[i + 1] << 8) | (bgra[i + 2] << 16) | (uint32_t(bgra[i + 3]) << 24));
    return out;
}

std::vector<uint8_t> BgraFromPicture(const Picture& picture)
{
    // Sized once: sprites ask for their masks often, and large pictures
    // made this the slowest step of the slower fuzz targets.
    std::vector<uint8_t> out(picture.argb.size() * 4);
    uint8_t* byte = out.data();
    for (uint32_t c : picture.argb) {
        byte[0] = B(c);
        byte[1] = G(c);
        byte[2] = R(c);
        byte[3] = A(c);
        byte += 4;
    }
    return out;
}

std::vector<uint8_t> MakeTga(const Picture& picture, const TgaOptions& o)
{
    std::vector<uint8_t> out;
    // The id's length has a single byte, so an id of more than 255 bytes would not match its
    // header.
    out.push_back(uint8_t(o.id.size()));
    out.push_back(o.colourMapEntries ? 1 : 0);
    // The type is 2 for colour or 3 for grey, plus 8 for run-length coding, so a run-length coded
    // colour file has type 10.
    out.push_back(uint8_t((o.depth == 8 ? 3 : 2) | (o.rle ? 8 : 0)));
    Put16(out, 0);
    Put16(out, o.colourMapEntries);
    out.push_back(o.colourMapEntries ? 24 : 0);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, picture.width);
    Put16(out, picture.height);
    out.push_back(uint8_t(o.depth));
    // The low bits give the number of alpha bits and the two flags give the pixel order; a 32-bit
    // file stored top to bottom gets 0x28.
    out.push_back(uint8_t((o.depth == 32 ? 8 : 0) | (o.topToBottom ? 0x20 : 0) | (o.rightToLeft ? 0x10 : 0)));
    out.insert(out.end(), o.id.begin(), o.id.end());
    // The colour map is filler of three bytes per entry. The pixels never index it, so a reader
    // has to skip it to reach them.
    out.insert(out.end(), size_t(o.colourMapEntries) * 3, 0x5A);

    // The pixels in file order.
    std::vector<uint32_t> stream;
    // Row and column order are settled here once for both the plain and the run-length output. The
    // stream has no row breaks, so a packet may run on from one row into the next.
    for (uint32_t row = 0; row < picture.height; ++row) {
        const uint32_t y = o.topToBottom ? row : picture.height - 1 - row;
        for (uint32_t column = 0; column < picture.width; ++column)
            stream.push_back(picture.At(o.rightToLeft ? picture.width - 1 - column : column, y));
    }
    if (!o.rle) {
        for (uint32_t c : stream)
            PutTgaPixel(out, c, o.depth);
        return out;
    }
    for (size_t i = 0; i < stream.size();) {
        size_t run = 1;
        // A packet stores its length less one in seven bits, hence the limit of 128. Whole colours
        // are compared, so pixels that differ only in alpha do not join a run, even at depths that
        // do not store alpha.
        while (i + run < stream.size() && run < 128 && stream[i + run] == stream[i])
            ++run;
        if (run > 1) {
            // The high bit marks a run; five equal pixels give 0x84 followed by one pixel.
            out.push_back(uint8_t(0x80 | (run - 1)));
            PutTgaPixel(out, stream[i], o.depth);
            i += run;
            continue;
        }
        size_t raw = 1;
        // A raw packet stops just before two equal pixels, leaving them to the next run. For A B C
        // C it takes A B with header 1, and then C C becomes a run with header 0x81.
        while (i + raw < stream.size() && raw < 128 &&
               !(i + raw + 1 < stream.size() && stream[i + raw] == stream[i + raw + 1]))
            ++raw;
        out.push_back(uint8_t(raw - 1));
        for (size_t k = 0; k < raw; ++k)
            PutTgaPixel(out, stream[i + k], o.depth);
        i += raw;
    }
    return out;
}

std::vector<uint8_t> MakeBmp(const Picture& picture, const BmpOptions& o)
{
    std::vector<uint32_t> palette;
    // The palette is collected before anything is written because the data offset depends on its
    // size. Alpha is forced opaque, so colours that differ only in alpha share an entry. Indices
    // are single bytes, which limits the picture to 256 colours.
    if (o.depth == 8) {
        for (uint32_t c : picture.argb) {
            if (std::find(palette.begin(), palette.end(), c | 0xFF000000u) == palette.end())
                palette.push_back(c | 0xFF000000u);
        }
    }
    // An alpha mask needs the longer 108-byte header, which has the masks inside it. With the
    // 40-byte header, the three colour masks follow as 12 extra bytes.
    const bool v4 = o.bitFields && o.alphaMask;
    const uint32_t infoBytes = v4 ? 108 : 40;
    const uint32_t masksAfter = (o.bitFields && !v4) ? 12 : 0;
    const uint32_t dataOffset = 14 + infoBytes + masksAfter + uint32_t(palette.size()) * 4;
    // Rows are rounded up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, which gives a
    // stride of 12 bytes, 9 of them pixels.
    const uint32_t stride = (picture.width * o.depth + 31) / 32 * 4;

    std::vector<uint8_t> out{'B', 'M'};
    Put32(out, dataOffset + stride * picture.height);
    Put32(out, 0);
    Put32(out, dataOffset);
    Put32(out, infoBytes);
    Put32(out, picture.width);
    // A negative height marks rows stored from the top; a height of 2 is written as 0xFFFFFFFE.
    Put32(out, o.topDown ? uint32_t(-int32_t(picture.height)) : picture.height);
    Put16(out, 1);
    Put16(out, o.depth);
    Put32(out, o.bitFields ? 3 : 0);
    Put32(out, stride * picture.height);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, uint32_t(palette.size()));
    Put32(out, 0);
    if (o.bitFields) {
        // This writer puts alpha in the low byte, so that a reader that
        // ignores the masks gets the colours wrong.
        Put32(out, 0xFF000000);
        Put32(out, 0x00FF0000);
        Put32(out, 0x0000FF00);
        if (v4) {
            Put32(out, 0x000000FF);
            Put32(out, 0x73524742);
            // Completes the long header: 40 bytes of common fields, 16 of masks, 4 for the word
            // above and these 48 make 108.
            out.insert(out.end(), 48, 0);
        }
    }
    for (uint32_t c : palette)
        out.insert(out.end(), {B(c), G(c), R(c), 0});
    for (uint32_t row = 0; row < picture.height; ++row) {
        const uint32_t y = o.topDown ? row : picture.height - 1 - row;
        const size_t start = out.size();
        for (uint32_t x = 0; x < picture.width; ++x) {
            const uint32_t c = picture.At(x, y);
            // The bit-field order follows the masks above: red's 0xFF000000 is the last byte of a
            // little-endian word, so alpha goes first and red last. That branch writes four bytes
            // per pixel, so it belongs with a depth of 32.
            if (o.depth == 8)
                out.push_back(uint8_t(std::find(palette.begin(), palette.end(), c | 0xFF000000u) - palette.begin()));
            else if (o.bitFields)
                out.insert(out.end(), {A(c), B(c), G(c), R(c)});
            else if (o.depth == 24)
                out.insert(out.end(), {B(c), G(c), R(c)});
            else
                out.insert(out.end(), {B(c), G(c), R(c), A(c)});
        }
        // Fills the row with zeros up to the stride, so the next one starts on a word boundary.
        out.resize(start + stride, 0);
    }
    return out;
}

std::vector<uint8_t> MakeDds(const DdsHeader& h, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out{'D', 'D', 'S', ' '};
    // The 124 bytes run up to the image data: seven words, 44 zero bytes, the 32-byte pixel format
    // and 20 closing bytes.
    Put32(out, 124);
    Put32(out, 0x1007 | (h.mipCount ? 0x20000 : 0));
    Put32(out, h.height);
    Put32(out, h.width);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, h.mipCount);
    out.insert(out.end(), 44, 0);
    Put32(out, 32);
    if (!h.fourCc.empty()) {
        Put32(out, 0x4);
        out.insert(out.end(), h.fourCc.begin(), h.fourCc.end());
        // Pads a short code with zeros to four bytes, so it must not be longer than that. The 20
        // zeros after it stand in for the five words of the other branch, keeping both forms the
        // same length.
        out.resize(out.size() + 4 - h.fourCc.size(), 0);
        out.insert(out.end(), 20, 0);
    } else {
        Put32(out, h.pixelFlags);
        Put32(out, 0);
        Put32(out, h.bitCount);
        Put32(out, h.red);
        Put32(out, h.green);
        Put32(out, h.blue);
        Put32(out, h.alpha);
    }
    Put32(out, 0x1000 | (h.mipCount > 1 ? 0x400008 : 0) | (h.cube ? 0x8 : 0));
    Put32(out, h.cube ? 0xFE00 : 0);
    out.insert(out.end(), 12, 0);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

namespace {

// Collects the encoded file; libpng hands its address back to PngWrite as the io pointer.
struct PngSink {
    std::vector<uint8_t> bytes;
};

void PngWrite(png_structp png, png_bytep data, size_t size)
{
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->bytes.insert(sink->bytes.end(), data, data + size);
}

// The bytes are already in memory, so there is nothing to flush.
void PngFlush(png_structp) {}

// The samples of one pixel in the file's layout (before 16-bit widening).
void PngSamples(uint32_t c, PngKind kind, std::vector<uint32_t>& out)
{
    switch (kind) {
    case PngKind::Rgb: out.insert(out.end(), {R(c), G(c), B(c)}); break;
    case PngKind::Rgba: out.insert(out.end(), {R(c), G(c), B(c), A(c)}); break;
    case PngKind::Grey: out.push_back(B(c)); break;
    case PngKind::GreyAlpha: out.insert(out.end(), {B(c), A(c)}); break;
    default: break;
    }
}

} // namespace

std::vector<uint8_t> MakePng(const Picture& picture, const PngOptions& o)
{
    const bool paletted = o.kind == PngKind::Palette || o.kind == PngKind::PaletteWithAlpha;
    std::vector<uint32_t> palette;
    std::vector<std::vector<uint8_t>> rows(picture.height);
    for (uint32_t y = 0; y < picture.height; ++y) {
        std::vector<uint32_t> samples;
        for (uint32_t x = 0; x < picture.width; ++x) {
            uint32_t c = picture.At(x, y);
            if (!paletted) {
                PngSamples(c, o.kind, samples);
                continue;
            }
            // Without stored alpha, colours that differ only in alpha share one entry;
            // PaletteWithAlpha keeps them apart.
            if (o.kind == PngKind::Palette)
                c |= 0xFF000000u;
            // Entries are numbered by first appearance, so red, blue, red gives the indices 0, 1,
            // 0.
            auto it = std::find(palette.begin(), palette.end(), c);
            if (it == palette.end())
                it = palette.insert(palette.end(), c);
            samples.push_back(uint32_t(it - palette.begin()));
        }
        for (uint32_t s : samples) {
            if (o.bitDepth == 16)
                rows[y].push_back(uint8_t(s));  // v * 257: both bytes equal
            rows[y].push_back(uint8_t(s));
        }
    }

    PngSink sink;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On an error libpng jumps back here, and the caller gets an empty vector instead of a partial
    // file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &sink, PngWrite, PngFlush);
    // Both palette kinds keep this initial value, since the switch has no case for them.
    int type = PNG_COLOR_TYPE_PALETTE;
    switch (o.kind) {
    case PngKind::Rgb: type = PNG_COLOR_TYPE_RGB; break;
    case PngKind::Rgba: type = PNG_COLOR_TYPE_RGB_ALPHA; break;
    case PngKind::Grey: type = PNG_COLOR_TYPE_GRAY; break;
    case PngKind::GreyAlpha: type = PNG_COLOR_TYPE_GRAY_ALPHA; break;
    default: break;
    }
    png_set_IHDR(png, info, picture.width, picture.height, int(o.bitDepth), type,
                 o.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before png_write_info, which writes it ahead of the pixels. The
    // alphas run parallel to the colours, one per entry.
    if (paletted) {
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (uint32_t c : palette) {
            colours.push_back({R(c), G(c), B(c)});
            alphas.push_back(A(c));
        }
        png_set_PLTE(png, info, colours.data(), int(colours.size()));
        if (o.kind == PngKind::PaletteWithAlpha)
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
    if (o.gamma)
        png_set_gAMA_fixed(png, info, PNG_FP_1);
    png_write_info(png, info);
    // Pointers to all rows are passed at once, so png_write_image can make the repeated passes of
    // an interlaced file itself.
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return sink.bytes;
}

std::vector<uint8_t> MakeJpeg(const Picture& picture, int quality, bool grey, bool progressive)
{
    std::vector<uint8_t> samples;
    for (uint32_t c : picture.argb) {
        if (grey)
            samples.push_back(B(c));
        else
            samples.insert(samples.end(), {R(c), G(c), B(c)});
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);  // a fixture that fails to encode ends the test run
    jpeg_create_compress(&cinfo);
    // Starting from null and 0 makes libjpeg allocate the buffer with malloc, and it remains the
    // caller's to free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = picture.width;
    cinfo.image_height = picture.height;
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. Quality and progression
    // come afterwards because the defaults would overwrite them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t rowBytes = size_t(picture.width) * cinfo.input_components;
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library advances next_scanline with each row written, which both selects the row and
        // ends the loop.
        JSAMPROW row = samples.data() + cinfo.next_scanline * rowBytes;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The buffer and size are final only after jpeg_finish_compress, so the copy waits until then.
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

std::vector<uint8_t> MakeImageFile(ImageFileKind kind, uint32_t width, uint32_t height)
{
    // Only these two kinds get varying alpha; the others start from an opaque picture.
    const bool alpha = kind == ImageFileKind::PngAlpha || kind == ImageFileKind::Tga32;
    const Picture picture = TestPicture(width, height, alpha);
    PngOptions opaque;
    opaque.kind = PngKind::Rgb;
    TgaOptions tga;
    tga.depth = alpha ? 32 : 24;
    switch (kind) {
    case ImageFileKind::PngAlpha: return MakePng(picture, {});
    case ImageFileKind::PngOpaque: return MakePng(picture, opaque);
    case ImageFileKind::Jpeg: return MakeJpeg(picture, 90);
    case ImageFileKind::Tga24:
    case ImageFileKind::Tga32: return MakeTga(picture, tga);
    case ImageFileKind::Bmp24: return MakeBmp(picture, {});
    }
    return {};
}

std::vector<uint8_t> MakeDdsFile(uint32_t width, uint32_t height, uint32_t mipCount, bool cube,
                                 const std::string& fourCc, const std::vector<uint8_t>& data)
{
    DdsHeader header;
    header.width = width;
    header.height = height;
    header.mipCount = mipCount;
    header.cube = cube;
    header.fourCc = fourCc;
    // An empty code selects the uncompressed form. Only the flags and alpha mask are set here; bit
    // count and colour masks keep the header's defaults.
    if (fourCc.empty()) {
        header.pixelFlags = 0x41;
        header.alpha = 0xFF000000;
    }
    return MakeDds(header, data);
}

// The count is in pixels, so the result has four times as many bytes; 0 gives an empty vector.
std::vector<uint8_t> SolidBgra(uint32_t count, uint32_t argb)
{
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < count; ++i)
        out.insert(out.end(), {B(argb), G(argb), R(argb), A(argb)});
    return out;
}

} // namespace testkit
