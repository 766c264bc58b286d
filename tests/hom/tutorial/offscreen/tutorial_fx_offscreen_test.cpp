// The tutorial highlight drawn for real on an offscreen device and read
// back: black at the effect's darkness everywhere but a soft hole around
// the highlighted item, whose middle is left as it was.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "tests/hom/tutorial/tutorial_kit.h"
#include "tests/support/device_graphics.h"
#include "tests/support/offscreen_device.h"

namespace homtut {
namespace {

constexpr uint32_t kWidth = 1366;
constexpr uint32_t kHeight = 768;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

uint32_t Red(uint32_t argb) { return (argb >> 16) & 0xFFu; }

class TutorialFXOffscreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        g_ = testkit::AttachGraphics(dev_, kWidth, kHeight);
        ASSERT_NE(g_, nullptr);
    }
    void TearDown() override
    {
        if (!g_)
            return;
        res::ResMan::Get().ReleaseAll();
        Dx9Graphics::DestroyInstance();
    }

    testkit::OffscreenDevice dev_{testkit::OffscreenDevice::Options{kWidth, kHeight, false}};
    Dx9Graphics* g_ = nullptr;
};

TEST_F(TutorialFXOffscreenTest, TheScreenIsDimmedButForASoftHoleAroundTheItem)
{
    State state;
    hom::HOMTutorial owner(&state);
    hom::HOMTutorialFX fx(&owner);
    fx.Init();
    Item item;
    item.pos = {0.4f, 0.4f};
    item.size = {0.2f, 0.2f}; // the hole: 0.22 of the width, solid black from half of that
    fx.HighlightItem(&item);
    fx.Update(2.5f);
    ASSERT_NEAR(fx.GetAlpha(), 0.8f, 1e-4f);

    ASSERT_TRUE(g_->BeginScene());
    g_->SetDefaultStates();
    g_->Clear(kWhite, 1.0f, 0, true, false, false);
    fx.Render({0.0f, 0.0f}, 1.0f);
    g_->EndScene();
    const testkit::Picture shot = dev_.Read();

    // White under black at 0.8: 0.2 of 255.
    for (const auto& [x, y] : {std::pair{20u, 20u}, std::pair{1340u, 740u}, std::pair{683u, 60u}}) {
        const uint32_t pixel = shot.At(x, y);
        EXPECT_NEAR(int(Red(pixel)), 51, 3) << x << "," << y;
        EXPECT_EQ(Red(pixel), pixel & 0xFFu) << "black, not a colour";
    }
    EXPECT_EQ(shot.At(683, 384) & 0xFFFFFFu, 0xFFFFFFu) << "the hole's middle is untouched";
    // Along the soft rim the darkness grows outwards.
    const uint32_t inner = Red(shot.At(683 + 195, 384));
    const uint32_t outer = Red(shot.At(683 + 255, 384));
    EXPECT_LT(inner, 250u);
    EXPECT_GT(outer, 55u);
    EXPECT_GT(inner, outer);
}

} // namespace
} // namespace homtut
