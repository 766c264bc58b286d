// The inkblot kind drawn for real on an offscreen device of the design size
// (1366 x 768), made by its factory key: its incoming half captures the
// whole scene of the room left when the outgoing half goes, and after the
// room change shows the room entered inside its blots and the room left
// everywhere else; its pixels are read back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/dx9/dx9_graphics.h"
#include "engine/math/random.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/room_transitions/hom_room_transition_factory.h"
#include "hom/room_transitions/hom_room_transition_inkblot.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation/presentation_data.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/device_graphics.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/temp_dir.h"
#include "tests/hom/room_transitions/offscreen/transition_screen.h"
#include "tests/support/colours.h"

namespace {

using transition_test::kHeight;
using transition_test::kWidth;
using transition_test::Play;
using testkit::kRed;   // the room left
using testkit::kGreen; // the room entered
using testkit::kBlue;  // the frame under the transition
constexpr int kDisc = 256;                // the blot picture's side, pixels

// A room that paints the whole screen in one colour.
class PlainRoom : public hom::HOMRoom {
public:
    explicit PlainRoom(uint32_t colour) : colour(colour) {}
    // The quad's size is one screen in each direction, in screen fractions, so at a zero offset it
    // fills the frame and at another offset the whole room moves by it.
    void Render(const math::Vec2& offset, float) override
    {
        Graphics* graphics = Graphics::Get();
        ScreenVertex* v = Graphics::GetQuadVertices();
        // With no texture bound, the picture of an earlier draw cannot tint the flat colour that
        // the pixel checks look for.
        graphics->SetTexture(0, nullptr);
        Graphics::BuildQuad(offset, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, colour, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
    }
    uint32_t colour;
};

// Members go in reverse order of declaration: the game state and the rooms first, the device last.
// TearDown has by then destroyed the graphics instance that was attached to the device.
class InkblotPixelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        g_ = testkit::AttachGraphics(dev_, kWidth, kHeight);
        ASSERT_NE(g_, nullptr);
        // The blots' picture: a white disc.
        testkit::Picture disc;
        disc.width = disc.height = kDisc;
        // Pixels run from 0 to 255, so the middle is 127.5. Pixel (0, 127) lies about 127.5 from
        // it, under the radius of 128, and is white; the corner (0, 0) lies about 180 away and
        // stays transparent.
        const double middle = (kDisc - 1) / 2.0;
        for (int y = 0; y < kDisc; ++y)
            for (int x = 0; x < kDisc; ++x)
                disc.argb.push_back(std::hypot(x - middle, y - middle) < kDisc / 2.0 ? 0xFFFFFFFFu : 0u);
        const std::vector<uint8_t> png = testkit::MakePng(disc, testkit::PngOptions());
        ASSERT_TRUE(dir_.WriteFile("img/circle.png", std::string(png.begin(), png.end())));
        // The program's rooms service draws the room into the capture.
        hom::GameStateRooms::Install(&hom::HOMStateRooms::Get());
        play.currentRoom = &left;
        // A fixed seed makes the numbers drawn from this generator repeat from run to run, so a
        // probe cannot pass or fail by chance.
        math::Random::Instance().Seed(94);
    }
    // Runs even when an assertion in SetUp has failed, hence the test of g_. Resources are
    // released while the graphics instance still exists, and the instance goes last.
    void TearDown() override
    {
        hom::GameStateRooms::Install(nullptr);
        play.currentRoom = nullptr;
        if (!g_)
            return;
        res::ResMan::Get().ReleaseAll();
        Dx9Graphics::DestroyInstance();
    }

    // Blue belongs to neither room, so a pixel that the half leaves uncovered fails a check for
    // red or green. The picture is read back after the scene is closed.
    testkit::Picture Frame(hom::HOMRoomTransition& half)
    {
        EXPECT_TRUE(g_->BeginScene());
        g_->SetDefaultStates();
        g_->Clear(kBlue, 1.0f, 0, true, false, false);
        half.Render();
        g_->EndScene();
        return dev_.Read();
    }

    testkit::OffscreenDevice dev_{testkit::OffscreenDevice::Options{kWidth, kHeight, false}};
    Dx9Graphics* g_ = nullptr;
    testkit::TempDir dir_;
    // Built from dir_'s path, so dir_ must be declared before it; the relative names img/ and
    // effects/ in the tests count on this folder.
    testkit::WorkingFolder cwd_{dir_.Path()};
    PlainRoom left{kRed};
    PlainRoom entered{kGreen};
    Play play;
};

