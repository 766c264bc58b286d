// The vertex animation player through the recording renderer: time with
// and without loop, the draw order by sort value, vertices blended toward
// the next keyframe (texture coordinates not across the wrap), the drawing
// mirrored unless facing, hit tests of the drawn boxes, and unknown names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bones/vanim.h"
#include "tests/engine/bones/bones_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using boneskit::GameVAnim;

using boneskit::kH;
using boneskit::kW;
// The script below names no frame rate and plays at 30 frames a second, so its two frames last 2 *
// kFrame, about 0.0667 s.
constexpr float kFrame = 1.0f / 30.0f;

// Two squares of 100 pixels over two frames: "front" moves 10 pixels right
// and its texture half a width; "back" sorts behind it in the second frame.
constexpr const char* kSquares = R"(
local function square(dx, u)
   return { { Pos = { dx, 0 }, UV = { u, 0 } }, { Pos = { 100 + dx, 0 }, UV = { u + 1, 0 } },
            { Pos = { 100 + dx, 100 }, UV = { u + 1, 1 } }, { Pos = { dx, 100 }, UV = { u, 1 } } }
end
VA1Objects = {
   { Name = "front", IndexC = 6, VertC = 4, Indices = { 1, 2, 3, 1, 3, 4 },
     Frames = { { Tex = "tex.png", Sort = 1, Vertices = square(0, 0) },
                { Tex = "tex.png", Sort = 1, Vertices = square(10, 0.5) } } },
   { Name = "back", IndexC = 3, VertC = 4, Indices = { 1, 2, 3 },
     Frames = { { Tex = "tex.png", Sort = 1, Vertices = square(-200, 0) },
                { Tex = "tex.png", Sort = 0, Visible = false, Vertices = square(-200, 0) } } },
}
)";

// Gives each test a renderer that records draws instead of showing them, and the squares
// animation. That animation lives in the game's shared set and is added once; later tests get the
// same data, so none may change it.
class VAnimRuntimeTest : public ::testing::Test {
protected:
    VAnimRuntimeTest()
    {
        graphics_.pictures["tex.png"] = testkit::SolidPicture(16, 16, 0xFF0000FFu);
        EXPECT_NE(GameVAnim("vt_squares", kSquares), nullptr);
    }

    std::vector<testkit::RecordingGraphics::Draw> Draw(bones::VAnim& anim)
    {
        // Drops earlier records so that the result holds this call's draws alone. It is returned
        // as a copy and survives the next Draw.
        graphics_.ClearRecords();
        anim.Render({0.0f, 0.0f}, 1.0f);
        return graphics_.draws;
    }

    static std::vector<std::string> Order(const bones::VAnim& anim)
    {
        std::vector<std::string> names;
        // Entries come in drawing order and include hidden objects, which Draw leaves out.
        for (const auto& entry : anim.Entries())
            names.push_back(entry->object->name);
        return names;
    }

    testkit::RecordingGraphics graphics_;
};

TEST_F(VAnimRuntimeTest, TimeWrapsOnceWithLoopAndStopsAtTheEndWithout)
{
    bones::VAnim anim;
    EXPECT_TRUE(anim.SetAnimation("vt_squares"));
    EXPECT_TRUE(anim.Update(0.05f));
    // 0.05 + 0.05 = 0.1 passes the total of 0.0667, leaving 0.0333. The result is false even
    // though the animation loops and goes on.
    EXPECT_FALSE(anim.Update(0.05f)) << "past the end";
    EXPECT_NEAR(anim.GetTime(), 0.1f - 2 * kFrame, 1e-6f) << "the total taken off once";
    anim.loop = false;
    EXPECT_FALSE(anim.Update(1.0f));
    EXPECT_NEAR(anim.GetTime(), 2 * kFrame, 1e-6f);
    EXPECT_FALSE(anim.Update(0.1f));
    EXPECT_NEAR(anim.GetTime(), 2 * kFrame, 1e-6f) << "it stays there";
    // Backwards from the end: 0.0667 - 0.0333 lies inside the animation again, so Update returns
    // true.
    anim.speed = -1.0f;
    EXPECT_TRUE(anim.Update(kFrame));
}

