// Image files decoded ahead on worker threads: textures made from the same
// bytes show the very pixels of a decode of their own, a damaged file fails
// as it would have, and whatever stage a request is at (queued, decoding,
// decoded) taking it gives the same picture; finishing drops the rest.
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d9/texture.h"
#include "platform/d3dx9/decode_ahead.h"
#include "platform/d3dx9/image_decode.h"
#include "platform/d3dx9/texture_create.h"
#include "tests/platform/d3dx9/result_print.h"
#include "tests/platform/d3dx9/texture_test_util.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/offscreen_device.h"

namespace {

using d3d9::Ref;
using d3dx9::DecodeAhead;
using d3dx9::DecodedImage;
using d3dx9::Result;
using testkit::MakeImageFile;
using texture_test::LevelPixels;
using Kind = testkit::ImageFileKind;

d3dx9::TextureLoad FileSized()
{
    d3dx9::TextureLoad load;
    load.mipLevels = 1;
    load.filter = d3dx9::Filter::None;
    return load;
}

Result MakeTexture(d3d9::Device* device, const std::vector<uint8_t>& file, Ref<d3d9::Texture>* out)
{
    return d3dx9::CreateTextureFromFileInMemoryEx(device, file.data(), file.size(), FileSized(), nullptr,
                                                  out->Out());
}

TEST(DecodeAheadTexture, TexturesFromBytesDecodedAheadShowTheirOwnPixels)
{
    testkit::OffscreenDevice dev;
    ASSERT_TRUE(dev.Ok()) << dev.Error();
    DecodeAhead& ahead = DecodeAhead::Instance();
    for (const Kind kind : {Kind::PngAlpha, Kind::PngOpaque, Kind::Jpeg, Kind::Tga32, Kind::Bmp24}) {
        SCOPED_TRACE(int(kind));
        const std::vector<uint8_t> file = MakeImageFile(kind, 24, 12);
        Ref<d3d9::Texture> plain;
        ASSERT_EQ(MakeTexture(dev.Device(), file, &plain), Result::Ok);

        const uint64_t ticket = ahead.Request(file);
        ASSERT_NE(ticket, 0u);
        ASSERT_EQ(ahead.PendingCount(), 1u);
        Ref<d3d9::Texture> early;
        ASSERT_EQ(MakeTexture(dev.Device(), file, &early), Result::Ok);
        // Taken by the texture, so it came from the request.
        EXPECT_EQ(ahead.PendingCount(), 0u);
        EXPECT_EQ(LevelPixels(early.Get(), 0), LevelPixels(plain.Get(), 0));
        ahead.Finish({ticket});
    }
}

TEST(DecodeAheadTexture, ADamagedFileDecodedAheadFailsAsItWouldHave)
{
    testkit::OffscreenDevice dev;
    ASSERT_TRUE(dev.Ok()) << dev.Error();
    std::vector<uint8_t> file = MakeImageFile(Kind::PngOpaque, 32, 32);
    file.resize(file.size() / 2);
    Ref<d3d9::Texture> plain;
    const Result failure = MakeTexture(dev.Device(), file, &plain);
    ASSERT_TRUE(d3dx9::Failed(failure));

    DecodeAhead& ahead = DecodeAhead::Instance();
    const uint64_t ticket = ahead.Request(file);
    Ref<d3d9::Texture> early;
    EXPECT_EQ(MakeTexture(dev.Device(), file, &early), failure);
    EXPECT_FALSE(early);
    EXPECT_EQ(ahead.PendingCount(), 0u);
    ahead.Finish({ticket});
}

std::vector<uint8_t> OwnDecode(const std::vector<uint8_t>& file)
{
    DecodedImage image;
    EXPECT_EQ(d3dx9::DecodeImage(file.data(), file.size(), &image, 1), Result::Ok);
    return image.At(0, 0).bgra;
}

TEST(DecodeAhead, EveryStageOfARequestGivesTheSamePicture)
{
    // One worker holds one decoded picture at most: the first request is
    // decoded (or being decoded), the others wait in the queue until the
    // first is taken, and the caller decodes one of them itself.
    DecodeAhead ahead(1);
    std::vector<std::vector<uint8_t>> files;
    std::vector<uint64_t> tickets;
    for (uint32_t side : {8u, 16u, 24u, 40u}) {
        files.push_back(MakeImageFile(Kind::PngAlpha, side, side / 2));
        tickets.push_back(ahead.Request(files.back()));
    }
    for (const size_t at : {size_t(3), size_t(0), size_t(1)}) {
        SCOPED_TRACE(at);
        DecodedImage image;
        Result result = Result::InvalidCall;
        ASSERT_TRUE(ahead.Take(files[at].data(), files[at].size(), &image, &result));
        EXPECT_EQ(result, Result::Ok);
        EXPECT_EQ(image.At(0, 0).bgra, OwnDecode(files[at]));
        // Taken once: the same bytes are no request any more.
        EXPECT_FALSE(ahead.Take(files[at].data(), files[at].size(), &image, &result));
    }
    EXPECT_EQ(ahead.PendingCount(), 1u);
    ahead.Finish(tickets);
    EXPECT_EQ(ahead.PendingCount(), 0u);
}

TEST(DecodeAhead, OnlyTheVeryBytesMatch)
{
    DecodeAhead ahead(2);
    const std::vector<uint8_t> file = MakeImageFile(Kind::Tga32, 8, 8);
    const uint64_t ticket = ahead.Request(file);
    std::vector<uint8_t> changed = file;
    changed.back() ^= 0xFF;
    DecodedImage image;
    image.levels = 7;
    EXPECT_FALSE(ahead.Take(changed.data(), changed.size(), &image, nullptr));
    EXPECT_FALSE(ahead.Take(file.data(), file.size() - 1, &image, nullptr));
    EXPECT_EQ(image.levels, 7u);
    EXPECT_EQ(ahead.Request({}), 0u);
    ahead.Finish({ticket});
    EXPECT_FALSE(ahead.Take(file.data(), file.size(), &image, nullptr));
}

} // namespace
