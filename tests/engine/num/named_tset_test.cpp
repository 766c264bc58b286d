/*
 * Checks a set that keeps pointers under 64-bit keys and visits them in ascending signed order.
 * ForEach passes each value, with a caller's untyped pointer, to a callback that may remove
 * entries during the walk. A null value counts as absent, and the constructor flag decides whether
 * the set deletes its values.
 */
#include "engine/num/named_tset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/engine/num/counted.h"

namespace {

using numtest::Counted;
using numtest::CountedDerived;

struct Keyed {
    int64_t key;
};

using KeyedSet = num::NamedTSet<int64_t, Keyed*>;

std::vector<int64_t> Visit(const KeyedSet& set)
{
    std::vector<int64_t> seen;
    // The lambda captures nothing; the result vector travels through the void pointer, so the cast
    // must name exactly the type passed below.
    set.ForEach([](Keyed* value, void* user) { static_cast<std::vector<int64_t>*>(user)->push_back(value->key); },
                &seen);
    return seen;
}

TEST(NamedTSet, VisitsInSignedKeyOrder)
{
    // Keys whose high and low words test the signed-then-unsigned comparison.
    Keyed values[] = {{1},
                      {0},
                      {-1},
                      {INT64_MAX},
                      {INT64_MIN},
                      {int64_t{0x80000000}},
                      {int64_t{0x7FFFFFFF}},
                      {static_cast<int64_t>(0xFFFFFFFF00000000ull)},
                      {int64_t{0x100000000}}};
    KeyedSet set(false);
    for (Keyed& v : values)
        ASSERT_TRUE(set.Insert(v.key, &v));
    // The high words compare signed and the low words unsigned. So 0x80000000, with high word 0,
    // follows 0x7FFFFFFF, and 0xFFFFFFFF00000000 precedes -1, whose high word is equal but whose
    // low word is larger.
    EXPECT_EQ(Visit(set), (std::vector<int64_t>{INT64_MIN, static_cast<int64_t>(0xFFFFFFFF00000000ull), -1, 0, 1,
                                                0x7FFFFFFF, 0x80000000, 0x100000000, INT64_MAX}));
    EXPECT_EQ(set.Count(), 9u);
}

TEST(NamedTSet, NullValueCountsAsAbsent)
{
    Keyed first{5}, second{5};
    KeyedSet set(false);
    EXPECT_TRUE(set.Insert(5, nullptr));
    EXPECT_EQ(set.Find(5), nullptr);
    // The null entry is filled by this insertion; after that the key is taken and a second value
    // is refused.
    EXPECT_TRUE(set.Insert(5, &first));
    EXPECT_FALSE(set.Insert(5, &second));
    EXPECT_EQ(set.Find(5), &first);
    set.Remove(5);
    set.Remove(6);
    EXPECT_EQ(set.Find(5), nullptr);
    EXPECT_EQ(set.Count(), 0u);
}

TEST(NamedTSet, WalkSurvivesRemovalOfVisitedAndUpcomingEntries)
{
    Keyed values[] = {{1}, {2}, {3}, {4}};
    KeyedSet set(false);
    for (Keyed& v : values)
        set.Insert(v.key, &v);
    struct Walk {
        KeyedSet* set;
        std::vector<int64_t> seen;
    } walk{&set, {}};
    set.ForEach(
        [](Keyed* value, void* user) {
            auto* w = static_cast<Walk*>(user);
            w->seen.push_back(value->key);
            if (value->key == 2) {
                // Removes the entry being visited and the one due next. The walk must skip 3 and
                // still reach 4 without stepping through a removed entry.
                w->set->Remove(2);
                w->set->Remove(3);
            }
        },
        &walk);
    EXPECT_EQ(walk.seen, (std::vector<int64_t>{1, 2, 4}));
}

TEST(NamedTSet, OwningSetDeletesOnRemoveClearAndDestruction)
{
    int deaths = 0;
    {
        num::NamedTSet<int64_t, Counted*> set(true);
        // Five values go in: Remove deletes one, Clear the other four, and the value under 7 dies
        // with the set as the sixth.
        for (int64_t key = -2; key <= 2; ++key)
            set.Insert(key, new CountedDerived(&deaths));
        set.Remove(-2);
        EXPECT_EQ(deaths, 1);
        set.Clear();
        EXPECT_EQ(deaths, 5);
        EXPECT_EQ(set.Count(), 0u);
        set.Insert(7, new CountedDerived(&deaths));
    }
    EXPECT_EQ(deaths, 6);

    // A stack object that the set must not delete, whether by Remove or by its own destruction.
    CountedDerived kept(&deaths);
    {
        num::NamedTSet<int64_t, Counted*> borrowed(false);
        borrowed.Insert(1, &kept);
        borrowed.Remove(1);
        borrowed.Insert(1, &kept);
    }
    EXPECT_EQ(deaths, 6);
}

} // namespace
