// Image files decoded ahead on worker threads: textures made from the same
// bytes show the very pixels of a decode of their own (also when they take
// the level a worker packed, drawn padding and all), a damaged file fails
// as it would have, and whatever stage a request is at (queued, decoding,
// decoded) taking it gives the same picture; finishing drops the rest.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/d3d9/device.h"

#include "platform/d3d9/texture.h"
#include "platform/d3dx9/decode_ahead.h"
#include "platform/d3d9/format.h"
#include "platform/d3dx9/image_decode.h"
#include "platform/d3dx9/pixel_pack.h"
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

// One level and no filter, so the texture's level 0 shows the decoded pixels without resampling.
// The other fields keep their defaults.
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
        // Made before the request exists, so it comes from a decode of its own and serves as the
        // reference.
        Ref<d3d9::Texture> plain;
        ASSERT_EQ(MakeTexture(dev.Device(), file, &plain), Result::Ok);

        const uint64_t ticket = ahead.Request(file);
        ASSERT_NE(ticket, 0u);
        // The instance is shared by the tests and loop rounds, so this count holds only if earlier
        // ones left nothing pending.
        ASSERT_EQ(ahead.PendingCount(), 1u);
        Ref<d3d9::Texture> early;
        // There is no wait for the worker here: the request may be queued, being decoded or
        // decoded, and the pixels must be the same.
        ASSERT_EQ(MakeTexture(dev.Device(), file, &early), Result::Ok);
        // Taken by the texture, so it came from the request.
        EXPECT_EQ(ahead.PendingCount(), 0u);
        EXPECT_EQ(LevelPixels(early.Get(), 0), LevelPixels(plain.Get(), 0));
        ahead.Finish({ticket});
    }
}

// The whole texture drawn at the top left of the target, read back.
testkit::Picture Drawn(const testkit::OffscreenDevice& dev, d3d9::Texture* texture, uint32_t width,
                       uint32_t height)
{
    d3d9::Device* d = dev.Device();
    d->SetRenderState(d3d9::RenderState::CullMode, d3d9::kCullNone);
    // EXPECT is used here because a fatal ASSERT needs a function that returns void.
    EXPECT_EQ(d->BeginScene(), d3d9::Result::Ok);
    // The fixed background makes two drawings comparable where the picture is translucent.
    d->Clear(0, nullptr, d3d9::kClearTarget, 0xFF336699, 1.0f, 0);
    d->SetTexture(0, texture);
    testkit::ScreenVertex v[6];
    testkit::BuildPixelQuad(0, 0, float(width), float(height), 0xFFFFFFFF, v);
    EXPECT_TRUE(dev.DrawQuads(v, 6));
    d->SetTexture(0, nullptr);
    d->EndScene();
    return dev.Read();
}

TEST(DecodeAheadTexture, ATextureTakingTheLevelAWorkerPackedDrawsAsOneFilledItself)
{
    testkit::OffscreenDevice dev;
    ASSERT_TRUE(dev.Ok()) << dev.Error();
    DecodeAhead& ahead = DecodeAhead::Instance();
    // 24x12 makes a 32x16 texture: the packed level holds the padding too.
    for (const Kind kind : {Kind::PngAlpha, Kind::Jpeg, Kind::Bmp24}) {
        SCOPED_TRACE(int(kind));
        const std::vector<uint8_t> file = MakeImageFile(kind, 24, 12);
        Ref<d3d9::Texture> plain;
        ASSERT_EQ(MakeTexture(dev.Device(), file, &plain), Result::Ok);
        // Drawn at the full 32 x 16, so that padding beyond the 24 x 12 picture is compared as
        // well.
        const testkit::Picture own = Drawn(dev, plain.Get(), 32, 16);

        const uint64_t ticket = ahead.Request(file);
        ASSERT_NE(ticket, 0u);
        // Waits until the picture is decoded, so the texture takes finished work instead of
        // overtaking the worker. No other request is pending, so the count can only mean this one.
        while (ahead.DecodedCount() == 0)
            std::this_thread::yield();
        Ref<d3d9::Texture> early;
        ASSERT_EQ(MakeTexture(dev.Device(), file, &early), Result::Ok);
        EXPECT_EQ(ahead.PendingCount(), 0u);
        EXPECT_EQ(LevelPixels(early.Get(), 0), LevelPixels(plain.Get(), 0));
        const testkit::Picture taken = Drawn(dev, early.Get(), 32, 16);
        // Two failed read-backs would both be empty and compare equal.
        ASSERT_FALSE(taken.argb.empty());
        EXPECT_EQ(taken.argb, own.argb);
        ahead.Finish({ticket});
    }
}

