/*
 * Feeds hand-built DDS files to the decoder and compares the pixels with values worked out from
 * the block and mask rules. Compressed blocks come first, then uncompressed formats, mip chains
 * and cube maps. The last test damages headers and data, and expects the full decoder and the
 * header reader to refuse a file with the same result. Pixels are compared as 0xAARRGGBB, while
 * the bytes in the files are little-endian.
 */
#include <gtest/gtest.h>

#include "platform/d3dx9/dds_reader.h"
#include "tests/platform/d3dx9/image_test_util.h"

using d3dx9::DecodedImage;
using d3dx9::Result;
using d3dx9_test::Concat;
using d3dx9_test::Decode;
using d3dx9_test::Pixels;
using d3dx9_test::SolidDxt1;
using testkit::DdsHeader;
using testkit::MakeDds;

namespace {

// Sets the fields a block-compressed file needs; the others keep the defaults of DdsHeader.
DdsHeader Compressed(const char* fourCc, uint32_t width, uint32_t height, uint32_t mipCount = 0)
{
    DdsHeader h;
    h.fourCc = fourCc;
    h.width = width;
    h.height = height;
    h.mipCount = mipCount;
    return h;
}

// 16 three-bit alpha indices packed into the six bytes of a DXT5 alpha block.
std::vector<uint8_t> PackAlphaIndices(const uint32_t (&indices)[16])
{
    // Index i sits at bit 3 * i, and the 48 bits are written low byte first. Indices 0, 1, 2 give
    // 1 << 3 plus 2 << 6, so the first byte is 0x88. An index may straddle two bytes, which is why
    // they are gathered in one 64-bit number.
    uint64_t bits = 0;
    for (int i = 0; i < 16; ++i)
        bits |= uint64_t(indices[i]) << (3 * i);
    std::vector<uint8_t> out;
    for (int i = 0; i < 6; ++i)
        out.push_back(uint8_t(bits >> (8 * i)));
    return out;
}

} // namespace

TEST(DdsReader, Dxt1FourColourBlockInterpolatesTwoThirds)
{
    // Red (0xF800) over blue (0x001F): c0 > c1, so four opaque colours.
    const auto file = MakeDds(Compressed("DXT1", 4, 4), {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x1B, 0x00, 0x55});
    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    EXPECT_EQ(image.info.format, d3d9::Format::Dxt1);
    // A mixed channel is (2 * 255 + 0) / 3 = 170 = 0xAA, or (255 + 0) / 3 = 85 = 0x55. The index
    // bytes hold one row each, leftmost pixel in the lowest two bits: 0xE4 reads 0, 1, 2, 3 and
    // 0x1B reads 3, 2, 1, 0.
    const uint32_t red = 0xFFFF0000, blue = 0xFF0000FF, twoThirdsRed = 0xFFAA0055, twoThirdsBlue = 0xFF5500AA;
    const std::vector<uint32_t> expected = {
        red, blue, twoThirdsRed, twoThirdsBlue,  // indices 0 1 2 3
        twoThirdsBlue, twoThirdsRed, blue, red,  // 3 2 1 0
        red, red, red, red,
        blue, blue, blue, blue,
    };
    EXPECT_EQ(Pixels(image), expected);
}

