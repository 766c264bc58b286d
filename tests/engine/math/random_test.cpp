#include "engine/math/random.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// A reference MT19937 engine whose state is the multiply-by-69069 fill of
// the (odd) seed, fed through the standard library's text form; like our
// generator, it regenerates all words before its first output.
std::mt19937 ReferenceFor(uint32_t seed)
{
    std::ostringstream words;
    uint32_t x = seed | 1u;
    for (int i = 0; i < 624; ++i) {
        if (i > 0)
            x *= 69069u;
        words << x << ' ';
    }
    std::mt19937 engine;
    std::istringstream in(words.str());
    in >> engine;
    return engine;
}

TEST(Random, ReferenceEngineIsTheStandardGenerator)
{
    // The published check value of MT19937 with its standard seeding.
    std::mt19937 standard(5489u);
    EXPECT_EQ(standard(), 3499211612u);
}

TEST(Random, MatchesMt19937AcrossSeveralReloads)
{
    for (uint32_t seed : {4357u, 5489u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        math::Random r;
        r.Seed(seed);
        std::mt19937 reference = ReferenceFor(seed);
        // 2000 draws span the first reload and two more (draws 625, 1249).
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(r.Next(), reference()) << "seed " << seed << " draw " << i;
    }
}

TEST(Random, KnownOutputsOfTheClassicSeed)
{
    math::Random r;
    r.Seed(4357);
    const uint32_t expected[] = {3510405877u, 4290933890u, 2191955339u, 564929546u, 152112058u};
    for (uint32_t e : expected)
        EXPECT_EQ(r.Next(), e);

    // An unseeded generator seeds itself with 4357 on its first draw.
    math::Random unseeded;
    EXPECT_EQ(unseeded.Next(), 3510405877u);
}

TEST(Random, SeedIsForcedOdd)
{
    math::Random a, b;
    a.Seed(0);
    b.Seed(1);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(a.Next(), b.Next());
}

TEST(Random, NextFloatIsTheDrawOver2To32)
{
    math::Random r;
    r.Seed(4357);
    EXPECT_EQ(r.NextFloat(), static_cast<float>(3510405877.0 / 4294967296.0));
    // 4290933890 / 2^32 = 0.99906... stays below 1.
    const float second = r.NextFloat();
    EXPECT_LT(second, 1.0f);
    EXPECT_GT(second, 0.999f);
}

TEST(Random, RangeIntIncludesBothBoundsInEitherOrder)
{
    math::Random r, reference;
    r.Seed(77);
    reference.Seed(77);

    // Equal bounds do not draw.
    EXPECT_EQ(r.RangeInt(5, 5), 5);
    EXPECT_EQ(r.RangeInt(-9, -9), -9);

    // lo + Next() mod span: the mapping content relies on to be repeatable.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(r.RangeInt(7, 3), static_cast<int32_t>(3 + reference.Next() % 5));

    std::set<int32_t> seen;
    for (int i = 0; i < 500; ++i) {
        const int32_t v = r.RangeInt(2, -3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);

    // The whole 32-bit range has no span that fits; every draw is allowed.
    reference.Seed(5);
    r.Seed(5);
    EXPECT_EQ(r.RangeInt(INT_MIN, INT_MAX), static_cast<int32_t>(static_cast<uint32_t>(INT_MIN) + reference.Next()));
}

TEST(Random, RangeFloatStaysWithinTheBounds)
{
    math::Random r, reference;
    r.Seed(99);
    reference.Seed(99);
    EXPECT_EQ(r.RangeFloat(1.0f, 1.0f), 1.0f);  // no draw
    for (int i = 0; i < 1000; ++i) {
        const float v = r.RangeFloat(2.0f, 1.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 2.0f);
        ASSERT_EQ(v, 1.0f + reference.NextFloat());
    }
}

TEST(Random, RangeVec2DrawsXFirst)
{
    math::Random r, reference;
    r.Seed(3);
    reference.Seed(3);
    for (int i = 0; i < 100; ++i) {
        const math::Vec2 v = r.RangeVec2(math::Vec2(0, 0), math::Vec2(1, 10));
        const float x = reference.RangeFloat(0.0f, 1.0f);
        const float y = reference.RangeFloat(0.0f, 10.0f);
        ASSERT_EQ(v.x, x);
        ASSERT_EQ(v.y, y);
        ASSERT_LE(v.x, 1.0f);
        ASSERT_LE(v.y, 10.0f);
    }
    const math::Vec2 same = r.RangeVec2Same(4.0f, -4.0f);
    EXPECT_EQ(same.x, reference.RangeFloat(-4.0f, 4.0f));
    EXPECT_EQ(same.y, reference.RangeFloat(-4.0f, 4.0f));
}

TEST(Random, PickWeightedChoosesEachIndexByItsShareOfTheTotal)
{
    math::Random r;
    r.Seed(17);
    const int32_t counts[] = {1, 0, 3, 1};
    int chosen[4] = {};
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i)
        ++chosen[r.PickWeighted(counts, 4)];
    EXPECT_EQ(chosen[1], 0) << "an empty count is never chosen";
    EXPECT_NEAR(chosen[0], kDraws / 5, kDraws / 25);
    EXPECT_NEAR(chosen[2], kDraws * 3 / 5, kDraws / 25);
    EXPECT_NEAR(chosen[3], kDraws / 5, kDraws / 25);
    // Nor an empty first one, whichever draw comes.
    const int32_t emptyFirst[] = {0, 2};
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(r.PickWeighted(emptyFirst, 2), 1);

    // Nothing to weigh: index 0, and no draw taken.
    math::Random reference;
    reference.Seed(5);
    r.Seed(5);
    const int32_t none[] = {0, 0};
    EXPECT_EQ(r.PickWeighted(none, 2), 0);
    EXPECT_EQ(r.PickWeighted(counts, 0), 0);
    EXPECT_EQ(r.Next(), reference.Next());
}

TEST(RandomDeathTest, InstanceIsSeededFromTheClockOnFirstUse)
{
    // Runs in a freshly started copy of this program, where nothing has
    // touched the global generator yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
            math::Random& global = math::Random::Instance();
            const uint32_t first = global.Next();
            const uint32_t after = static_cast<uint32_t>(std::time(nullptr));
            bool matched = false;
            for (uint32_t t = before; t <= after && !matched; ++t) {
                math::Random r;
                r.Seed(t);
                matched = r.Next() == first;
            }
            std::exit(matched && &global == &math::Random::Instance() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
