/*
 * Checks that the generator reproduces known sequences for given seeds, stays in range and keeps
 * one state for the whole process. Since that state is shared, a test that expects certain values
 * seeds first.
 */
#include "engine/math/crt_rand.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<int> Draw(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(math::CrtRand());
    return values;
}

TEST(CrtRandDeathTest, UnseededStartsAsIfSeededWithOne)
{
    // The check runs in a freshly started copy of this program, where no
    // earlier test has drawn yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The comparison happens in the child process and comes back as its exit code, 0 for a match.
    // The expected values equal those of seed 1 below.
    EXPECT_EXIT(std::exit(Draw(5) == std::vector<int>{41, 18467, 6334, 26500, 19169} ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

TEST(CrtRand, ReproducesTheRuntimeSequence)
{
    struct Case { uint32_t seed; std::vector<int> expected; };
    const Case cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {0, {38, 7719, 21238, 2437, 8855}},
        {12345, {7584, 19164, 25795, 22125, 5828}},
        {0xFFFFFFFFu, {35, 29739, 3374, 11141, 31308}},
    };
    for (const Case& c : cases) {
        math::CrtSrand(c.seed);
        EXPECT_EQ(Draw(5), c.expected) << "seed " << c.seed;
    }
}

TEST(CrtRand, ValuesStayWithin15Bits)
{
    math::CrtSrand(2024);
    for (int v : Draw(10000)) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, math::kCrtRandMax);
    }
}

TEST(CrtRand, ConcurrentDrawsShareOneSequence)
{
    math::CrtSrand(7);
    std::vector<int> expected = Draw(2000);
    // Threads may interleave in any order, so both sides are sorted. Equal lists then mean that no
    // draw was lost or handed out twice.
    std::sort(expected.begin(), expected.end());

    math::CrtSrand(7);
    std::vector<int> a, b;
    std::thread t1([&] { a = Draw(1000); });
    std::thread t2([&] { b = Draw(1000); });
    t1.join();
    t2.join();
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, expected);
}

} // namespace
