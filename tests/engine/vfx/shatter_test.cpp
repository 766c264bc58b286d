// What a shatter effect is made of: the colour and fade of its pieces, and
// the sprite element that draws the pieces with a copy of
// the shattered sprite's picture.
#include "engine/vfx/shatter/shatter_element.h"
#include "engine/vfx/shatter/shatter_piece.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/screen_vertex.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::ShatterColour;
using vfx::ShatterPiece;

TEST(ShatterPieceTest, APieceFadesAfterFadeStartAtFadeRate)
{
    const struct {
        const char* what;
        bool alive;
        bool fade;
        float fadeStart;
        float fadeRate;
        float progress;
        uint32_t colour;
    } cases[] = {
        {"a dead piece", false, false, 0.0f, 1.0f, 0.5f, 0x00000000u},
        {"no fading", true, false, 0.0f, 1.0f, 0.9f, 0x80336699u},
        {"at its start", true, true, 0.0f, 1.0f, 0.0f, 0x80336699u},
        {"a quarter through", true, true, 0.0f, 1.0f, 0.25f, 0xBF336699u},
        {"half way", true, true, 0.0f, 1.0f, 0.5f, 0x7F336699u},
        {"at its end", true, true, 0.0f, 1.0f, 1.0f, 0x00336699u},
        {"the first half opaque", true, true, 0.5f, 2.0f, 0.25f, 0x80336699u},
        {"exactly at FadeStart", true, true, 0.5f, 2.0f, 0.5f, 0x80336699u},
        {"the second half fading", true, true, 0.5f, 2.0f, 0.75f, 0x7F336699u},
        {"gone at the end", true, true, 0.5f, 2.0f, 1.0f, 0x00336699u},
        {"too fast: held at 0", true, true, 0.0f, 4.0f, 0.5f, 0x00336699u},
        {"backwards: held at 255", true, true, 0.0f, -1.0f, 0.5f, 0xFF336699u},
        {"a rate that is no number", true, true, 0.0f, NAN, 0.5f, 0x00336699u},
    };
    for (const auto& c : cases) {
        ShatterColour settings;
        settings.Colour = 0x80336699u;
        settings.Fade = c.fade;
        settings.FadeStart = c.fadeStart;
        settings.FadeRate = c.fadeRate;
        ShatterPiece piece;
        piece.alive = c.alive;
        // Start fills in the duration, then the remaining time is set by hand. A duration other
        // than 1 shows that the fade follows the share of life used, not the seconds: progress
        // 0.25 leaves 1.5 of 2 s.
        piece.life.Start(2.0f);
        piece.life.remaining = 2.0f * (1.0f - c.progress);
        EXPECT_EQ(settings.PieceColour(piece), c.colour) << c.what;
    }
}

// The source shows only part of its picture, and its size is not the picture's, so a copy that
// lost either would be noticed. Tests build an element from `source`, hand it a triangle and read
// the draw in `graphics`.
class ShatterSpriteTest : public ::testing::Test {
protected:
    ShatterSpriteTest()
    {
        graphics.pictures["found/vase.png"] = testkit::SolidPicture(64, 32, 0xFF204060u);
        source.Create("found/vase.png", {0.25f, 0.0f}, {0.75f, 0.5f}, false);
        source.size = math::Vec2(0.2f, 0.1f);
    }

    // One triangle over the whole picture.
    static std::vector<ScreenVertex> Triangle()
    {
        // The other texture coordinates stay 0, which puts the three vertices on the picture's
        // top-left, top-right and bottom-left corners.
        std::vector<ScreenVertex> v(3);
        v[1].u = 1.0f;
        v[2].v = 1.0f;
        return v;
    }

    testkit::RecordingGraphics graphics{1366, 768};
    ui::UISprite source;
};

TEST_F(ShatterSpriteTest, ACopyOfTheSpriteKeepsItsPictureRectangleAndSize)
{
    vfx::VFXShatterSprite element(source);
    EXPECT_EQ(element.ImageName, "found/vase.png");
    ASSERT_NE(element.Sprite.Texture(), nullptr);
    EXPECT_NE(element.Sprite.Texture(), source.Texture()) << "its own image";
    EXPECT_EQ(element.Sprite.mask, nullptr);
    math::Vec2 size;
    element.GetSize(size);
    EXPECT_FLOAT_EQ(size.x, 0.2f) << "the source's size, not the picture's";
    EXPECT_FLOAT_EQ(size.y, 0.1f);

    std::vector<ScreenVertex> v = Triangle();
    element.Render(v.data(), 3);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const testkit::RecordingGraphics::Draw& draw = graphics.draws[0];
    EXPECT_EQ(draw.primitive, static_cast<uint32_t>(kPrimTriangleList));
    EXPECT_EQ(draw.textures[0], element.Sprite.Texture());
    // The rectangle's u runs from 0.25 to 0.75, so 0 becomes 0.25 and 1 becomes 0.25 + 1 x 0.5 =
    // 0.75.
    EXPECT_FLOAT_EQ(draw.vertices[0].u, 0.25f) << "mapped into the sub-rectangle";
    EXPECT_FLOAT_EQ(draw.vertices[1].u, 0.75f);
    EXPECT_FLOAT_EQ(draw.vertices[2].v, 0.5f);
    EXPECT_TRUE(graphics.renderStates.empty()) << "not additive";
}

TEST_F(ShatterSpriteTest, AWholePictureIsDrawnAsItIsAndAnAdditiveOneAdditively)
{
    // The sprite is changed first, as the element takes its copy when it is constructed.
    source.uvMin = math::Vec2(0.0f, 0.0f);
    source.uvMax = math::Vec2(1.0f, 1.0f);
    source.additive = true;
    vfx::VFXShatterSprite element(source);
    std::vector<ScreenVertex> v = Triangle();
    element.Render(v.data(), 3);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_FLOAT_EQ(graphics.draws[0].vertices[1].u, 1.0f);
    EXPECT_FLOAT_EQ(graphics.draws[0].vertices[2].v, 1.0f);
    // The blend state is back to normal once Render returns, so the switch to additive shows only
    // in the list of changes.
    bool wentAdditive = false;
    for (const testkit::RecordingGraphics::StateChange& change : graphics.renderStates)
        wentAdditive |= change.kind == kRsDestBlend && change.value == kBlendOne;
    EXPECT_TRUE(wentAdditive);
    EXPECT_EQ(graphics.RenderState(kRsDestBlend), static_cast<uint32_t>(kBlendInvSrcAlpha)) << "restored";
}

} // namespace
