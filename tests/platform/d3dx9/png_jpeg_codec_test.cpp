/*
 * Checks PNG and JPEG reading on files made in memory, with helpers that build pictures and patch
 * size fields inside finished files. PNG samples must come back exactly, JPEG samples within 8
 * levels per channel. Damaged files must fail and leave no surfaces. Two further tests watch the
 * allocation peak during a decode, so that memory follows the data a file really holds and not the
 * size its header claims. Some tests call a codec directly, the others go through the general
 * decode.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>

#include "platform/d3dx9/jpeg_codec.h"
#include "platform/d3dx9/png_codec.h"
#include "tests/platform/d3dx9/allocation_peak.h"
#include "tests/platform/d3dx9/image_test_util.h"

using d3dx9::DecodedImage;
using d3dx9::Result;
using d3dx9_test::AllocationPeak;
using d3dx9_test::Decode;
using d3dx9_test::Opaque;
using d3dx9_test::Pixels;
using testkit::MakeJpeg;
using testkit::MakePng;
using testkit::Picture;
using testkit::PngKind;
using testkit::PngOptions;

namespace {

// Largest difference of any channel between two equally long pixel lists.
int MaxChannelError(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    // Lists of unequal length start at 256, more than two bytes can differ, so they fail under any
    // tolerance a caller picks. The loop then stops at the shorter list.
    int worst = a.size() == b.size() ? 0 : 256;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Shift 24 is included, so a wrong alpha counts as an error too.
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)));
    }
    return worst;
}

// A smooth picture that JPEG keeps close.
Picture Gradient(uint32_t width, uint32_t height)
{
    Picture p{width, height, {}};
    for (uint32_t y = 0; y < height; ++y) {
        // The channels are not clamped, so each must fit its byte where colours are compared. At
        // 24 x 16 the last pixel has red 40 + 23 * 8 = 224, green 60 + 15 * 8 = 180 and blue 100 +
        // 38 * 2 = 176.
        for (uint32_t x = 0; x < width; ++x)
            p.argb.push_back(0xFF000000u | ((40 + x * 8) << 16) | ((60 + y * 8) << 8) | (100 + (x + y) * 2));
    }
    return p;
}

// Pixels with no pattern, which neither format compresses much.
Picture Noise(uint32_t width, uint32_t height)
{
    Picture p{width, height, {}};
    // A fixed seed gives the same picture, and so the same file, on each run.
    uint32_t state = 12345;
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        // Unsigned arithmetic wraps at 32 bits, which this generator relies on. Its low bits
        // repeat after short periods, so the lowest eight are shifted out and the other 24 become
        // the colour.
        state = state * 1103515245u + 12345u;
        p.argb.push_back(0xFF000000u | (state >> 8));
    }
    return p;
}

// Both formats store numbers high byte first. There is no range check: at + 1 must lie inside the
// file, and bits of v above the low 16 are dropped.
void PutBig16(std::vector<uint8_t>& file, size_t at, uint32_t v)
{
    file[at] = uint8_t(v >> 8);
    file[at + 1] = uint8_t(v);
}

void PutBig32(std::vector<uint8_t>& file, size_t at, uint32_t v)
{
    PutBig16(file, at, v >> 16);
    PutBig16(file, at + 2, v & 0xFFFF);
}

// The PNG with the size in its header changed, and the header's checksum
// made to match.
std::vector<uint8_t> PngClaiming(std::vector<uint8_t> file, uint32_t width, uint32_t height)
{
    // The signature takes 8 bytes, the header chunk's length and type 4 each, so the width sits at
    // 16 and the height at 20.
    PutBig32(file, 16, width);
    PutBig32(file, 20, height);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored right after them at 29. It has to be computed after the size is written, or the file
    // would count as damaged instead of merely large.
    PutBig32(file, 29, uint32_t(crc32(0, file.data() + 12, 17)));
    return file;
}

// The JPEG with the size in its frame header changed; `frame` is the
// marker's second byte (0xC0 baseline, 0xC2 progressive).
std::vector<uint8_t> JpegClaiming(std::vector<uint8_t> file, uint8_t frame, uint32_t width, uint32_t height)
{
    // Starts behind the two bytes of the start marker, and the bound keeps the writes up to i + 8
    // inside the file. If the marker is not found, the file comes back unchanged.
    for (size_t i = 2; i + 9 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == frame) {
            // Behind the marker come two bytes of segment length and one of sample precision, then
            // the height, and after it the width.
            PutBig16(file, i + 5, height);
            PutBig16(file, i + 7, width);
            break;
        }
    }
    return file;
}

} // namespace

TEST(PngCodec, EveryColourTypeDecodesToItsSamples)
{
    struct Case {
        const char* name;
        PngOptions options;
        bool alpha;  // the file carries alpha
        bool grey;
    };
    const Case cases[] = {
        {"RGB", {PngKind::Rgb, 8, false, false}, false, false},
        {"RGBA", {PngKind::Rgba, 8, false, false}, true, false},
        {"grey", {PngKind::Grey, 8, false, false}, false, true},
        {"grey and alpha", {PngKind::GreyAlpha, 8, false, false}, true, true},
        {"palette", {PngKind::Palette, 8, false, false}, false, false},
        {"palette with transparency", {PngKind::PaletteWithAlpha, 8, false, false}, true, false},
        {"16-bit RGBA", {PngKind::Rgba, 16, false, false}, true, false},
        {"16-bit grey", {PngKind::Grey, 16, false, false}, false, true},
        {"interlaced RGBA", {PngKind::Rgba, 8, true, false}, true, false},
        {"gamma chunk not applied", {PngKind::Rgba, 8, false, true}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture = testkit::TestPicture(9, 7, true);
        // Multiplying a byte by 0x010101 repeats it in all three colours, 0x7B giving 0x7B7B7B, so
        // the expected picture is one that a grey file can hold.
        if (c.grey) {
            // Grey kinds keep the blue channel and, with alpha, the alpha.
            for (uint32_t& px : picture.argb)
                px = (px & 0xFF000000u) | ((px & 0xFF) * 0x010101u);
        }
        const auto file = MakePng(picture, c.options);
        ASSERT_FALSE(file.empty());
        DecodedImage image;
        ASSERT_EQ(Decode(file, &image), Result::Ok);
        EXPECT_EQ(image.info.fileFormat, d3dx9::FileFormat::Png);
        // Palette, grey and 16-bit files all come out as 8 bits per channel, in one of two formats
        // chosen by whether the file carries alpha.
        EXPECT_EQ(image.info.format, c.alpha ? d3d9::Format::A8R8G8B8 : d3d9::Format::X8R8G8B8);
        EXPECT_EQ(image.info.width, 9u);
        EXPECT_EQ(image.info.height, 7u);
        EXPECT_EQ(Pixels(image), c.alpha ? picture.argb : Opaque(picture));

        d3dx9::ImageInfo info;
        // Header reading must agree on alpha as well. For a palette file the header chunk alone
        // cannot tell, because the transparency is in a chunk of its own further on.
        ASSERT_EQ(d3dx9::GetImageInfo(file.data(), file.size(), &info), Result::Ok);
        EXPECT_EQ(info.format, image.info.format);
    }
}

TEST(PngCodec, DamagedFilesFailCleanly)
{
    const auto file = MakePng(testkit::TestPicture(16, 16, true), {});
    auto badCrc = file;
    // 8 bytes of signature, 8 of length and type and 13 of data put the checksum at offset 29.
    badCrc[8 + 8 + 13] ^= 0xFF;  // the header chunk's checksum
    auto badData = file;
    // Flip bytes in the middle of the compressed data.
    for (size_t i = 60; i < 70 && i < badData.size(); ++i)
        badData[i] ^= 0x55;
    auto wide = file;
    wide[16] = 0x00;
    wide[17] = 0x00;
    wide[18] = 0x4E;
    wide[19] = 0x20;  // width 20000 (the header checksum no longer matches either)

    // The end chunk has no data, so it is 12 bytes of length, type and checksum. Without it all
    // the pixel data is still present, and the file must fail even so.
    for (const auto& [name, bytes] : std::vector<std::pair<const char*, std::vector<uint8_t>>>{
             {"signature only", std::vector<uint8_t>(file.begin(), file.begin() + 8)},
             {"cut in the data", std::vector<uint8_t>(file.begin(), file.begin() + file.size() / 2)},
             {"end chunk missing", std::vector<uint8_t>(file.begin(), file.end() - 12)},
             {"header checksum wrong", badCrc},
             {"compressed data damaged", badData},
             {"too wide", wide}}) {
        SCOPED_TRACE(name);
        DecodedImage image;
        // Calls the codec itself, so a refusal cannot come from the step that tells the kinds
        // apart.
        EXPECT_NE(d3dx9::DecodePng(bytes.data(), bytes.size(), &image), Result::Ok);
        EXPECT_TRUE(image.surfaces.empty());
    }
}

TEST(JpegCodec, ColourGreyAndProgressiveDecodeCloseToTheSource)
{
    const Picture picture = Gradient(24, 16);
    struct Case {
        const char* name;
        bool grey, progressive;
    };
    for (const Case& c : {Case{"baseline", false, false}, Case{"progressive", false, true}, Case{"grey", true, false}}) {
        SCOPED_TRACE(c.name);
        Picture expected = picture;
        // The grey file is expected to hold the blue channel, so blue is repeated in all three
        // colours here.
        if (c.grey) {
            for (uint32_t& px : expected.argb)
                px = 0xFF000000u | ((px & 0xFF) * 0x010101u);
        }
        const auto file = MakeJpeg(picture, 95, c.grey, c.progressive);
        DecodedImage image;
        ASSERT_EQ(Decode(file, &image), Result::Ok);
        EXPECT_EQ(image.info.fileFormat, d3dx9::FileFormat::Jpg);
        EXPECT_EQ(image.info.format, d3d9::Format::X8R8G8B8);
        EXPECT_EQ(image.info.width, 24u);
        EXPECT_EQ(image.info.height, 16u);
        EXPECT_LE(MaxChannelError(Pixels(image), expected.argb), 8);
    }
}

TEST(JpegCodec, DamagedFilesFailCleanly)
{
    const auto file = MakeJpeg(Gradient(32, 32), 90);
    // Taking off the last two bytes removes just the end marker. The scan is complete, yet the
    // file counts as invalid like the ones cut earlier.
    for (const auto& [name, bytes] : std::vector<std::pair<const char*, std::vector<uint8_t>>>{
             {"start marker only", {0xFF, 0xD8, 0xFF}},
             {"cut in the header", std::vector<uint8_t>(file.begin(), file.begin() + 40)},
             {"cut in the scan", std::vector<uint8_t>(file.begin(), file.end() - 40)},
             {"end marker missing", std::vector<uint8_t>(file.begin(), file.end() - 2)}}) {
        SCOPED_TRACE(name);
        DecodedImage image;
        EXPECT_EQ(d3dx9::DecodeJpeg(bytes.data(), bytes.size(), &image), Result::InvalidData);
        EXPECT_TRUE(image.surfaces.empty());
    }
}

TEST(ImageCodecs, AHeaderClaimingMoreThanTheFileHoldsTakesNoPictureMemory)
{
    // 8192 x 8192 pixels would be 256 MB to decode into.
    const auto png = PngClaiming(MakePng(testkit::TestPicture(1, 1, true), {}), 8192, 8192);
    // Just the size fields change, so the scan still holds the data of 8 x 8 pixels.
    const auto jpeg = JpegClaiming(MakeJpeg(Gradient(8, 8), 90), 0xC0, 8192, 8192);
    const auto progressive = JpegClaiming(MakeJpeg(Gradient(8, 8), 90, false, true), 0xC2, 8192, 8192);
    for (const auto& [name, file] : std::vector<std::pair<const char*, std::vector<uint8_t>>>{
             {"png", png}, {"jpeg", jpeg}, {"progressive jpeg", progressive}}) {
        SCOPED_TRACE(name);
        ASSERT_LT(file.size(), 1000u);
        d3dx9::ImageInfo info;
        // The claimed size is one the reader accepts, so the failure below comes from the missing
        // data and not from a size limit.
        ASSERT_EQ(d3dx9::GetImageInfo(file.data(), file.size(), &info), Result::Ok);
        EXPECT_EQ(info.width, 8192u);
        DecodedImage image;
        // Created after the file is built and its header read, right before the decode it is meant
        // to measure.
        AllocationPeak peak;
        EXPECT_EQ(Decode(file, &image), Result::InvalidData);
        // One row of 8192 pixels takes 32 KB at four bytes each, so not even two full rows may be
        // allocated.
        EXPECT_LT(peak.Bytes(), 64u * 1024);
        EXPECT_TRUE(image.surfaces.empty());
    }
}

TEST(ImageCodecs, AFileCutShortTakesMemoryForTheRowsItGaveOnly)
{
    // Noise hardly compresses, so the file's length grows about evenly with the rows. An eighth of
    // the file then gives about an eighth of the picture, far below the half allowed further down.
    const Picture picture = Noise(512, 512);
    const size_t pictureBytes = 512 * 512 * 4;
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        bool lossless;
    };
    for (const Case& c : {Case{"png", MakePng(picture, {PngKind::Rgb}), true}, Case{"jpeg", MakeJpeg(picture, 90), false}}) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> cut(c.file.begin(), c.file.begin() + c.file.size() / 8);
        DecodedImage image;
        AllocationPeak peak;
        EXPECT_EQ(Decode(cut, &image), Result::InvalidData);
        EXPECT_LT(peak.Bytes(), pictureBytes / 2);

        // Whole, it decodes into one buffer of the picture's size.
        ASSERT_EQ(Decode(c.file, &image), Result::Ok);
        EXPECT_EQ(image.At(0, 0).bgra.size(), pictureBytes);
        // Capacity equal to size shows that no spare room is left over from growing the buffer.
        // The image is the one the failed decode was given, so it must be usable again after a
        // failure.
        EXPECT_EQ(image.At(0, 0).bgra.capacity(), pictureBytes);
        if (c.lossless) {
            EXPECT_EQ(Pixels(image), picture.argb);
        }
    }
}

TEST(JpegCodec, ArithmeticCodingIsNotTaken)
{
    // A baseline file relabelled as arithmetic-coded: refused on its header.
    auto file = MakeJpeg(Gradient(8, 8), 90);
    // Changes the first frame marker and nothing else, so the coded data stays as it was. If no
    // marker were found, the file would still be a good one and the check below would fail.
    for (size_t i = 2; i + 1 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 1] = 0xC9;
            break;
        }
    }
    DecodedImage image;
    // NotAvailable keeps a valid but unsupported coding apart from a damaged file, which gives
    // InvalidData.
    EXPECT_EQ(d3dx9::DecodeJpeg(file.data(), file.size(), &image), Result::NotAvailable);
}
