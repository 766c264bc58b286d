/*
 * Builds BMP files in memory and checks what the decoder makes of them. Intact files must give the
 * source picture pixel for pixel, with the format that suits their layout. Damaged or unsupported
 * ones are made by overwriting header bytes of an intact file, and must give the expected error
 * and no surfaces.
 */
#include <gtest/gtest.h>

#include "platform/d3dx9/bmp_reader.h"
#include "tests/platform/d3dx9/image_test_util.h"

using d3dx9::DecodedImage;
using d3dx9::Result;
using d3dx9_test::Decode;
using d3dx9_test::Opaque;
using d3dx9_test::Pixels;
using testkit::BmpOptions;
using testkit::MakeBmp;
using testkit::Picture;

TEST(BmpReader, EveryStoredLayoutDecodesToThePicture)
{
    struct Case {
        const char* name;
        BmpOptions options;
        bool keepsAlpha;
        d3d9::Format format;
    };
    // After the bit count, the options choose top-down rows, bit fields and an alpha mask, as the
    // case names tell.
    const Case cases[] = {
        {"24-bit bottom-up", {24, false, false, false}, false, d3d9::Format::R8G8B8},
        {"24-bit top-down", {24, true, false, false}, false, d3d9::Format::R8G8B8},
        {"32-bit plain ignores the fourth byte", {32, false, false, false}, false, d3d9::Format::X8R8G8B8},
        {"32-bit bit fields without alpha", {32, false, true, false}, false, d3d9::Format::X8R8G8B8},
        {"32-bit bit fields with alpha", {32, true, true, true}, true, d3d9::Format::A8R8G8B8},
        {"8-bit palette bottom-up", {8, false, false, false}, false, d3d9::Format::X8R8G8B8},
        {"8-bit palette top-down", {8, true, false, false}, false, d3d9::Format::X8R8G8B8},
    };
    // Width 5: 24-bit and 8-bit rows carry padding.
    const Picture picture = testkit::TestPicture(5, 3, true);
    // A 24-bit row takes 15 bytes stored as 16, an 8-bit row 5 stored as 8. A reader that skipped
    // no padding would shift the rows after the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage image;
        ASSERT_EQ(Decode(MakeBmp(picture, c.options), &image), Result::Ok);
        EXPECT_EQ(image.info.format, c.format);
        EXPECT_EQ(image.info.fileFormat, d3dx9::FileFormat::Bmp);
        EXPECT_EQ(Pixels(image), c.keepsAlpha ? picture.argb : Opaque(picture));
    }
}

TEST(BmpReader, PaletteIndexPastThePaletteReadsBlack)
{
    Picture picture{2, 1, {0xFF112233, 0xFF445566}};
    auto file = MakeBmp(picture, {8, false, false, false});
    // The one row of two indices is padded to four bytes at the end of the file, so its second
    // index is at size - 4 + 1.
    file[file.size() - 4 + 1] = 200;  // the second pixel's index; the palette has 2 entries
    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    EXPECT_EQ(Pixels(image), (std::vector<uint32_t>{0xFF112233, 0xFF000000}));
}

TEST(BmpReader, BrokenFilesFailCleanly)
{
    const Picture picture = testkit::TestPicture(4, 4, false);
    const auto file = MakeBmp(picture, {});
    const auto paletted = MakeBmp(picture, {8, false, false, false});
    // Takes the file by value, so the intact one stays usable for the next case.
    auto patched = [](std::vector<uint8_t> f, size_t at, std::initializer_list<uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), f.begin() + at);
        return f;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        Result expected;
    };
    // Numbers are little-endian: {0x2C, 0x01} is 300 colours, {0x20, 0x4E} a width of 20000 and
    // {0, 0x20} 8192. The lowest height, 0x80000000, has no positive counterpart in 32 bits, so it
    // cannot be negated as a top-down height. A patch of one byte leaves the higher bytes of its
    // field alone.
    const Case cases[] = {
        {"file header only", std::vector<uint8_t>(file.begin(), file.begin() + 14), Result::InvalidData},
        {"pixels one byte short", std::vector<uint8_t>(file.begin(), file.end() - 1), Result::InvalidData},
        {"data offset past the end", patched(file, 10, {0xFF, 0xFF, 0, 0}), Result::InvalidData},
        {"core header", patched(file, 14, {12}), Result::NotAvailable},
        {"info header size too small", patched(file, 14, {20}), Result::InvalidData},
        {"info header longer than the file", patched(file, 14, {0xFF, 0xFF}), Result::InvalidData},
        {"zero width", patched(file, 18, {0, 0, 0, 0}), Result::InvalidData},
        {"lowest height", patched(file, 22, {0, 0, 0, 0x80}), Result::InvalidData},
        {"two planes", patched(file, 26, {2}), Result::InvalidData},
        {"16-bit", patched(file, 28, {16}), Result::NotAvailable},
        {"run-length 8-bit", patched(paletted, 30, {1}), Result::NotAvailable},
        {"palette of 300 colours", patched(paletted, 46, {0x2C, 0x01}), Result::InvalidData},
        {"huge size claimed", patched(file, 18, {0, 0x20, 0, 0, 0, 0x20, 0, 0}), Result::InvalidData},
        {"wider than the limit", patched(file, 18, {0x20, 0x4E, 0, 0}), Result::NotAvailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage image;
        // Calls the BMP reader directly, so the result is its own and does not depend on how a
        // file's type is recognised.
        EXPECT_EQ(d3dx9::DecodeBmp(c.file.data(), c.file.size(), &image), c.expected);
        EXPECT_TRUE(image.surfaces.empty());
    }
}
