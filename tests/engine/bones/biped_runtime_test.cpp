// The biped runtime through the recording renderer: time at thirty frames
// a second with its loop callback and wrap, frames held without loop and
// none advanced without frames, mirroring and draw order, directions
// blended the short way, hit tests of the quads and of the bones, bounds,
// and the vertices of a drawn part.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/bones/biped.h"
#include "engine/math/screen_metrics.h"
#include "tests/engine/bones/bones_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using boneskit::GameBiped;
using boneskit::PartSpec;
using boneskit::Record;
using boneskit::Still;

using boneskit::kH;
using boneskit::kW;

class BipedRuntimeTest : public ::testing::Test {
protected:
    BipedRuntimeTest()
    {
        // The image sizes enter the expected positions: part.png is 32 x 64 pixels and thin.png 20
        // x 40.
        graphics_.pictures["part.png"] = testkit::SolidPicture(32, 64, 0xFFFF0000u);
        graphics_.pictures["thin.png"] = testkit::SolidPicture(20, 40, 0xFF00FF00u);
    }

    // Plays the animation with its images loaded.
    void Play(bones::Biped& biped, const std::string& name, const std::string& record)
    {
        // The animation has to be registered under its name first, because SetAnimation finds it
        // by that name.
        ASSERT_NE(GameBiped(name, record), nullptr);
        ASSERT_TRUE(biped.SetAnimation(name, false));
        biped.LoadPartImages();
    }

    // The quads drawn by one Render, their vertices in pixels.
    std::vector<std::vector<ScreenVertex>> Draw(bones::Biped& biped)
    {
        // Without this the quads of earlier renders would be returned too, and at(0) would give an
        // old one.
        graphics_.ClearRecords();
        biped.Render({0.0f, 0.0f});
        std::vector<std::vector<ScreenVertex>> quads;
        for (const auto& draw : graphics_.draws)
            quads.push_back(draw.vertices);
        return quads;
    }

    static math::Vec2 Centre(const std::vector<ScreenVertex>& quad)
    {
        // The plain average of all six vertices is the centre. The two corners shared by the
        // triangles count twice, but they lie opposite each other and so do not pull the result
        // aside.
        math::Vec2 sum;
        for (const ScreenVertex& v : quad)
            sum += math::Vec2(v.x, v.y);
        return sum / static_cast<float>(quad.size());
    }

    testkit::RecordingGraphics graphics_;
};

// One part moving one pixel right per frame over 24 frames.
std::string Counting()
{
    // Frame i stands at x = i, so the drawn offset in pixels tells which keyframe was used. 24
    // frames at thirty a second last 0.8 seconds, given as 800.
    PartSpec part{"P", 64000, "part.png", 0, 0, {}};
    for (int i = 0; i < 24; ++i)
        part.keys.push_back({0.0f, static_cast<float>(i), 0.0f, bones::BipedKeyframe::kVisible});
    return Record({part}, 800);
}

TEST_F(BipedRuntimeTest, TimeRunsAtThirtyFramesASecondAndWrapsWithOneLoopCall)
{
    bones::Biped biped;
    Play(biped, "rt_count", Counting());
    int loops = 0;
    biped.loopUserData = &loops;
    biped.loopCallback = [](bones::Biped*, const bones::BipedAnimation* animation, void* user) {
        EXPECT_EQ(animation->name, "rt_count");
        ++*static_cast<int*>(user);
    };
    struct Step {
        float dt;
        float time;
        int32_t frame;
        bool result;
        int loops;
    };
    // Time is counted in frames and does not wrap; only the frame index does: 0.5 seconds add 15,
    // and at 30 the index is 30 - 24 = 6. The step that passes the end returns false and makes the
    // loop call. The last step adds nothing at 48, where the index is 0, and must not report the
    // same loop again.
    const Step steps[] = {
        {0.5f, 15.0f, 15, true, 0},  {0.5f, 30.0f, 6, false, 1}, {0.1f, 33.0f, 9, true, 1},
        {0.5f, 48.0f, 0, false, 2},  {0.0f, 48.0f, 0, true, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.time);
        EXPECT_EQ(biped.Update(step.dt), step.result);
        EXPECT_NEAR(biped.GetTime(), step.time, 1e-4f);
        EXPECT_EQ(biped.GetFrameIndex(), step.frame);
        EXPECT_EQ(loops, step.loops);
    }
    EXPECT_EQ(biped.GetFrameCount(), 24);
    EXPECT_FLOAT_EQ(biped.GetDuration(), 0.8f);
    biped.ResetTime();
    EXPECT_EQ(biped.GetTime(), 0.0f);
}

