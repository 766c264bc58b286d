// The UI sprite through the recording renderer: which names load what,
// instance references, deferred loading, animation clocks, the drawing
// forms (quarter turns, clipping, tiling) and the point tests.
#include "engine/ui/sprites/ui_sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/log_capture.h"

namespace {

using uitest::kScreenH;
using uitest::kScreenW;

// One quad of a draw, in pixels (the builders' half-pixel shift undone).
struct Quad {
    // Screen edges with y growing downwards, so top is the smaller value. Corners are taken from
    // fixed vertices, which makes the struct fit upright quads and not turned ones.
    float left, top, right, bottom;
    // The texture window as fractions of the texture: (u0, v0) belongs to the top left corner,
    // (u1, v1) to the bottom right.
    float u0, v0, u1, v1;
};

// Splits a draw into its quads, six vertices each. Vertex 1 gives left and top, vertex 2 the right
// edge and vertex 0 the bottom, so a change in the builders' vertex order breaks the tests that
// use this. A trailing group of fewer than six vertices is ignored.
std::vector<Quad> Quads(const testkit::RecordingGraphics::Draw& draw)
{
    std::vector<Quad> quads;
    for (size_t i = 0; i + 6 <= draw.vertices.size(); i += 6) {
        const ScreenVertex* v = &draw.vertices[i];
        quads.push_back({v[1].x + 0.5f, v[1].y + 0.5f, v[2].x + 0.5f, v[0].y + 0.5f, v[1].u, v[1].v, v[2].u, v[0].v});
    }
    return quads;
}

// Supplies the two kinds of image a name can reach: picture files, which the renderer is asked
// for, and "glow", which exists as a registered instance alone. The button is 100 by 50, so a
// mix-up of width and height shows in the results.
class SpriteTest : public uitest::UITest {
protected:
    SpriteTest()
    {
        AddPicture("button.png", 100, 50);
        AddPicture("ui/other.png", 20, 20);
        registry.Add("glow", testkit::SolidPicture(64, 32, 0xFFFFFFFFu));
    }

