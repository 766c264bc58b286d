/*
 * Checks how the unit square is broken into four-cornered pieces by recursive cutting. The work
 * happens in the copy constructor of QuadShatter: it takes its settings from the source record and
 * leaves the finished pieces in that source, not in the new copy. Cuts draw from the shared
 * generator behind Random::Instance(), so a test that needs repeatable pieces must seed it just
 * before building. Most tests do both steps through one helper and then pass the result to a
 * tiling check. The last test needs no build and only looks at the corner order for triangle
 * strips.
 */
#include "engine/math/quad_shatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/math/random.h"

namespace math {
namespace {

// Shoelace formula over four corners, wrapping from corner 3 back to corner 0. The sum is twice
// the signed area, so the absolute value makes the result independent of winding. For the unit
// square the terms are 0, 1, 1, 0, giving 2 / 2 = 1.
float Area(const ShatterPiece& piece)
{
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vec2& a = piece.corners[i];
        const Vec2& b = piece.corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2.0f;
}

// The pieces cover the unit square without gaps or overlaps: their areas add
// up to 1 and every sample point lies in exactly one of them.
void ExpectTilesUnitSquare(const std::vector<ShatterPiece>& pieces)
{
    float area = 0.0f;
    for (const ShatterPiece& piece : pieces) {
        // An ASSERT leaves only this helper, which must therefore return void; the calling test
        // carries on after it.
        ASSERT_EQ(piece.cornerCount, 4);
        area += Area(piece);
        EXPECT_GT(piece.centre.x, 0.0f);
        EXPECT_LT(piece.centre.x, 1.0f);
        EXPECT_GT(piece.centre.y, 0.0f);
        EXPECT_LT(piece.centre.y, 1.0f);
        EXPECT_TRUE(PointInPolygon(piece.centre, piece.corners, 4));
    }
    EXPECT_NEAR(area, 1.0f, 1e-4f);

    const int n = 61;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // The grid runs from 0.00731 to about 0.991 in x and from 0.00413 to about 0.988 in y,
            // so it stays inside the square. The uneven offsets also keep samples off x = y and
            // off the 0.5 line between two equal bands, where a point on a shared edge could count
            // for both pieces or for neither.
            const Vec2 p(0.00731f + i * (1.0f / n), 0.00413f + j * (1.0f / n));
            int hits = 0;
            for (const ShatterPiece& piece : pieces)
                hits += PointInPolygon(p, piece.corners, 4) ? 1 : 0;
            ASSERT_EQ(hits, 1) << "at " << p.x << ", " << p.y;
        }
}

// Seeds, builds and returns a copy of the pieces. New pieces are appended to those already in
// source, so a caller that reuses a record must clear it first.
std::vector<ShatterPiece> Build(QuadShatter& source, uint32_t seed)
{
    Random::Instance().Seed(seed);
    // Constructed for its side effect alone: the copy fills source.pieces, which is why source is
    // a non-const reference.
    QuadShatter builder(source);
    return source.pieces;
}

TEST(QuadShatter, Defaults)
{
    const QuadShatter shatter;
    EXPECT_EQ(shatter.depth, 3);
    EXPECT_EQ(shatter.minCount, 1);
    EXPECT_EQ(shatter.maxCount, 1);
    EXPECT_EQ(shatter.minCut, 0.25f);
    EXPECT_EQ(shatter.maxCut, 0.75f);
    EXPECT_EQ(shatter.directionCallback, nullptr);
    EXPECT_EQ(shatter.callbackData, nullptr);
    EXPECT_TRUE(shatter.pieces.empty());
}

TEST(QuadShatter, PiecesTileTheUnitSquare)
{
    const struct {
        int depth, minCount, maxCount;
        size_t pieces; // 0 when the band count is drawn
    } cases[] = {
        {3, 1, 1, 8}, {5, 1, 1, 32}, {1, 3, 3, 6}, {2, 2, 2, 16}, {3, 1, 3, 0}, {2, 0, 0, 4},
    };
    for (const auto& c : cases)
        for (uint32_t seed : {1u, 77u, 4242u}) {
            SCOPED_TRACE(testing::Message() << "depth " << c.depth << " bands " << c.minCount << ".."
                                            << c.maxCount << " seed " << seed);
            QuadShatter source;
            source.depth = c.depth;
            source.minCount = c.minCount;
            source.maxCount = c.maxCount;
            const std::vector<ShatterPiece> pieces = Build(source, seed);
            if (c.pieces) {
                EXPECT_EQ(pieces.size(), c.pieces);
            }
            ExpectTilesUnitSquare(pieces);
        }
}

TEST(QuadShatter, SameSeedSameCutAndChildrenFollowTheirParents)
{
    QuadShatter one;
    one.depth = 1;
    const std::vector<ShatterPiece> parents = Build(one, 99);
    QuadShatter again;
    again.depth = 1;
    const std::vector<ShatterPiece> repeat = Build(again, 99);
    ASSERT_EQ(parents.size(), 2u);
    for (size_t i = 0; i < parents.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            // Exact float comparison is intended: equal seeds must repeat the same arithmetic bit
            // for bit.
            EXPECT_EQ(parents[i].corners[k].x, repeat[i].corners[k].x);
            EXPECT_EQ(parents[i].corners[k].y, repeat[i].corners[k].y);
        }

    // The first level of a deeper build draws the same numbers, and the
    // children of each parent come in the parent's place.
    QuadShatter two;
    two.depth = 2;
    const std::vector<ShatterPiece> children = Build(two, 99);
    ASSERT_EQ(children.size(), 4u);
    // One band splits a parent in two, so children 0 and 1 belong to parent 0, and 2 and 3 to
    // parent 1.
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_TRUE(PointInPolygon(children[i].centre, parents[i / 2].corners, 4)) << i;
}

TEST(QuadShatter, DepthZeroBuildsNothing)
{
    QuadShatter source;
    source.depth = 0;
    ShatterPiece stale;
    stale.cornerCount = 4;
    stale.corners[1] = Vec2(1.0f, 0.0f);
    stale.centre = Vec2(9.0f, 9.0f);
    source.pieces.push_back(stale);
    const std::vector<ShatterPiece> pieces = Build(source, 5);
    ASSERT_EQ(pieces.size(), 1u);
    // The stale centre survives, so depth 0 skips the recomputing of centres as well as the
    // cutting.
    EXPECT_EQ(pieces[0].centre.x, 9.0f);
}

TEST(QuadShatter, EarlierPiecesStayInFrontWithFreshCentres)
{
    QuadShatter source;
    ShatterPiece earlier;
    earlier.cornerCount = 4;
    earlier.corners[0] = Vec2(2.0f, 2.0f);
    earlier.corners[1] = Vec2(4.0f, 2.0f);
    earlier.corners[2] = Vec2(4.0f, 6.0f);
    earlier.corners[3] = Vec2(2.0f, 6.0f);
    earlier.centre = Vec2(-1.0f, -1.0f);
    source.pieces.push_back(earlier);

    Random::Instance().Seed(3);
    QuadShatter builder(source);
    // The building record holds the pieces as they were before the build.
    ASSERT_EQ(builder.pieces.size(), 1u);
    EXPECT_EQ(builder.pieces[0].centre.x, -1.0f);

    // One earlier piece plus 2 ^ 3 = 8 new ones at the default depth of 3.
    ASSERT_EQ(source.pieces.size(), 9u);
    EXPECT_EQ(source.pieces[0].corners[0].x, 2.0f);
    // The centre is recomputed from the corners: x (2 + 4 + 4 + 2) / 4 = 3, y (2 + 2 + 6 + 6) / 4
    // = 4.
    EXPECT_FLOAT_EQ(source.pieces[0].centre.x, 3.0f);
    EXPECT_FLOAT_EQ(source.pieces[0].centre.y, 4.0f);
    // The earlier piece lies outside the unit square and has to be left out of the tiling check.
    ExpectTilesUnitSquare(std::vector<ShatterPiece>(source.pieces.begin() + 1, source.pieces.end()));
}

bool Always(float, float, float, float, void* data)
{
    auto* lengths = static_cast<std::vector<float>*>(data);
    lengths->push_back(0.0f); // one entry per call
    return true;
}

// Records the four edge lengths it is given and returns false, which selects rows.
bool Never(float l01, float l12, float l23, float l30, void* data)
{
    auto* lengths = static_cast<std::vector<float>*>(data);
    lengths->insert(lengths->end(), {l01, l12, l23, l30});
    return false;
}

TEST(QuadShatter, CallbackChoosesTheBandDirection)
{
    // Bands from edge 0-1 to edge 3-2: every first-level piece runs from the
    // top of the square to its bottom.
    std::vector<float> calls;
    QuadShatter down;
    down.depth = 1;
    down.minCount = down.maxCount = 2;
    down.directionCallback = &Always;
    down.callbackData = &calls;
    const std::vector<ShatterPiece> columns = Build(down, 11);
    ASSERT_EQ(columns.size(), 4u);
    // The direction is asked for once per piece being split, not once per band.
    EXPECT_EQ(calls.size(), 1u);
    for (const ShatterPiece& piece : columns) {
        EXPECT_EQ(piece.corners[0].y, 0.0f);
        EXPECT_EQ(piece.corners[1].y, 0.0f);
        EXPECT_EQ(piece.corners[2].y, 1.0f);
        EXPECT_EQ(piece.corners[3].y, 1.0f);
    }
    ExpectTilesUnitSquare(columns);

    // The other way the bands are rows, each cut into a left and a right part.
    std::vector<float> lengths;
    QuadShatter across;
    across.depth = 1;
    across.minCount = across.maxCount = 2;
    across.directionCallback = &Never;
    across.callbackData = &lengths;
    const std::vector<ShatterPiece> rows = Build(across, 11);
    ASSERT_EQ(rows.size(), 4u);
    // A single call with the untouched square, so exactly four lengths of 1.
    EXPECT_EQ(lengths, (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}));
    for (size_t i = 0; i < rows.size(); ++i) {
        // Two bands have equal height, so pieces 0 and 1 span y 0 to 0.5 and pieces 2 and 3 span
        // 0.5 to 1.
        const float top = i < 2 ? 0.0f : 0.5f;
        for (int k = 0; k < 4; ++k) {
            const float y = rows[i].corners[k].y;
            EXPECT_TRUE(y == top || y == top + 0.5f) << i << " " << k;
        }
        // In rows, corners 0 and 1 form the left side of a piece and corners 2 and 3 the right
        // side, whereas in columns corners 0 and 1 are the top.
        const int edge = i % 2 == 0 ? 0 : 2; // left part first, then the right
        EXPECT_EQ(rows[i].corners[edge].x, i % 2 == 0 ? 0.0f : 1.0f) << i;
        EXPECT_EQ(rows[i].corners[edge + 1].x, i % 2 == 0 ? 0.0f : 1.0f) << i;
    }
    ExpectTilesUnitSquare(rows);
}