TEST_F(BipedRuntimeTest, WithoutLoopTheLastKeyframeHoldsAndWithoutFramesNothingMoves)
{
    bones::Biped biped;
    Play(biped, "rt_count", Counting());
    biped.position = {0.5f, 0.5f};
    biped.Update(1.0f); // frame 30: 6 when looping
    EXPECT_NEAR(Centre(Draw(biped).at(0)).x, 0.5f * kW + 6.0f, 0.01f);
    // Loop is switched off without another Update, so the time is still 30. That lies past the
    // last keyframe, 23, and the pose is held there.
    biped.loop = false;
    EXPECT_NEAR(Centre(Draw(biped).at(0)).x, 0.5f * kW + 23.0f, 0.01f) << "held at the last keyframe";
    EXPECT_EQ(biped.GetFrameIndex(), 6) << "the frame index still wraps";

    // Frame counts of 0 are never divided by: no time passes, nothing shows.
    bones::Biped empty;
    // The part has no keys, and the duration, the box and the frame count are all 0.
    ASSERT_NE(GameBiped("rt_empty", Record({PartSpec{"P", 0, "part.png", 0, 0, {}}}, 0, {0, 0, 0, 0}, 0)), nullptr);
    ASSERT_TRUE(empty.SetAnimation("rt_empty", false));
    empty.LoadPartImages();
    // True, because no loop end was passed; with no frames there is none to report.
    EXPECT_TRUE(empty.Update(0.5f));
    EXPECT_EQ(empty.GetTime(), 0.0f);
    EXPECT_TRUE(Draw(empty).empty());
}

TEST_F(BipedRuntimeTest, FlippingMirrorsPartsSwapsTheirImagesAndDrawsThemBySortR)
{
    bones::Biped biped;
    // A sorts 1 and then 2, B sorts 2 and then 1, so turning the biped round has to reverse the
    // order in which they are drawn.
    Play(biped, "rt_flip",
         Record({PartSpec{"A", 1000, "part.png", 1, 2, Still(2, 10.0f, 0.0f)},
                 PartSpec{"B", 1000, "thin.png", 2, 1, Still(2, -20.0f, 0.0f)}}));
    biped.position = {0.5f, 0.5f};
    ASSERT_EQ(biped.Parts().size(), 2u);
    EXPECT_EQ(biped.Parts()[0]->name, "A") << "by sortL";
    std::vector<std::vector<ScreenVertex>> quads = Draw(biped);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(Centre(quads[0]).x, 0.5f * kW + 10.0f, 0.01f);
    // Vertices 0 and 1 are two corners at different u, so comparing them shows which way round the
    // image lies.
    EXPECT_LT(quads[0][0].u, quads[0][1].u);

    biped.SetFlipped(true);
    EXPECT_EQ(biped.Parts()[0]->name, "B") << "by sortR";
    quads = Draw(biped);
    ASSERT_EQ(quads.size(), 2u);
    // Offsets are mirrored about the biped's position: B moves from -20 to 20 and A from 10 to
    // -10.
    EXPECT_NEAR(Centre(quads[0]).x, 0.5f * kW + 20.0f, 0.01f) << "B mirrored";
    EXPECT_NEAR(Centre(quads[1]).x, 0.5f * kW - 10.0f, 0.01f) << "A mirrored";
    EXPECT_GT(quads[1][0].u, quads[1][1].u) << "the image mirrored";

    // Setting the value it already has must change nothing; a call that toggled would bring A back
    // to the front.
    biped.SetFlipped(true);
    EXPECT_EQ(biped.Parts()[0]->name, "B");
    EXPECT_TRUE(biped.IsFlipped());
}

