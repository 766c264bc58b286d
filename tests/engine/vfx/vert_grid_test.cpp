// Vertex grids on a 100 x 100 screen: the strip and list index tables, the
// winding fix, resizing within the shared buffers, the vertices a draw
// makes, the swirl and vortex warps that keep their border, and the alpha
// grid's circles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "engine/vfx/grids/alpha_grid.h"
#include "engine/vfx/grids/vert_grid.h"
#include "engine/vfx/grids/warp_grids.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using Indices = std::vector<uint16_t>;

class VertGridTest : public ::testing::Test {
protected:
    // The one draw the grid made.
    const testkit::RecordingGraphics::Draw& Drawn(vfx::VFXVertGrid& grid)
    {
        graphics.ClearRecords();
        grid.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        EXPECT_EQ(graphics.draws.size(), 1u);
        return graphics.draws.back();
    }

    static float Turn(const ScreenVertex& p, const ScreenVertex& q, const ScreenVertex& r)
    {
        return (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
    }

    testkit::RecordingGraphics graphics{100, 100};
};

TEST_F(VertGridTest, TheStripRunsThroughTheRowsInTurnAndTheListMakesTwoTrianglesACell)
{
    struct Case {
        uint32_t columns, rows; // points
        bool strip;
        Indices expected;
    };
    const Case cases[] = {
        // Left to right, then right to left, each band after a repeat of
        // the index before it.
        {3, 3, true, {0, 0, 3, 1, 4, 2, 5, 5, 5, 8, 4, 7, 3, 6}},
        {2, 2, true, {0, 0, 2, 1, 3}},
        {2, 4, true, {0, 0, 2, 1, 3, 3, 3, 5, 2, 4, 4, 4, 6, 5, 7}},
        {3, 2, false, {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}},
        {2, 3, false, {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << (c.strip ? " strip" : " list"));
        Indices out(64);
        const uint32_t n = c.strip ? vfx::VFXVertGrid::BuildStrip(c.columns, c.rows, out.data())
                                   : vfx::VFXVertGrid::BuildList(c.columns, c.rows, out.data());
        out.resize(n);
        EXPECT_EQ(out, c.expected);
        if (c.strip) {
            EXPECT_EQ(n, (c.rows - 1) * (2 * c.columns + 1));
        }
    }
}

TEST_F(VertGridTest, TheWindingFixTurnsEveryTriangleTheSameWayAlsoWhereTheMeshFolds)
{
    // Four points of one cell, the last one folded over the diagonal.
    ScreenVertex v[4];
    const float xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {12, -4}};
    for (int i = 0; i < 4; ++i) {
        v[i].x = xy[i][0];
        v[i].y = xy[i][1];
    }
    Indices indices = {0, 1, 2, 0, 2, 3};
    vfx::VFXVertGrid::FixListWinding(v, indices.data(), 6);
    // The upright triangle turned positively and is swapped; the folded one
    // already turns negatively.
    EXPECT_EQ(indices, (Indices{0, 2, 1, 0, 2, 3}));

    // A swirl draws a list whose triangles all turn the negative way.
    vfx::VFXSwirlGrid swirl;
    swirl.Resize(8, 8);
    swirl.amount = 540.0f;
    swirl.Start(1.0f, false, true);
    swirl.Update(0.5f);
    const auto& draw = Drawn(swirl);
    EXPECT_EQ(draw.primitive, static_cast<uint32_t>(kPrimTriangleList));
    ASSERT_EQ(draw.indices.size(), 6u * 8 * 8);
    int folded = 0;
    for (size_t i = 0; i < draw.indices.size(); i += 3) {
        const auto& v = draw.vertices;
        EXPECT_LE(Turn(v[draw.indices[i]], v[draw.indices[i + 1]], v[draw.indices[i + 2]]), 0.0f) << "triangle " << i / 3;
    }
    // The twist did fold the mesh: some cells would have turned the other way.
    Indices plain(6 * 8 * 8);
    vfx::VFXVertGrid::BuildList(9, 9, plain.data());
    for (size_t i = 0; i < plain.size(); i += 3)
        folded += Turn(draw.vertices[plain[i]], draw.vertices[plain[i + 1]], draw.vertices[plain[i + 2]]) < 0.0f;
    EXPECT_GT(folded, 0);
}

TEST_F(VertGridTest, ResizeMakesTheLatticeAndRefusesWhatTheSharedBuffersCannotHold)
{
    vfx::VFXVertGrid grid;
    grid.Resize(0, 5);
    EXPECT_TRUE(grid.points.empty());
    grid.Resize(5, 0);
    EXPECT_TRUE(grid.points.empty());

    grid.Resize(1, 1);
    ASSERT_EQ(grid.points.size(), 4u);
    const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const vfx::GridPoint& p = grid.points[i];
        EXPECT_EQ(p.pos.x, corners[i][0]);
        EXPECT_EQ(p.pos.y, corners[i][1]);
        EXPECT_EQ(p.rest.x, p.pos.x);
        EXPECT_EQ(p.tex.y, p.pos.y);
        EXPECT_EQ(p.colour.w, 1.0f);
    }
    grid.Resize(0, 5);
    EXPECT_EQ(grid.points.size(), 4u) << "a 0 leaves the grid as it was";