    // A sprite of the picture placed at pixel (x, y) with a pixel size.
    void Place(ui::UISprite& sprite, float x, float y, float w, float h)
    {
        sprite.pos = Px(x, y);
        sprite.size = Px(w, h);
    }
};

// Walks the name lookup from both entry points, Load and LoadFromPath, and checks which of file
// request, bound instance, texture and error each name leads to.
TEST_F(SpriteTest, NamesLoadFilesInstancesOrNothing)
{
    struct Case {
        const char* name;
        bool fromPath;
        const char* requested;   // the file the renderer is asked for, if any
        const char* instance;    // the instance bound, if any
        bool logsError;
    };
    // "missing.png" has no picture behind it, so it is requested and then fails with an error.
    // "ui/glow.png" shows that a path tries the instance of its bare name first: "glow" is bound
    // and no file is requested.
    const Case cases[] = {
        {"button.png", false, "button.png", nullptr, false},
        {"glow", false, nullptr, "glow", false},
        {"button", false, nullptr, nullptr, false},     // no extension, no instance
        {"picture.jpeg", false, nullptr, nullptr, false}, // not a three-letter extension
        {"missing.png", false, "missing.png", nullptr, true},
        {"ui/glow.png", true, nullptr, "glow", false},  // the instance of the bare name
        {"ui/other.png", true, "ui/other.png", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx.ClearRecords();
        // Made anew for each case, so that the error of "missing.png" can't satisfy or spoil the
        // check of a later name.
        testkit::LogCapture log;
        ui::UISprite sprite;
        if (c.fromPath)
            sprite.LoadFromPath(c.name, false, false);
        else
            sprite.Load(c.name);
        // Compares the whole request list, so a second request for the same file fails as well as
        // a missing one.
        EXPECT_EQ(gfx.imagesRequested, c.requested ? std::vector<std::string>{c.requested} : std::vector<std::string>{});
        EXPECT_EQ(sprite.instance ? sprite.instance->name : "", c.instance ? c.instance : "");
        // A texture is due when an instance was bound, or when a file was requested and its load
        // did not fail.
        EXPECT_EQ(sprite.Texture() != nullptr, c.instance || (c.requested && !c.logsError));
        EXPECT_EQ(log.Contains(std::string("Unable to load image ") + c.name + " into the UI sprite",
                               util::MSG_ERROR),
                  c.logsError)
            << log.All();
        // A name that leads nowhere, such as "button", is no error: the sprite stays without an
        // image and the log stays empty.
        if (!c.logsError && !c.requested && !c.instance) {
            EXPECT_TRUE(log.Lines().empty()) << log.All();
        }
    }
}

TEST_F(SpriteTest, CreateTakesTheNaturalSizeAndAnEmptyNameReleases)
{
    ui::UISprite sprite;
    // The window covers the left half of the picture. The size field still takes the full 100
    // pixels, while GetSize, asked afterwards, answers 100 x 0.5 = 50.
    ASSERT_TRUE(sprite.Create("button.png", {0.0f, 0.0f}, {0.5f, 1.0f}, true));
    // The natural size is measured before the new texture window is kept.
    EXPECT_FLOAT_EQ(sprite.size.x, 100.0f / kScreenW);
    EXPECT_FLOAT_EQ(sprite.size.y, 50.0f / kScreenH);
    EXPECT_FLOAT_EQ(sprite.uvMax.x, 0.5f);
    EXPECT_TRUE(sprite.additive);
    EXPECT_FLOAT_EQ(sprite.GetSize().x, 50.0f / kScreenW);

    // Create with an empty name returns false and drops the image held so far. Render and Tick
    // must remain callable on such a sprite: the first draws nothing, the second returns false.
    EXPECT_FALSE(sprite.Create("", {0.0f, 0.0f}, {1.0f, 1.0f}, false));
    EXPECT_FALSE(sprite.HasImage());
    EXPECT_EQ(sprite.Texture(), nullptr);
    gfx.ClearRecords();
    sprite.Render();
    EXPECT_TRUE(gfx.draws.empty());
    EXPECT_FALSE(sprite.Tick(0.1f));
}

TEST_F(SpriteTest, EverySpriteBoundToAnInstanceHoldsOneReference)
{
    // Refers to the registry's own entry, so the counts below are read live while sprites come and
    // go.
    ui::SpriteInstance& glow = *registry.FindInstance("glow");
    {
        ui::UISprite sprite;
        sprite.Load("glow");
        sprite.Load("glow"); // loading the same instance again keeps one reference
        EXPECT_EQ(glow.refCount, 1);
        {
            ui::UISprite copy(sprite);
            ui::UISprite assigned;
            // Copy assignment is tried apart from copy construction, since each has to take a
            // reference of its own. With the original that makes three.
            assigned = sprite;
            EXPECT_EQ(glow.refCount, 3);
            EXPECT_EQ(copy.Texture(), glow.page.get());
        }
        // The inner scope destroyed both copies, and their destructors gave two references back.
        EXPECT_EQ(glow.refCount, 1);
        // Binding a file image in place of the instance has to release the instance first, or the
        // count would stay at one.
        sprite.Load("button.png");
        EXPECT_EQ(glow.refCount, 0);
        // Bound once more so that the destructor has a reference to give back; the zero after the
        // scope depends on it.
        sprite.Load("glow");
    }
    EXPECT_EQ(glow.refCount, 0);
}

TEST_F(SpriteTest, CopiesOwnTheirOwnImageAndMask)
{
    // A file image behaves unlike an instance here: copies of an instance share its page, whereas
    // a copied file sprite gets a separate texture and a separate mask.
    ui::UISprite sprite;
    sprite.Load("button.png");
    ASSERT_TRUE(sprite.CreateMask());
    ui::UISprite copy(sprite);
    ASSERT_NE(copy.Texture(), nullptr);
    EXPECT_NE(copy.Texture(), sprite.Texture());
    EXPECT_NE(copy.mask, nullptr);
    EXPECT_NE(copy.mask, sprite.mask);
    sprite.Release();
    EXPECT_NE(copy.Texture(), nullptr); // the copy's image is its own
}

TEST_F(SpriteTest, DeferredSpritesLoadAtTheirFirstUseAfterTheSwitch)
{
    // The switch is global and is read when an image would be loaded, so it is set before Create
    // and cleared halfway through to let the pending loads happen.
    ui::DeferImageLoading = true;
    ui::UISprite file;
    ui::UISprite strip;
    file.Create("button.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    strip.Create("glow", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    EXPECT_TRUE(gfx.imagesRequested.empty());
    EXPECT_EQ(registry.pageLoads, 0);
    // A pending sprite counts as having an image although its texture is still null. Code that
    // needs the texture itself has to test Texture(), not HasImage().
    EXPECT_TRUE(file.HasImage());
    EXPECT_EQ(file.Texture(), nullptr);
    file.Render();
    EXPECT_TRUE(gfx.draws.empty());

    ui::DeferImageLoading = false;
    // Position and size are given by hand, so the draw doesn't rest on a size measured from a
    // picture that was not loaded at Create.
    Place(file, 0, 0, 10, 10);
    file.Render();
    // Tick triggers the pending load just as Render does, even with no time elapsed.
    strip.Tick(0.0f);
    // One request in total: the Render during deferral asked for nothing, and the strip's image
    // comes from the registry.
    EXPECT_EQ(gfx.imagesRequested, std::vector<std::string>{"button.png"});
    EXPECT_EQ(gfx.draws.size(), 1u);
    EXPECT_NE(strip.Texture(), nullptr);
}

TEST_F(SpriteTest, LoopingAnimationsReportEachCompletedCycle)
{
    // Four frames at eight per second make a cycle of 4 / 8 = 0.5 s, so ticks of 0.125 s complete
    // one on each fourth call. Tick answers false on exactly those calls. The step is an exact
    // binary fraction, so the sums carry no rounding error that could shift the end by a tick.
    registry.Add("spin", testkit::SolidPicture(64, 16, 0xFFFFFFFFu), 4, 8);
    ui::UISprite sprite;
    sprite.Load("spin");
    std::vector<bool> results;
    for (int i = 0; i < 12; ++i)
        results.push_back(sprite.Tick(0.125f));
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, false, true, true, true, false, true, true, true, false}));
    // Twelve ticks are 1.5 s, three cycles of 0.5 s, and the clock wraps to zero at the end of
    // each.
    EXPECT_EQ(sprite.loopCount, 3);
    EXPECT_FLOAT_EQ(sprite.GetAnimTime(), 0.0f);
    EXPECT_FLOAT_EQ(sprite.GetDuration(), 0.5f);
}

