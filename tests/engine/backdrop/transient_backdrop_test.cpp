// Transient backdrops: decals drawn layer by layer, drifting decals that
// wrap round the screen's edges, the file (start positions, not where the
// decals drifted to), the background image's share of the screen, picking,
// and what a bad file gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backdrop/transient_backdrop.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using backdrop::TransientBackdrop;
using backdrop::TransientDecal;

// Positions, sizes and directions in these tests are fractions of the 1000 x 500 screen. The
// backdrops are locals of the tests, so they go before the renderer, the files and the log that
// the fixture holds.
class TransientBackdropTest : public ::testing::Test {
protected:
    TransientBackdropTest()
    {
        // 100 x 50 pixels: a tenth of the screen's width and height.
        for (const char* name : {"fx/leaf.png", "fx/bird.png", "fx/cloud.png", "fx/star.png"})
            graphics.pictures[name] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
        graphics.pictures["fx/sky.png"] = testkit::SolidPicture(2048, 1536, 0xFF2040A0u);
        graphics.pictures["fx/small.png"] = testkit::SolidPicture(256, 128, 0xFF2040A0u);
    }

    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(TransientBackdropTest, DecalsAreDrawnLayerByLayerInTheOrderTheyCame)
{
    TransientBackdrop backdrop;
    struct Added {
        const char* image;
        int32_t layer;
    };
    // Layers 2, 1, 2, 0 sort to star, bird, leaf, cloud: leaf and cloud share layer 2 and keep the
    // order in which they were added.
    const Added added[] = {{"fx/leaf.png", 2}, {"fx/bird.png", 1}, {"fx/cloud.png", 2}, {"fx/star.png", 0}};
    for (const Added& a : added)
        backdrop.AddDecal(a.image, {0.1f, 0.1f}, {0.0f, 0.0f}, a.layer);
    graphics.ClearRecords();
    // The flag is static and set to true first, so a render that turned it off and left it off
    // would show.
    Graphics::PixelSnap = true;
    backdrop.RenderDecals();
    EXPECT_TRUE(Graphics::PixelSnap) << "snapping is back after the decals";
    std::vector<std::string> drawn;
    for (const testkit::RecordingGraphics::Draw& draw : graphics.draws)
        drawn.push_back(draw.textures[0] ? draw.textures[0]->GetName() : "");
    EXPECT_EQ(drawn, (std::vector<std::string>{"fx/star.png", "fx/bird.png", "fx/leaf.png", "fx/cloud.png"}));

    // The one drawn last is picked where decals overlap; hidden ones never.
    EXPECT_EQ(backdrop.PickDecal({0.15f, 0.15f})->Image, "fx/cloud.png");
    // The list is kept in drawing order, so its last entry is the cloud on top; with it hidden the
    // leaf below it, on the same spot, is found.
    backdrop.Decals().back()->visible = false;
    EXPECT_EQ(backdrop.PickDecal({0.15f, 0.15f})->Image, "fx/leaf.png");
    EXPECT_EQ(backdrop.PickDecal({0.5f, 0.5f}), nullptr);

    TransientDecal* star = backdrop.Decals().front();
    // The result is the number of decals left, three of four. The star stands at the front of the
    // list because its layer is the lowest.
    EXPECT_EQ(backdrop.RemoveDecal(star, true), 3);
    EXPECT_FALSE(backdrop.IsEmpty());
}

TEST_F(TransientBackdropTest, DriftingDecalsWrapRoundTheScreensEdges)
{
    // A 0.1 x 0.1 decal moving at `dir` for one step of `dt`.
    struct Case {
        const char* what;
        math::Vec2 from, dir;
        bool move;
        math::Vec2 now;
    };
    // With a step of 1 s the direction is the distance moved. Going right, 0.95 + 0.1 = 1.05 is
    // past the edge at 1, so the decal comes back at minus its width, -0.1. Going left, -0.05 -
    // 0.1 = -0.15 puts its right edge at -0.05, outside, so it comes back at 1. The vertical cases
    // do the same with the height, and the other coordinate is kept.
    const Case cases[] = {
        {"drifts", {0.5f, 0.5f}, {0.1f, -0.1f}, true, {0.6f, 0.4f}},
        {"leaves at the right, comes back with its right edge at 0", {0.95f, 0.5f}, {0.1f, 0.0f}, true, {-0.1f, 0.5f}},
        {"leaves at the left, comes back at the right", {-0.05f, 0.5f}, {-0.1f, 0.0f}, true, {1.0f, 0.5f}},
        {"leaves at the bottom, comes back at the top", {0.5f, 0.95f}, {0.0f, 0.1f}, true, {0.5f, -0.1f}},
        {"leaves at the top, comes back at the bottom", {0.5f, -0.05f}, {0.0f, -0.1f}, true, {0.5f, 1.0f}},
        {"without moving it stays", {0.5f, 0.5f}, {0.1f, 0.1f}, false, {0.5f, 0.5f}},
        {"without a direction it stays", {0.5f, 0.5f}, {0.0f, 0.0f}, true, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransientBackdrop backdrop;
        TransientDecal* decal = backdrop.AddDecal("fx/leaf.png", c.from, c.dir, 0);
        backdrop.Update(1.0f, c.move);
        EXPECT_NEAR(decal->position.x, c.now.x, 1e-5f);
        EXPECT_NEAR(decal->position.y, c.now.y, 1e-5f);
        EXPECT_FLOAT_EQ(decal->startPosition.x, c.from.x);
    }
}

TEST_F(TransientBackdropTest, TheFileKeepsStartPositionsAndTheBackground)
{
    // The bird has neither Dir nor Layer and gets zeros for both, so it sorts before the leaf on
    // layer 1, though it comes later in the file.
    files.Put("fx/backdrop.lua", "Transient = {\n"
                                 "  { Image = 'fx/leaf.png', Pos = { 0.2, 0.3 }, Dir = { 0.05, 0 }, Layer = 1 },\n"
                                 "  { Pos = { 0.5, 0.5 } },\n"
                                 "  { Image = 'fx/bird.png', Pos = { 0.7, 0.1 } },\n"
                                 "}\n"
                                 "Transient_Background = { Image = 'fx/sky.png' }\n");
    TransientBackdrop backdrop;
    ASSERT_TRUE(backdrop.Load("fx/backdrop.lua", true));
    ASSERT_EQ(backdrop.Decals().size(), 2u) << "an entry without an image is skipped";
    EXPECT_EQ(backdrop.Decals()[0]->Image, "fx/bird.png");
    // Five seconds at 0.05 a second carry the leaf from 0.2 to 0.45, so a Save that wrote the
    // current position would differ from the text below.
    for (int i = 0; i < 10; ++i)
        backdrop.Update(0.5f, true);

    testkit::TempDir dir;
    ASSERT_TRUE(backdrop.Save(dir.Join("saved.lua")));
    EXPECT_EQ(backdrop.GetPath(), dir.Join("saved.lua"));
    // The whole text is compared, so the indentation, the six decimals, the trailing commas and
    // the order by layer are all part of what is checked.
    EXPECT_EQ(dir.ReadFile("saved.lua"), "Transient =\n"
                                         "{\n"
                                         "   {\n"
                                         "      Image = \"fx/bird.png\",\n"
                                         "      Pos = { 0.700000, 0.100000 },\n"
                                         "      Dir = { 0.000000, 0.000000 },\n"
                                         "      Layer = 0,\n"
                                         "   },\n"
                                         "   {\n"
                                         "      Image = \"fx/leaf.png\",\n"
                                         "      Pos = { 0.200000, 0.300000 },\n"
                                         "      Dir = { 0.050000, 0.000000 },\n"
                                         "      Layer = 1,\n"
                                         "   },\n"
                                         "}\n"
                                         "Transient_Background =\n"
                                         "{\n"
                                         "   Image = \"fx/sky.png\",\n"
                                         "}\n");

    // Read back into a backdrop that already holds something: cleared first.
    files.Put("fx/saved.lua", dir.ReadFile("saved.lua"));
    // With true the backdrop is emptied before reading; added to the two decals it holds, the
    // file's two would make four.
    ASSERT_TRUE(backdrop.Load("fx/saved.lua", true));
    EXPECT_EQ(backdrop.Decals().size(), 2u);

    EXPECT_FALSE(backdrop.Save(dir.Join("missing/saved.lua")));
    EXPECT_EQ(backdrop.GetPath(), "fx/saved.lua") << "the path stays";
}

TEST_F(TransientBackdropTest, ALargerBackgroundShowsItsTopLeftAtOnePixelPerPixel)
{
    TransientBackdrop backdrop;
    ASSERT_TRUE(backdrop.SetBackground("fx/sky.png"));
    // The visible share is screen over picture: 1000 / 2048 is about 0.49 across, 500 / 1536 about
    // 0.33 down.
    EXPECT_FLOAT_EQ(backdrop.Background().uvMax.x, 1000.0f / 2048.0f);
    EXPECT_FLOAT_EQ(backdrop.Background().uvMax.y, 500.0f / 1536.0f);
    EXPECT_FLOAT_EQ(backdrop.Background().size.x, 1.0f);
    ASSERT_TRUE(backdrop.SetBackground("fx/small.png"));
    EXPECT_FLOAT_EQ(backdrop.Background().uvMax.x, 1.0f) << "a smaller one is stretched";
    // A failed change removes the earlier background rather than keeping it, and Render then draws
    // nothing.
    EXPECT_FALSE(backdrop.SetBackground("fx/none.png"));
    EXPECT_FALSE(backdrop.Background().HasImage());
    graphics.ClearRecords();
    backdrop.Render();
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(TransientBackdropTest, ABadFileGivesFalse)
{
    TransientBackdrop backdrop;
    // Put in so that the empty backdrop after the failed Load proves the clearing takes place even
    // when nothing can be read.
    backdrop.AddDecal("fx/leaf.png", {0.1f, 0.1f}, {0.0f, 0.0f}, 0);
    EXPECT_FALSE(backdrop.Load("fx/missing.lua", true));
    EXPECT_TRUE(log.Contains("Unable to load transient backdrop from file fx/missing.lua!", util::MSG_ERROR))
        << log.All();
    EXPECT_TRUE(backdrop.IsEmpty()) << "cleared first, as asked";

    files.Put("fx/only_background.lua", "Transient_Background = { Image = 'fx/sky.png' }");
    // Without a Transient table the result is false, yet the background part of the file is
    // applied, so false does not mean that nothing changed.
    EXPECT_FALSE(backdrop.Load("fx/only_background.lua", false));
    EXPECT_TRUE(backdrop.Background().HasImage()) << "the background is set all the same";

    // An addon made with false takes no decals: its calls give null or 0 instead of failing.
    backdrop::TransientAddon none(false);
    EXPECT_EQ(none.AddDecal("fx/leaf.png", {0, 0}, {0, 0}, 0), nullptr);
    EXPECT_EQ(none.PickDecal({0, 0}), nullptr);
    EXPECT_EQ(none.RemoveDecal(nullptr, true), 0);
    backdrop::TransientAddon some(true);
    EXPECT_NE(some.AddDecal("fx/leaf.png", {0, 0}, {0, 0}, 0), nullptr);
}

} // namespace