TEST_F(BipedRuntimeTest, PartsTurnTheShortWayWhileOwnersPosesTurnLinearly)
{
    bones::Biped biped;
    PartSpec turn{"T", 64000, "part.png", 0, 0, {}};
    // From 350 to 10 the short way is 20 degrees through 0, so halfway is 0. The plain average is
    // 180, the opposite direction.
    turn.keys = {{350.0f, 0.0f, 0.0f, 1}, {10.0f, 0.0f, 0.0f, 1}};
    Play(biped, "rt_turn", Record({turn}));
    biped.position = {0.5f, 0.5f};
    // SetTime takes frames, so 0.5 lies halfway between keyframes 0 and 1.
    biped.SetTime(0.5f);
    // Halfway the part points straight up: its quad lies above the pivot.
    const math::Vec2 centre = Centre(Draw(biped).at(0));
    EXPECT_NEAR(centre.x, 0.5f * kW, 0.05f);
    // The pivot is at the lower edge of the 64 pixel high image, so the centre of an upright part
    // lies 32 pixels above it.
    EXPECT_NEAR(centre.y, 0.5f * kH - 32.0f, 0.05f);

    math::Vec2 pivot, tip, direction;
    float angle = 0.0f;
    ASSERT_TRUE(biped.GetPartPose(biped.FindPart("t"), pivot, tip, direction, angle));
    EXPECT_FLOAT_EQ(angle, 180.0f) << "the plain blend of 350 and 10";
    // Screen y grows downwards, so the larger y is the lower point.
    EXPECT_GT(tip.y, pivot.y) << "pointing down";
    EXPECT_FALSE(biped.GetPartPose(nullptr, pivot, tip, direction, angle));
}

TEST_F(BipedRuntimeTest, TheCurrentAnimationNameIsKeptUnlessForced)
{
    bones::Biped biped;
    Play(biped, "rt_count", Counting());
    // Moves the time away from 0, so that the checks below can tell a restart from a call that did
    // nothing.
    biped.Update(0.2f);
    // False here means that the animation was already playing; it goes on from where it was.
    EXPECT_FALSE(biped.SetAnimation("RT_COUNT", false)) << "the same name in other case";
    EXPECT_GT(biped.GetTime(), 0.0f);
    EXPECT_TRUE(biped.SetAnimation("anim/rt_count.bpp", true)) << "found by its base name";
    EXPECT_EQ(biped.GetTime(), 0.0f);
    EXPECT_FALSE(biped.SetAnimation("no_such_animation", false));
    // An unknown name also returns false but clears the animation. Update and drawing must then
    // cope with parts that have no animation behind them.
    EXPECT_EQ(biped.GetAnimation(), nullptr);
    EXPECT_EQ(biped.Parts().size(), 1u) << "the parts stay";
    EXPECT_TRUE(biped.Update(0.1f));
    EXPECT_TRUE(Draw(biped).empty());
}