TEST_F(InkblotPixelsTest, TheRoomEnteredShowsInsideTheBlotsAndTheRoomLeftAroundThem)
{
    hom::RoomTransitionInfo row;
    row.CustomTransitionName = "inkblot";
    std::unique_ptr<hom::HOMRoomTransition> out, in;
    ASSERT_TRUE(hom::HOMRoomTransitionFactory::Get().Create(row, "left", "entered", &play, out, in));
    // A plain view of the incoming half: in still owns it, so the pointer must not be used after
    // in.reset().
    auto* inkblot = dynamic_cast<hom::HOMRoomTransitionInkblot*>(in.get());
    ASSERT_NE(inkblot, nullptr);
    EXPECT_TRUE(out->sameKind);
    EXPECT_FALSE(inkblot->AllowsRoomTick());
    EXPECT_FALSE(inkblot->RendersSceneUnder()) << "the old scene is opaque";

    out->Tick(0.01f);
    EXPECT_TRUE(out->IsFinished()) << "the outgoing half ends at once";
    EXPECT_EQ(inkblot->splash, nullptr);
    // The room left must still be current here, because this is when the old scene is captured;
    // changing rooms first would put green into it.
    out.reset();
    ASSERT_NE(inkblot->splash, nullptr) << "made when the outgoing half goes, over the room left";
    // The vector is the test's own but the blots belong to the splash, so they may be used until
    // the incoming half is freed.
    const std::vector<vfx::VFXSplashPrimitive*> blots = inkblot->splash->Primitives();
    ASSERT_EQ(blots.size(), 3u);
    for (vfx::VFXSplashPrimitive* blot : blots) {
        // In pixels the centres lie from about 273 to 1092 across and from about 153 to 614 down.
        EXPECT_GE(blot->GetPosition().x, 0.2f);
        EXPECT_LE(blot->GetPosition().x, 0.8f);
        EXPECT_GE(blot->GetPosition().y, 0.2f);
        EXPECT_LE(blot->GetPosition().y, 0.8f);
        EXPECT_FLOAT_EQ(blot->Timer.duration, 1.0f);
        EXPECT_TRUE(static_cast<vfx::VFXSplashSprite*>(blot)->Sprite.HasImage()) << "the circle picture";
    }

    // The room change, then the half's first step.
    play.currentRoom = &entered;
    in->Tick(0.01f);
    const testkit::Picture picture = Frame(*in);
    ASSERT_EQ(picture.width, kWidth);
    for (vfx::VFXSplashPrimitive* blot : blots) {
        // Screen fractions become pixels, cut down to whole numbers: a centre at (0.5, 0.5) is
        // probed at (683, 384).
        const auto x = static_cast<uint32_t>(blot->GetPosition().x * kWidth);
        const auto y = static_cast<uint32_t>(blot->GetPosition().y * kHeight);
        // Alpha is forced to opaque, so the comparison depends on the colour channels alone.
        const uint32_t seen = picture.At(x, y) | 0xFF000000u;
        EXPECT_TRUE(testkit::NearColour(seen, kGreen, 4)) << x << ", " << y << ": " << std::hex << seen;
    }
    // Outside every blot (they lie well inside the screen), the room left,
    // to the screen's right edge.
    for (uint32_t x : {5u, 1100u, 1365u}) {
        // Row 5 is nearly 150 pixels above the highest possible centre, so even x = 1100, close to
        // the rightmost one, is clear of the blots this early. 1365 is the last column.
        const uint32_t seen = picture.At(x, 5) | 0xFF000000u;
        EXPECT_TRUE(testkit::NearColour(seen, kRed, 4)) << x << ": " << std::hex << seen;
    }

    // The half runs out after its row's default length.
    float seconds = 0.0f;
    // The limit of five seconds turns a half that never finishes into a failed check below instead
    // of an endless loop.
    while (!in->IsFinished() && seconds < 5.0f) {
        in->Tick(0.05f);
        seconds += 0.05f;
    }
    EXPECT_TRUE(in->IsFinished());
    // The half must be freed before the counts are read, since its pictures count as used while it
    // lives.
    in.reset();
    uint32_t used = 0, free = 0, usedBytes = 0, freeBytes = 0;
    Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
    EXPECT_EQ(used, 0u) << "the old scene and the splash's target went back to the pool";
}

TEST_F(InkblotPixelsTest, EdgeParticlesFollowABlotOnlyWhenTheirPictureAndSystemLoad)
{
    ASSERT_TRUE(dir_.WriteFile("effects/ink_edge.p2d",
                               "Part2D = { { Image = \"img/circle.png\", MaxC = 64, Lifespan = { 1, 1 }, GenRate = 0.01,"
                               " SizeFromMin = { 0.01, 0.01 }, SizeFromMax = { 0.01, 0.01 } } }\n"));
    hom::RoomTransitionInfo row;
    row.CustomTransitionName = "inkblot";
    std::unique_ptr<hom::HOMRoomTransition> out, in;
    ASSERT_TRUE(hom::HOMRoomTransitionFactory::Get().Create(row, "left", "entered", &play, out, in));
    auto* inkblot = static_cast<hom::HOMRoomTransitionInkblot*>(in.get());
    // The outgoing half has not been ticked here: freeing it is enough to make the splash.
    out.reset();
    ASSERT_NE(inkblot->splash, nullptr);
    hom::HOMRoomTransitionSplash& splash = *inkblot->splash;
    vfx::VFXSplashPrimitive* blot = splash.Primitives().front();

    // Each of these two calls has one good name and one bad, so both checks are exercised
    // separately.
    splash.AttachEdgeEffect(blot, "ink_edge", "img/nothing.png");
    splash.AttachEdgeEffect(blot, "nothing", "img/circle.png");
    EXPECT_TRUE(splash.edgeEffects.empty()) << "a picture or a system that does not load adds nothing";
    splash.AttachEdgeEffect(blot, "ink_edge", "img/circle.png");
    ASSERT_EQ(splash.edgeEffects.size(), 1u);
    const hom::HOMRoomTransitionSplash::EdgeEffect& edge = splash.edgeEffects.front();
    // Half of the picture's 256 pixels as a share of the screen: 128 / 1366 is about 0.094 across
    // and 128 / 768 about 0.167 down.
    EXPECT_NEAR(edge.halfSize.x, 128.0f / kWidth, 1e-5f);
    EXPECT_NEAR(edge.halfSize.y, 128.0f / kHeight, 1e-5f);

    play.currentRoom = &entered;
    EXPECT_FALSE(edge.particles->HasParticles());
    in->Tick(0.1f);
    ASSERT_TRUE(edge.particles->HasParticles()) << "thrown along the blot's outline as it grows";
    // A step of 0.1 at a GenRate of 0.01 makes 10 requests; 9 leaves room for rounding. Lifespan 1
    // outlasts the step, so none has died yet.
    EXPECT_GE(edge.particles->GetGroup(0)->LiveCount(), 9) << "all that the frame's time makes, one request each";
}

} // namespace