TEST_F(SpriteTest, AnAnimationThatDoesNotLoopHoldsItsLastFrame)
{
    registry.Add("once", testkit::SolidPicture(64, 16, 0xFFFFFFFFu), 4, 8);
    ui::UISprite sprite;
    sprite.Load("once");
    // Set after Load and before the first Tick, so the whole run is played without looping.
    sprite.looping = false;
    std::vector<bool> results;
    std::vector<int32_t> frames;
    for (int i = 0; i < 6; ++i) {
        results.push_back(sprite.Tick(0.125f));
        // Read after each tick. At 0.5 s the plain product 0.5 x 8 would give frame 4, one past
        // the end, so the index is held at 3.
        frames.push_back(sprite.GetFrameIndex());
    }
    // The end is reached once; later ticks answer true and stay on the end.
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, false, true, true}));
    EXPECT_EQ(sprite.loopCount, 1);
    EXPECT_FLOAT_EQ(sprite.GetAnimTime(), 0.5f);
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 3, 3, 3}));
    // The clock held at the end shows the last frame, not the first again.
    sprite.Tick(0.125f);
    // Frame 3 of four covers 3/4 to 4/4 of the strip's width.
    EXPECT_FLOAT_EQ(sprite.uvMin.x, 0.75f);
    EXPECT_FLOAT_EQ(sprite.uvMax.x, 1.0f);

    // A single frame that does not loop never reports an end.
    registry.Add("still", testkit::SolidPicture(16, 16, 0xFFFFFFFFu), 1, 8);
    ui::UISprite still;
    still.Load("still");
    still.looping = false;
    // Twenty ticks run for 2.5 s, far past the 1/8 s a single frame lasts, and still no tick
    // answers false.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(still.Tick(0.125f));
}