TEST_F(BipedRuntimeTest, HitTestsFindPartsByTheirQuadsAndByTheirBonesWithinTheBox)
{
    // Two 20 x 40 pixel parts standing on (-10, 0) and (10, -40); the
    // stored box reaches from (-10, -40) to (10, 0).
    bones::Biped biped;
    Play(biped, "rt_hit",
         Record({PartSpec{"Low", 40000, "thin.png", 0, 0, Still(1, -10.0f, 0.0f)},
                 PartSpec{"High", 40000, "thin.png", 1, 1, Still(1, 10.0f, -40.0f)}},
                1000, {-10000, -40000, 10000, 0}));
    biped.position = {0.5f, 0.5f};
    Draw(biped);
    // Turns an offset in pixels from the biped's position into the screen fraction that the hit
    // tests take.
    const auto at = [](float x, float y) { return math::Vec2(0.5f + x / kW, 0.5f + y / kH); };
    struct Case {
        float x, y;
        const char* quad;
        const char* bone;
    };
    // Low's quad covers x from -20 to 0 and y from -40 to 0, High's x from 0 to 20 and y from -80
    // to -40. At (5, -5) the point is 5 pixels beside Low's quad but inside the stored box, so
    // only the bone test finds it. At (10, -60) it is on High's quad but above the box's top of
    // -40.
    const Case cases[] = {
        {-10.0f, -20.0f, "Low", "Low"},
        {5.0f, -5.0f, nullptr, "Low"},     // beside the quad, near the bone
        {10.0f, -60.0f, "High", nullptr}, // on the quad, above the box
        {15.0f, -45.0f, "High", nullptr}, // near the bone, outside the box
        {40.0f, -20.0f, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const bones::BipedPart* quad = biped.HitTest(at(c.x, c.y), 0.0f);
        const bones::BipedPart* bone = biped.HitTestBones(at(c.x, c.y));
        // Finding no part is written as an empty name on both sides, so a null result can be
        // compared like any other.
        EXPECT_EQ(quad ? quad->name : "", c.quad ? c.quad : "");
        EXPECT_EQ(bone ? bone->name : "", c.bone ? c.bone : "");
    }
    biped.FindPart("low")->visible = false;
    EXPECT_EQ(biped.HitTest(at(-10.0f, -20.0f), 0.0f), biped.FindPart("Low")) << "hidden, still hit";
    EXPECT_EQ(Draw(biped).size(), 1u) << "but not drawn";

    // The pivots and the tips, widened by a quarter of the images' width
    // and height.
    math::Vec2 min, max;
    EXPECT_TRUE(biped.GetBounds(min, max));
    // Width and height are taken as screen fractions and added first, and a quarter of the sum is
    // the one reach used for x and y alike.
    const float reach = (20.0f / kW + 40.0f / kH) * 0.25f;
    EXPECT_NEAR(min.x, -10.0f / kW - reach, 1e-6f);
    // The highest point is High's tip: its pivot at -40 less the 40 pixels of its length.
    EXPECT_NEAR(min.y, -80.0f / kH - reach, 1e-6f);
    EXPECT_NEAR(max.x, 10.0f / kW + reach, 1e-6f);
    // The lower edge carries no reach; it stays at Low's pivot, y = 0.
    EXPECT_NEAR(max.y, 0.0f, 1e-6f);
}

TEST_F(BipedRuntimeTest, WithoutImagesTheBoundsAreTheAnimationsBox)
{
    bones::Biped biped;
    Play(biped, "rt_bare", Record({PartSpec{"P", 1000, "", 0, 0, Still(2, 5.0f, 5.0f)}}, 1000, {-6830, -7680, 13660, 0}));
    math::Vec2 min, max;
    // False tells the caller that the values come from the stored box and not from the parts. They
    // are still filled in: -6830 is -6.83 pixels, which is -0.005 of 1366.
    EXPECT_FALSE(biped.GetBounds(min, max));
    EXPECT_NEAR(min.x, -0.005f, 1e-6f);
    EXPECT_NEAR(min.y, -0.01f, 1e-6f);
    EXPECT_NEAR(max.x, 0.01f, 1e-6f);
    EXPECT_EQ(max.y, 0.0f);
}

TEST_F(BipedRuntimeTest, APartIsDrawnAsAQuadStandingOnItsPivot)
{
    bones::Biped biped;
    Play(biped, "rt_place", Record({PartSpec{"P", 64000, "part.png", 0, 0, Still(2, 100.0f, 50.0f)}}));
    biped.position = {0.5f, 0.5f};
    biped.colour = 0x80FFFFFFu;
    // With this set, drawing also records the area covered in drawnMin and drawnMax, read further
    // down as screen fractions.
    biped.trackBounds = true;
    const std::vector<std::vector<ScreenVertex>> quads = Draw(biped);
    ASSERT_EQ(quads.size(), 1u);
    ASSERT_EQ(graphics_.draws[0].primitive, kPrimTriangleList);
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const ScreenVertex& v : quads[0]) {
        left = std::fmin(left, v.x);
        right = std::fmax(right, v.x);
        top = std::fmin(top, v.y);
        bottom = std::fmax(bottom, v.y);
        EXPECT_EQ(v.colour, 0x80FFFFFFu);
    }
    // 683 and 384 are the middle of the 1366 x 768 screen. The keyframe adds 100 and 50 pixels,
    // and half the image's width of 32 lies on each side, so the left edge is at 767.
    EXPECT_NEAR(left, 683.0f + 100.0f - 16.0f, 0.1f);
    EXPECT_NEAR(right, 683.0f + 100.0f + 16.0f, 0.1f);
    EXPECT_NEAR(top, 384.0f + 50.0f - 64.0f, 0.1f);
    EXPECT_NEAR(bottom, 384.0f + 50.0f, 0.1f) << "the pivot is the middle of the image's lower edge";
    EXPECT_NE(graphics_.draws[0].textures[0], nullptr);
    EXPECT_NEAR(biped.drawnMin.x * kW, 767.0f, 1.0f);
    EXPECT_NEAR(biped.drawnMax.y * kH, 434.0f, 1.0f);

    // Additive drawing, and twice the size.
    biped.additive = true;
    // The scale applies to the keyframe's offset as well as to the image: 100 and 50 become 200
    // and 100, and the centre rises from 32 to 64 pixels above the pivot.
    biped.scale = 2.0f;
    const std::vector<std::vector<ScreenVertex>> big = Draw(biped);
    ASSERT_EQ(big.size(), 1u);
    EXPECT_NEAR(Centre(big[0]).x, 683.0f + 200.0f, 0.1f);
    EXPECT_NEAR(Centre(big[0]).y, 384.0f + 100.0f - 64.0f, 0.1f);
    EXPECT_EQ(graphics_.RenderState(kRsDestBlend), static_cast<uint32_t>(kBlendInvSrcAlpha)) << "blending put back";
}

} // namespace
