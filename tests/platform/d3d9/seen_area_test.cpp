// The texels a filtered sample may read that are not transparent, as a box
// of texture coordinates, and the pixels of a draw's triangles whose
// texture coordinates fall inside it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/d3d9/seen_area.h"

namespace {

using d3d9::Rect;
using d3d9::detail::AddSeenTexels;
using d3d9::detail::BatchContents;
using d3d9::detail::SeenPixels;
using d3d9::detail::UvBox;

// An A8R8G8B8 level of `w` x `h` texels, transparent but for the texels
// from (x0, y0) to (x1, y1) inclusive.
std::vector<uint32_t> SeenLevel(uint32_t w, uint32_t h, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1)
{
    std::vector<uint32_t> texels(size_t(w) * h, 0x00FFFFFFu);
    for (uint32_t y = y0; y <= y1; ++y)
        for (uint32_t x = x0; x <= x1; ++x)
            texels[size_t(y) * w + x] = 0x01000000u;
    return texels;
}

UvBox SeenOf(const std::vector<uint32_t>& texels, uint32_t w, uint32_t h)
{
    UvBox box;
    AddSeenTexels(reinterpret_cast<const uint8_t*>(texels.data()), w * 4, w, h, 4, 3, box);
    return box;
}

void ExpectSeenBox(const UvBox& box, float u0, float v0, float u1, float v1)
{
    EXPECT_FLOAT_EQ(box.u0, u0);
    EXPECT_FLOAT_EQ(box.v0, v0);
    EXPECT_FLOAT_EQ(box.u1, u1);
    EXPECT_FLOAT_EQ(box.v1, v1);
}

TEST(SeenTexels, TheBoxOfTheTexelsNotTransparentWidenedByATexelAndWholeWhereTheyReachAnEdge)
{
    // Texels 2 .. 4 across and 3 .. 5 down of 8 x 8: a texel more each side.
    ExpectSeenBox(SeenOf(SeenLevel(8, 8, 2, 3, 4, 5), 8, 8), 1 / 8.0f, 2 / 8.0f, 6 / 8.0f, 7 / 8.0f);
    // Reaching the right edge: wrapping reads it at u = 0 as well.
    ExpectSeenBox(SeenOf(SeenLevel(8, 8, 5, 3, 7, 5), 8, 8), 0.0f, 2 / 8.0f, 1.0f, 7 / 8.0f);
    // Reaching the top edge: the whole of v.
    ExpectSeenBox(SeenOf(SeenLevel(8, 8, 2, 0, 4, 5), 8, 8), 1 / 8.0f, 0.0f, 6 / 8.0f, 1.0f);
    // One texel of the last column of a row in the middle: found from the right.
    std::vector<uint32_t> lone(64, 0x00FFFFFFu);
    lone[4 * 8 + 1] = lone[5 * 8 + 6] = 0x80000000u;
    ExpectSeenBox(SeenOf(lone, 8, 8), 0.0f, 3 / 8.0f, 1.0f, 7 / 8.0f);

    EXPECT_TRUE(SeenOf(std::vector<uint32_t>(64, 0x00FFFFFFu), 8, 8).Empty()) << "nothing to see";

    // Levels join; an alpha-only level has one byte a texel.
    UvBox box = SeenOf(SeenLevel(8, 8, 2, 3, 2, 3), 8, 8);
    const uint8_t small[4 * 4] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0};
    AddSeenTexels(small, 4, 4, 4, 1, 0, box);
    ExpectSeenBox(box, 1 / 8.0f, 2 / 8.0f, 1.0f, 1.0f);
}