TEST(QuadShatter, CutPositionsAreClampedInTheBuildingCopy)
{
    const struct {
        // lo and hi bound the cut after clamping. The second case passes its limits in reverse
        // order, and the cut must still land between 0.2 and 0.8.
        float minCut, maxCut, lo, hi;
    } cases[] = {
        {0.05f, 0.95f, 0.1f, 0.9f},
        {0.85f, 0.1f, 0.2f, 0.8f},
    };
    std::vector<float> calls;
    for (const auto& c : cases) {
        QuadShatter source;
        source.depth = 1;
        source.minCut = c.minCut;
        source.maxCut = c.maxCut;
        source.directionCallback = &Always;
        source.callbackData = &calls;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Without this the second seed would return four pieces, since each build adds two to
            // the list.
            source.pieces.clear();
            const std::vector<ShatterPiece> pieces = Build(source, seed);
            ASSERT_EQ(pieces.size(), 2u);
            // One band across the whole square: the cut runs from (t1, 0) to (t2, 1).
            for (const Vec2& cut : {pieces[0].corners[1], pieces[0].corners[2]}) {
                EXPECT_GE(cut.x, c.lo - 1e-6f);
                EXPECT_LE(cut.x, c.hi + 1e-6f);
            }
        }
        // Clamping must not write back: the caller's settings stay as they were set.
        EXPECT_EQ(source.minCut, c.minCut);
        EXPECT_EQ(source.maxCut, c.maxCut);
    }
}

