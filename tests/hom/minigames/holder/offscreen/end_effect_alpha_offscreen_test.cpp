// An end effect drawn over a minigame that is being composed into a
// picture with its own alpha (the overlay's open or close animation) paints
// the colours and leaves the target's alpha as it was: read back from a
// real offscreen device.
#include <gtest/gtest.h>

#include <utility>

#include "engine/render/graphics.h"
#include "hom/minigames/hom_minigame_enddelay.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/engine/render/image_env.h"

namespace {

// Paints an opaque white square in its top pass.
class PaintingEffect : public hom::HOMMinigameEndDelay {
public:
    PaintingEffect() : HOMMinigameEndDelay(nullptr) {}
    void Start() override { active = true; }
    bool Finish(bool) override { return true; }
    void Tick(float) override {}
    void RenderTop(const math::Vec2&, float) override
    {
        ScreenVertex quad[Graphics::kQuadVertexCount];
        Graphics::BuildQuad({0.25f, 0.25f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, 0xFFFFFFFFu, quad);
        Graphics::Get()->SetTexture(0, nullptr);
        Graphics::Get()->DrawArray(quad, Graphics::kQuadVertexCount, kPrimTriangleList);
    }
};

class EndEffectAlphaTest : public image_test::ImageEnv {
protected:
    // The middle and the corner pixel of a render target with an alpha
    // channel after the effect drew over a half-transparent clear.
    std::pair<uint32_t, uint32_t> Draw(bool colourOnly)
    {
        d3d9::Device& device = *dev_.Device();
        d3d9::Ref<d3d9::Texture> target;
        EXPECT_EQ(device.CreateTexture(image_test::kScreen, image_test::kScreen, 1, d3d9::kUsageRenderTarget,
                                       d3d9::Format::A8R8G8B8, d3d9::Pool::Default, target.Out()),
                  d3d9::Result::Ok);
        d3d9::Ref<d3d9::Surface> level;
        EXPECT_EQ(target->GetSurfaceLevel(0, level.Out()), d3d9::Result::Ok);
        EXPECT_TRUE(Begin());
        d3d9::Ref<d3d9::Surface> backBuffer;
        EXPECT_EQ(device.GetRenderTarget(0, backBuffer.Out()), d3d9::Result::Ok);
        device.SetRenderTarget(0, level.Get());
        Graphics::RenderTargetActive = true;
        g_->Clear(0x80102030u, 1.0f, 0, true, false, false);
        PaintingEffect effect;
        effect.Start();
        if (colourOnly)
            effect.RenderTopColourOnly({0.0f, 0.0f}, 1.0f);
        else
            effect.RenderTop({0.0f, 0.0f}, 1.0f);
        Graphics::RenderTargetActive = false;
        device.SetRenderTarget(0, backBuffer.Get());
        End();
        const testkit::Picture picture = dev_.Read(level.Get());
        return {picture.At(32, 32), picture.At(2, 2)};
    }
};

TEST_F(EndEffectAlphaTest, ColourOnlyDrawingKeepsTheTargetsAlpha)
{
    // The plain draw writes the alpha too.
    EXPECT_EQ(Draw(false), std::make_pair(0xFFFFFFFFu, 0x80102030u));
    EXPECT_EQ(Draw(true), std::make_pair(0x80FFFFFFu, 0x80102030u));
    // And the mask is back afterwards.
    EXPECT_EQ(Draw(false).first, 0xFFFFFFFFu);
}

} // namespace