TEST_F(SpriteTest, VerticalStripsAndFrameSizes)
{
    // The last argument stacks the frames downwards. Each is 256 / 4 = 64 pixels high, and Create
    // must take that frame as the natural size, not the whole sheet.
    registry.Add("drops", testkit::SolidPicture(64, 256, 0xFFFFFFFFu), 4, 8, true);
    ui::UISprite sprite;
    ASSERT_TRUE(sprite.Create("drops", {0.0f, 0.0f}, {1.0f, 1.0f}, false));
    EXPECT_FLOAT_EQ(sprite.size.x, 64.0f / kScreenW);
    EXPECT_FLOAT_EQ(sprite.size.y, 64.0f / kScreenH);
    // 0.3 s x 8 frames per second is 2.4, hence frame 2 and a v range of 2/4 to 3/4. The tick of
    // zero length then brings the texture window up to date without moving the clock.
    sprite.SetAnimTime(0.3f); // frame 2
    sprite.Tick(0.0f);
    EXPECT_FLOAT_EQ(sprite.uvMin.y, 0.5f);
    EXPECT_FLOAT_EQ(sprite.uvMax.y, 0.75f);
    EXPECT_FLOAT_EQ(sprite.uvMax.x, 1.0f);
}

TEST_F(SpriteTest, RightAnglesWithinAQuarterDegreeDrawAsTurnedQuads)
{
    struct Case {
        float degrees;
        bool quarterTurn;
    };
    // The tolerance is a quarter of a degree on either side, with 90.25 itself still inside and
    // 89.7 outside. 359.8 and -90.1 check that the distance is measured round the circle and for
    // negative angles.
    const Case cases[] = {{0.0f, true},    {0.2f, true},    {359.8f, true},  {89.9f, true},  {90.25f, true},
                          {89.7f, false},  {90.3f, false},  {180.1f, true},  {270.0f, true}, {45.0f, false},
                          {-90.1f, true}};
    ui::UISprite sprite;
    sprite.Load("button.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Place(sprite, 200, 100, 100, 50);
        sprite.rotation = c.degrees;
        gfx.ClearRecords();
        sprite.RenderQuarterTurn(true);
        ASSERT_EQ(gfx.draws.size(), 1u);
        const std::vector<ScreenVertex>& v = gfx.draws[0].vertices;
        // An upright rectangle has exactly two different x values among its six vertices, whereas
        // a tilted one has more. Values are compared exactly, so even a slight tilt is noticed.
        std::set<float> xs;
        float cx = 0.0f, cy = 0.0f;
        for (const ScreenVertex& vertex : v) {
            xs.insert(vertex.x);
            // The two corners that appear twice lie opposite each other, so the mean of the six
            // vertices is still the centre: 200 + 100 / 2 = 250 and 100 + 50 / 2 = 125. The
            // tolerance of one pixel absorbs the half-pixel shift.
            cx += vertex.x / 6.0f;
            cy += vertex.y / 6.0f;
        }
        EXPECT_EQ(xs.size() == 2, c.quarterTurn) << xs.size() << " distinct x";
        // Either way the picture turns about the sprite's centre.
        EXPECT_NEAR(cx, 250.0f, 1.0f);
        EXPECT_NEAR(cy, 125.0f, 1.0f);
        // Drawing a turn must leave the sprite as it was: the quad mode is back at zero and the
        // position unchanged.
        EXPECT_EQ(sprite.quadMode, 0);
        EXPECT_FLOAT_EQ(sprite.pos.x, 0.2f);
    }
}

