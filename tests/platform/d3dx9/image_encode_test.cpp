/*
 * Writes a picture to each file format from a view over padded rows, decodes the file again and
 * compares the pixels. PNG, BMP, TGA and DDS must return them exactly, JPEG within 8 levels per
 * channel. The view's alpha flag decides what to expect: the stored alpha, or full opacity. The
 * last test hands broken or oversized views to all five writers and expects the same refusal from
 * each, with the output emptied.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/d3dx9/image_encode.h"
#include "tests/platform/d3dx9/image_test_util.h"

using d3dx9::DecodedImage;
using d3dx9::FileFormat;
using d3dx9::ImageView;
using d3dx9::Result;
using d3dx9_test::Decode;
using d3dx9_test::Opaque;
using d3dx9_test::Pixels;
using testkit::Picture;

namespace {

// The picture in rows padded to `pitch` bytes, the padding filled with junk
// that must not reach the file.
struct PaddedRows {
    std::vector<uint8_t> bytes;
    // Points into bytes, so it holds only while this object lives and bytes is not resized. A copy
    // of the object would still point at the first one's buffer.
    ImageView view;

    // The pitch must be at least width * 4, or the rows overlap and the last one runs past the
    // buffer. With width 7 and pitch 40, row 1 starts at byte 40 and bytes 28 to 39 stay 0xEE.
    PaddedRows(const Picture& p, uint32_t pitch, bool alpha)
    {
        const auto packed = testkit::BgraFromPicture(p);
        bytes.assign(size_t(pitch) * p.height, 0xEE);
        for (uint32_t y = 0; y < p.height; ++y)
            std::copy_n(packed.begin() + size_t(y) * p.width * 4, p.width * 4, bytes.begin() + size_t(y) * pitch);
        view = {bytes.data(), p.width, p.height, pitch, alpha};
    }
};

} // namespace

TEST(ImageEncode, LosslessFormatsRoundTripExactly)
{
    const Picture picture = testkit::TestPicture(7, 5, true);
    struct Case {
        const char* name;
        FileFormat format;
        bool alpha;
        d3d9::Format decodedAs;
    };
    const Case cases[] = {
        {"PNG with alpha", FileFormat::Png, true, d3d9::Format::A8R8G8B8},
        {"PNG opaque", FileFormat::Png, false, d3d9::Format::X8R8G8B8},
        {"BMP with alpha", FileFormat::Bmp, true, d3d9::Format::A8R8G8B8},
        {"BMP opaque", FileFormat::Bmp, false, d3d9::Format::R8G8B8},
        {"TGA with alpha", FileFormat::Tga, true, d3d9::Format::A8R8G8B8},
        {"TGA opaque", FileFormat::Tga, false, d3d9::Format::R8G8B8},
        {"DDS with alpha", FileFormat::Dds, true, d3d9::Format::A8R8G8B8},
        {"DDS opaque", FileFormat::Dds, false, d3d9::Format::X8R8G8B8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 12 bytes of padding are the size of three pixels, so a writer that ignored the pitch
        // would take junk for pixels from the second row on.
        PaddedRows rows(picture, 7 * 4 + 12, c.alpha);
        std::vector<uint8_t> file;
        ASSERT_EQ(d3dx9::EncodeImage(c.format, rows.view, &file), Result::Ok);
        DecodedImage image;
        ASSERT_EQ(Decode(file, &image), Result::Ok);
        EXPECT_EQ(image.info.fileFormat, c.format);
        EXPECT_EQ(image.info.format, c.decodedAs);
        // Both cases of a format get the same source pixels. With the flag off, the alpha must
        // come back as 0xFF whatever the source held.
        EXPECT_EQ(Pixels(image), c.alpha ? picture.argb : Opaque(picture));
    }
}

TEST(ImageEncode, JpegRoundTripStaysClose)
{
    Picture picture{16, 16, {}};
    // Red climbs from 50 to 200 and green falls from 200 to 80 in small steps, with blue fixed, so
    // there are no hard edges for JPEG to blur. The alpha of 0x40 shows that it is dropped.
    for (uint32_t y = 0; y < 16; ++y) {
        for (uint32_t x = 0; x < 16; ++x)
            picture.argb.push_back(0x40000000u | ((50 + x * 10) << 16) | ((200 - y * 8) << 8) | 120);
    }
    PaddedRows rows(picture, 16 * 4, true);
    std::vector<uint8_t> file;
    ASSERT_EQ(d3dx9::EncodeImage(FileFormat::Jpg, rows.view, &file), Result::Ok);
    DecodedImage image;
    ASSERT_EQ(Decode(file, &image), Result::Ok);
    EXPECT_EQ(image.info.fileFormat, FileFormat::Jpg);
    const auto decoded = Pixels(image);
    const auto expected = Opaque(picture);  // JPEG has no alpha
    // The loop indexes both lists by the length of the first, so unequal lengths must stop the
    // test here.
    ASSERT_EQ(decoded.size(), expected.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_EQ(decoded[i] >> 24, 0xFFu);
        // Shifts 0, 8 and 16 reach blue, green and red. Alpha has its own exact check above.
        for (int shift = 0; shift < 24; shift += 8)
            EXPECT_LE(std::abs(int((decoded[i] >> shift) & 0xFF) - int((expected[i] >> shift) & 0xFF)), 8) << i;
    }
}

TEST(ImageEncode, BadViewsAreRefused)
{
    // Four bytes stand behind views that claim up to 80000, so the encoder has to refuse them
    // before it reads any pixels.
    uint8_t pixel[4] = {};
    struct Case {
        const char* name;
        ImageView view;
        Result expected;
    };
    // Two pixels need a pitch of 8, so 4 is a wrong call. The view 20000 wide has a matching pitch
    // of 80000 and fails on size alone, hence the different code.
    const Case cases[] = {
        {"no pixels", {nullptr, 1, 1, 4, true}, Result::InvalidCall},
        {"zero width", {pixel, 0, 1, 4, true}, Result::InvalidCall},
        {"pitch below the row", {pixel, 2, 1, 4, true}, Result::InvalidCall},
        {"beyond the size limit", {pixel, 20000, 1, 80000, true}, Result::NotAvailable},
    };
    for (const Case& c : cases) {
        for (FileFormat format : {FileFormat::Png, FileFormat::Jpg, FileFormat::Bmp, FileFormat::Tga, FileFormat::Dds}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(int(format)));
            // Starts with content, so that an empty vector afterwards proves the failed call
            // cleared it.
            std::vector<uint8_t> file{1, 2, 3};
            EXPECT_EQ(d3dx9::EncodeImage(format, c.view, &file), c.expected);
            EXPECT_TRUE(file.empty());
        }
    }
}