    struct Case {
        uint32_t columns, rows;
    };
    const Case cases[] = {
        {140, 140}, // 19881 points
        {141, 141}, // 20164 points
        {200, 200},
        // A splash without render targets sizes its grid by the screen: at
        // 1366 x 768, and at 7680 x 4320.
        {1366 / 32, 768 / 32},
        {7680 / 32, 4320 / 32},
        {1, 9983}, // 19968 points, the most that fit
        {1, 9984},
        {70000, 1}, // beyond 16-bit indices too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        const bool fits = uint64_t{c.columns + 1} * (c.rows + 1) <= Graphics::kQuadVertexCapacity;
        testkit::LogCapture log;
        vfx::VFXSwirlGrid swirl;
        swirl.Resize(2, 2);
        swirl.Resize(c.columns, c.rows);
        EXPECT_EQ(swirl.points.size(), fits ? size_t{c.columns + 1} * (c.rows + 1) : 9u);
        EXPECT_EQ(log.Contains("more than the shared buffers hold", util::MSG_ERROR), !fits) << log.All();
        if (fits) {
            graphics.ClearRecords();
            swirl.Render(math::Vec2(0.0f, 0.0f), 1.0f);
            ASSERT_EQ(graphics.draws.size(), 1u);
            EXPECT_LE(graphics.draws[0].indices.size(), Graphics::kQuadIndexCapacity);
        }
    }
}

TEST_F(VertGridTest, ADrawPutsEachPointOnAWholePixelWithItsColourAndTextureSpot)
{
    graphics.pixelOffsetX = 3;
    graphics.BeginScene();
    vfx::VFXVertGrid grid;
    grid.Resize(2, 1);
    grid.position = math::Vec2(0.1f, 0.2f);
    grid.scale = math::Vec2(0.5f, 0.25f);
    grid.tint = math::Vec4(1.0f, 0.5f, 1.0f, 0.5f);
    grid.At(1, 1).colour = math::Vec4(1.0f, 1.0f, 0.0f, 1.0f);
    grid.SetTexture(static_cast<Image*>(nullptr), math::Vec2(0.25f, 0.0f), math::Vec2(0.75f, 0.5f));
    struct Seen {
        uint32_t count = 0;
        int calls = 0;
    } seen;
    grid.SetVertexCallback(
        [](ScreenVertex*, uint32_t count, uint32_t, void* user) {
            static_cast<Seen*>(user)->count = count;
            ++static_cast<Seen*>(user)->calls;
        },
        &seen, nullptr);

    graphics.ClearRecords();
    grid.Render(math::Vec2(0.05f, 0.0f), 2.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const auto& draw = graphics.draws[0];
    EXPECT_EQ(draw.primitive, static_cast<uint32_t>(kPrimTriangleStrip));
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.count, 6u);
    ASSERT_EQ(draw.vertices.size(), 6u);
    // Point (1, 1) of the unit square: ((0.5 x 0.5 + 0.1) - 0.05) x 2 = 0.6
    // of the width, ((0.25 + 0.2) - 0) x 2 = 0.9 of the height.
    const ScreenVertex& v = draw.vertices[4];
    EXPECT_EQ(v.x, 60.0f + 3.0f);
    EXPECT_EQ(v.y, 90.0f);
    EXPECT_EQ(v.colour, 0x7FFF7F00u) << std::hex << v.colour;
    EXPECT_FLOAT_EQ(v.u, 0.5f);
    EXPECT_FLOAT_EQ(v.v, 0.5f);
    EXPECT_EQ(draw.vertices[0].colour, 0x7FFF7FFFu) << std::hex << draw.vertices[0].colour;
    graphics.pixelOffsetX = 0;
    graphics.BeginScene();
}

