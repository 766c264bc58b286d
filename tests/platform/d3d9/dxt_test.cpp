// Decoding of DXT1, DXT3 and DXT5 blocks on the CPU, checked by hand and
// against what the GPU's own S3TC sampling draws from the same blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/d3d9/device.h"
#include "platform/d3d9/dxt.h"
#include "platform/d3d9/format.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/support/offscreen_device.h"

namespace {

using namespace d3d9;

// Decodes one 4x4 block into ARGB values.
std::vector<uint32_t> Decode(Format f, const std::vector<uint8_t>& block, uint32_t size = 4)
{
    std::vector<uint8_t> bgra(size * size * 4, 0xCD);
    EXPECT_TRUE(DecodeBlocks(f, block.data(), size, size, RowPitch(f, size), bgra.data(), size * 4));
    std::vector<uint32_t> out(size * size);
    std::memcpy(out.data(), bgra.data(), bgra.size());
    return out;
}

TEST(Dxt, Dxt1FourAndThreeColourModes)
{
    // c0 = white > c1 = black: indices 0, 1, 2, 3 give white, black, 2/3 and 1/3 grey.
    auto p = Decode(Format::Dxt1, {0xFF, 0xFF, 0x00, 0x00, 0b11100100, 0, 0, 0});
    EXPECT_EQ(p[0], 0xFFFFFFFFu);
    EXPECT_EQ(p[1], 0xFF000000u);
    EXPECT_EQ(p[2], 0xFFAAAAAAu);
    EXPECT_EQ(p[3], 0xFF555555u);
    // c0 <= c1: index 2 is the midpoint and index 3 transparent black.
    p = Decode(Format::Dxt1, {0x00, 0x00, 0xFF, 0xFF, 0b11100100, 0, 0, 0});
    EXPECT_EQ(p[2], 0xFF7F7F7Fu);
    EXPECT_EQ(p[3], 0x00000000u);
}

TEST(Dxt, Dxt3AndDxt5Alpha)
{
    // Explicit 4-bit alpha, pixel 0 in the low nibble; colour red.
    std::vector<uint8_t> dxt3 = {0x3F, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
    auto p = Decode(Format::Dxt3, dxt3);
    EXPECT_EQ(p[0], 0xFFFF0000u);
    EXPECT_EQ(p[1], 0x33FF0000u);
    EXPECT_EQ(p[2], 0x00FF0000u);

    // a0 > a1: eight steps; pixel 1 takes index 2 = (6 * a0 + a1) / 7.
    std::vector<uint8_t> dxt5 = {0xE0, 0x00, 0b00010000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    p = Decode(Format::Dxt5, dxt5);
    EXPECT_EQ(p[0] >> 24, 0xE0u);
    EXPECT_EQ(p[1] >> 24, 0xC0u);
    // a0 <= a1: six steps, then indices 6 and 7 are 0 and 255.
    dxt5 = {0x00, 0x80, 0b11110000, 0b00000001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    p = Decode(Format::Dxt5, dxt5);
    EXPECT_EQ(p[0] >> 24, 0x00u);
    EXPECT_EQ(p[1] >> 24, 0x00u);  // index 6
    EXPECT_EQ(p[2] >> 24, 0xFFu);  // index 7
}

TEST(Dxt, ImagesSmallerThanABlockWriteOnlyTheirPixels)
{
    std::vector<uint8_t> bgra(2 * 2 * 4 + 4, 0xCD);
    const uint8_t block[8] = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(DecodeBlocks(Format::Dxt1, block, 2, 2, 8, bgra.data(), 8));
    EXPECT_EQ(bgra[15], 0xFF);
    EXPECT_EQ(bgra[16], 0xCD);  // past the last row: untouched
    EXPECT_FALSE(DecodeBlocks(Format::A8R8G8B8, block, 2, 2, 8, bgra.data(), 8));
}

TEST(Dxt, CpuDecodingMatchesTheGpusSampling)
{
    testkit::OffscreenDevice dev;
    ASSERT_TRUE(dev.Ok()) << dev.Error();
    Device* d = dev.Device();
    Ref<Texture> target;
    ASSERT_EQ(d->CreateTexture(8, 8, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Default, target.Out()),
              Result::Ok);
    Ref<Surface> level;
    target->GetSurfaceLevel(0, level.Out());
    d->SetRenderTarget(0, level.Get());
    d->SetRenderState(RenderState::CullMode, kCullNone);
    d->SetTextureStageState(0, TextureStageState::ColorOp, kTopSelectArg1);
    d->SetTextureStageState(0, TextureStageState::AlphaOp, kTopSelectArg1);
    std::mt19937 random(7);
    for (Format f : {Format::Dxt1, Format::Dxt3, Format::Dxt5}) {
        SCOPED_TRACE(static_cast<int>(f));
        Ref<Texture> t;
        ASSERT_EQ(d->CreateTexture(8, 8, 1, 0, f, Pool::Managed, t.Out()), Result::Ok);
        LockedRect lr;
        ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), Result::Ok);
        std::vector<uint8_t> blocks(static_cast<size_t>(lr.pitch) * 2);
        for (uint8_t& b : blocks)
            b = static_cast<uint8_t>(random());
        std::memcpy(lr.bits, blocks.data(), blocks.size());
        t->UnlockRect(0);
        std::vector<uint32_t> cpu(64);
        DecodeBlocks(f, blocks.data(), 8, 8, static_cast<uint32_t>(lr.pitch), reinterpret_cast<uint8_t*>(cpu.data()),
                     32);
        d->SetTexture(0, t.Get());
        testkit::ScreenVertex v[6];
        testkit::BuildPixelQuad(0, 0, 8, 8, 0xFFFFFFFF, v);
        ASSERT_TRUE(dev.DrawQuads(v, 6));
        const testkit::Picture gpu = dev.Read(level.Get());
        // Drivers round the interpolated colours a little differently.
        for (uint32_t i = 0; i < 64; ++i)
            ASSERT_TRUE(testkit::NearColour(gpu.argb[i], cpu[i], 3))
                << i << ": gpu " << std::hex << gpu.argb[i] << " cpu " << cpu[i];
    }
}

} // namespace
