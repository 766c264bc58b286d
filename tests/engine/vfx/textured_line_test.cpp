// Textured lines: how each tiling mode lays copies of the picture along the
// line, the lines too short to draw, and a picture that never loaded.
#include "engine/vfx/lines/textured_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::VFXTexturedLine;

// W and H are the size in pixels of the screen the fixture builds, so they must change together
// with the numbers given to RecordingGraphics. Positions and widths across are fractions of W;
// heights and tile lengths are fractions of H.
constexpr float W = 1366.0f;
constexpr float H = 768.0f;

class TexturedLineTest : public ::testing::Test {
protected:
    TexturedLineTest()
    {
        // 16 pixels wide, 20 long along the line.
        graphics.pictures["links/rope.png"] = testkit::SolidPicture(16, 20, 0xFF806040u);
        // One pixel along the line is enough for Load to succeed but too little to tile with.
        graphics.pictures["links/thread.png"] = testkit::SolidPicture(16, 1, 0xFF806040u);
    }

    // A horizontal line from x = 341.5 pixels, at y = 384, `pixels` long.
    static void Across(VFXTexturedLine& line, float pixels)
    {
        // Only x is divided by W, since both ends share y = 0.5. For 90 pixels the ends are 341.5
        // and 431.5.
        line.SetEnds({0.25f, 0.5f}, {0.25f + pixels / W, 0.5f});
    }

    // Tile lengths in pixels, in order.
    static std::vector<float> Lengths(const std::vector<VFXTexturedLine::Tile>& tiles)
    {
        std::vector<float> out;
        // A tile's length is a fraction of the screen height even on a horizontal line, hence H
        // here. Rounding to hundredths removes float noise, so the vectors can be compared
        // exactly.
        for (const auto& tile : tiles)
            out.push_back(std::round(tile.length * H * 100.0f) / 100.0f);
        return out;
    }

    testkit::RecordingGraphics graphics{1366, 768};
};

TEST_F(TexturedLineTest, EachModeLaysItsTilesAlongTheLine)
{
    // With copies 20 long, 90 pixels hold four. Mode 0 shares the length out: 90 / 4 = 22.5, which
    // the tiles carry as 23, while the centre, 11.25, comes from the unrounded 22.5. Modes 1 and 2
    // keep three tiles of 20 and give the remaining 30 to one end. At 119 pixels, four of 20 leave
    // 39.
    const struct {
        int32_t mode;
        float pixels;
        std::vector<float> lengths; // whole pixels each tile covers
        float firstCentre;          // pixels from the start
    } cases[] = {
        {0, 90.0f, {23, 23, 23, 23}, 11.25f}, // four copies of 22.5
        {1, 90.0f, {30, 20, 20, 20}, 15.0f},  // the rest first
        {2, 90.0f, {20, 20, 20, 30}, 10.0f},  // the rest last
        {1, 119.0f, {39, 20, 20, 20, 20}, 19.5f}, // the end tile up to two copies long
        {3, 90.0f, {23, 23, 23, 23}, 11.25f}, // laid as equal tiles when asked
        {0, 10.0f, {10}, 5.0f},               // shorter than a copy: one tile of its length
        {2, 40.0f, {20, 20}, 10.0f},
    };
    for (const auto& c : cases) {
        VFXTexturedLine line;
        // A negative half width asks for the picture's own: 16 pixels wide gives 8 / W.
        ASSERT_TRUE(line.Load("links/rope.png", c.mode, -1.0f));
        EXPECT_FLOAT_EQ(line.halfWidth, 8.0f / W) << "half the picture's width";
        Across(line, c.pixels);
        std::vector<VFXTexturedLine::Tile> tiles;
        line.BuildSegments(tiles, {0.0f, 0.0f}, 1.0f);
        EXPECT_EQ(Lengths(tiles), c.lengths) << "mode " << c.mode << ", " << c.pixels << " pixels";
        ASSERT_FALSE(tiles.empty());
        // A tile's x and y are its centre, so the first lies half its length from the start.
        EXPECT_NEAR(tiles[0].x * W, 341.5f + c.firstCentre, 1e-2f) << "mode " << c.mode;
        EXPECT_NEAR(tiles[0].y * H, 384.0f, 1e-3f);
        EXPECT_NEAR(tiles[0].width * W, 16.0f, 1e-3f);
        // The picture's height runs along the line, so a line going right needs a turn of 270
        // degrees, and width stays the 16 pixels across.
        EXPECT_NEAR(tiles[0].rotation, 270.0f, 1e-3f);
    }
}