TEST_F(SpriteTest, QuarterTurnsSwapTheExtentOnScreen)
{
    ui::UISprite sprite;
    sprite.Load("button.png");
    Place(sprite, 200, 100, 100, 50);
    sprite.rotation = 90.0f;
    sprite.RenderQuarterTurn(true);
    ASSERT_EQ(gfx.draws.size(), 1u);
    // Takes the extremes over all vertices, because a turn moves the corners and the fixed vertex
    // order that Quads relies on no longer tells which edge is which.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const ScreenVertex& v : gfx.draws[0].vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // A 100 by 50 picture turned by 90 degrees covers 50 across and 100 down.
    EXPECT_NEAR(maxX - minX, 50.0f, 0.01f);
    EXPECT_NEAR(maxY - minY, 100.0f, 0.01f);
}

TEST_F(SpriteTest, ClippedSpritesCutTheirQuadAndTextureWindowTogether)
{
    ui::UISprite sprite;
    sprite.Load("button.png");
    Place(sprite, 100, 100, 100, 50);
    struct Case {
        math::Vec2 min, max; // pixels
        bool drawn;
        Quad expected;
    };
    // The window is cut in the same proportion as the quad, so the picture is cropped and not
    // squeezed. A left limit of 150 removes 50 of 100 pixels, so u0 = 0.5; limits of 175 and 120
    // leave 75 of 100 and 20 of 50, so u1 = 0.75 and v1 = 0.4.
    const Case cases[] = {
        {{0, 0}, {1000, 500}, true, {100, 100, 200, 150, 0.0f, 0.0f, 1.0f, 1.0f}},
        {{150, 0}, {1000, 500}, true, {150, 100, 200, 150, 0.5f, 0.0f, 1.0f, 1.0f}},
        {{0, 0}, {175, 120}, true, {100, 100, 175, 120, 0.0f, 0.0f, 0.75f, 0.4f}},
        {{300, 0}, {1000, 500}, false, {}},  // wholly right of the sprite
        {{0, 0}, {1000, 90}, false, {}},     // wholly above the rectangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min.x << "," << c.min.y << " - " << c.max.x << "," << c.max.y);
        gfx.ClearRecords();
        sprite.RenderClipped(Px(c.min.x, c.min.y), Px(c.max.x, c.max.y));
        // A sprite wholly outside the limits makes no draw call at all, not one with an empty
        // quad.
        ASSERT_EQ(gfx.draws.size(), c.drawn ? 1u : 0u);
        if (!c.drawn)
            continue;
        const std::vector<Quad> quads = Quads(gfx.draws[0]);
        ASSERT_EQ(quads.size(), 1u);
        const Quad& q = quads[0];
        EXPECT_NEAR(q.left, c.expected.left, 0.01f);
        EXPECT_NEAR(q.top, c.expected.top, 0.01f);
        EXPECT_NEAR(q.right, c.expected.right, 0.01f);
        EXPECT_NEAR(q.bottom, c.expected.bottom, 0.01f);
        EXPECT_NEAR(q.u0, c.expected.u0, 1e-5f);
        EXPECT_NEAR(q.v0, c.expected.v0, 1e-5f);
        EXPECT_NEAR(q.u1, c.expected.u1, 1e-5f);
        EXPECT_NEAR(q.v1, c.expected.v1, 1e-5f);
    }
}

TEST_F(SpriteTest, AQuadCutAtItsLeftEdgeIsNotSnappedToWholePixels)
{
    ui::UISprite sprite;
    sprite.Load("button.png");
    Place(sprite, 100, 100, 100, 50);
    // With snapping on, an uncut quad may be moved to whole pixels; a cut edge has to stay at
    // 150.4, since rounding it would part the edge from its texture coordinate.
    Graphics::PixelSnap = true;
    sprite.RenderClipped(Px(150.4f, 0), Px(1000, 500));
    // RenderClipped must hand the global switch back as it found it, or later sprites would be
    // drawn unsnapped.
    EXPECT_TRUE(Graphics::PixelSnap);
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_NEAR(Quads(gfx.draws[0])[0].left, 150.4f, 0.01f);
    Graphics::PixelSnap = false;
}