TEST_F(VAnimRuntimeTest, ObjectsAreDrawnByTheirSortValueEqualOnesInObjectOrder)
{
    bones::VAnim anim;
    anim.SetAnimation("vt_squares");
    EXPECT_EQ(Order(anim), (std::vector<std::string>{"front", "back"})) << "equal sorts keep their order";
    // One and a half frames is inside the second, where back sorts at 0 and front at 1.
    anim.Update(kFrame * 1.5f);
    EXPECT_EQ(Order(anim), (std::vector<std::string>{"back", "front"}));
    EXPECT_EQ(Draw(anim).size(), 1u) << "back is hidden in its second frame";
}

TEST_F(VAnimRuntimeTest, VerticesBlendTowardTheNextKeyframeAndMirrorUnlessFacing)
{
    bones::VAnim anim;
    anim.SetAnimation("vt_squares");
    anim.position = {0.5f, 0.5f};
    // Half a frame in, the corner at x 100 is halfway to 110, so 105, and its u is halfway from 1
    // to 1.5, so 1.25. Mirroring turns the x offset to -105 and leaves y alone.
    anim.Update(kFrame * 0.5f);
    std::vector<testkit::RecordingGraphics::Draw> draws = Draw(anim);
    ASSERT_EQ(draws.size(), 2u);
    const testkit::RecordingGraphics::Draw& front = draws[0];
    EXPECT_EQ(front.kind, testkit::RecordingGraphics::DrawKind::kIndexed);
    EXPECT_EQ(front.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(front.vertices.size(), 4u);
    EXPECT_NEAR(front.vertices[1].x, 0.5f * kW - 105.0f, 0.01f) << "halfway to x 110, mirrored";
    EXPECT_NEAR(front.vertices[2].y, 0.5f * kH + 100.0f, 0.01f);
    EXPECT_NEAR(front.vertices[1].u, 1.25f, 1e-4f);

    anim.facing = true;
    anim.scale = {2.0f, 1.0f};
    // front refers into draws, so it must not be used after this assignment.
    draws = Draw(anim);
    EXPECT_NEAR(draws.at(0).vertices[1].x, 0.5f * kW + 210.0f, 0.01f);

    // The last frame blends its positions toward the first keyframe, not
    // its texture coordinates.
    anim.scale = {1.0f, 1.0f};
    // Now at frame 1.5: x goes from 110 halfway back to 100, again 105, while u stays at 1.5. The
    // hidden back is not recorded, so draw 0 is still front.
    anim.Update(kFrame);
    draws = Draw(anim);
    EXPECT_NEAR(draws.at(0).vertices[1].x, 0.5f * kW + 105.0f, 0.01f);
    EXPECT_NEAR(draws.at(0).vertices[1].u, 1.5f, 1e-4f);
    anim.interpolate = false;
    draws = Draw(anim);
    EXPECT_NEAR(draws.at(0).vertices[1].x, 0.5f * kW + 110.0f, 0.01f);
}

TEST_F(VAnimRuntimeTest, HitTestsAskTheBoxesLastDrawn)
{
    bones::VAnim anim;
    anim.SetAnimation("vt_squares");
    anim.position = {0.5f, 0.5f};
    // Facing puts front to the right of the position, from 0 to 100 pixels; mirrored, it would lie
    // to the left and the point at 50 would miss it.
    anim.facing = true;
    EXPECT_EQ(anim.HitTest({0.5f + 50.0f / kW, 0.5f + 50.0f / kH}), nullptr) << "nothing drawn yet";
    Draw(anim);
    const bones::VAnimEntry* hit = anim.HitTest({0.5f + 50.0f / kW, 0.5f + 50.0f / kH});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object->name, "front");
    EXPECT_EQ(anim.HitTest({0.5f + 150.0f / kW, 0.5f + 50.0f / kH}), nullptr);
    math::Vec2 min, max;
    // The bounds span both objects and both frames, relative to the position: -200 is the left
    // edge of back, and 110 is front's right edge in the second frame, though the time is still 0.
    anim.GetBounds(min, max);
    EXPECT_NEAR(min.x * kW, -200.0f, 0.01f);
    EXPECT_NEAR(max.x * kW, 110.0f, 0.01f);
}

TEST_F(VAnimRuntimeTest, AnUnknownNameLeavesThePlayerEmpty)
{
    bones::VAnim anim;
    EXPECT_FALSE(anim.SetAnimation("no_such_animation"));
    // With no animation the time does not move either, so 0.1 s later it is still exactly 0.
    EXPECT_FALSE(anim.Update(0.1f));
    EXPECT_EQ(anim.GetTime(), 0.0f);
    EXPECT_TRUE(Draw(anim).empty());
    EXPECT_EQ(anim.HitTest({0.5f, 0.5f}), nullptr);
}

} // namespace
