// The overlay stack drawn for real on the offscreen device (64 x 64
// pixels), read back: drawing starts at the top-most overlay that is not
// see-through, so a full-screen overlay hides the ones beneath it, unless
// it animates or is not full-screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/colour.h"
#include "engine/render/graphics.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"

namespace {

using testkit::kBlack;
using testkit::kRed;
using testkit::kBlue;

// An untextured rectangle of one colour.
class PaintOverlay : public hom::HOMOverlay {
public:
    PaintOverlay(const std::string& name, uint32_t argb, const math::Vec2& at, const math::Vec2& size, bool whole)
        : HOMOverlay(name, nullptr), colour(argb), fullscreen(whole)
    {
        pos = at;
        scale = size;
    }
    bool IsFullscreen() override { return fullscreen; }
    bool BlocksBelow() override { return false; }
    void Render(const math::Vec2&, float) override
    {
        ScreenVertex quad[Graphics::kQuadVertexCount];
        Graphics::BuildQuad(pos, scale, {0.0f, 0.0f}, {1.0f, 1.0f}, colour, quad);
        Graphics* graphics = Graphics::Get();
        graphics->SetTexture(0, nullptr);
        graphics->DrawArray(quad, Graphics::kQuadVertexCount, kPrimTriangleList);
    }
    uint32_t colour;
    bool fullscreen;
};

class OverlayRenderOffscreenTest : public image_test::ImageEnv {
protected:
    void TearDown() override
    {
        stack.CloseAll(false);
        ImageEnv::TearDown();
    }
    // The corner pixel (only the bottom overlay paints it) and the middle.
    std::pair<uint32_t, uint32_t> Draw()
    {
        EXPECT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        stack.Render({0.0f, 0.0f}, 1.0f);
        End();
        return {Screen(2, 2, 1, 1)[0] | kBlack, Screen(32, 32, 1, 1)[0] | kBlack};
    }

    HOMPopupManager& stack = HOMPopupManager::Get();
};

TEST_F(OverlayRenderOffscreenTest, AFullScreenOverlayHidesTheOverlaysBeneathIt)
{
    stack.PushOverlay(new PaintOverlay("room cover", kRed, {0.0f, 0.0f}, {1.0f, 1.0f}, false), false, "", "", "");
    auto* game = new PaintOverlay("game", kBlue, {0.25f, 0.25f}, {0.5f, 0.5f}, true);
    stack.PushOverlay(game, true, "", "", "");
    stack.Tick(0.1f);
    stack.Tick(0.1f);
    ASSERT_TRUE(stack.FindOverlay("room cover", -1, nullptr)->opened);

    auto [corner, middle] = Draw();
    EXPECT_EQ(corner, kBlack) << "the overlay beneath is not drawn";
    EXPECT_EQ(middle, kBlue);
    EXPECT_FALSE(stack.IsSceneVisible());

    game->fullscreen = false;
    std::tie(corner, middle) = Draw();
    EXPECT_EQ(corner, kRed) << "see-through: drawn from the bottom up";
    EXPECT_EQ(middle, kBlue) << "the top one over it";
    EXPECT_TRUE(stack.IsSceneVisible());

    game->fullscreen = true;
    game->animState = hom::HOMOverlay::kOpening;
    std::tie(corner, middle) = Draw();
    EXPECT_EQ(corner, kRed) << "see-through while it animates";
    game->animState = hom::HOMOverlay::kIdle;
}

} // namespace
