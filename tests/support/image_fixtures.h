#pragma once
// Image files made in code for image tests. The writers here are small and
// separate from the engine's own encoders, so that a reader and a writer
// cannot share one mistake. Pictures are held as 0xAARRGGBB values, rows
// from the top.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/picture.h"

namespace testkit {

// Every pixel different from its neighbours and from its mirror images, so
// that a flipped or shifted row shows: red grows with x, green with y, blue
// mixes both; alpha (when asked for) varies too, else it is 255.
Picture TestPicture(uint32_t width, uint32_t height, bool alpha);
// The same with grey pixels (r = g = b), opaque.
Picture GreyPicture(uint32_t width, uint32_t height);
// B G R A bytes, as the decoders give them, to 0xAARRGGBB values.
std::vector<uint32_t> ArgbFromBgra(const std::vector<uint8_t>& bgra);
// And back: the layout the encoders take.
std::vector<uint8_t> BgraFromPicture(const Picture& picture);

struct TgaOptions {
    uint32_t depth = 32;        // 8 (grey: the blue channel is written), 24 or 32
    bool rle = false;           // packets run across row ends
    bool topToBottom = false;
    bool rightToLeft = false;
    std::string id;             // the image id field
    uint32_t colourMapEntries = 0;  // a 24-bit colour map the reader must skip
};
std::vector<uint8_t> MakeTga(const Picture& picture, const TgaOptions& options);

struct BmpOptions {
    uint32_t depth = 24;        // 8 (a palette of the picture's colours), 24 or 32
    bool topDown = false;
    // 32-bit only: bit-field masks, after a 40-byte header (no alpha) or
    // inside a 108-byte header (with an alpha mask).
    bool bitFields = false;
    bool alphaMask = false;
};
std::vector<uint8_t> MakeBmp(const Picture& picture, const BmpOptions& options);

struct DdsHeader {
    uint32_t width = 4, height = 4;
    uint32_t mipCount = 0;
    bool cube = false;
    std::string fourCc;         // set: a compressed format; empty: the masks below
    uint32_t pixelFlags = 0x40; // RGB; 0x1 alpha pixels, 0x2 alpha only, 0x20000 luminance
    uint32_t bitCount = 32;
    uint32_t red = 0xFF0000, green = 0xFF00, blue = 0xFF, alpha = 0;
};
// The 128-byte header followed by `data`.
std::vector<uint8_t> MakeDds(const DdsHeader& header, const std::vector<uint8_t>& data);

enum class PngKind { Rgb, Rgba, Grey, GreyAlpha, Palette, PaletteWithAlpha };
struct PngOptions {
    PngKind kind = PngKind::Rgba;
    uint32_t bitDepth = 8;      // 8 or 16 (not for palettes)
    bool interlaced = false;
    bool gamma = false;         // a gAMA chunk of 1.0, which readers must not apply
};
// Through libpng's classic interface. Grey kinds write the blue channel.
std::vector<uint8_t> MakePng(const Picture& picture, const PngOptions& options);

// Through libjpeg; grey writes the blue channel.
std::vector<uint8_t> MakeJpeg(const Picture& picture, int quality, bool grey = false, bool progressive = false);

// Ready-made files for the loader tests.
enum class ImageFileKind { PngAlpha, PngOpaque, Jpeg, Tga24, Tga32, Bmp24 };
// TestPicture (with alpha for PngAlpha and Tga32 only) in that kind of file.
std::vector<uint8_t> MakeImageFile(ImageFileKind kind, uint32_t width, uint32_t height);
// A DDS file of the given data: `fourCc` names a block format, else the
// data is A8R8G8B8. `cube` marks all six faces.
std::vector<uint8_t> MakeDdsFile(uint32_t width, uint32_t height, uint32_t mipCount, bool cube,
                                 const std::string& fourCc, const std::vector<uint8_t>& data);
// B G R A bytes of count pixels of one 0xAARRGGBB colour.
std::vector<uint8_t> SolidBgra(uint32_t count, uint32_t argb);

} // namespace testkit