TEST_F(VertGridTest, SwirlAndVortexKeepTheirBorderAndTheSwirlTurnsItsInsideByItsAmount)
{
    // 8 x 8 cells: point (4, 4) is the centre, the radius is 0.5.
    auto border = [](uint32_t column, uint32_t row) { return column == 0 || row == 0 || column == 8 || row == 8; };
    auto expectBorderStill = [&](vfx::VFXVertGrid& grid) {
        for (uint32_t row = 0; row <= 8; ++row)
            for (uint32_t column = 0; column <= 8; ++column)
                if (border(column, row)) {
                    EXPECT_EQ(grid.At(column, row).pos.x, grid.At(column, row).rest.x);
                    EXPECT_EQ(grid.At(column, row).pos.y, grid.At(column, row).rest.y);
                }
    };

    vfx::VFXSwirlGrid swirl;
    swirl.Resize(8, 8);
    EXPECT_EQ(swirl.amount, 180.0f);
    swirl.Start(2.0f, false, true);
    // At progress 0 nothing moves.
    for (const vfx::GridPoint& p : swirl.points) {
        EXPECT_EQ(p.pos.x, p.rest.x);
        EXPECT_EQ(p.pos.y, p.rest.y);
    }
    swirl.Update(2.5f);
    expectBorderStill(swirl);
    // (2, 4) lies half way out: m = 0.5, a quarter turn at progress 1,
    // from the left of the centre to above it.
    EXPECT_NEAR(swirl.At(2, 4).pos.x, 0.5f, 1e-3f);
    EXPECT_NEAR(swirl.At(2, 4).pos.y, 0.25f, 1e-3f);
    EXPECT_EQ(swirl.At(4, 4).pos.x, 0.5f) << "the centre stays";
    // Reversed, progress 1 is the picture undisturbed again.
    swirl.Start(2.0f, true, true);
    swirl.Update(2.5f);
    EXPECT_NEAR(swirl.At(2, 4).pos.x, 0.25f, 1e-6f);

    vfx::VFXVortexGrid vortex;
    vortex.Resize(8, 8);
    vortex.Start(1.0f, false, true);
    vortex.Update(1.5f);
    expectBorderStill(vortex);
    // Everything inside has arrived just outside the still centre.
    for (uint32_t row = 1; row < 8; ++row)
        for (uint32_t column = 1; column < 8; ++column) {
            const math::Vec2 d = vortex.At(column, row).pos - math::Vec2(0.5f, 0.5f);
            EXPECT_LT(std::sqrt(d.x * d.x + d.y * d.y), 0.06f) << column << ", " << row;
        }

    // With three points a side there is no inside to move.
    for (vfx::VFXWarpGrid* small : {static_cast<vfx::VFXWarpGrid*>(new vfx::VFXSwirlGrid),
                                    static_cast<vfx::VFXWarpGrid*>(new vfx::VFXVortexGrid)}) {
        small->Resize(2, 2);
        small->Start(1.0f, false, true);
        small->Update(0.5f);
        EXPECT_EQ(small->At(1, 1).pos.x, 0.5f);
        EXPECT_EQ(small->At(1, 1).pos.y, 0.5f);
        delete small;
    }
}

