/*
 * Checks the six vertices, two triangles, that the static Graphics builders write for rectangles,
 * free corners, rotated quads and lines, and the vector and width-fitting helpers beside them.
 * Fixture tests begin with a fresh 1366 x 768 recording object, change static settings such as
 * PixelSnap and the borders where needed, then call a builder and compare its vertices. Settings
 * and the logical size must be in place before the call, because the builders take them from
 * static state and not from arguments. Positions go in as fractions of the screen and come out in
 * pixels. The FitToWidth tests need no fixture, since they pass every size themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using math::Vec2;

constexpr uint32_t kRed = 0xFFFF0000u;

// Has no z or rhw, because ExpectVertices demands 0 and 1 for them on every vertex.
struct Expected {
    float x, y;
    uint32_t colour;
    float u, v;
};

// The tolerance covers positions only; colours must match exactly and uvs to within float
// rounding. A braced list with fewer than six entries still compiles and leaves the rest zero, so
// spell out all six.
void ExpectVertices(const ScreenVertex* out, const Expected (&expected)[6], float tolerance = 1e-4f)
{
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(::testing::Message() << "vertex " << i);
        EXPECT_NEAR(out[i].x, expected[i].x, tolerance);
        EXPECT_NEAR(out[i].y, expected[i].y, tolerance);
        // Depth 0 and rhw 1 mark vertices already in screen space, which Direct3D draws without a
        // perspective divide.
        EXPECT_EQ(out[i].z, 0.0f);
        EXPECT_EQ(out[i].rhw, 1.0f);
        EXPECT_EQ(out[i].colour, expected[i].colour);
        EXPECT_FLOAT_EQ(out[i].u, expected[i].u);
        EXPECT_FLOAT_EQ(out[i].v, expected[i].v);
    }
}

// Compares the output of two builder calls, so one call can serve as the reference for another.
// Unlike ExpectVertices it leaves z and rhw out.
void ExpectSameVertices(const ScreenVertex* a, const ScreenVertex* b, float tolerance = 1e-4f)
{
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(::testing::Message() << "vertex " << i);
        EXPECT_NEAR(a[i].x, b[i].x, tolerance);
        EXPECT_NEAR(a[i].y, b[i].y, tolerance);
        EXPECT_EQ(a[i].colour, b[i].colour);
        EXPECT_FLOAT_EQ(a[i].u, b[i].u);
        EXPECT_FLOAT_EQ(a[i].v, b[i].v);
    }
}

// A 1366 x 768 logical screen, no borders, snapping off.
class QuadBuilder : public ::testing::Test {
protected:
    // Its constructor sets the logical size the static builders multiply by, so it has to exist
    // before any builder runs, even in tests that never name it.
    testkit::RecordingGraphics graphics{1366, 768};
    ScreenVertex out[6];
    ScreenVertex other[6];
};

// Each edge is rounded as floor(pixels + 0.5) and only then moved by -0.5. Direct3D 9 puts pixel
// centres on whole coordinates, so the half pixel lines texels up with pixels.
TEST_F(QuadBuilder, SnappedQuadLandsOnWholePixelsShiftedByHalf)
{
    Graphics::PixelSnap = true;
    // 0.1 .. 0.3 of 1366: left floor(137.1) = 137, right floor(410.3) = 410;
    // 0.2 .. 0.5 of 768: top floor(154.1) = 154, bottom floor(384.5) = 384.
    ASSERT_EQ(Graphics::BuildQuad(Vec2(0.1f, 0.2f), Vec2(0.2f, 0.3f), Vec2(0.25f, 0.5f), Vec2(0.75f, 1.0f), kRed, out),
              6u);
    // Vertices 4 and 5 repeat 2 and 1: the two triangles share the diagonal from top-left to
    // bottom-right.
    ExpectVertices(out, {{136.5f, 383.5f, kRed, 0.25f, 1.0f},
                         {136.5f, 153.5f, kRed, 0.25f, 0.5f},
                         {409.5f, 383.5f, kRed, 0.75f, 1.0f},
                         {409.5f, 153.5f, kRed, 0.75f, 0.5f},
                         {409.5f, 383.5f, kRed, 0.75f, 1.0f},
                         {136.5f, 153.5f, kRed, 0.25f, 0.5f}});
}

TEST_F(QuadBuilder, BordersAreAddedAfterSnapping)
{
    Graphics::PixelSnap = true;
    Graphics::BorderX = 40;
    Graphics::BorderY = -3;
    Graphics::BuildQuad(Vec2(0.1f, 0.2f), Vec2(0.2f, 0.3f), Vec2(0, 0), Vec2(1, 1), kRed, out);
    // Vertices 1 and 2 are the top-left and bottom-right corners, so these two give all four
    // edges: 136.5 + 40 = 176.5 and 153.5 - 3 = 150.5, then 409.5 + 40 = 449.5 and 383.5 - 3 =
    // 380.5.
    EXPECT_FLOAT_EQ(out[1].x, 176.5f);
    EXPECT_FLOAT_EQ(out[1].y, 150.5f);
    EXPECT_FLOAT_EQ(out[2].x, 449.5f);
    EXPECT_FLOAT_EQ(out[2].y, 380.5f);
}

TEST_F(QuadBuilder, UnsnappedQuadKeepsFractionalPixels)
{
    // 0.1 * 1366 = 136.6, + 0.2 * 1366 = 409.8; 0.2 * 768 = 153.6, + 230.4 = 384.
    Graphics::BuildQuad(Vec2(0.1f, 0.2f), Vec2(0.2f, 0.3f), Vec2(0, 0), Vec2(1, 1), kRed, out);
    // Only the half pixel comes off: 136.6 - 0.5 = 136.1. The bottom edge equals the snapped one
    // because 384 is already whole.
    ExpectVertices(out, {{136.1f, 383.5f, kRed, 0, 1},
                         {136.1f, 153.1f, kRed, 0, 0},
                         {409.3f, 383.5f, kRed, 1, 1},
                         {409.3f, 153.1f, kRed, 1, 0},
                         {409.3f, 383.5f, kRed, 1, 1},
                         {136.1f, 153.1f, kRed, 0, 0}});
}

// The colour arguments go clockwise from the top-left, which is not the order of the vertices, so
// four different values are needed to show a mix-up.
TEST_F(QuadBuilder, QuadColoursGiveEachVertexItsCorner)
{
    const uint32_t tl = 0x11111111u, tr = 0x22222222u, br = 0x33333333u, bl = 0x44444444u;
    Graphics::BuildQuadColours(Vec2(0, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), tl, tr, br, bl, out);
    // Vertex order: bottom-left, top-left, bottom-right, top-right, bottom-right, top-left.
    const uint32_t expected[6] = {bl, tl, br, tr, br, tl};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out[i].colour, expected[i]) << "vertex " << i;
    // A full-screen quad runs from 0 - 0.5 to 1366 - 0.5 and 768 - 0.5; vertices 0 and 3 are its
    // bottom-left and top-right corners.
    EXPECT_FLOAT_EQ(out[0].x, -0.5f);
    EXPECT_FLOAT_EQ(out[0].y, 767.5f);
    EXPECT_FLOAT_EQ(out[3].x, 1365.5f);
    EXPECT_FLOAT_EQ(out[3].y, -0.5f);
}

// A mode outside 1 to 3 is not an error: it falls back to the plain quad and still returns six
// vertices.
TEST_F(QuadBuilder, ModesZeroAndOutOfRangeAreThePlainQuad)
{
    const Vec2 pos(0.2f, 0.1f), size(0.3f, 0.4f), uv0(0.1f, 0.2f), uv1(0.6f, 0.9f);
    Graphics::BuildQuad(pos, size, uv0, uv1, kRed, other);
    for (int32_t mode : {0, 4, 5, -1}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        EXPECT_EQ(Graphics::BuildQuadByMode(mode, pos, size, uv0, uv1, kRed, out), 6u);
        ExpectSameVertices(out, other);
    }
}

// Swapping both uv corners reverses u and v together, which turns the picture by 180 degrees while
// the rectangle stays where it is: the left edge gets u 0.6 and the top edge v 0.9.
TEST_F(QuadBuilder, ModeTwoExchangesTheUvCorners)
{
    const Vec2 pos(0.2f, 0.1f), size(0.3f, 0.4f), uv0(0.1f, 0.2f), uv1(0.6f, 0.9f);
    Graphics::BuildQuad(pos, size, uv1, uv0, kRed, other);
    Graphics::BuildQuadByMode(2, pos, size, uv0, uv1, kRed, out);
    ExpectSameVertices(out, other);
}

TEST_F(QuadBuilder, QuarterTurnsExchangeWidthAndHeightOnScreen)
{
    // Size (0.3, 0.4) turned: the quad is 0.3 screen widths = 409.8 px tall
    // and 0.4 screen heights = 307.2 px wide.
    const Vec2 pos(0.2f, 0.1f), size(0.3f, 0.4f), a(0.1f, 0.2f), b(0.6f, 0.9f);
    // The top-left corner stays at the given position; only the extents swap. The edges are 272.7
    // and 76.3, then 272.7 + 307.2 = 579.9 and 76.3 + 409.8 = 486.1.
    const float left = 0.2f * 1366 - 0.5f, top = 0.1f * 768 - 0.5f;
    const float right = left + 307.2f, bottom = top + 409.8f;

    // Mode 3: the texture's top edge (v = a.v) runs up the left side.
    Graphics::BuildQuadByMode(3, pos, size, a, b, kRed, out);
    // Texture corner a sits at the bottom-left and u grows upwards, a counter-clockwise quarter
    // turn. The wider tolerance leaves room for float rounding in sums of several hundred pixels.
    ExpectVertices(out, {{left, bottom, kRed, a.x, a.y},
                         {left, top, kRed, b.x, a.y},
                         {right, bottom, kRed, a.x, b.y},
                         {right, top, kRed, b.x, b.y},
                         {right, bottom, kRed, a.x, b.y},
                         {left, top, kRed, b.x, a.y}},
                   2e-3f);

    // Mode 1: the other way round, the top edge runs down the right side.
    Graphics::BuildQuadByMode(1, pos, size, a, b, kRed, out);
    // Corner a now sits at the top-right and u grows downwards, a clockwise quarter turn.
    ExpectVertices(out, {{left, bottom, kRed, b.x, b.y},
                         {left, top, kRed, a.x, b.y},
                         {right, bottom, kRed, b.x, a.y},
                         {right, top, kRed, a.x, a.y},
                         {right, bottom, kRed, b.x, a.y},
                         {left, top, kRed, a.x, b.y}},
                   2e-3f);
}

// Corners are given column by column, left then right, each from top to bottom, unlike the
// clockwise colours of BuildQuadColours.
TEST_F(QuadBuilder, CornersWithoutUvsOrColoursGiveTheUnitSquareInWhite)
{
    Graphics::BorderX = 10;
    Graphics::BorderY = 20;
    // Top-left, bottom-left, top-right, bottom-right; a slanted shape.
    const Vec2 corners[4] = {Vec2(0.5f, 0.25f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f), Vec2(1.0f, 0.75f)};
    // A null uv array selects the unit square and a null colour array opaque white. For corner 1,
    // x is 0.25 * 1366 - 0.5 + 10 = 351 and y is 0.75 * 768 - 0.5 + 20 = 595.5.
    ASSERT_EQ(Graphics::BuildQuadFromCorners(corners, nullptr, nullptr, out), 6u);
    const uint32_t w = 0xFFFFFFFFu;
    // Vertex order: corners 1, 0, 3, 2, 3, 0; each at x * W - 0.5 + border.
    ExpectVertices(out, {{351.0f, 595.5f, w, 0, 1},
                         {692.5f, 211.5f, w, 0, 0},
                         {1375.5f, 595.5f, w, 1, 1},
                         {1034.0f, 211.5f, w, 1, 0},
                         {1375.5f, 595.5f, w, 1, 1},
                         {692.5f, 211.5f, w, 0, 0}});
}

TEST_F(QuadBuilder, CornersTakeTheirOwnUvsAndColours)
{
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)};
    const Vec2 uvs[4] = {Vec2(0.1f, 0.2f), Vec2(0.3f, 0.4f), Vec2(0.5f, 0.6f), Vec2(0.7f, 0.8f)};
    // Small distinct tags instead of real colours, enough to tell which corner a vertex copied.
    const uint32_t colours[4] = {1, 2, 3, 4};
    Graphics::BuildQuadFromCorners(corners, uvs, colours, out);
    // Maps each vertex to the corner it must take its uv and colour from.
    const int order[6] = {1, 0, 3, 2, 3, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(out[i].colour, colours[order[i]]) << "vertex " << i;
        EXPECT_FLOAT_EQ(out[i].u, uvs[order[i]].x) << "vertex " << i;
        EXPECT_FLOAT_EQ(out[i].v, uvs[order[i]].y) << "vertex " << i;
    }
}

TEST_F(QuadBuilder, RotatedQuadAtZeroDegreesIsTheUnsnappedQuadWithoutHalfPixel)
{
    Graphics::PixelSnap = true; // has no effect on rotated quads
    Graphics::BorderX = 7;
    Graphics::BorderY = 3;
    const Vec2 uv0(0.1f, 0.2f), uv1(0.6f, 0.9f);
    Graphics::BuildRotatedQuad(Vec2(0.35f, 0.3f), Vec2(0.3f, 0.2f), 0.0f, uv0, uv1, kRed, out);
    const float left = 0.2f * 1366 + 7, right = 0.5f * 1366 + 7;
    const float top = 0.2f * 768 + 3, bottom = 0.4f * 768 + 3;
    // (-,-) (+,-) (+,+) (-,-) (+,+) (-,+)
    ExpectVertices(out, {{left, top, kRed, uv0.x, uv0.y},
                         {right, top, kRed, uv1.x, uv0.y},
                         {right, bottom, kRed, uv1.x, uv1.y},
                         {left, top, kRed, uv0.x, uv0.y},
                         {right, bottom, kRed, uv1.x, uv1.y},
                         {left, bottom, kRed, uv0.x, uv1.y}},
                   1e-3f);
}

TEST_F(QuadBuilder, RotatedQuadTurnsCounterClockwiseAndStaysRoundOnScreen)
{
    // A quarter turn moves the top-left corner to the bottom-left; the
    // offsets keep their pixel lengths across the aspect (0.1 of the width
    // is 136.6 px, 0.1 of the height 76.8 px). The degree factor 0.01745
    // leaves 90 degrees short by 0.0003 rad, a few hundredths of a pixel.
    Graphics::BuildRotatedQuad(Vec2(0.5f, 0.5f), Vec2(0.2f, 0.2f), 90.0f, Vec2(0, 0), Vec2(1, 1), kRed, out);
    const float cx = 683.0f, cy = 384.0f;
    // The top-left offset (-136.6, -76.8) becomes (-76.8, +136.6), with y pointing down. Rotating
    // the screen fractions directly would stretch the quad, because a fraction of the width and
    // one of the height differ in pixels.
    EXPECT_NEAR(out[0].x, cx - 76.8f, 0.1f);
    EXPECT_NEAR(out[0].y, cy + 136.6f, 0.1f);
    EXPECT_NEAR(out[1].x, cx - 76.8f, 0.1f); // top-right goes to top-left
    EXPECT_NEAR(out[1].y, cy - 136.6f, 0.1f);
    EXPECT_NEAR(out[5].x, cx + 76.8f, 0.1f); // bottom-left goes to bottom-right
    EXPECT_NEAR(out[5].y, cy + 136.6f, 0.1f);
}

// The offset goes to both sides of the segment, so the band is 2 * 13.66 = 27.32 px across. u
// changes across the band and v along it. Borders are added, but no half pixel is taken off.
TEST_F(QuadBuilder, LineQuadIsABandAlongTheSegment)
{
    Graphics::BorderX = 2;
    Graphics::BorderY = 1;
    const uint32_t a = 0xAAAAAAAAu, b = 0xBBBBBBBBu;
    const Vec2 uvA(0.1f, 0.2f), uvB(0.8f, 0.9f);
    // Left to right: the unit normal is (0, 1), the offset 0.01 * 1366 px on y.
    ASSERT_EQ(Graphics::BuildLineQuad(Vec2(0.1f, 0.5f), Vec2(0.3f, 0.5f), 0.01f, a, b, uvA, uvB, out), 6u);
    const float fx = 136.6f + 2, tx = 409.8f + 2, y = 384.0f + 1, o = 13.66f;
    // f-o (B, uA vB), t+o (B, uB vA), f+o (A, uB vB), f-o (B, uA vB), t-o (A, uA vA), t+o (A, uB vA)
    ExpectVertices(out, {{fx, y - o, b, uvA.x, uvB.y},
                         {tx, y + o, b, uvB.x, uvA.y},
                         {fx, y + o, a, uvB.x, uvB.y},
                         {fx, y - o, b, uvA.x, uvB.y},
                         {tx, y - o, a, uvA.x, uvA.y},
                         {tx, y + o, a, uvB.x, uvA.y}},
                   1e-3f);
}

// Taking the offset from the width on either axis keeps a line equally thick whichever way it
// runs.
TEST_F(QuadBuilder, LineThicknessIsInScreenWidthsOnBothAxes)
{
    // Top to bottom: the normal is (-1, 0), the offset 0.01 * 1366 px on x.
    Graphics::BuildLine(Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f), 0.01f, kRed, kRed, out);
    EXPECT_NEAR(out[0].x, 683.0f + 13.66f, 1e-3f);
    EXPECT_NEAR(out[2].x, 683.0f - 13.66f, 1e-3f);
    // BuildLine's uvs run from (0, 0.5) to (1, 0.5).
    EXPECT_FLOAT_EQ(out[0].u, 0.0f);
    EXPECT_FLOAT_EQ(out[1].u, 1.0f);
    // A constant v keeps sampling on the texture's middle row, while u runs across the band.
    for (const ScreenVertex& v : out)
        EXPECT_FLOAT_EQ(v.v, 0.5f);
}

TEST_F(QuadBuilder, BuildersFollowTheLogicalSize)
{
    testkit::RecordingGraphics small(800, 600); // not the instance; still sets the size
    Graphics::BuildQuad(Vec2(0.5f, 0.5f), Vec2(0.25f, 0.25f), Vec2(0, 0), Vec2(1, 1), kRed, out);
    // 0.5 * 800 - 0.5 = 399.5 and 0.75 * 800 - 0.5 = 599.5, so the newest object's size counts.
    // The next test's fixture sets 1366 x 768 again.
    EXPECT_FLOAT_EQ(out[1].x, 399.5f);
    EXPECT_FLOAT_EQ(out[1].y, 299.5f);
    EXPECT_FLOAT_EQ(out[2].x, 599.5f);
    EXPECT_FLOAT_EQ(out[2].y, 449.5f);
}

TEST_F(QuadBuilder, RotateVectorIsTheScreenRoundRotation)
{
    Vec2 v(0.1f, 0.2f), expected(0.1f, 0.2f);
    Graphics::RotateVector(v, 0.7f);
    math::RotateVector(expected, 0.7f);
    EXPECT_FLOAT_EQ(v.x, expected.x);
    EXPECT_FLOAT_EQ(v.y, expected.y);
}

TEST_F(QuadBuilder, RotateVectorAspectUsesTheGivenAspect)
{
    const float half = 1.5707963f;
    Vec2 v(0.1f, 0.0f);
    // With y at 0 only the multiplying term is left: 2 * 0.1 * sin(90 degrees) = 0.2.
    Graphics::RotateVectorAspect(v, half, 2.0f, false); // y' = k x sin a
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 0.2f, 1e-6f);

    Vec2 w(0.0f, 0.1f);
    // With x at 0 only the dividing term is left. The true flag brings in the screen's own W/H:
    // -0.1 / 1.7786 is about -0.0562.
    Graphics::RotateVectorAspect(w, half, 1.0f, true); // x' = -y sin a / (W/H)
    EXPECT_NEAR(w.x, -0.1f * 768.0f / 1366.0f, 1e-6f);
    EXPECT_NEAR(w.y, 0.0f, 1e-6f);
}

TEST_F(QuadBuilder, RotateVectorAspectRefusesAZeroAspect)
{
    // Must exist before the call to catch the message. A zero aspect cannot be divided by, so the
    // vector stays as it was and an error is logged.
    testkit::LogCapture log;
    Vec2 v(0.1f, 0.2f);
    Graphics::RotateVectorAspect(v, 1.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(v.x, 0.1f);
    EXPECT_FLOAT_EQ(v.y, 0.2f);
    EXPECT_TRUE(log.Contains("zero aspect", util::MSG_ERROR)) << log.All();
}

// The result is a screen fraction again, without the half-pixel shift, and the rounding happens
// although PixelSnap is off here.
TEST_F(QuadBuilder, SnapToPixelRoundsToTheNearestWholePixel)
{
    Vec2 v(0.1f, 0.1f); // 136.6 -> 137, 76.8 -> 77
    Graphics::SnapToPixel(v);
    EXPECT_FLOAT_EQ(v.x, 137.0f / 1366.0f);
    EXPECT_FLOAT_EQ(v.y, 77.0f / 768.0f);
}

TEST(FitToWidth, RefusesWhenThereIsNothingToDo)
{
    float x = 0.25f, w = 0.5f;
    // Each row must return false and leave x and w untouched. In the last row the aspects 1.333
    // and 1.779 differ by about 0.445, which is under its threshold of 0.5.
    struct Case {
        const char* what;
        float sw, sh, tw, th;
        float threshold;
    } cases[] = {
        {"zero source width", 0, 768, 1366, 768, 0.01f},
        {"zero target height", 1024, 768, 1366, 0, 0.01f},
        {"equal sizes", 1366, 768, 1366, 768, 0.01f},
        {"aspects within threshold", 1024, 768, 1366, 768, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Graphics::FitToWidth(c.sw, c.sh, c.tw, c.th, &x, &w, c.threshold)) << c.what;
        EXPECT_EQ(x, 0.25f) << c.what;
        EXPECT_EQ(w, 0.5f) << c.what;
    }
    // These sizes do need fitting, but with both pointers null there is nothing to write, so the
    // answer is again false.
    EXPECT_FALSE(Graphics::FitToWidth(1024, 768, 1366, 768, nullptr, nullptr, 0.01f));
}

TEST(FitToWidth, CentresTheSourceInTheTarget)
{
    float x = 0.0f, w = 1.0f;
    // At equal heights the scale is 1, leaving (1366 - 1024) / 2 = 171 px on each side. A position
    // becomes (171 + x * 1024) / 1366; a width is only scaled.
    ASSERT_TRUE(Graphics::FitToWidth(1024, 768, 1366, 768, &x, &w, 0.01f));
    EXPECT_NEAR(x, 171.0f / 1366.0f, 1e-6f);
    EXPECT_NEAR(w, 1024.0f / 1366.0f, 1e-6f);
    // The source's right edge lands where the centred picture ends.
    float right = 1.0f;
    // One null pointer is allowed, so a position can be converted alone.
    ASSERT_TRUE(Graphics::FitToWidth(1024, 768, 1366, 768, &right, nullptr, 0.01f));
    EXPECT_NEAR(right, (171.0f + 1024.0f) / 1366.0f, 1e-6f);

    Vec2 pos(0.5f, 0.3f), size(0.5f, 0.2f);
    ASSERT_TRUE(Graphics::FitRectToWidth(1024, 768, 1366, 768, pos, size, 0.01f));
    EXPECT_NEAR(pos.x, (171.0f + 512.0f) / 1366.0f, 1e-6f);
    EXPECT_NEAR(size.x, 512.0f / 1366.0f, 1e-6f);
    EXPECT_EQ(pos.y, 0.3f);
    EXPECT_EQ(size.y, 0.2f);

    // A refused fit must leave the rectangle as it was, so callers can go on using it either way.
    Vec2 same(0.5f, 0.3f), sameSize(0.5f, 0.2f);
    EXPECT_FALSE(Graphics::FitRectToWidth(1366, 768, 1366, 768, same, sameSize, 0.01f));
    EXPECT_EQ(same.x, 0.5f);
    EXPECT_EQ(sameSize.x, 0.5f);
}

} // namespace
