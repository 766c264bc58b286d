/*
 * Checks the 2D and 4x4 matrices and the frustum planes, mostly by transforming points and
 * comparing the results. The cases pin down conventions that callers depend on: the order in which
 * factors apply, the direction of rotation, where the 4x4 matrix keeps its translation, and which
 * way plane normals point.
 */
#include "engine/math/matrix.h"
#include "tests/engine/math/expect_vec.h"

#include <gtest/gtest.h>

namespace {

// A float this close to pi/2 has a cosine that is not exactly zero, so rotated points need the
// tolerant ExpectVec.
constexpr float kHalfPi = 1.5707963f;

using mathtest::nearly::ExpectVec;

// (1, 1) scales to (2, 2) and then moves to (7, 2). In the other order it moves to (6, 1) and
// scales to (12, 2).
TEST(Matrix3, ScaleThenRotationWithTranslation)
{
    math::Matrix3 scale, move, product;
    scale.SetScale(math::Vec2(2, 2));
    move.SetRotationTranslation(0.0f, math::Vec2(5, 0));
    product.Multiply(scale, move);
    ExpectVec(product.Transform(math::Vec2(1, 1)), 7.0f, 2.0f);

    // The left factor applies first: translating before scaling doubles it.
    product.Multiply(move, scale);
    ExpectVec(product.Transform(math::Vec2(1, 1)), 12.0f, 2.0f);
}

TEST(Matrix3, PositiveRotationTurnsClockwiseOnScreen)
{
    math::Matrix3 m;
    m.SetRotation(kHalfPi);
    ExpectVec(m.Transform(math::Vec2(1, 0)), 0.0f, 1.0f);   // right -> down
    ExpectVec(m.Transform(math::Vec2(0, 1)), -1.0f, 0.0f);  // down -> left
    EXPECT_FLOAT_EQ(m.m[2][2], 1.0f);
    EXPECT_FLOAT_EQ(m.m[0][2], 0.0f);
    EXPECT_FLOAT_EQ(m.m[2][0], 0.0f);

    // Rotation comes before translation: (1, 0) turns to (0, 1), then moves to (0.25, 0.5).
    m.SetRotationTranslation(kHalfPi, math::Vec2(0.25f, -0.5f));
    ExpectVec(m.Transform(math::Vec2(1, 0)), 0.25f, 0.5f);
}

TEST(Matrix3, SetScaleAndIdentityReplaceEveryElement)
{
    math::Matrix3 m;
    // Fills the matrix with other values first, so that an element the setters fail to write shows
    // up.
    m.SetRotationTranslation(1.0f, math::Vec2(3, 4));
    m.SetScale(math::Vec2(2, 3));
    const float scaled[3][3] = {{2, 0, 0}, {0, 3, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(m.m[i][j], scaled[i][j]) << i << "," << j;
    m.SetIdentity();
    ExpectVec(m.Transform(math::Vec2(0.3f, 0.7f)), 0.3f, 0.7f);
    ExpectVec(math::Matrix3().Transform(math::Vec2(0.3f, 0.7f)), 0.3f, 0.7f);
}

// The result aliases the left factor, so writing elements in place would spoil inputs still to be
// read. The origin moves to (1, 0), then turns to (0, 1).
TEST(Matrix3, MultiplyMayWriteIntoAFactor)
{
    math::Matrix3 m, turn;
    m.SetRotationTranslation(0.0f, math::Vec2(1, 0));
    turn.SetRotation(kHalfPi);
    m.Multiply(m, turn);
    ExpectVec(m.Transform(math::Vec2(0, 0)), 0.0f, 1.0f);
}

TEST(Matrix4, ColumnsAndTranslation)
{
    math::Matrix4 m;
    // Each element holds its own index, so the values expected below are the positions read:
    // columns step by 4 and the translation sits at 12 to 14.
    for (int i = 0; i < 16; ++i)
        m.m[i] = static_cast<float>(i);
    const math::Vector3D c0 = m.GetColumn0(), c1 = m.GetColumn1(), c2 = m.GetColumn2();
    const math::Vector3D t = m.GetTranslation();
    EXPECT_EQ(c0.x, 0.0f); EXPECT_EQ(c0.y, 4.0f); EXPECT_EQ(c0.z, 8.0f);
    EXPECT_EQ(c1.x, 1.0f); EXPECT_EQ(c1.y, 5.0f); EXPECT_EQ(c1.z, 9.0f);
    EXPECT_EQ(c2.x, 2.0f); EXPECT_EQ(c2.y, 6.0f); EXPECT_EQ(c2.z, 10.0f);
    EXPECT_EQ(t.x, 12.0f); EXPECT_EQ(t.y, 13.0f); EXPECT_EQ(t.z, 14.0f);

    m.SetIdentity();
    // The diagonal of a 4x4 matrix lies at 0, 5, 10 and 15.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.m[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
}

TEST(Frustum, StartsZeroAndSetsTheClipVolumeOutwards)
{
    const math::Plane plane;
    EXPECT_EQ(plane.a, 0.0f);
    EXPECT_EQ(plane.b, 1.0f);
    EXPECT_EQ(plane.c, 0.0f);
    EXPECT_EQ(plane.d, 0.0f);

    // The frustum zeroes its planes, although a plane on its own starts with b = 1.
    math::Frustum f;
    for (const math::Plane& p : f.planes)
        EXPECT_EQ(p.a == 0.0f && p.b == 0.0f && p.c == 0.0f && p.d == 0.0f, true);

    f.SetClipVolume();
    // Inside, ax + by + cz + d is negative for each plane. The volume spans -1 to 1 in x and y but
    // 0 to 1 in z, hence the lone d of 0.
    const float expected[6][4] = {
        {-1, 0, 0, -1}, {1, 0, 0, -1}, {0, 1, 0, -1}, {0, -1, 0, -1}, {0, 0, -1, 0}, {0, 0, 1, -1},
    };
    for (int i = 0; i < 6; ++i) {
        const math::Plane& p = f.planes[i];
        EXPECT_EQ(p.a, expected[i][0]) << i;
        EXPECT_EQ(p.b, expected[i][1]) << i;
        EXPECT_EQ(p.c, expected[i][2]) << i;
        EXPECT_EQ(p.d, expected[i][3]) << i;
    }
}

} // namespace