TEST_F(SpriteTest, TilesFillTheAreaInOneDrawWithTheLastOnesCut)
{
    ui::UISprite sprite;
    sprite.Load("button.png");
    // The sprite's size is the size of one tile. Its own position plays no part, as RenderTiled is
    // given both corners of the area.
    sprite.size = Px(40, 20);
    struct Case {
        math::Vec2 to; // from (100, 100), pixels
        std::vector<Quad> quads;
    };
    // An area 100 wide holds 100 / 40 = 2.5 tiles: two whole ones and a third, 20 pixels wide,
    // that ends at u = 0.5. An area 30 high leaves a second row of 10 of 20 pixels, ending at v =
    // 0.5.
    const Case cases[] = {
        {{140, 120}, {{100, 100, 140, 120, 0, 0, 1, 1}}},
        {{200, 120},
         {{100, 100, 140, 120, 0, 0, 1, 1}, {140, 100, 180, 120, 0, 0, 1, 1}, {180, 100, 200, 120, 0, 0, 0.5f, 1}}},
        {{140, 130}, {{100, 100, 140, 120, 0, 0, 1, 1}, {100, 120, 140, 130, 0, 0, 1, 0.5f}}},
        {{130, 110}, {{100, 100, 130, 110, 0, 0, 0.75f, 0.5f}}}, // smaller both ways: one clipped quad
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << "," << c.to.y);
        gfx.ClearRecords();
        sprite.RenderTiled(Px(100, 100), Px(c.to.x, c.to.y));
        ASSERT_EQ(gfx.draws.size(), 1u);
        const std::vector<Quad> quads = Quads(gfx.draws[0]);
        ASSERT_EQ(quads.size(), c.quads.size());
        for (size_t i = 0; i < quads.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(quads[i].left, c.quads[i].left, 0.01f);
            EXPECT_NEAR(quads[i].top, c.quads[i].top, 0.01f);
            EXPECT_NEAR(quads[i].right, c.quads[i].right, 0.01f);
            EXPECT_NEAR(quads[i].bottom, c.quads[i].bottom, 0.01f);
            // Tiles start at the area's top left and are cut at the right and bottom, so the far
            // ends of the window are what a cut changes.
            EXPECT_NEAR(quads[i].u1, c.quads[i].u1, 1e-5f);
            EXPECT_NEAR(quads[i].v1, c.quads[i].v1, 1e-5f);
        }
    }
    gfx.ClearRecords();
    sprite.RenderTiled(Px(100, 100), Px(100, 200)); // no width
    EXPECT_TRUE(gfx.draws.empty());
}

TEST_F(SpriteTest, ManyTilesStayInOneBoundedBatch)
{
    ui::UISprite sprite;
    sprite.Load("button.png");
    sprite.size = Px(1, 1);
    // Asks for 1000 x 500 = 500,000 tiles of one pixel, far more than a single batch is meant to
    // take.
    sprite.RenderTiled(Px(0, 0), Px(1000, 500));
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_LE(gfx.draws[0].count, Graphics::kQuadVertexCapacity);
    // Together the two bounds say that the batch is filled to its last whole quad and no further.
    // Tiles beyond that are left out; no second draw call follows.
    EXPECT_GT(gfx.draws[0].count, Graphics::kQuadVertexCapacity - Graphics::kQuadVertexCount);
}

TEST_F(SpriteTest, BlendAndFilterAreSetAroundTheDrawOnly)
{
    ui::UISprite sprite;
    sprite.Load("button.png");
    Place(sprite, 0, 0, 10, 10);
    // Starts from linear filtering, so a sprite that left point sampling switched on behind it
    // would be noticed.
    gfx.linearFilter = true;
    sprite.pointSampling = true;
    sprite.Render();
    EXPECT_TRUE(gfx.linearFilter);
    sprite.additive = true;
    // Drops the state changes of the first draw, so the search below sees those of the additive
    // one alone.
    gfx.ClearRecords();
    sprite.Render();
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_EQ(gfx.RenderState(kRsDestBlend), kBlendInvSrcAlpha); // back to the default after the draw
    // The state after the draw is the default again and can't show that additive blending was ever
    // on, so the recorded changes are searched for it.
    bool additiveBeforeDraw = false;
    for (const auto& change : gfx.renderStates)
        additiveBeforeDraw = additiveBeforeDraw || (change.kind == kRsDestBlend && change.value == kBlendOne);
    EXPECT_TRUE(additiveBeforeDraw);
}

