// Whether a texture is opaque everywhere: the answer follows its pixels, is
// looked for once a version however many rounds ask or skip it, and a
// texture no longer asked about is forgotten.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/d3d9/device.h"
#include "platform/d3d9/opaque_texels.h"
#include "platform/d3d9/texture.h"
#include "tests/platform/d3d9/varied_picture.h"
#include "tests/support/offscreen_device.h"

namespace {

using namespace d3d9;
using d3d9::detail::OpaqueTexels;

class OpaqueTexelsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dev_.Ok()) << dev_.Error(); }

    // A managed 8 x 8 texture of `format`, alpha `alpha` everywhere but texel (5, 3), which has `odd`.
    Ref<Texture> Make(Format format, uint8_t alpha = 0xFF, uint8_t odd = 0xFF)
    {
        Ref<Texture> t;
        EXPECT_EQ(dev_.Device()->CreateTexture(8, 8, 1, 0, format, Pool::Managed, t.Out()), Result::Ok);
        if (t)
            Fill(t.Get(), alpha, odd);
        return t;
    }
    static void Fill(Texture* t, uint8_t alpha, uint8_t odd) { testkit::FillVaried(t, alpha, odd); }

    testkit::OffscreenDevice dev_;
    OpaqueTexels opaque_;
};

TEST_F(OpaqueTexelsTest, TheAnswerFollowsFormatAndEveryTexelsAlpha)
{
    struct Case {
        const char* what;
        Format format;
        uint8_t alpha, odd;
        bool opaque;
    };
    const Case cases[] = {
        {"alpha 255 everywhere", Format::A8R8G8B8, 0xFF, 0xFF, true},
        {"one texel short of 255", Format::A8R8G8B8, 0xFF, 0xFE, false},
        {"translucent but one texel", Format::A8R8G8B8, 0x80, 0xFF, false},
        {"no alpha channel, whatever the top byte", Format::X8R8G8B8, 0x00, 0x00, true},
    };
    for (const Case& c : cases) {
        const Ref<Texture> t = Make(c.format, c.alpha, c.odd);
        EXPECT_EQ(opaque_.Opaque(t.Get()), c.opaque) << c.what;
    }
    EXPECT_TRUE(opaque_.Opaque(nullptr)) << "no texture samples as white";
}

TEST_F(OpaqueTexelsTest, AVersionIsLookedAtOnceWhicheverRoundsAskOrSkipIt)
{
    const Ref<Texture> background = Make(Format::A8R8G8B8);
    const Ref<Texture> clip = Make(Format::A8R8G8B8);
    ASSERT_TRUE(opaque_.Opaque(background.Get()));
    ASSERT_TRUE(opaque_.Opaque(clip.Get()));
    EXPECT_EQ(opaque_.Looks(), 2u);
    // Rounds that ask nothing, and rounds that ask only about the other texture.
    for (int round = 0; round < 5; ++round) {
        opaque_.Settle();
        if (round % 2) {
            EXPECT_TRUE(opaque_.Opaque(clip.Get()));
        }
    }
    EXPECT_TRUE(opaque_.Opaque(background.Get()));
    EXPECT_EQ(opaque_.Looks(), 2u) << "a still texture was looked at again";

    // New pixels are looked at again, once, and answered for anew.
    Fill(clip.Get(), 0xFF, 0x00);
    EXPECT_FALSE(opaque_.Opaque(clip.Get()));
    EXPECT_FALSE(opaque_.Opaque(clip.Get()));
    EXPECT_EQ(opaque_.Looks(), 3u);
    Fill(clip.Get(), 0xFF, 0xFF);
    opaque_.Settle();
    EXPECT_TRUE(opaque_.Opaque(clip.Get()));
    EXPECT_EQ(opaque_.Looks(), 4u);
}

TEST_F(OpaqueTexelsTest, ATextureKeepsOneAnswerAndIsForgottenOnceNoLongerAsked)
{
    const Ref<Texture> still = Make(Format::A8R8G8B8);
    const Ref<Texture> clip = Make(Format::A8R8G8B8);
    ASSERT_TRUE(opaque_.Opaque(still.Get()));
    // A clip asked about at each of its frames holds one answer, not one a frame.
    for (uint32_t round = 0; round < 2 * OpaqueTexels::kKeptRounds + 1; ++round) {
        Fill(clip.Get(), 0xFF, round % 2 ? 0xFF : 0x00);
        EXPECT_EQ(opaque_.Opaque(clip.Get()), round % 2 == 1);
        opaque_.Settle();
        ASSERT_LE(opaque_.Remembered(), 2u);
    }
    EXPECT_EQ(opaque_.Remembered(), 1u) << "the texture no longer asked about is remembered still";
    const uint64_t looks = opaque_.Looks();
    EXPECT_TRUE(opaque_.Opaque(still.Get()));
    EXPECT_EQ(opaque_.Looks(), looks + 1);
}

} // namespace