// A quad's two triangles as a list of pre-transformed vertices (x, y, z,
// rhw, colour, u, v), its corners turned about its middle by the angle of
// cosine c and sine s.
BatchContents SeenQuad(float cx, float cy, float half, float c = 1.0f, float s = 0.0f, float u1 = 1.0f)
{
    struct Vertex {
        float x, y, z, rhw;
        uint32_t colour;
        float u, v;
    };
    const auto at = [&](float dx, float dy, float u, float v) {
        return Vertex{cx + dx * c - dy * s, cy + dx * s + dy * c, 0.0f, 1.0f, 0xFFFFFFFFu, u, v};
    };
    const Vertex corners[4] = {at(-half, -half, 0, 0), at(half, -half, u1, 0), at(half, half, u1, 1),
                               at(-half, half, 0, 1)};
    const Vertex list[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    BatchContents contents;
    contents.stride = sizeof(Vertex);
    contents.elements = 6;
    contents.vertices.resize(sizeof list);
    std::memcpy(contents.vertices.data(), list, sizeof list);
    return contents;
}

void ExpectSeenRect(const Rect& r, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t within = 0)
{
    EXPECT_NEAR(r.left, left, within);
    EXPECT_NEAR(r.top, top, within);
    EXPECT_NEAR(r.right, right, within);
    EXPECT_NEAR(r.bottom, bottom, within);
}

TEST(SeenPixels, OnlyWhereTheTrianglesTextureCoordinatesFallInTheBox)
{
    const Rect bounds{0, 0, 100, 100};
    const UvBox seen{0.25f, 0.5f, 0.5f, 0.75f};
    Rect r;
    // 64 pixels across from 0 to 64: u 0.25 .. 0.5 is x 16 .. 32, v 0.5 ..
    // 0.75 is y 32 .. 48, rounded out as a draw's box is.
    ASSERT_TRUE(SeenPixels(SeenQuad(32, 32, 32), 0, 6, 20, seen, bounds, &r));
    ExpectSeenRect(r, 15, 31, 34, 50);
    // A quarter turn (x = 32 - dy, y = 32 + dx) puts the part above the
    // middle's left.
    ASSERT_TRUE(SeenPixels(SeenQuad(32, 32, 32, 0.0f, 1.0f), 0, 6, 20, seen, bounds, &r));
    ExpectSeenRect(r, 15, 15, 34, 34);
    // An eighth of a turn: its corners (-16, 0), (0, 0), (0, 16), (-16, 16)
    // about the middle land from x 9.4 to 32 and y 20.7 to 43.3.
    ASSERT_TRUE(SeenPixels(SeenQuad(32, 32, 32, 0.70710678f, 0.70710678f), 0, 6, 20, seen, bounds, &r));
    ExpectSeenRect(r, 8, 19, 34, 46, 1);
    // Within the bounds.
    ASSERT_TRUE(SeenPixels(SeenQuad(32, 32, 32), 0, 6, 20, seen, Rect{0, 0, 20, 40}, &r));
    ExpectSeenRect(r, 15, 31, 20, 40);
    // Nothing seen, or the quad's texture coordinates all outside the box.
    ASSERT_TRUE(SeenPixels(SeenQuad(32, 32, 32), 0, 6, 20, UvBox{}, bounds, &r));
    EXPECT_TRUE(r.right <= r.left);
    ASSERT_TRUE(SeenPixels(SeenQuad(32, 32, 32, 1.0f, 0.0f, 0.2f), 0, 6, 20, seen, bounds, &r));
    EXPECT_TRUE(r.right <= r.left);

    // The draw's own elements only: the second of two quads.
    BatchContents two = SeenQuad(32, 32, 32);
    const BatchContents second = SeenQuad(82, 32, 16);
    two.vertices.insert(two.vertices.end(), second.vertices.begin(), second.vertices.end());
    two.elements = 12;
    ASSERT_TRUE(SeenPixels(two, 6, 12, 20, seen, bounds, &r));
    ExpectSeenRect(r, 73, 31, 84, 42);
    // The same named by indices.
    two.indexed = true;
    two.indices = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    ASSERT_TRUE(SeenPixels(two, 6, 12, 20, seen, bounds, &r));
    ExpectSeenRect(r, 73, 31, 84, 42);
}

// Pre-transformed triangles (x, y, u, v of each corner) as a list.
BatchContents SeenTriangles(const std::vector<std::array<float, 4>>& corners)
{
    BatchContents contents;
    contents.stride = 28;
    contents.elements = static_cast<uint32_t>(corners.size());
    contents.vertices.resize(corners.size() * contents.stride);
    for (size_t i = 0; i < corners.size(); ++i) {
        const float vertex[7] = {corners[i][0], corners[i][1], 0.0f, 1.0f, 0.0f, corners[i][2], corners[i][3]};
        std::memcpy(contents.vertices.data() + i * contents.stride, vertex, sizeof vertex);
    }
    return contents;
}

TEST(SeenPixels, ATriangleWhollyInsideOrBeyondASideOfTheBoxAndOneAcrossIt)
{
    const Rect bounds{0, 0, 100, 100};
    const UvBox seen{0.25f, 0.5f, 0.5f, 0.75f};
    struct Case {
        const char* what;
        std::vector<std::array<float, 4>> corners;
        Rect expected;  // empty: no pixel
    };
    const std::vector<Case> cases = {
        {"wholly inside: its own box",
         {{10, 10, 0.3f, 0.55f}, {40, 10, 0.45f, 0.55f}, {10, 40, 0.3f, 0.7f}},
         {9, 9, 42, 42}},
        {"inside across, wholly below",
         {{10, 10, 0.3f, 0.8f}, {40, 10, 0.45f, 0.8f}, {10, 40, 0.3f, 0.9f}},
         {}},
        {"across the left side, wholly below",
         {{10, 10, 0.1f, 0.8f}, {40, 10, 0.45f, 0.8f}, {10, 40, 0.1f, 0.9f}},
         {}},
        // u is 0.5 halfway across: the part from x 0 to 20.
        {"inside the left side, across the right one",
         {{0, 0, 0.3f, 0.6f}, {40, 0, 0.7f, 0.6f}, {0, 40, 0.3f, 0.7f}},
         {0, 0, 22, 42}},
        // v is 0.5 halfway down: the part from y 20 to 40.
        {"inside across, across the top",
         {{0, 0, 0.3f, 0.3f}, {40, 0, 0.45f, 0.3f}, {0, 40, 0.3f, 0.7f}, {40, 40, 0.45f, 0.7f}, {40, 0, 0.45f, 0.3f},
          {0, 40, 0.3f, 0.7f}},
         {0, 19, 42, 42}},
        {"one inside, one beyond",
         {{10, 10, 0.3f, 0.55f}, {40, 10, 0.45f, 0.55f}, {10, 40, 0.3f, 0.7f},
          {60, 60, 0.9f, 0.55f}, {90, 60, 0.95f, 0.55f}, {60, 90, 0.9f, 0.7f}},
         {9, 9, 42, 42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BatchContents contents = SeenTriangles(c.corners);
        Rect r{-1, -1, -1, -1};
        ASSERT_TRUE(SeenPixels(contents, 0, contents.elements, 20, seen, bounds, &r));
        if (c.expected.right <= c.expected.left) {
            EXPECT_TRUE(r.right <= r.left);
            continue;
        }
        ExpectSeenRect(r, c.expected.left, c.expected.top, c.expected.right, c.expected.bottom, 1);
    }
}

TEST(SeenPixels, NotKnownWhereTheTextureRepeatsOrIsNotLinearOnTheTarget)
{
    const Rect bounds{0, 0, 100, 100};
    const UvBox seen{0.25f, 0.5f, 0.5f, 0.75f};
    Rect r;
    EXPECT_FALSE(SeenPixels(SeenQuad(32, 32, 32, 1.0f, 0.0f, 2.0f), 0, 6, 20, seen, bounds, &r))
        << "repeated twice";
    BatchContents leaning = SeenQuad(32, 32, 32);
    float rhw = 0.5f;
    std::memcpy(leaning.vertices.data() + 28 + 12, &rhw, sizeof rhw);
    EXPECT_FALSE(SeenPixels(leaning, 0, 6, 20, seen, bounds, &r)) << "corners of other depths";
    BatchContents lines = SeenQuad(32, 32, 32);
    lines.type = d3d9::PrimitiveType::LineList;
    EXPECT_FALSE(SeenPixels(lines, 0, 6, 20, seen, bounds, &r));
    BatchContents lost = SeenQuad(32, 32, 32);
    const float nan = NAN;
    std::memcpy(lost.vertices.data(), &nan, sizeof nan);
    EXPECT_FALSE(SeenPixels(lost, 0, 6, 20, seen, bounds, &r));
}

} // namespace
