// Drops and splashes drawn as batches of one animated sprite: how many
// draw calls a batch takes, which frame each copy shows, and the additive
// blending of an additive sprite.
#include "engine/background/sprite_batch_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using background::DrawSpriteBatch;
using background::SpriteBatchEntry;

// A strip of four frames side by side.
struct DropRegistry : ui::SpriteRegistry {
    DropRegistry()
    {
        strip.name = "drop";
        strip.frameCount = 4;
        strip.uvMin = math::Vec2(0.0f, 0.0f);
        strip.uvMax = math::Vec2(1.0f, 1.0f);
        // The page is one plain colour, so a frame can be told only by its texture coordinates:
        // with four frames over a u range of 1, each is 0.25 wide.
        strip.page = std::make_unique<testkit::PictureImage>("drop.png", testkit::SolidPicture(16, 4, 0xFFFFFFFFu));
    }
    // Hands out a pointer to the registry's own member, so the registry has to outlive any sprite
    // loaded from it.
    ui::SpriteInstance* FindInstance(const std::string& name) override { return name == "drop" ? &strip : nullptr; }
    ui::SpriteInstance strip;
};

class SpriteBatchDrawTest : public ::testing::Test {
protected:
    SpriteBatchDrawTest()
    {
        // The registry has to be in place before Load, which looks up "drop" by name through the
        // installed one.
        ui::SpriteRegistry::Install(&registry);
        sprite.Load("drop");
        sprite.size = math::Vec2(0.01f, 0.02f);
        // An alpha of C0 instead of FF lets the vertex checks tell the sprite's own colour from
        // plain opaque white.
        sprite.colour = 0xC0FFFFFFu;
    }
    ~SpriteBatchDrawTest() override
    {
        // Released while the registry is still installed, because the sprite points at the strip
        // inside it.
        sprite.Release();
        ui::SpriteRegistry::Install(nullptr);
    }

    // The pixel positions and widths expected below are fractions of this 1366 x 768 screen.
    testkit::RecordingGraphics graphics{1366, 768};
    DropRegistry registry;
    ui::UISprite sprite;
};

