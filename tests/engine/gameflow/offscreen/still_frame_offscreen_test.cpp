// A still screen drawn for real on an offscreen device: the UI state draws
// and presents every frame, and the device draws again only what changed.
// A frame that draws what the window shows already reaches no pixel and
// leaves the window as it is; a change is drawn at once, inside its own
// area; a screenshot reads the picture the frame made; a window that
// waited long enough is given its picture again.
#include <gtest/gtest.h>

#include "engine/camera/fb_camera.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/gameflow/ui_state.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"

namespace {

using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;

// A state that fills the screen with one colour behind its (empty)
// panels, with a small square over it.
class SolidState : public gameflow::UIState {
public:
    explicit SolidState(camera::FbCamera* stateCamera) : UIState(stateCamera, "", "", "") {}
    bool RenderBehindUI() override
    {
        Fill({0.0f, 0.0f}, {1.0f, 1.0f}, colour);
        Fill({squareX, 0.5f}, {0.125f, 0.125f}, kBlue);
        return true;
    }
    uint32_t colour = kRed;
    float squareX = 0.0f;

private:
    static void Fill(const math::Vec2& at, const math::Vec2& size, uint32_t argb)
    {
        Graphics* graphics = Graphics::Get();
        ScreenVertex* v = Graphics::GetQuadVertices();
        graphics->SetTexture(0, nullptr);
        Graphics::BuildQuad(at, size, {0.0f, 0.0f}, {1.0f, 1.0f}, argb, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
    }
};

class StillFrameOffscreenTest : public image_test::ImageEnv {
protected:
    // Renders and presents a frame; the pixels drawn again for it.
    uint64_t Redrawn()
    {
        EXPECT_TRUE(state.Render());
        return g_->Device()->RedrawnPixels();
    }
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | 0xFF000000u; }

    camera::FbCamera camera{math::Vector3D(0, 0, 0), math::Vector3D(0, 0, 1), math::Vector3D(0, 1, 0), 60.0f, 1.0f,
                            math::Vec2(1.0f, 5000.0f)};
    SolidState state{&camera};
};

TEST_F(StillFrameOffscreenTest, AStillScreenIsNotDrawnAgainUntilItChanges)
{
    ASSERT_TRUE(g_->Device()->KeepsPicture());
    constexpr uint64_t kWhole = uint64_t(image_test::kScreen) * image_test::kScreen;
    EXPECT_EQ(Redrawn(), kWhole) << "the first frame is drawn in full";
    EXPECT_TRUE(g_->Device()->PresentShown());
    EXPECT_EQ(Redrawn(), 0u) << "the second draws what is shown";
    EXPECT_EQ(g_->Device()->SentGlDraws(), 0u);
    EXPECT_FALSE(g_->Device()->PresentShown()) << "and leaves the window as it is";
    EXPECT_EQ(Pixel(32, 8), kRed);
    EXPECT_EQ(Pixel(4, 36), kBlue);

    // The square moves: its old and new places are drawn again, little else.
    state.squareX = 0.5f;
    const uint64_t moved = Redrawn();
    EXPECT_GT(moved, 0u);
    EXPECT_LT(moved, kWhole / 4);
    EXPECT_TRUE(g_->Device()->PresentShown());
    EXPECT_EQ(Pixel(4, 36), kRed);
    EXPECT_EQ(Pixel(36, 36), kBlue);
    EXPECT_EQ(Redrawn(), 0u);

    state.colour = kGreen;
    EXPECT_EQ(Redrawn(), kWhole) << "a change of everything is drawn at once";
    EXPECT_EQ(Pixel(32, 8), kGreen);
    EXPECT_EQ(Pixel(36, 36), kBlue);

    // Left alone long enough, the window is given its picture again, once.
    int shown = 0;
    for (int frame = 0; frame < 62; ++frame) {
        EXPECT_EQ(Redrawn(), 0u);
        shown += g_->Device()->PresentShown() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);

    // A screenshot of a still frame holds the picture.
    std::vector<uint8_t> shot;
    g_->RequestScreenshot("still", ScreenshotRequest::kInMemory,
                          [](ScreenshotRequest* request) {
                              auto* out = static_cast<std::vector<uint8_t>*>(request->userData);
                              *out = request->pixels;
                          },
                          &shot);
    EXPECT_EQ(Redrawn(), 0u);
    ASSERT_EQ(shot.size(), size_t(kWhole) * 4);
    const uint8_t* at = &shot[(8 * image_test::kScreen + 32) * 4];
    EXPECT_EQ(at[1], 0xFF) << "green, as the window shows it";
    EXPECT_EQ(at[0], 0x00);
}

} // namespace
