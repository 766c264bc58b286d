/*
 * Checks the TGA reader from both sides: files it must decode exactly and files it must refuse.
 * Good files come from the test kit's writer in different depths, row and column orders, raw and
 * run-length, and are compared with the picture they were made from. Broken ones are made by
 * cutting or patching bytes of good files, and each must give its expected result code and no
 * picture.
 */
#include <gtest/gtest.h>

#include "platform/d3dx9/tga_reader.h"
#include "tests/platform/d3dx9/image_test_util.h"

using d3dx9::DecodedImage;
using d3dx9::Result;
using d3dx9_test::Decode;
using d3dx9_test::Opaque;
using d3dx9_test::Pixels;
using testkit::MakeTga;
using testkit::Picture;
using testkit::TgaOptions;

namespace {

// Runs of seven equal pixels that cross row ends, and one run longer than
// a packet can hold.
Picture RunPicture()
{
    Picture p{150, 3, {}};
    // The first 140 pixels are equal, more than the 128 one packet can cover. After that the
    // colour changes every seven pixels; pixels 147 to 153 share one value across the row end at
    // 150. The largest step, 64 * 0x010305, stays within 24 bits and so never disturbs the alpha.
    for (uint32_t i = 0; i < p.width * p.height; ++i)
        p.argb.push_back(i < 140 ? 0x80102030u : 0xC0000000u | ((i / 7) * 0x010305u));
    return p;
}

} // namespace

TEST(TgaReader, EveryStoredLayoutDecodesToThePicture)
{
    struct Case {
        const char* name;
        TgaOptions options;
        bool grey;
        d3d9::Format format;
    };
    const Case cases[] = {
        {"32-bit bottom-up", {32, false, false, false, "", 0}, false, d3d9::Format::A8R8G8B8},
        {"24-bit bottom-up", {24, false, false, false, "", 0}, false, d3d9::Format::R8G8B8},
        {"8-bit grey", {8, false, false, false, "", 0}, true, d3d9::Format::L8},
        {"32-bit top-down", {32, false, true, false, "", 0}, false, d3d9::Format::A8R8G8B8},
        {"32-bit right-to-left", {32, false, false, true, "", 0}, false, d3d9::Format::A8R8G8B8},
        {"id and colour map skipped", {24, false, true, false, "made by hand", 4}, false, d3d9::Format::R8G8B8},
        {"32-bit run-length", {32, true, false, false, "", 0}, false, d3d9::Format::A8R8G8B8},
        {"24-bit run-length top-down", {24, true, true, false, "", 0}, false, d3d9::Format::R8G8B8},
        {"grey run-length right-to-left", {8, true, false, true, "", 0}, true, d3d9::Format::L8},
    };
    for (const Case& c : cases) {
        // The small picture has an odd width of 7, and the wide one exercises long runs. Grey
        // layouts use grey pictures, as one byte cannot hold a colour.
        for (const Picture& picture : {c.grey ? testkit::GreyPicture(7, 5) : testkit::TestPicture(7, 5, true),
                                       c.grey ? testkit::GreyPicture(150, 3) : RunPicture()}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(picture.width));
            DecodedImage image;
            ASSERT_EQ(Decode(MakeTga(picture, c.options), &image), Result::Ok);
            EXPECT_EQ(image.info.format, c.format);
            EXPECT_EQ(image.info.fileFormat, d3dx9::FileFormat::Tga);
            EXPECT_EQ(image.info.width, picture.width);
            EXPECT_EQ(image.info.height, picture.height);
            // Only the 32-bit layouts store alpha. For the others the reader must fill in full
            // opacity, whatever the picture's alpha was.
            EXPECT_EQ(Pixels(image), c.options.depth == 32 ? picture.argb : Opaque(picture));
        }
    }
}

TEST(TgaReader, BrokenFilesFailCleanly)
{
    const Picture picture = testkit::TestPicture(4, 4, true);
    const auto raw = MakeTga(picture, {});
    TgaOptions rleOptions;
    rleOptions.rle = true;
    const auto rle = MakeTga(RunPicture(), rleOptions);
    // Takes the file by value, so the original stays intact for the next case. It overwrites in
    // place, and the bytes must fit inside the file.
    auto patched = [](std::vector<uint8_t> f, size_t at, std::initializer_list<uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), f.begin() + at);
        return f;
    };
    // A run packet that covers more pixels than remain: 4 x 1 image, a run of 5.
    std::vector<uint8_t> overrun = patched(raw, 2, {10});
    // Only the 18-byte header is kept, patched to run-length true colour. Setting the low bytes of
    // width and height is enough, as the high bytes are already zero.
    overrun.resize(18);
    overrun[12] = 4;
    overrun[14] = 1;
    // In 0x84 the top bit marks a run and the low seven bits hold the count less one: 4 + 1 = 5
    // pixels for an image of 4. One four-byte pixel follows.
    overrun.insert(overrun.end(), {0x84, 1, 2, 3, 4});

    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        Result expected;
    };
    // Offset 0 is the id length, 1 and 2 are the map and image types, and 12 starts the size, low
    // byte first: 0x00, 0x20 is 8192. Damaged files give InvalidData, while layouts the reader
    // does not support give NotAvailable.
    const Case cases[] = {
        {"header only", std::vector<uint8_t>(raw.begin(), raw.begin() + 18), Result::InvalidData},
        {"pixels one byte short", std::vector<uint8_t>(raw.begin(), raw.end() - 1), Result::InvalidData},
        {"run-length data ends early", std::vector<uint8_t>(rle.begin(), rle.end() - 2), Result::InvalidData},
        {"run past the last pixel", overrun, Result::InvalidData},
        {"id longer than the file", patched(std::vector<uint8_t>(raw.begin(), raw.begin() + 30), 0, {200}),
         Result::InvalidData},
        {"zero width", patched(raw, 12, {0, 0}), Result::InvalidData},
        {"colour-mapped", patched(raw, 1, {1, 1}), Result::NotAvailable},
        {"16-bit true colour", patched(raw, 16, {16}), Result::NotAvailable},
        {"32-bit grey", patched(raw, 2, {3}), Result::NotAvailable},
        {"huge size claimed by a small file", patched(raw, 12, {0x00, 0x20, 0x00, 0x20}), Result::InvalidData},
        {"huge run-length size claimed", patched(rle, 12, {0x00, 0x20, 0x00, 0x20}), Result::InvalidData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedImage image;
        EXPECT_EQ(d3dx9::DecodeTga(c.file.data(), c.file.size(), &image), c.expected);
        // A failure part way through, as with run-length data that ends early, must not leave a
        // partial picture.
        EXPECT_TRUE(image.surfaces.empty());
    }
}