// A quad is two triangles of six vertices, so 3333 quads make 19998 vertices. 3334 entries give a
// full call and one of 6, while 6666 must end after two full calls without an empty third.
TEST_F(SpriteBatchDrawTest, ABatchTakesADrawCallPer3333Quads)
{
    // Checked first, since a sprite whose name was not found would draw nothing and make the cases
    // below fail for the wrong reason.
    ASSERT_EQ(sprite.instance, &registry.strip);
    const struct {
        size_t entries;
        std::vector<uint32_t> draws; // vertices per call
    } cases[] = {
        {0, {}},
        {1, {6}},
        {3333, {19998}},
        {3334, {19998, 6}},
        {6666, {19998, 19998}},
        {10000, {19998, 19998, 19998, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        graphics.ClearRecords();
        // The texture binds are emptied as well, so that the check for the empty list sees the
        // binds of its own case and not those of an earlier one.
        graphics.textureBinds.clear();
        DrawSpriteBatch(sprite, std::vector<SpriteBatchEntry>(c.entries, SpriteBatchEntry{0.5f, 0.5f, 0.0f}));
        std::vector<uint32_t> draws;
        for (const testkit::RecordingGraphics::Draw& draw : graphics.draws) {
            draws.push_back(draw.count);
            EXPECT_EQ(draw.primitive, static_cast<uint32_t>(kPrimTriangleList));
            EXPECT_EQ(draw.textures[0], registry.strip.page.get()) << "the frame set's page";
        }
        EXPECT_EQ(draws, c.draws);
        EXPECT_EQ(graphics.textureBinds.empty(), c.entries == 0) << "an empty list binds nothing";
    }
}

// The expected frame is f times 4, cut to a whole number and wrapped at 4: 0.3 gives 1.2 and frame
// 1, 1.3 gives 5.2, so 5 and then frame 1, and -0.1 gives -0.4 and frame 0. NAN and 1e30 have no
// int32_t value, and converting them directly would be undefined, so they are expected to show
// frame 0.
TEST_F(SpriteBatchDrawTest, EachCopyShowsTheFrameAtItsShareOfThePlaybackWhereItStands)
{
    const struct {
        float f;
        int32_t frame;
    } cases[] = {
        {0.0f, 0}, {0.3f, 1}, {0.99f, 3}, {1.0f, 0}, // the frame count wraps to the first frame
        {1.3f, 1}, {-0.1f, 0},                      // truncated toward zero
        {NAN, 0},  {1e30f, 0},
    };
    std::vector<SpriteBatchEntry> entries;
    for (size_t i = 0; i < std::size(cases); ++i)
        entries.push_back({0.05f * static_cast<float>(i), 0.25f, cases[i].f});
    DrawSpriteBatch(sprite, entries);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const std::vector<ScreenVertex>& v = graphics.draws[0].vertices;
    // Must hold before the loop, which indexes six vertices for each case without further checks.
    ASSERT_EQ(v.size(), 6 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].f);
        float uMin = 1.0f, xMin = 1e9f, yMin = 1e9f, xMax = -1e9f;
        // Copy i owns the vertices 6i to 6i + 5, which also requires the quads to come in the
        // order of the entries.
        for (size_t k = 6 * i; k < 6 * i + 6; ++k) {
            uMin = std::fmin(uMin, v[k].u);
            xMin = std::fmin(xMin, v[k].x);
            xMax = std::fmax(xMax, v[k].x);
            yMin = std::fmin(yMin, v[k].y);
            EXPECT_EQ(v[k].colour, 0xC0FFFFFFu);
        }
        // The smallest u is the left edge of the frame shown, so frame 3 begins at 0.75.
        EXPECT_FLOAT_EQ(uMin, 0.25f * static_cast<float>(cases[i].frame));
        // An entry's position is the upper left corner of its quad as a fraction of the screen:
        // copy 2 starts at 0.1 x 1366 = 136.6 pixels.
        EXPECT_NEAR(xMin, 0.05f * static_cast<float>(i) * 1366.0f, 1.0f);
        EXPECT_NEAR(yMin, 0.25f * 768.0f, 1.0f);
        EXPECT_NEAR(xMax - xMin, 0.01f * 1366.0f, 1.0f) << "at the sprite's size";
    }
}

TEST_F(SpriteBatchDrawTest, AnAdditiveSpriteDrawsAdditivelyAndASpriteWithoutFramesNotAtAll)
{
    const std::vector<SpriteBatchEntry> entries(3, SpriteBatchEntry{0.1f, 0.1f, 0.5f});
    DrawSpriteBatch(sprite, entries);
    EXPECT_TRUE(graphics.renderStates.empty()) << "plain blending stays as it is";

    sprite.additive = true;
    graphics.ClearRecords();
    DrawSpriteBatch(sprite, entries);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.RenderState(kRsDestBlend), static_cast<uint32_t>(kBlendInvSrcAlpha))
        << "the default blend is back after the draw";
    // The state left after the draw is the default one in either case, so only the recorded
    // changes can show that the blend was additive in between.
    bool wentAdditive = false;
    for (const testkit::RecordingGraphics::StateChange& change : graphics.renderStates)
        wentAdditive |= change.kind == kRsDestBlend && change.value == kBlendOne;
    EXPECT_TRUE(wentAdditive);

    // Never loaded, but given a size, so that the missing frames are what keeps it from being
    // drawn.
    ui::UISprite plain;
    plain.size = math::Vec2(0.01f, 0.01f);
    graphics.ClearRecords();
    DrawSpriteBatch(plain, entries);
    EXPECT_TRUE(graphics.draws.empty()) << "no frame set, nothing drawn";
}

} // namespace
