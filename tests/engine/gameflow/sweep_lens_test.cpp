// The sweep's soft edge and the lens distortion of texture coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gameflow/transitions/sweep_lens.h"
#include "engine/render/screen_vertex.h"
#include "tests/support/recording_graphics.h"

namespace {

using gameflow::ApplyLensDistortion;
using gameflow::DrawSweep;

// Checks the vertices that DrawSweep submits and the texture coordinates that ApplyLensDistortion
// rewrites in place. The sweep is read back from the recorder as two rows of three vertices, with
// the soft edge carried by their alpha. The lens is run over generated grids of points, whose
// results are compared with the starting values or with the radius formula.
uint8_t Alpha(const ScreenVertex& v) { return static_cast<uint8_t>(v.colour >> 24); }

TEST(SweepTest, TheEdgeColumnSitsAtTheProgressWithItsAlpha)
{
    testkit::RecordingGraphics gfx(1000, 500);
    struct Case {
        int32_t direction;
        float progress;
        float edge; // of the width
        uint8_t left, middle, right;
    };
    // Progress is clamped to 0..1 first. Direction 0 puts the edge at 1 - progress and is opaque
    // on the left; direction 1 puts it at progress and is opaque on the right. The middle alpha is
    // (1 - progress) * 255 either way: 0.25 gives 191.25, cut to 191.
    const Case cases[] = {
        {0, 0.25f, 0.75f, 255, 191, 0}, {1, 0.25f, 0.25f, 0, 191, 255}, {0, -1.0f, 1.0f, 255, 255, 0},
        {0, 2.0f, 0.0f, 255, 0, 0},     {1, 1.5f, 1.0f, 0, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << c.direction << " progress " << c.progress);
        gfx.ClearRecords();
        ASSERT_TRUE(DrawSweep(c.direction, c.progress, {0.1f, 0.2f}, {0.5f, 0.6f}, {0.0f, 0.0f}, {1.0f, 0.5f}));
        ASSERT_EQ(gfx.draws.size(), 1u);
        const auto& draw = gfx.draws[0];
        EXPECT_EQ(draw.kind, testkit::RecordingGraphics::DrawKind::kIndexed);
        // Vertices 0 to 2 are the top row and 3 to 5 the bottom one. The two quads share the
        // middle column, 1 and 4, so no gap can open at the edge.
        EXPECT_EQ(draw.indices, (std::vector<uint16_t>{0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4}));
        const auto& v = draw.vertices;
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(Alpha(v[row * 3 + 0]), c.left);
            EXPECT_EQ(Alpha(v[row * 3 + 1]), c.middle);
            EXPECT_EQ(Alpha(v[row * 3 + 2]), c.right);
            // For the first case this is 0.1 + 0.75 * 0.4 = 0.4 of the width, or 400 pixels.
            EXPECT_NEAR(v[row * 3 + 1].x, (0.1f + c.edge * 0.4f) * 1000, 0.01f);
            EXPECT_NEAR(v[row * 3 + 1].u, c.edge, 1e-5f);
            // The colour stays white across the quad, so the fading comes from alpha alone.
            EXPECT_EQ(v[row * 3].colour & 0x00FFFFFFu, 0x00FFFFFFu);
        }
        EXPECT_NEAR(v[0].y, 100.0f, 0.01f);
        EXPECT_NEAR(v[3].y, 300.0f, 0.01f);
        EXPECT_FLOAT_EQ(v[3].v, 0.5f);
    }
    gfx.ClearRecords();
    // An unknown direction is reported by the return value and leaves nothing drawn.
    EXPECT_FALSE(DrawSweep(2, 0.5f, {0, 0}, {1, 1}, {0, 0}, {1, 1}));
    EXPECT_TRUE(gfx.draws.empty());
}

// Builds (n + 1) squared points, both ends included, with v running fastest. Point (i, j) is
// therefore at index i * (n + 1) + j; n must not be zero.
std::vector<ScreenVertex> Grid(int n, float u0, float v0, float u1, float v1)
{
    std::vector<ScreenVertex> grid;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            ScreenVertex v;
            v.u = u0 + (u1 - u0) * i / n;
            v.v = v0 + (v1 - v0) * j / n;
            grid.push_back(v);
        }
    return grid;
}

TEST(LensTest, NoDistortionAndAPointLikeGridLeaveTheCoordinatesAlone)
{
    const float none = 0.0f;
    std::vector<ScreenVertex> grid = Grid(4, 0.1f, 0.2f, 0.9f, 0.6f);
    const std::vector<ScreenVertex> before = grid;
    ApplyLensDistortion(grid.data(), static_cast<int32_t>(grid.size()), nullptr, &none);
    for (size_t i = 0; i < grid.size(); ++i) {
        EXPECT_NEAR(grid[i].u, before[i].u, 1e-6f);
        EXPECT_NEAR(grid[i].v, before[i].v, 1e-6f);
    }

    // All the points lie on the centre, so the radius used for scaling is zero. Dividing by it
    // would give NaN, which fails the comparisons below.
    const float strong = 0.5f;
    std::vector<ScreenVertex> point = Grid(2, 0.3f, 0.3f, 0.3f, 0.3f); // R = 0
    ApplyLensDistortion(point.data(), static_cast<int32_t>(point.size()), nullptr, &strong);
    for (const ScreenVertex& v : point) {
        EXPECT_FLOAT_EQ(v.u, 0.3f);
        EXPECT_FLOAT_EQ(v.v, 0.3f);
    }
}

TEST(LensTest, TheCornersStayAndInnerPointsArePulledTowardsTheCentre)
{
    const float k = 0.2f;
    std::vector<ScreenVertex> grid = Grid(4, 0.0f, 0.0f, 1.0f, 1.0f);
    ApplyLensDistortion(grid.data(), static_cast<int32_t>(grid.size()), nullptr, &k);
    // At r = 1 the formula gives k + 1 - k = 1, so the corners stay put whatever the strength.
    EXPECT_NEAR(grid.front().u, 0.0f, 1e-5f); // corner (0, 0): r = 1
    EXPECT_NEAR(grid.back().v, 1.0f, 1e-5f);
    // (0.75, 0.5): r = 0.25 / 0.7071, pulled in to r' = k r^3 + r - k.
    const float r = 0.25f / 0.70710678f;
    const ScreenVertex& inner = grid[3 * 5 + 2];
    // r is about 0.354, so r' = 0.2 * 0.044 + 0.354 - 0.2 = 0.162, and u moves from 0.75 to about
    // 0.615.
    EXPECT_NEAR(inner.u, 0.5f + (k * r * r * r + r - k) * 0.70710678f, 1e-5f);
    EXPECT_NEAR(inner.v, 0.5f, 1e-6f);
    // The centre needs care of its own: at r = 0 the formula gives -k, and there is no direction
    // to move in.
    EXPECT_FLOAT_EQ(grid[2 * 5 + 2].u, 0.5f) << "the centre itself does not move";
}

} // namespace
