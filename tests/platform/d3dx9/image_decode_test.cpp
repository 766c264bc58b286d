/*
 * Builds one small file of each kind in memory and checks what kind detection, header reading and
 * full decoding say about it. All three work from the same bytes, so their answers are compared
 * with each other and with the kind the sample was made as. The same samples are then cut at each
 * shorter length, and text and null input are tried, to pin which failure comes back and that a
 * failed decode leaves nothing behind. The last test stands apart: it fixes the text of the result
 * codes, including codes converted from device results.
 */
#include <gtest/gtest.h>

#include "platform/d3dx9/image_encode.h"
#include "tests/platform/d3dx9/image_test_util.h"

using d3dx9::DecodedImage;
using d3dx9::FileFormat;
using d3dx9::ImageInfo;
using d3dx9::Result;
using d3dx9_test::Decode;
using testkit::Picture;

namespace {

struct Sample {
    const char* name;
    FileFormat format;
    std::vector<uint8_t> file;
};

// One small valid file of each kind. The BMP is 4 pixels wide so that its
// rows carry no padding: every shorter prefix then lacks pixel bytes.
std::vector<Sample> Samples()
{
    const Picture picture = testkit::TestPicture(4, 3, true);
    // DXT5 stores each block of 4 x 4 pixels in 16 bytes, so 8 x 4 pixels are two blocks, the 32
    // bytes given below. Change the size and the byte count together.
    testkit::DdsHeader dds;
    dds.fourCc = "DXT5";
    dds.width = 8;
    dds.height = 4;
    testkit::TgaOptions rle;
    rle.rle = true;
    return {
        {"PNG", FileFormat::Png, testkit::MakePng(picture, {})},
        {"JPEG", FileFormat::Jpg, testkit::MakeJpeg(picture, 90)},
        {"DDS", FileFormat::Dds, testkit::MakeDds(dds, std::vector<uint8_t>(32, 0x5A))},
        {"BMP", FileFormat::Bmp, testkit::MakeBmp(picture, {})},
        {"TGA", FileFormat::Tga, testkit::MakeTga(picture, {})},
        {"TGA run-length", FileFormat::Tga, testkit::MakeTga(picture, rle)},
    };
}

} // namespace

TEST(ImageDecode, KindIsToldByContentAndInfoMatchesTheDecode)
{
    for (const Sample& s : Samples()) {
        SCOPED_TRACE(s.name);
        FileFormat format;
        // ASSERT, because format has no value until detection succeeds and the next line reads it.
        ASSERT_TRUE(d3dx9::DetectFileFormat(s.file.data(), s.file.size(), &format));
        EXPECT_EQ(format, s.format);
        ImageInfo info;
        ASSERT_EQ(d3dx9::GetImageInfo(s.file.data(), s.file.size(), &info), Result::Ok);
        DecodedImage image;
        ASSERT_EQ(Decode(s.file, &image), Result::Ok);
        // The two readings are compared with each other and not with a fixed size, since the DDS
        // sample is 8 x 4 and the others are 4 x 3.
        EXPECT_EQ(info.width, image.info.width);
        EXPECT_EQ(info.height, image.info.height);
        EXPECT_EQ(info.format, image.info.format);
        EXPECT_EQ(info.fileFormat, s.format);
        EXPECT_EQ(info.depth, 1u);
        EXPECT_EQ(info.mipLevels, 1u);
        EXPECT_EQ(info.resourceType, d3d9::ResourceType::Texture);
        ASSERT_EQ(image.faces, 1u);
        ASSERT_EQ(image.levels, 1u);
        // Decoded pixels take four bytes whatever the file stored: 4 x 3 gives 48 bytes, the 8 x 4
        // DDS gives 128.
        EXPECT_EQ(image.At(0, 0).bgra.size(), size_t(info.width) * info.height * 4);
    }
}

TEST(ImageDecode, EveryTruncationFailsCleanly)
{
    for (const Sample& s : Samples()) {
        // Runs from the empty file to one byte short of the whole one. Any failure code will do,
        // because the code may differ with the place of the cut.
        for (size_t length = 0; length < s.file.size(); ++length) {
            SCOPED_TRACE(std::string(s.name) + " cut to " + std::to_string(length));
            // A copy of exactly that length, so that a read past it shows
            // under the address sanitizer.
            const std::vector<uint8_t> prefix(s.file.begin(), s.file.begin() + length);
            DecodedImage image;
            EXPECT_NE(Decode(prefix, &image), Result::Ok);
            EXPECT_TRUE(image.surfaces.empty());
            EXPECT_EQ(image.info.width, 0u);
        }
    }
}

TEST(ImageDecode, WhatIsNoImageIsRefused)
{
    DecodedImage image;
    ImageInfo info;
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', ',', ' ', 'n', 'o', 't',
                                       ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_EQ(Decode(text, &image), Result::InvalidData);
    EXPECT_EQ(d3dx9::GetImageInfo(text.data(), text.size(), &info), Result::InvalidData);
    // A null pointer is a wrong call whatever size comes with it, here 0 and 10, while readable
    // bytes of no known kind are invalid data.
    EXPECT_EQ(d3dx9::DecodeImage(nullptr, 0, &image), Result::InvalidCall);
    EXPECT_EQ(d3dx9::GetImageInfo(nullptr, 10, &info), Result::InvalidCall);
    FileFormat format;
    EXPECT_FALSE(d3dx9::DetectFileFormat(text.data(), text.size(), &format));
}

TEST(ResultCodes, NamesAsTheLogWritesThem)
{
    const std::pair<Result, const char*> names[] = {
        {Result::Ok, "D3D_OK"},
        {Result::DeviceLost, "D3DERR_DEVICELOST"},
        {Result::DeviceNotReset, "D3DERR_DEVICENOTRESET"},
        {Result::InvalidCall, "D3DERR_INVALIDCALL"},
        {Result::NotAvailable, "D3DERR_NOTAVAILABLE"},
        {Result::OutOfVideoMemory, "D3DERR_OUTOFVIDEOMEMORY"},
        {Result::OutOfMemory, "E_OUTOFMEMORY"},
        {Result::DriverInternalError, "D3DERR_DRIVERINTERNALERROR"},
        {Result::InvalidData, "D3DXERR_INVALIDDATA"},
        {Result::CannotWriteFile, "E_FAIL"},
    };
    for (const auto& [result, name] : names)
        EXPECT_STREQ(d3dx9::ResultName(result), name);
    // A value outside the enumerators still yields a string, so a caller can print the result
    // without testing it first.
    EXPECT_STREQ(d3dx9::ResultName(static_cast<Result>(999)), "no error");

    // A device failure keeps its name when it passes through the utilities.
    for (auto r : {d3d9::Result::Ok, d3d9::Result::DeviceLost, d3d9::Result::InvalidCall,
                   d3d9::Result::OutOfVideoMemory, d3d9::Result::DriverInternalError})
        EXPECT_STREQ(d3dx9::ResultName(d3dx9::FromDevice(r)), d3d9::ResultName(r));
}
