// Overlay animations and backdrops drawn for real on the offscreen device
// (64 x 64 pixels) through the overlay stack, read back: a minigame half-way
// through its zoom-fade shows at half its size and half its alpha, and a
// darkening backdrop leaves a third of the room showing around its panel.
#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"

namespace {

using testkit::kBlack;
using testkit::kRed;
using testkit::kBlue;

void Paint(const math::Vec2& at, const math::Vec2& size, uint32_t colour)
{
    ScreenVertex quad[Graphics::kQuadVertexCount];
    Graphics::BuildQuad(at, size, {0.0f, 0.0f}, {1.0f, 1.0f}, colour, quad);
    Graphics* graphics = Graphics::Get();
    graphics->SetTexture(0, nullptr);
    graphics->DrawArray(quad, Graphics::kQuadVertexCount, kPrimTriangleList);
}

// A minigame that paints its bounds red.
class RedBoard : public hom::HOMMinigameBase {
public:
    using HOMMinigameBase::HOMMinigameBase;
    bool IsRoundComplete() override { return false; }
    void UpdateProgress() override {}
    void OnComplete() override {}
    void RenderMain(const math::Vec2& offset, float scale) override
    {
        Paint((boundsMin - offset) * scale, (boundsMax - boundsMin) * scale, kRed);
    }
};

// A room that paints the whole screen red.
class RedRoom : public hom::HOMRoom {
public:
    void Render(const math::Vec2& offset, float) override { Paint(math::Vec2(0.0f, 0.0f) - offset, {1.0f, 1.0f}, kRed); }
};

// A panel painted blue over the middle of the screen.
class BluePanel : public hom::HOMOverlay {
public:
    BluePanel() : HOMOverlay("panel", nullptr) {}
    void Render(const math::Vec2&, float) override { Paint({0.25f, 0.25f}, {0.5f, 0.5f}, kBlue); }
};

class OverlayAnimPixelsTest : public image_test::ImageEnv {
protected:
    void TearDown() override
    {
        stack.CloseAll(false);
        stack.Tick(0.0f);
        ImageEnv::TearDown();
    }
    // The frame: the room when given, then the overlay stack.
    void Frame(hom::HOMRoom* room)
    {
        ASSERT_TRUE(Begin(kBlack));
        Graphics::Get()->SetDefaultStates();
        if (room)
            room->Render({0.0f, 0.0f}, 1.0f);
        stack.Render({0.0f, 0.0f}, 1.0f);
        End();
    }
    uint32_t At(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }

    HOMPopupManager& stack = HOMPopupManager::Get();
};

TEST_F(OverlayAnimPixelsTest, AMinigameHalfWayThroughItsZoomFadeShowsAtHalfSizeAndHalfAlpha)
{
    ASSERT_TRUE(g_->imageCachePool);
    auto* overlay = new hom::HOMMinigameOverlay(nullptr, false);
    auto* board = new RedBoard(nullptr);
    board->boundsMin = {0.25f, 0.25f};
    board->boundsMax = {0.75f, 0.75f};
    overlay->holder->minigame = board;
    stack.PushOverlay(overlay, true, "zoomfadein[1]", "", "");
    stack.Tick(0.001f);
    ASSERT_EQ(overlay->animState, hom::HOMOverlay::kOpening);
    stack.Tick(0.499f);

    Frame(nullptr);
    const uint32_t middle = At(32, 32);
    EXPECT_TRUE(testkit::NearColour(middle, 0xFF800000u, 3)) << std::hex << middle << ": half the red";
    for (uint32_t x : {22u, 42u})
        EXPECT_EQ(At(x, 32), kBlack) << x << ": red reaches 16..47 at full size, 24..39 at half";
    EXPECT_TRUE(testkit::NearColour(At(25, 25), 0xFF800000u, 3));

    stack.Tick(0.6f);
    ASSERT_EQ(overlay->animation, nullptr);
    Frame(nullptr);
    EXPECT_EQ(At(20, 32), kRed) << "the minigame itself, at its full size";
    EXPECT_EQ(At(10, 32), kBlack);
}

TEST_F(OverlayAnimPixelsTest, ADarkenBackdropLeavesAThirdOfTheRoomAroundItsPanel)
{
    RedRoom room;
    stack.PushOverlay(new BluePanel, true, "", "", "darken");
    stack.Tick(0.001f);
    Frame(&room);
    EXPECT_TRUE(testkit::NearColour(At(4, 4), kRed, 3)) << "it starts clear";
    for (int i = 0; i < 12; ++i)
        stack.Tick(0.1f);
    Frame(&room);
    const uint32_t corner = At(4, 4);
    EXPECT_TRUE(testkit::NearColour(corner, 0xFF540000u, 3)) << std::hex << corner << ": 0.33 of the red";
    EXPECT_EQ(At(32, 32), kBlue) << "the panel over its backdrop";
}

} // namespace