TEST_F(TexturedLineTest, LinesTooShortAndPicturesTooThinDrawNothing)
{
    // The limit for rope.png is a quarter of 16, or 4 pixels, which 3.9 just misses. The last case
    // is long enough, so there the picture alone is the reason.
    const struct {
        const char* what;
        const char* picture;
        float pixels;
    } cases[] = {
        {"under a quarter of its width", "links/rope.png", 3.9f},
        {"equal ends", "links/rope.png", 0.0f},
        {"a picture 1 pixel long", "links/thread.png", 90.0f},
    };
    for (const auto& c : cases) {
        VFXTexturedLine line;
        ASSERT_TRUE(line.Load(c.picture, 0, -1.0f)) << c.what;
        Across(line, c.pixels);
        std::vector<VFXTexturedLine::Tile> tiles;
        line.BuildSegments(tiles, {0.0f, 0.0f}, 1.0f);
        EXPECT_TRUE(tiles.empty()) << c.what;
        graphics.ClearRecords();
        line.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_TRUE(graphics.draws.empty()) << c.what;
    }
}

TEST_F(TexturedLineTest, AMissingPictureLeavesTheLineAsItWas)
{
    VFXTexturedLine line;
    // A value set beforehand shows that the failed Load wrote neither its own half width, 0.05,
    // nor mode 2.
    line.halfWidth = 0.02f;
    EXPECT_FALSE(line.Load("links/none_such.png", 2, 0.05f));
    EXPECT_EQ(line.tilingMode, 0);
    EXPECT_FLOAT_EQ(line.halfWidth, 0.02f);
    // 90 pixels is well over a quarter of this line's width (about 55 pixels), so length can't be
    // why nothing is drawn.
    Across(line, 90.0f);
    line.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(graphics.draws.empty()) << "no picture, no tiles";
    ASSERT_TRUE(line.Load("links/rope.png", 2, 0.05f));
    EXPECT_FLOAT_EQ(line.halfWidth, 0.05f) << "a half width given is kept";
}

TEST_F(TexturedLineTest, TilesAreDrawnOneByOneAndAStretchedPictureAtOnce)
{
    // PixelSnap is static and outlives the fixture. It starts as true so that the check after
    // Render can tell whether it was put back, and is cleared at the end for later tests.
    Graphics::PixelSnap = true;
    VFXTexturedLine tiled;
    ASSERT_TRUE(tiled.Load("links/rope.png", 0, -1.0f));
    tiled.colour = 0x80FFFFFFu;
    Across(tiled, 90.0f);
    tiled.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 4u);
    EXPECT_EQ(graphics.draws[0].vertices[0].colour, 0x80FFFFFFu);
    EXPECT_EQ(graphics.draws[0].textures[0], tiled.sprite.Texture());

    graphics.ClearRecords();
    VFXTexturedLine stretched;
    ASSERT_TRUE(stretched.Load("links/rope.png", 3, -1.0f));
    Across(stretched, 90.0f);
    stretched.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    // Six vertices are the two triangles of one quad, where mode 0 made four draws for the same
    // line.
    EXPECT_EQ(graphics.draws[0].count, 6u);
    float left = 1e9f, right = 0.0f, top = 1e9f, bottom = 0.0f;
    for (const ScreenVertex& v : graphics.draws[0].vertices) {
        left = std::min(left, v.x), right = std::max(right, v.x);
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
    }
    EXPECT_NEAR(left, 341.5f, 1e-2f);
    EXPECT_NEAR(right, 431.5f, 1e-2f);
    EXPECT_NEAR(bottom - top, 16.0f, 1e-2f) << "as wide as the picture";
    EXPECT_TRUE(Graphics::PixelSnap) << "snapping back as it was";
    Graphics::PixelSnap = false;
}

} // namespace
