// The transformed sprite through the recording renderer: its six vertices
// with the half-pixel shift, the corner colours and uvs and the
// reciprocal depth of flat and perspective drawing; the corner setters;
// names with the language placeholder, sprite-set instances and failures;
// and the drawing states it sets and restores.
#include "engine/ui/sprites/ui_trsprite.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/ui_manager.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/log_capture.h"

namespace {

using RecordingGraphics = testkit::RecordingGraphics;

// Renders sprites into a recording stub and reads back what arrived there: vertices, textures and
// state changes. A typical test fills a sprite with Create or Load, gives it corners, renders it
// and takes the result from OnlyDraw. That helper expects a single recorded draw, so the records
// are cleared before a second draw is read. Positions are fractions of a 1000 x 500 pixel screen,
// while the recorded vertices are in pixels.
class TrSpriteTest : public uitest::UITest {
protected:
    TrSpriteTest() { AddPicture("bar.png", 200, 50); }
    // The manager is reached through a global accessor, so a language chosen in one test could
    // still be in force in the next and change which file a ### name loads.
    ~TrSpriteTest() override { ui::UIManager::Get().language = "English"; }

    // The reference points into the recorder's own list and is good only until ClearRecords, so
    // tests call this again after a clear rather than keep the old reference.
    const RecordingGraphics::Draw& OnlyDraw()
    {
        EXPECT_EQ(gfx.draws.size(), 1u);
        return gfx.draws.front();
    }
};

TEST_F(TrSpriteTest, SixVerticesTwoTrianglesHalfAPixelInWithTheirCornersColoursAndUvs)
{
    ui::TrSprite sprite;
    ASSERT_TRUE(sprite.Create("bar.png", {0.25f, 0.0f}, {0.75f, 1.0f}));
    // The natural size comes from the whole image, not from the window of uvs: 200 / 1000 = 0.2
    // although only the middle half of the width is shown.
    EXPECT_FLOAT_EQ(sprite.naturalSize.x, 0.2f);
    EXPECT_FLOAT_EQ(sprite.naturalSize.y, 0.1f);
    sprite.SetRect(Px(100, 50), Px(300, 150));
    // Four different values, so that a swapped corner shows up. The array runs clockwise from the
    // top left: top-left, top-right, bottom-right, bottom-left.
    const uint32_t colours[4] = {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u};
    std::copy(std::begin(colours), std::end(colours), sprite.cornerColours);
    sprite.Render();
    const auto& draw = OnlyDraw();
    EXPECT_EQ(draw.primitive, kPrimTriangleList);
    EXPECT_EQ(draw.textures[0], sprite.Texture());
    ASSERT_EQ(draw.vertices.size(), 6u);
    struct Expected {
        float x, y, u, v;
        uint32_t colour;
    };
    // Bottom-left, top-left, top-right; top-right, bottom-right, bottom-left.
    const Expected expected[6] = {{99.5f, 149.5f, 0.25f, 1.0f, colours[3]}, {99.5f, 49.5f, 0.25f, 0.0f, colours[0]},
                                  {299.5f, 49.5f, 0.75f, 0.0f, colours[1]}, {299.5f, 49.5f, 0.75f, 0.0f, colours[1]},
                                  {299.5f, 149.5f, 0.75f, 1.0f, colours[2]}, {99.5f, 149.5f, 0.25f, 1.0f, colours[3]}};
    // Each expected position is the pixel position less 0.5, so 100 becomes 99.5 and 300 becomes
    // 299.5. The uvs are not shifted and stay at the window's edges.
    for (int i = 0; i < 6; ++i) {
        const ScreenVertex& v = draw.vertices[i];
        EXPECT_NEAR(v.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(v.y, expected[i].y, 1e-3f) << i;
        EXPECT_FLOAT_EQ(v.z, 0.0f) << i;
        EXPECT_FLOAT_EQ(v.rhw, ui::TrSprite::kFlatRhw) << i;
        EXPECT_FLOAT_EQ(v.u, expected[i].u) << i;
        EXPECT_FLOAT_EQ(v.v, expected[i].v) << i;
        EXPECT_EQ(v.colour, expected[i].colour) << i;
    }
}

TEST_F(TrSpriteTest, PerspectiveGivesEachEdgeItsHeightOverTheDepth)
{
    ui::TrSprite sprite;
    ASSERT_TRUE(sprite.Load("bar.png"));
    // A left edge of 0.4 and a right edge of 0.1, listed in either direction.
    for (float sign : {1.0f, -1.0f}) {
        gfx.ClearRecords();
        // With sign 1 the left edge runs from y 0.3 to 0.7. With sign -1 it runs from 0.7 to 0.3,
        // so the top corners lie below the bottom ones, and the height must still count as
        // positive.
        sprite.SetCorners({0.1f, 0.5f - 0.2f * sign}, {0.6f, 0.5f - 0.05f * sign}, {0.6f, 0.5f + 0.05f * sign},
                          {0.1f, 0.5f + 0.2f * sign});
        sprite.RenderPerspective(0.8f);
        const auto& draw = OnlyDraw();
        ASSERT_EQ(draw.vertices.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            // The edges lie near x = 100 and x = 600, so 300 separates them. At depth 0.8 the left
            // gives 0.4 / 0.8 = 0.5 and the right 0.1 / 0.8 = 0.125.
            const bool left = draw.vertices[i].x < 300.0f;
            EXPECT_FLOAT_EQ(draw.vertices[i].rhw, left ? 0.5f : 0.125f) << i << " sign " << sign;
        }
    }
    // A rectangle: every vertex at h / depth, the texture mapped as when flat.
    gfx.ClearRecords();
    // Both edges are 0.25 high, and 0.25 / 0.5 = 0.5 at every vertex. With equal reciprocal depths
    // the perspective division cancels out.
    sprite.SetPosSize({0.1f, 0.2f}, {0.3f, 0.25f});
    sprite.RenderPerspective(0.5f);
    for (const ScreenVertex& v : OnlyDraw().vertices)
        EXPECT_FLOAT_EQ(v.rhw, 0.5f);
}

TEST_F(TrSpriteTest, TheCornerSettersAgree)
{
    ui::TrSprite a, b, c;
    const math::Vec2 pos(0.1f, 0.2f), size(0.4f, 0.3f);
    a.SetPosSize(pos, size);
    b.SetRect(pos, pos + size);
    // The centre is (0.3, 0.35) and the half size (0.2, 0.15), which leads back to the top-left
    // corner (0.1, 0.2).
    c.SetCentreHalf(pos + size * 0.5f, size * 0.5f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a.corners[i].x, b.corners[i].x, 1e-6f);
        EXPECT_NEAR(a.corners[i].y, b.corners[i].y, 1e-6f);
        EXPECT_NEAR(a.corners[i].x, c.corners[i].x, 1e-6f);
        EXPECT_NEAR(a.corners[i].y, c.corners[i].y, 1e-6f);
    }
    EXPECT_FLOAT_EQ(a.corners[ui::TrSprite::kTopRight].x, 0.5f);
    EXPECT_FLOAT_EQ(a.corners[ui::TrSprite::kBottomLeft].y, 0.5f);
    // The offset is added to what the corners already hold: the top goes from 0.2 to 0.3 and the
    // bottom from 0.5 to 0.6, so the height is kept.
    a.OffsetY(0.1f);
    EXPECT_NEAR(a.corners[ui::TrSprite::kTopLeft].y, 0.3f, 1e-6f);
    EXPECT_NEAR(a.corners[ui::TrSprite::kBottomRight].y, 0.6f, 1e-6f);
}

TEST_F(TrSpriteTest, ThePlaceholderTakesTheCurrentLanguageAndTheNameKeepsIt)
{
    AddPicture("signs/German/exit.png", 100, 100);
    // Must be set before Load, because the placeholder is resolved while loading, as the requested
    // file name shows.
    ui::UIManager::Get().language = "German";
    ui::TrSprite sprite;
    ASSERT_TRUE(sprite.Load("signs/###/exit.png"));
    EXPECT_EQ(gfx.imagesRequested.back(), "signs/German/exit.png");
    EXPECT_EQ(sprite.name, "signs/###/exit.png");
    EXPECT_TRUE(sprite.localized);
    // Loading a plain name clears the flag.
    ASSERT_TRUE(sprite.Load("bar.png"));
    EXPECT_FALSE(sprite.localized);
}

TEST_F(TrSpriteTest, AMissingImageIsLoggedAndNothingIsDrawn)
{
    testkit::LogCapture log;
    ui::TrSprite sprite;
    EXPECT_FALSE(sprite.Load("nowhere.png"));
    EXPECT_TRUE(log.Contains("Unable to load image nowhere.png into the TrSprite")) << log.All();
    EXPECT_FALSE(sprite.HasImage());
    EXPECT_TRUE(sprite.name.empty());
    // The sprite gets a real rectangle, so the missing image is the only reason left for drawing
    // nothing.
    sprite.SetRect({0.1f, 0.1f}, {0.2f, 0.2f});
    sprite.Render();
    sprite.RenderPerspective(1.0f);
    EXPECT_TRUE(gfx.draws.empty());
    // Hidden with an image: nothing either.
    ASSERT_TRUE(sprite.Load("bar.png"));
    sprite.visible = false;
    sprite.Render();
    EXPECT_TRUE(gfx.draws.empty());
}

TEST_F(TrSpriteTest, AnInstanceIsHeldWhileBoundAndShowsItsFirstFrame)
{
    ui::SpriteInstance& strip = registry.Add("strip", testkit::SolidPicture(400, 100, 0xFFFFFFFFu), 4);
    {
        // The inner scope ends the sprite's life before the last check, which shows that its
        // destructor gives the reference back.
        ui::TrSprite sprite;
        ASSERT_TRUE(sprite.Create("strip", {0.0f, 0.0f}, {0.5f, 1.0f}));
        EXPECT_EQ(strip.refCount, 1);
        EXPECT_EQ(sprite.instance, &strip);
        sprite.SetRect({0.1f, 0.1f}, {0.2f, 0.2f});
        sprite.Render();
        const auto& draw = OnlyDraw();
        EXPECT_EQ(draw.textures[0], strip.page.get());
        // Half of the first of four frames.
        EXPECT_FLOAT_EQ(draw.vertices[2].u, 0.125f);
        // A page the sets let go loads again when next drawn.
        strip.page.reset();
        // The earlier draw must go first, or OnlyDraw would find two. The sprite still holds its
        // instance here; only the page was dropped.
        gfx.ClearRecords();
        sprite.Render();
        EXPECT_NE(strip.page, nullptr);
        EXPECT_EQ(OnlyDraw().textures[0], strip.page.get());
    }
    EXPECT_EQ(strip.refCount, 0);
}

TEST_F(TrSpriteTest, DrawingStatesAreSetAndPutBack)
{
    ui::TrSprite sprite;
    ASSERT_TRUE(sprite.Load("bar.png"));
    sprite.SetRect({0.1f, 0.1f}, {0.2f, 0.2f});
    sprite.additive = true;
    sprite.alternateStageOp = true;
    sprite.renderStateValue = 1;
    sprite.Render();
    ASSERT_EQ(gfx.draws.size(), 1u);
    // At least two changes are needed, one that sets the alternate value before the draw and one
    // that restores the default after it.
    ASSERT_GE(gfx.stageStates.size(), 2u);
    EXPECT_EQ(gfx.stageStates.front().kind, kStageMipFilter);
    EXPECT_EQ(gfx.stageStates.front().value, ui::TrSprite::kAlternateStageValue);
    EXPECT_EQ(gfx.StageState(0, kStageMipFilter), ui::TrSprite::kDefaultStageValue);
    // Searches every recorded change rather than the final state, so the check holds whether or
    // not the value is changed again after the draw.
    bool alphaTestOne = false;
    for (const auto& change : gfx.renderStates)
        alphaTestOne = alphaTestOne || (change.kind == kRsAlphaTest && change.value == 1);
    EXPECT_TRUE(alphaTestOne);
    // The default blend is back after the additive draw.
    EXPECT_EQ(gfx.RenderState(kRsDestBlend), kBlendInvSrcAlpha);
}

} // namespace