TEST(DdsReader, Dxt1ThreeColourBlockHasTransparentBlack)
{
    // c0 = black <= c1 = (16, 32, 16): colour 2 is the midpoint, 3 transparent.
    const auto file = MakeDds(Compressed("DXT1", 4, 4), {0x00, 0x00, 0x10, 0x84, 0xE4, 0xFF, 0xAA, 0x11});
    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    // Widening repeats the top bits: 16 of 5 bits becomes 128 + 4 = 0x84, and 32 of 6 bits 128 + 2
    // = 0x82. Half of these gives 0x42 and 0x41. The last index byte, 0x11, reads 1, 0, 1, 0.
    const uint32_t black = 0xFF000000, c1 = 0xFF848284, mid = 0xFF424142, clear = 0x00000000;
    const std::vector<uint32_t> expected = {
        black, c1, mid, clear,
        clear, clear, clear, clear,
        mid, mid, mid, mid,
        c1, black, c1, black,
    };
    EXPECT_EQ(Pixels(image), expected);

    // Equal end points also select the three-colour mode.
    const auto equal = MakeDds(Compressed("DXT1", 4, 4), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // Both end points are white and all indices are 3, so four-colour mode would give opaque white
    // instead of clear pixels. The image still holds the first picture, which this decode must
    // replace.
    ASSERT_EQ(Decode(equal, &image), Result::Ok);
    EXPECT_EQ(Pixels(image), std::vector<uint32_t>(16, 0));
}

TEST(DdsReader, Dxt3ExplicitAlphaAndAlwaysFourColours)
{
    // Alpha nibbles 0, 5, 10, 15 on the first row, 15 elsewhere. The colour
    // end points are in three-colour order, which DXT3 ignores.
    const std::vector<uint8_t> alpha = {0x50, 0xFA, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::vector<uint8_t> colour = {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0xFF, 0xFF, 0xFF};
    const auto file = MakeDds(Compressed("DXT3", 4, 4), Concat({alpha, colour}));
    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    EXPECT_EQ(image.info.format, d3d9::Format::Dxt3);
    // A nibble widens by 17, so 5 becomes 0x55 and 10 becomes 0xAA; the low nibble of a byte
    // belongs to the left pixel. The end points are blue then red, which makes index 3 two thirds
    // red. In DXT1 this order would have made it transparent.
    const uint32_t p3 = 0xFFAA0055;
    // The first pixel keeps its blue although its alpha is 0. The twelve pixels below the first
    // row have index 3 and full alpha, so they repeat p3.
    std::vector<uint32_t> expected = {0x000000FF, 0x55FF0000, 0xAA5500AA, p3};
    expected.resize(16, p3);
    EXPECT_EQ(Pixels(image), expected);
}

TEST(DdsReader, Dxt5BothAlphaModesSideBySide)
{
    // Left block: a0 210 > a1 0, eight interpolated steps of 30; pixel i
    // takes index i mod 8. Green with equal end points: never transparent.
    const uint32_t left[16] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    // Listed by index: 0 and 1 are the end points, and index 2 is (6 * 210 + 0) / 7 = 180. The end
    // points divide evenly, so rounding plays no part. The colour indices are all 3, which DXT1
    // would show as transparent for equal end points.
    const uint8_t leftAlpha[8] = {210, 0, 180, 150, 120, 90, 60, 30};
    // Right block: a0 0 <= a1 250, four steps of 50 plus 0 and 255; pixel i
    // takes index 7 - i mod 8. White.
    const uint32_t right[16] = {7, 6, 5, 4, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1, 0};
    // Index 2 is (4 * 0 + 250) / 5 = 50. Indices 6 and 7 are the fixed values 0 and 255, which lie
    // outside the interpolation.
    const uint8_t rightAlpha[8] = {0, 250, 50, 100, 150, 200, 0, 255};
    const auto file = MakeDds(Compressed("DXT5", 8, 4),
                              Concat({{210, 0}, PackAlphaIndices(left), {0xE0, 0x07, 0xE0, 0x07, 0xFF, 0xFF, 0xFF, 0xFF},
                                      {0, 250}, PackAlphaIndices(right), {0xFF, 0xFF, 0x00, 0x00, 0, 0, 0, 0}}));
    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    EXPECT_EQ(image.info.format, d3d9::Format::Dxt5);
    const auto pixels = Pixels(image);
    for (uint32_t y = 0; y < 4; ++y) {
        for (uint32_t x = 0; x < 8; ++x) {
            // Position within the 4 x 4 block, whichever block x falls in. Pixel (6, 1) has i = 4
            // + 2 = 6, and right[6] is 1, so its alpha is 250.
            const uint32_t i = y * 4 + x % 4;
            const uint32_t expected = x < 4 ? (uint32_t(leftAlpha[left[i]]) << 24) | 0x00FF00
                                            : (uint32_t(rightAlpha[right[i]]) << 24) | 0xFFFFFF;
            EXPECT_EQ(pixels[y * 8 + x], expected) << "x " << x << " y " << y;
        }
    }
}

TEST(DdsReader, PartialBlocksAtTheEdgesAreCut)
{
    // 5 x 6 needs 2 x 2 blocks; each block is one colour.
    const auto file = MakeDds(Compressed("DXT1", 5, 6),
                              Concat({SolidDxt1(0xF800), SolidDxt1(0x07E0), SolidDxt1(0x001F), SolidDxt1(0xFFFF)}));
    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    ASSERT_EQ(image.At(0, 0).width, 5u);
    ASSERT_EQ(image.At(0, 0).height, 6u);
    const auto pixels = Pixels(image);
    // Pixels are stored by the true width of 5, not the 8 that the blocks cover, so (4, 5) is at 5
    // * 5 + 4 = 29, the last one. The four samples lie in the four blocks, and swapped blocks or a
    // wrong row length would show in them.
    ASSERT_EQ(pixels.size(), 30u);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);           // (0, 0)
    EXPECT_EQ(pixels[4], 0xFF00FF00u);           // (4, 0)
    EXPECT_EQ(pixels[5 * 5 + 0], 0xFF0000FFu);   // (0, 5)
    EXPECT_EQ(pixels[5 * 5 + 4], 0xFFFFFFFFu);   // (4, 5)
}

TEST(DdsReader, UncompressedFormatsDecodeAsTheDeviceSamplesThem)
{
    struct Case {
        const char* name;
        uint32_t flags, bits, r, g, b, a;
        d3d9::Format format;
        std::vector<uint8_t> data;  // two pixels
        uint32_t first, second;
    };
    // Flag 0x1 is added where colour and alpha are both present. Multi-byte pixels are
    // little-endian: {0xC2, 0x48} is 0x48C2, whose digits double to 0x4488CC22. Formats without
    // alpha read as opaque whatever the spare bits hold, as the 0x04 in the second X8R8G8B8 pixel
    // shows. A8 gives black with the stored alpha, and the luminance formats repeat one value in
    // red, green and blue.
    const Case cases[] = {
        {"A8R8G8B8", 0x41, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, d3d9::Format::A8R8G8B8,
         {0x10, 0x20, 0x30, 0x40, 0xFF, 0x00, 0x00, 0x00}, 0x40302010, 0x000000FF},
        {"X8R8G8B8", 0x40, 32, 0xFF0000, 0xFF00, 0xFF, 0, d3d9::Format::X8R8G8B8,
         {0x10, 0x20, 0x30, 0x00, 0x01, 0x02, 0x03, 0x04}, 0xFF302010, 0xFF030201},
        {"R8G8B8", 0x40, 24, 0xFF0000, 0xFF00, 0xFF, 0, d3d9::Format::R8G8B8,
         {0x10, 0x20, 0x30, 0x01, 0x02, 0x03}, 0xFF302010, 0xFF030201},
        {"R5G6B5", 0x40, 16, 0xF800, 0x7E0, 0x1F, 0, d3d9::Format::R5G6B5,
         {0xE0, 0x07, 0x10, 0x84}, 0xFF00FF00, 0xFF848284},
        {"A1R5G5B5", 0x41, 16, 0x7C00, 0x3E0, 0x1F, 0x8000, d3d9::Format::A1R5G5B5,
         {0x00, 0xFC, 0x1F, 0x00}, 0xFFFF0000, 0x000000FF},
        {"X1R5G5B5", 0x40, 16, 0x7C00, 0x3E0, 0x1F, 0, d3d9::Format::X1R5G5B5,
         {0x1F, 0x00, 0xE0, 0x03}, 0xFF0000FF, 0xFF00FF00},
        {"A4R4G4B4", 0x41, 16, 0xF00, 0xF0, 0xF, 0xF000, d3d9::Format::A4R4G4B4,
         {0xC2, 0x48, 0x00, 0xF0}, 0x4488CC22, 0xFF000000},
        {"L8", 0x20000, 8, 0xFF, 0, 0, 0, d3d9::Format::L8, {0x7F, 0x00}, 0xFF7F7F7F, 0xFF000000},
        {"A8", 0x2, 8, 0, 0, 0, 0xFF, d3d9::Format::A8, {0x7F, 0xFF}, 0x7F000000, 0xFF000000},
        {"A8L8", 0x20001, 16, 0xFF, 0, 0, 0xFF00, d3d9::Format::A8L8,
         {0x30, 0x80, 0xFF, 0x00}, 0x80303030, 0x00FFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DdsHeader h;
        h.width = 2;
        h.height = 1;
        h.pixelFlags = c.flags;
        h.bitCount = c.bits;
        h.red = c.r;
        h.green = c.g;
        h.blue = c.b;
        h.alpha = c.a;
        DecodedImage image;
        ASSERT_EQ(Decode(MakeDds(h, c.data), &image), Result::Ok);
        EXPECT_EQ(image.info.format, c.format);
        EXPECT_EQ(Pixels(image), (std::vector<uint32_t>{c.first, c.second}));
    }
}

TEST(DdsReader, MipChainDownToOneByOneTakesTheLevelsAsked)
{
    // 8 x 8 DXT1 with four levels: 4, 1, 1 and 1 blocks (the 2 x 2 and 1 x 1
    // levels still take a whole block each).
    const auto file = MakeDds(Compressed("DXT1", 8, 8, 4),
                              Concat({SolidDxt1(0xF800), SolidDxt1(0xF800), SolidDxt1(0xF800), SolidDxt1(0xF800),
                                      SolidDxt1(0x07E0), SolidDxt1(0x001F), SolidDxt1(0xFFFF)}));
    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    EXPECT_EQ(image.info.mipLevels, 4u);
    ASSERT_EQ(image.levels, 4u);
    const uint32_t sizes[] = {8, 4, 2, 1};
    // A different colour at each level makes a wrong data offset visible.
    const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (uint32_t level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(image.At(0, level).width, sizes[level]);
        EXPECT_EQ(image.At(0, level).height, sizes[level]);
        EXPECT_EQ(Pixels(image, 0, level), std::vector<uint32_t>(sizes[level] * sizes[level], colours[level]));
    }

    // Asking for one level limits what is decoded, while the info still tells the four levels the
    // file has. Asking for nine gives the four that exist.
    ASSERT_EQ(Decode(file, &image, 1), Result::Ok);
    EXPECT_EQ(image.levels, 1u);
    EXPECT_EQ(image.info.mipLevels, 4u);
    ASSERT_EQ(Decode(file, &image, 9), Result::Ok);
    EXPECT_EQ(image.levels, 4u);
}

TEST(DdsReader, CubeMapGivesSixFacesInOrderWithTheirChains)
{
    DdsHeader h;
    h.width = h.height = 2;
    h.mipCount = 2;
    h.cube = true;
    std::vector<uint8_t> data;
    for (uint8_t face = 0; face < 6; ++face) {
        // A face's whole chain comes before the next face: 16 bytes of level 0, then 4 of level 1,
        // so face 3 starts 60 bytes into the data. The fourth byte is 0 and yet the expected
        // pixels are opaque, so it must not be read as alpha.
        for (int i = 0; i < 4; ++i)
            data.insert(data.end(), {0, 0, uint8_t(0x10 * (face + 1)), 0});  // level 0: red by face
        data.insert(data.end(), {0, uint8_t(0x10 * (face + 1)), 0, 0});      // level 1: green by face
    }
    const auto file = MakeDds(h, data);
    // Checks the fixture itself, with the size first so that reading byte 113 stays in bounds.
    // That byte holds bits 8 to 15 of the word at 112, where 0x200 shows as 0x02.
    ASSERT_GE(file.size(), 116u);
    EXPECT_TRUE(file[113] & 0x02) << "cube bit 0x200 of the word at offset 112";

    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    EXPECT_EQ(image.info.resourceType, d3d9::ResourceType::CubeTexture);
    ASSERT_EQ(image.faces, 6u);
    ASSERT_EQ(image.levels, 2u);
    for (uint32_t face = 0; face < 6; ++face) {
        SCOPED_TRACE(face);
        const uint32_t v = 0x10 * (face + 1);
        EXPECT_EQ(Pixels(image, face, 0), std::vector<uint32_t>(4, 0xFF000000 | (v << 16)));
        EXPECT_EQ(Pixels(image, face, 1), std::vector<uint32_t>(1, 0xFF000000 | (v << 8)));
    }
}

TEST(DdsReader, BrokenFilesFailCleanly)
{
    // Level 0 takes four blocks and level 1 takes one, at 8 bytes a block.
    const auto valid = MakeDds(Compressed("DXT1", 8, 8, 2), std::vector<uint8_t>(5 * 8, 0));
    // The valid file with header fields replaced: (byte offset, value).
    auto withFields = [&](std::initializer_list<std::pair<size_t, uint32_t>> fields) {
        // Works on a copy, so the cases do not add up. A field is written as four bytes, lowest
        // first.
        auto f = valid;
        for (const auto& [offset, value] : fields) {
            for (int i = 0; i < 4; ++i)
                f[offset + i] = uint8_t(value >> (8 * i));
        }
        return f;
    };
    auto masks = [](uint32_t bits, uint32_t r, uint32_t g, uint32_t b, uint32_t a, uint32_t flags) {
        DdsHeader h;
        h.bitCount = bits;
        h.red = r;
        h.green = g;
        h.blue = b;
        h.alpha = a;
        h.pixelFlags = flags;
        return MakeDds(h, std::vector<uint8_t>(64, 0));
    };
    DdsHeader cube;
    cube.width = cube.height = 2;
    cube.cube = true;
    auto missingFace = MakeDds(cube, std::vector<uint8_t>(6 * 16, 0));
    // The data of all six faces stays in place; the cleared flag alone makes the file wrong.
    missingFace[113] &= ~0x80;  // drop the -Z face
    DdsHeader wideCube = cube;
    // A face of 4 x 2 pixels takes 32 bytes, and the case supplies all six, so the unequal sides
    // are the reason for the refusal and not a lack of data.
    wideCube.width = 4;
    DdsHeader volume = cube;
    volume.cube = false;

    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        Result expected;
    };
    // Field offsets are 4 for the header size, 12 for the height, 16 for the width and 28 for the
    // level count. An 8 x 8 chain has the levels 8, 4, 2 and 1, so 5 is one too many. A size of
    // 8192 x 8192 passes the limits but would need 2048 * 2048 blocks of 8 bytes, far beyond the
    // 40 in the file, so it is invalid and not merely unsupported.
    std::vector<Case> cases = {
        {"header cut short", std::vector<uint8_t>(valid.begin(), valid.begin() + 100), Result::InvalidData},
        {"data one byte short", std::vector<uint8_t>(valid.begin(), valid.end() - 1), Result::InvalidData},
        {"wrong header size", withFields({{4, 100}}), Result::InvalidData},
        {"zero width", withFields({{16, 0}}), Result::InvalidData},
        {"wider than the limit", withFields({{16, 20000}}), Result::NotAvailable},
        {"more pixels than the limit", withFields({{12, 16384}, {16, 16384}}), Result::NotAvailable},
        {"huge size claimed by a small file", withFields({{12, 8192}, {16, 8192}}), Result::InvalidData},
        {"more levels than the chain has", withFields({{28, 5}}), Result::InvalidData},
        {"unknown four-character code", MakeDds(Compressed("ATI2", 4, 4), std::vector<uint8_t>(16, 0)), Result::NotAvailable},
        {"extended header", MakeDds(Compressed("DX10", 4, 4), std::vector<uint8_t>(64, 0)), Result::NotAvailable},
        {"premultiplied DXT2", MakeDds(Compressed("DXT2", 4, 4), std::vector<uint8_t>(16, 0)), Result::NotAvailable},
        {"unsupported masks", masks(32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, 0x41), Result::NotAvailable},
        {"cube without a face", missingFace, Result::InvalidData},
        {"cube that is not square", MakeDds(wideCube, std::vector<uint8_t>(6 * 32, 0)), Result::InvalidData},
    };
    auto volumeFile = MakeDds(volume, std::vector<uint8_t>(64, 0));
    // Byte 114 holds bits 16 to 23 of the word at 112, so 0x200000 shows there as 0x20.
    volumeFile[114] |= 0x20;  // the volume bit 0x200000
    cases.push_back({"volume texture", volumeFile, Result::NotAvailable});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage image;
        EXPECT_EQ(d3dx9::DecodeDds(c.file.data(), c.file.size(), 0, &image), c.expected);
        EXPECT_TRUE(image.surfaces.empty());
        // A refused file must leave no header values in the image, even where the header itself
        // could be read.
        EXPECT_EQ(image.info.width, 0u);
        d3dx9::ImageInfo info;
        // The header reader must agree with the decoder also when just the pixel data is short, so
        // a file it accepts is not refused later for its length.
        EXPECT_EQ(d3dx9::ReadDdsInfo(c.file.data(), c.file.size(), &info), c.expected);
    }
}