TEST(QuadShatter, ZeroBandsPassAPieceOnUnchanged)
{
    // With 0..2 bands a split may draw no band at all; the square then comes
    // through whole.
    bool sawWhole = false;
    for (uint32_t seed = 1; seed <= 60 && !sawWhole; ++seed) {
        QuadShatter source;
        source.depth = 1;
        source.minCount = 0;
        source.maxCount = 2;
        const std::vector<ShatterPiece> pieces = Build(source, seed);
        // No band leaves 1 piece, one band gives 2, two bands give 4.
        ASSERT_TRUE(pieces.size() == 1 || pieces.size() == 2 || pieces.size() == 4) << pieces.size();
        if (pieces.size() == 1) {
            sawWhole = true;
            EXPECT_EQ(pieces[0].corners[2].x, 1.0f);
            EXPECT_EQ(pieces[0].corners[2].y, 1.0f);
            EXPECT_FLOAT_EQ(pieces[0].centre.x, 0.5f);
            EXPECT_FLOAT_EQ(pieces[0].centre.y, 0.5f);
        }
        ExpectTilesUnitSquare(pieces);
    }
    EXPECT_TRUE(sawWhole);
}

TEST(ShatterPiece, StripOrders)
{
    ShatterPiece piece;
    // Each x equals its corner index, so the output can be read directly as an order of indices.
    for (int i = 0; i < 5; ++i)
        piece.corners[i] = Vec2(static_cast<float>(i), 0.0f);
    const struct {
        int count;
        // Expected indices; slots past the end of a list must keep the -1 filler, which shows that
        // nothing was written there. Counts 0 and 6 write nothing at all.
        std::vector<float> strip, flipped;
    } cases[] = {
        {3, {0, 1, 2}, {0, 1, 2}},
        {4, {0, 1, 3, 2}, {0, 3, 1, 2}},
        {5, {0, 1, 4, 2, 3}, {0, 1, 4, 2, 3}},
        {6, {}, {}},
        {0, {}, {}},
    };
    for (const auto& c : cases) {
        piece.cornerCount = c.count;
        Vec2 out[5];
        for (Vec2& v : out)
            v = Vec2(-1.0f, -1.0f);
        piece.GetStripCorners(out);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(out[i].x, i < c.strip.size() ? c.strip[i] : -1.0f) << c.count << " " << i;
        for (Vec2& v : out)
            v = Vec2(-1.0f, -1.0f);
        piece.GetStripCornersFlipped(out);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(out[i].x, i < c.flipped.size() ? c.flipped[i] : -1.0f) << c.count << " flipped " << i;
    }
}

} // namespace
} // namespace math
