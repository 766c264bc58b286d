// The shatter effect: how the two kinds cut a picture, how the pieces burst,
// fall, fade and die, and what a frame hands to the renderer.
#include "engine/vfx/shatter/shatter_fx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/random.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_group.h"
#include "engine/render/screen_vertex.h"
#include "tests/engine/part2d/part2d_kit.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::VFXShatterFXBase;

// The usual path through a test: Make cuts the sprite into pieces, Start gives them speed, life
// and spin, Update moves them, and Render leaves triangles in `graphics`. Expected values follow
// from the sprite's size of 0.3 x 0.6, a fraction of the screen.
class ShatterFxTest : public fx_test::SeededFx {
protected:
    ShatterFxTest()
    {
        graphics.pictures["found/vase.png"] = testkit::SolidPicture(64, 64, 0xFF204060u);
        sprite.Create("found/vase.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        sprite.size = math::Vec2(0.3f, 0.6f);
    }
    void SetUp() override
    {
        SeededFx::SetUp();
        // The shatter effects draw from a generator of their own, which the base class does not
        // reach; unseeded, its numbers would depend on the tests run before.
        VFXShatterFXBase::GetRandom().Seed(77u);
    }
    void TearDown() override
    {
        // GetRandom gives a reference to one generator shared by the shatter effects, so the state
        // this test left in it would carry over to the next one.
        VFXShatterFXBase::GetRandom() = savedRandom;
        SeededFx::TearDown();
    }

    // The effect comes back cut but not started, so a test can still set gravity, colour or a
    // callback before it calls Start.
    std::unique_ptr<VFXShatterFXBase> Make(const char* kind, uint32_t columns, uint32_t rows, bool fade = false)
    {
        std::unique_ptr<VFXShatterFXBase> fx = vfx::CreateShatterFX(kind, fade);
        fx->SetupFromSprite(sprite, columns, rows);
        return fx;
    }

    // Sums over the whole record, however the vertices were batched; clear the records first to
    // count a single frame.
    uint32_t DrawnVertices() const
    {
        uint32_t n = 0;
        for (const auto& draw : graphics.draws)
            n += draw.count;
        return n;
    }

    // Initialised while the fixture is constructed, before SetUp seeds the generator, so it holds
    // the state from before the test.
    math::Random savedRandom = VFXShatterFXBase::GetRandom();
    testkit::RecordingGraphics graphics{1366, 768};
    ui::UISprite sprite;
};

// A "rect" piece is a whole cell drawn as two triangles, a "tri" piece is half a cell, so both
// come to 6 vertices a cell: 3 x 3 cells give 54 either way. Upper or lower case does not matter,
// and an unknown kind cuts triangles.
TEST_F(ShatterFxTest, KindsCutTheGridIntoPiecesAndDrawThemAsTriangles)
{
    const struct {
        const char* kind;
        uint32_t columns, rows;
        size_t pieces;
        uint32_t vertices; // one frame right after the start
    } cases[] = {
        {"rect", 3, 3, 9, 54},
        {"RECT", 2, 1, 2, 12},
        {"tri", 3, 3, 18, 54},
        {"anything", 1, 2, 4, 12},
        {"rect", 0, 3, 0, 0},
        {"tri", 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        graphics.ClearRecords();
        auto fx = Make(c.kind, c.columns, c.rows);
        // A grid without columns or rows still counts as set up; it just has no pieces.
        EXPECT_TRUE(fx->IsReady()) << c.kind << " " << c.columns << "x" << c.rows;
        EXPECT_EQ(fx->Pieces().size(), c.pieces) << c.kind;
        fx->Start({0.2f, 0.2f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        EXPECT_EQ(fx->AliveCount(), static_cast<int32_t>(c.pieces)) << c.kind;
        fx->Render({0.0f, 0.0f}, 1.0f);
        EXPECT_EQ(DrawnVertices(), c.vertices) << c.kind;
        EXPECT_LE(graphics.draws.size(), 1u) << "one texture, one batch";
    }
}

TEST_F(ShatterFxTest, PiecesCoverThePictureWithTheirPartOfTheTexture)
{
    auto rect = Make("rect", 3, 2);
    // Pieces lie row by row: index 5 is row 1 x 3 columns + column 2. Its centre is (2.5 x 0.1,
    // 1.5 x 0.3) = (0.25, 0.45); uv[0] and uv[3] are its top-left and bottom-right corners.
    const vfx::ShatterPiece& last = rect->Pieces()[5]; // column 2, row 1
    EXPECT_NEAR(last.centre.x, 0.25f, 1e-6f);
    EXPECT_NEAR(last.centre.y, 0.45f, 1e-6f);
    EXPECT_NEAR(last.size.x, 0.1f, 1e-6f);
    EXPECT_NEAR(last.uv[0].x, 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(last.uv[0].y, 0.5f, 1e-6f);
    EXPECT_NEAR(last.uv[3].x, 1.0f, 1e-6f);
    EXPECT_NEAR(last.uv[3].y, 1.0f, 1e-6f);

    auto tri = Make("tri", 1, 1);
    ASSERT_EQ(tri->Pieces().size(), 2u);
    EXPECT_FALSE(tri->Pieces()[0].lowerRight);
    EXPECT_TRUE(tri->Pieces()[1].lowerRight);
    tri->Start({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Set after Start and still seen in the frame, because the position is applied when the pieces
    // are rendered.
    tri->position = math::Vec2(0.5f, 0.25f);
    tri->Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const std::vector<ScreenVertex>& v = graphics.draws[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    // The lower-right half: top-right, bottom-right, bottom-left, in pixels
    // at the effect's position, half a pixel up and left.
    EXPECT_NEAR(v[3].x, (0.5f + 0.3f) * 1366.0f - 0.5f, 1e-3f);
    EXPECT_NEAR(v[3].y, 0.25f * 768.0f - 0.5f, 1e-3f);
    EXPECT_NEAR(v[4].y, (0.25f + 0.6f) * 768.0f - 0.5f, 1e-3f);
    EXPECT_NEAR(v[5].x, 0.5f * 1366.0f - 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(v[4].u, 1.0f);
    EXPECT_FLOAT_EQ(v[5].u, 0.0f);
    EXPECT_FLOAT_EQ(v[5].v, 1.0f);
}

TEST_F(ShatterFxTest, PiecesBurstFromTheCentreAndAOneOnTheCentreGoesStraightUp)
{
    // The three centres lie at x = 0.05, 0.15 and 0.25 with y = 0.3, and the burst starts at the
    // picture's centre, (0.15, 0.3). The middle piece has no direction away from that point, hence
    // the rule that sends it up.
    auto fx = Make("rect", 3, 1);
    fx->gravity = math::Vec2(0.0f, 0.0f);
    // With both ends of a range equal the random draw is fixed: speed 0.5, life 2 s, spin 10. The
    // last argument is the burst's offset.
    fx->Start({0.5f, 0.5f}, {2.0f, 2.0f}, {10.0f, 10.0f}, {0.0f, 0.0f});
    const auto& p = fx->Pieces();
    EXPECT_NEAR(p[0].velocity.x, -0.5f, 1e-6f) << "left of the centre: away to the left";
    EXPECT_NEAR(p[0].velocity.y, 0.0f, 1e-6f);
    EXPECT_NEAR(p[1].velocity.x, 0.0f, 1e-6f) << "on the centre: straight up";
    EXPECT_NEAR(p[1].velocity.y, -0.5f, 1e-6f);
    EXPECT_NEAR(p[2].velocity.x, 0.5f, 1e-6f);
    for (const auto& piece : p) {
        EXPECT_FLOAT_EQ(std::fabs(piece.spin), 10.0f);
        EXPECT_FLOAT_EQ(piece.life.duration, 2.0f);
    }

    // An offset moves the burst: the centre piece now flies right.
    auto offset = Make("rect", 3, 1);
    // The burst point moves to x = 0.05, which leaves the middle piece 0.1 to the right of it.
    offset->Start({0.5f, 0.5f}, {2.0f, 2.0f}, {0.0f, 0.0f}, {-0.1f, 0.0f});
    EXPECT_NEAR(offset->Pieces()[1].velocity.x, 0.5f, 1e-6f);

    fx->Update(0.5f);
    EXPECT_NEAR(p[1].centre.y, 0.3f - 0.25f, 1e-5f);
    EXPECT_NEAR(std::fabs(p[1].angle), 5.0f, 1e-4f);
    fx->Start({5.0f, 5.0f}, {2.0f, 2.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_NEAR(p[1].velocity.y, -0.5f, 1e-6f) << "a second start changes nothing";
}

TEST_F(ShatterFxTest, GravityPullsAndPiecesDieWhenTheirLifeRunsOut)
{
    auto fx = Make("rect", 1, 1);
    fx->Start({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    fx->Update(0.5f);
    const vfx::ShatterPiece& piece = fx->Pieces()[0];
    // The velocity takes the gravity first, 1 x 0.5 s = 0.5, and then moves the piece by 0.5 x 0.5
    // s = 0.25. Moving first would have left the centre at 0.3.
    EXPECT_NEAR(piece.velocity.y, 0.5f, 1e-6f);
    EXPECT_NEAR(piece.centre.y, 0.3f + 0.25f, 1e-6f) << "moved with the new velocity";
    // 1.1 s in total passes the life of 1 s. The dead piece stays in the list with `alive`
    // cleared, so the reference can still be read.
    fx->Update(0.6f);
    EXPECT_FALSE(piece.alive);
    EXPECT_EQ(fx->AliveCount(), 0);
    graphics.ClearRecords();
    fx->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(ShatterFxTest, AFadingPieceLosesItsAlphaLinearlyOverItsLife)
{
    const struct {
        float elapsed;
        // Alpha is 255 x the share of life left, cut to a whole number: 0.75 x 255 = 191.25 gives
        // 191.
        uint32_t alpha;
    } cases[] = {{0.0f, 255}, {0.25f, 191}, {0.5f, 127}, {0.75f, 63}};
    for (const auto& c : cases) {
        auto fx = Make("rect", 1, 1, true);
        fx->colouring.Colour = 0xFF336699u;
        fx->Start({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        fx->Update(c.elapsed);
        graphics.ClearRecords();
        fx->Render({0.0f, 0.0f}, 1.0f);
        ASSERT_EQ(graphics.draws.size(), 1u) << c.elapsed;
        EXPECT_EQ(graphics.draws[0].vertices[0].colour, c.alpha << 24 | 0x336699u) << c.elapsed;
    }
}

TEST_F(ShatterFxTest, ATurnedPieceStretchesItsYOffsetsByTheAspect)
{
    // A 90 degree turn is no turn at all in this layout: the corners come
    // out as they are, but for the aspect factor on y.
    auto fx = Make("rect", 1, 1);
    fx->updateCallback = [](vfx::ShatterPiece& piece, float, VFXShatterFXBase&, void*) { piece.angle = 90.0f; };
    fx->Start({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    fx->Update(0.1f);
    fx->Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const ScreenVertex& topLeft = graphics.draws[0].vertices[0];
    EXPECT_NEAR(topLeft.x, 0.0f * 1366.0f - 0.5f, 1e-2f);
    // The half height of 0.3 is stretched by 1366 / 768, so the corner lies at 230.4 - 409.8 - 0.5
    // = -179.9 pixels, above the screen.
    EXPECT_NEAR(topLeft.y, (0.3f - 0.3f * 1366.0f / 768.0f) * 768.0f - 0.5f, 1e-2f);
}

TEST_F(ShatterFxTest, NothingHappensBeforeSetupAndAMissingTrailFileGivesNoParticles)
{
    vfx::VFXShatterTriFX fx(false);
    fx.Start({1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    fx.Update(0.1f);
    fx.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_FALSE(fx.IsReady());
    EXPECT_FALSE(fx.IsStarted());
    EXPECT_TRUE(graphics.draws.empty());
    fx.SetParticles("particles/none_such.p2d");
    EXPECT_EQ(fx.Particles(), nullptr);
}

// Trails come from the program's particle cache and go back to it.
class ShatterTrailTest : public part2d_test::Part2DTest {};

TEST_F(ShatterTrailTest, LivePiecesTrailParticlesThatOutliveThem)
{
    const std::string trail = "effects/shatter_trail_test.p2d";
    // A particle lives 2 s, longer than the 0.7 s of updates in this test, so none dies and the
    // counts can be compared.
    files.Put(trail, part2d_test::OneGroup("MaxC = 40, GenRate = 0.05, Lifespan = { 2, 2 }"));
    graphics.pictures["found/vase.png"] = testkit::SolidPicture(64, 64, 0xFF204060u);
    ui::UISprite sprite;
    sprite.Create("found/vase.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    {
        // The effect lives in this block so that its destructor has run by the time the cache is
        // looked at below.
        vfx::VFXShatterRectFX fx(false);
        fx.SetupFromSprite(sprite, 2, 2);
        fx.position = math::Vec2(0.4f, 0.4f);
        fx.SetParticles(trail);
        ASSERT_NE(fx.Particles(), nullptr);
        fx.Start({0.1f, 0.1f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        fx.Update(0.2f);
        part2d::Part2DGroup* group = fx.Particles()->GetGroup(0);
        const int32_t trailed = group->LiveCount();
        EXPECT_GE(trailed, 4) << "a particle every 0.05 seconds, at a live piece";
        for (const part2d::Part2DParticle& p : group->Slots())
            if (p.alive) {
                EXPECT_GT(p.position.x, 0.35f) << "near the pieces, at the effect's position";
                EXPECT_LT(p.position.x, 0.7f);
            }
        fx.Update(0.4f);
        EXPECT_EQ(fx.AliveCount(), 0);
        const int32_t left = group->LiveCount();
        EXPECT_GT(left, 0) << "the particles keep living after the pieces";
        fx.Update(0.1f);
        EXPECT_EQ(group->LiveCount(), left) << "no new ones without pieces";

        graphics.ClearRecords();
        // No piece is alive by now, so whatever is drawn comes from the particles.
        fx.particlesBehind = false;
        fx.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_FALSE(graphics.draws.empty()) << "the particles are drawn";
    }
    const part2d::Part2DCache::PART_CACHE* record = part2d::Part2DCache::Get().Find(trail);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->free.size(), 1u) << "given back to the cache";
}

} // namespace