TEST_F(SpriteTest, ContainsGrowsEvenlyOnEverySide)
{
    struct Case {
        math::Vec2 point;
        bool inside;
    };
    // A 0.1 x 0.1 sprite grown by 0.2 reaches 0.01 beyond each edge.
    const Case cases[] = {{{0.4902f, 0.55f}, true}, {{0.488f, 0.55f}, false}, {{0.6098f, 0.55f}, true},
                          {{0.612f, 0.55f}, false}, {{0.55f, 0.4902f}, true}, {{0.55f, 0.612f}, false}};
    // No image is loaded: Contains works from position and size alone.
    ui::UISprite corner;
    corner.pos = {0.5f, 0.5f};
    corner.size = {0.1f, 0.1f};
    ui::UISprite centred = corner;
    // With pos as the centre this is the same square as the corner sprite's, from 0.5 to 0.6, so
    // both must give the same answer for each point.
    centred.pos = {0.55f, 0.55f};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(corner.Contains(c.point, false, 0.2f), c.inside);
        EXPECT_EQ(centred.Contains(c.point, true, 0.2f), c.inside);
    }
    EXPECT_TRUE(corner.Contains({0.5f, 0.5f}, false, 0.0f)); // edges count
    EXPECT_FALSE(corner.Contains({0.499f, 0.5f}, false, 0.0f));
}

TEST_F(SpriteTest, HitTestsAskTheMaskAndNeedOne)
{
    // Left half clear, right half solid.
    testkit::Picture half = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
    // Clears the alpha and leaves the colour white, so a mask built from colour instead of alpha
    // would call these pixels solid.
    for (uint32_t y = 0; y < 20; ++y)
        for (uint32_t x = 0; x < 20; ++x)
            half.argb[y * 40 + x] = 0x00FFFFFFu;
    gfx.pictures["half.png"] = half;
    ui::UISprite sprite;
    sprite.Create("half.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    sprite.pos = Px(100, 100);
    // The point lies over the solid half, at picture pixel (30, 10). Without a mask the answer is
    // still false, so callers have to call CreateMask first.
    EXPECT_FALSE(sprite.HitTest(Px(130, 110), false, 0.0f)); // no mask yet
    ASSERT_TRUE(sprite.CreateMask());
    EXPECT_TRUE(sprite.HitTest(Px(130, 110), false, 0.0f));
    // Inside the sprite's rectangle but at picture pixel (5, 10), in the clear half.
    EXPECT_FALSE(sprite.HitTest(Px(105, 110), false, 0.0f));
    EXPECT_FALSE(sprite.HitTest(Px(160, 110), false, 0.0f)); // outside the sprite
    // Growth searches a window of the mask around the point.
    EXPECT_TRUE(sprite.HitTest(Px(105, 110), false, 0.5f));

    // Drawn at twice the size, the point maps back onto the picture.
    sprite.size = Px(80, 40);
    // The offset (60, 20) halves to picture pixel (30, 10), which is solid; in the next check (10,
    // 20) halves to (5, 10), which is clear.
    EXPECT_TRUE(sprite.HitTest(Px(160, 120), false, 0.0f));
    EXPECT_FALSE(sprite.HitTest(Px(110, 120), false, 0.0f));
    // Centred sprites take pos as the centre.
    sprite.size = Px(40, 20);
    sprite.pos = Px(120, 110);
    // The sprite now spans x from 100 to 140 again, so 132 falls on picture column 32, solid, and
    // 106 on column 6, clear.
    EXPECT_TRUE(sprite.HitTest(Px(132, 110), true, 0.0f));
    EXPECT_FALSE(sprite.HitTest(Px(106, 110), true, 0.0f));
    sprite.rotation = 180.0f; // turned round, the solid half is on the left
    // The point is 14 pixels left of the centre. Turned back by 180 degrees it lies 14 to the
    // right, at picture column 34, which is solid.
    EXPECT_TRUE(sprite.HitTest(Px(106, 110), true, 0.0f));
}

} // namespace