TEST_F(VertGridTest, AnAlphaCircleCutsAHardHoleOrARampByItsInnerFraction)
{
    // Points 0.1 apart along the middle row, from the centre outwards.
    const float columns[] = {5, 6, 7, 8, 9};
    struct Case {
        float inner;
        float alphas[5];
    };
    const Case cases[] = {
        {1.0f, {0.0f, 0.0f, 0.0f, 1.0f, 1.0f}},
        {0.0f, {0.0f, 0.4f, 0.8f, 1.0f, 1.0f}},
        {0.5f, {0.0f, 0.0f, 0.6f, 1.0f, 1.0f}},
        {7.0f, {0.0f, 0.0f, 0.0f, 1.0f, 1.0f}}, // clamped to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        vfx::VFXAlphaGrid grid;
        grid.Resize(10, 10);
        ASSERT_NE(grid.AddShape(math::Vec2(0.5f, 0.5f), 0.25f, c.inner), nullptr);
        grid.SetTexture(static_cast<Image*>(nullptr), math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(grid.At(static_cast<uint32_t>(columns[i]), 5).colour.w, c.alphas[i], 1e-5f) << i;
        // The hit test reads the same alphas.
        EXPECT_FALSE(grid.HitTest(math::Vec2(0.5f, 0.5f), 0.5f));
        EXPECT_TRUE(grid.HitTest(math::Vec2(0.05f, 0.05f), 0.5f));
    }

    vfx::VFXAlphaGrid grid;
    grid.Resize(10, 10);
    EXPECT_EQ(grid.AddShape(math::Vec2(0.5f, 0.5f), 0.000001f, 0.5f), nullptr);
    vfx::AlphaShape* left = grid.AddShape(math::Vec2(0.2f, 0.5f), 0.15f, 1.0f);
    vfx::AlphaShape* right = grid.AddShape(math::Vec2(0.8f, 0.5f), 0.15f, 1.0f);
    // Inverted, the picture shows only inside every shape at once: with two
    // apart, nowhere.
    grid.invert = true;
    const auto& draw = Drawn(grid);
    for (const ScreenVertex& v : draw.vertices)
        EXPECT_EQ(v.colour >> 24, 0u);
    // One circle left, inverted: only its inside shows.
    grid.RemoveShape(right);
    ASSERT_EQ(grid.Shapes().size(), 1u);
    grid.SetTexture(static_cast<Image*>(nullptr), math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    EXPECT_EQ(grid.At(2, 5).colour.w, 1.0f);
    EXPECT_EQ(grid.At(8, 5).colour.w, 0.0f);
    // A disabled shape hides everything once inverted.
    left->enabled = false;
    grid.dirty = true;
    grid.Prepare();
    EXPECT_EQ(grid.At(2, 5).colour.w, 0.0f);
    EXPECT_EQ(grid.At(8, 5).colour.w, 0.0f);
}

TEST_F(VertGridTest, CallbackDataTheGridOwnsGoesWhenReplacedAndWithTheGrid)
{
    static std::vector<int> freed;
    freed.clear();
    const auto callback = [](ScreenVertex*, uint32_t, uint32_t, void*) {};
    const auto release = [](void* user) { freed.push_back(*static_cast<int*>(user)); };
    int first = 1, second = 2, borrowed = 3;
    {
        vfx::VFXSwirlGrid grid;
        grid.SetVertexCallback(callback, &first, release);
        grid.SetVertexCallback(nullptr, &borrowed, release);
        EXPECT_EQ(freed, std::vector<int>{1}) << "replaced, even by no callback";
        grid.SetVertexCallback(callback, &second, release);
        grid.SetVertexCallback(callback, &borrowed, nullptr);
        EXPECT_EQ(freed, (std::vector<int>{1, 2}));
    }
    EXPECT_EQ(freed, (std::vector<int>{1, 2})) << "data the grid only borrows is not freed";
    {
        vfx::VFXAlphaGrid grid;
        grid.SetVertexCallback(callback, &second, release);
        grid.AddShape(math::Vec2(0.5f, 0.5f), 0.2f, 0.5f);
    }
    EXPECT_EQ(freed, (std::vector<int>{1, 2, 2})) << "freed with the grid";
}

} // namespace