TEST(DecodeAhead, AWorkerPacksTheLevelOfTheTextureAFileMakesByDefault)
{
    // An instance of its own keeps the counts apart from the shared one.
    DecodeAhead ahead(1);
    struct Case {
        Kind kind;
        uint32_t width, height, textureWidth, textureHeight;
    };
    // Sides grow to the next power of two, 24 x 12 to 32 x 16 and 5 x 3 to 8 x 4, while 16 x 16
    // stays as it is.
    for (const Case c : {Case{Kind::PngAlpha, 24, 12, 32, 16}, Case{Kind::Tga32, 16, 16, 16, 16},
                         Case{Kind::Jpeg, 5, 3, 8, 4}}) {
        SCOPED_TRACE(int(c.kind));
        const std::vector<uint8_t> file = MakeImageFile(c.kind, c.width, c.height);
        const uint64_t ticket = ahead.Request(file);
        while (ahead.DecodedCount() == 0)
            std::this_thread::yield();
        DecodedImage image;
        d3dx9::PackedLevel packed;
        // Take hands over the picture and the packed level together. The picture is needed below
        // to pack the same level again for comparison.
        ASSERT_TRUE(ahead.Take(file.data(), file.size(), &image, nullptr, &packed));
        d3dx9::ImageInfo info;
        ASSERT_EQ(d3dx9::GetImageInfo(file.data(), file.size(), &info), Result::Ok);
        EXPECT_EQ(packed.format, info.format);
        EXPECT_EQ(packed.width, c.textureWidth);
        EXPECT_EQ(packed.height, c.textureHeight);
        const uint32_t pitch = d3d9::RowPitch(info.format, c.textureWidth);
        ASSERT_EQ(packed.bytes.size(), size_t(pitch) * c.textureHeight);
        // The very bytes the texture's own fill writes.
        std::vector<uint8_t> own(packed.bytes.size(), 0);
        d3d9::LockedRect out;
        out.pitch = int32_t(pitch);
        out.bits = own.data();
        ASSERT_TRUE(d3dx9::PackPadded(info.format, image.At(0, 0), c.textureWidth, c.textureHeight, out));
        EXPECT_EQ(std::vector<uint8_t>(packed.bytes.data(), packed.bytes.data() + packed.bytes.size()), own);
        ahead.Finish({ticket});
    }
}

TEST(DecodeAheadTexture, ADamagedFileDecodedAheadFailsAsItWouldHave)
{
    testkit::OffscreenDevice dev;
    ASSERT_TRUE(dev.Ok()) << dev.Error();
    std::vector<uint8_t> file = MakeImageFile(Kind::PngOpaque, 32, 32);
    // Half the file keeps the start of the PNG but loses the rest of its data.
    file.resize(file.size() / 2);
    Ref<d3d9::Texture> plain;
    // The failure of a plain decode is recorded instead of a fixed code, since the test asks for
    // the same result, whichever it is.
    const Result failure = MakeTexture(dev.Device(), file, &plain);
    ASSERT_TRUE(d3dx9::Failed(failure));

    DecodeAhead& ahead = DecodeAhead::Instance();
    const uint64_t ticket = ahead.Request(file);
    Ref<d3d9::Texture> early;
    EXPECT_EQ(MakeTexture(dev.Device(), file, &early), failure);
    EXPECT_FALSE(early);
    // A failed decode also uses up its request.
    EXPECT_EQ(ahead.PendingCount(), 0u);
    ahead.Finish({ticket});
}

// Decodes on the calling thread, without DecodeAhead, and returns the bytes of level 0 as the
// reference.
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
    // Different sizes make the four files differ, so a picture handed out for the wrong request
    // would show.
    for (uint32_t side : {8u, 16u, 24u, 40u}) {
        files.push_back(MakeImageFile(Kind::PngAlpha, side, side / 2));
        tickets.push_back(ahead.Request(files.back()));
    }
    // Starting with the last file takes a request that is probably still queued, then the first,
    // which the worker reached first. File 2 is left out, so one request stays pending for Finish
    // to drop.
    for (const size_t at : {size_t(3), size_t(0), size_t(1)}) {
        SCOPED_TRACE(at);
        DecodedImage image;
        // Starts as a failure, so that Ok shows Take wrote the result.
        Result result = Result::InvalidCall;
        ASSERT_TRUE(ahead.Take(files[at].data(), files[at].size(), &image, &result));
        EXPECT_EQ(result, Result::Ok);
        EXPECT_EQ(image.At(0, 0).bgra, OwnDecode(files[at]));
        // Taken once: the same bytes are no request any more.
        EXPECT_FALSE(ahead.Take(files[at].data(), files[at].size(), &image, &result));
    }
    EXPECT_EQ(ahead.PendingCount(), 1u);
    // The list includes the three tickets already taken, which Finish must accept along with the
    // one still open.
    ahead.Finish(tickets);
    EXPECT_EQ(ahead.PendingCount(), 0u);
}

TEST(DecodeAhead, OnlyTheVeryBytesMatch)
{
    DecodeAhead ahead(2);
    const std::vector<uint8_t> file = MakeImageFile(Kind::Tga32, 8, 8);
    const uint64_t ticket = ahead.Request(file);
    std::vector<uint8_t> changed = file;
    // Same length with one byte changed at the very end, so a match on size or on the first bytes
    // would be caught.
    changed.back() ^= 0xFF;
    DecodedImage image;
    // A marker value: a Take that finds nothing must leave the image untouched.
    image.levels = 7;
    EXPECT_FALSE(ahead.Take(changed.data(), changed.size(), &image, nullptr));
    EXPECT_FALSE(ahead.Take(file.data(), file.size() - 1, &image, nullptr));
    EXPECT_EQ(image.levels, 7u);
    // An empty file makes no request, and ticket 0 says so.
    EXPECT_EQ(ahead.Request({}), 0u);
    ahead.Finish({ticket});
    // After Finish even the right bytes find nothing.
    EXPECT_FALSE(ahead.Take(file.data(), file.size(), &image, nullptr));
}

} // namespace
