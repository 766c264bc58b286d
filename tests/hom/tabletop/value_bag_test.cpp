// The bag of tile values: every value once per copy before it refills,
// and values handed back or taken out by hand.
#include <gtest/gtest.h>

#include <set>

#include "hom/tabletop/value_bag.h"

namespace {

TEST(ValueBagTest, FiftyTwoValuesOfOneCopyComeOutDistinctThenAgain)
{
    tabletop::ValueBag bag;
    // Init(52, 1) gives the values 1 to 52, one copy each. Every draw lies in that range, so 52
    // different ones mean that none came twice and none was left out. The second round starts with
    // Remaining at 0, so its first draw has to refill the bag.
    bag.Init(52, 1);
    for (int round = 0; round < 2; ++round) {
        std::set<int32_t> seen;
        for (int i = 0; i < 52; ++i) {
            const int32_t value = bag.Draw();
            EXPECT_TRUE(value >= 1 && value <= 52) << value;
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), 52u) << "round " << round;
        EXPECT_EQ(bag.Remaining(), 0);
    }
    bag.Draw();
    EXPECT_EQ(bag.Remaining(), 51) << "an empty bag refills before the next draw";
}

TEST(ValueBagTest, CopiesReturnsAndTakes)
{
    tabletop::ValueBag bag;
    bag.Init(3, 2);
    EXPECT_EQ(bag.Remaining(), 6);
    bag.Take(2);
    bag.Take(2);
    // Both copies of 2 are already out, so this third Take changes nothing: 6 - 2 leaves 4.
    bag.Take(2);
    EXPECT_EQ(bag.CountOf(2), 2) << "no more than the copies";
    EXPECT_EQ(bag.Remaining(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(bag.Draw(), 2) << "both copies of 2 are out";
    EXPECT_EQ(bag.Remaining(), 0);
    bag.Return(3);
    EXPECT_EQ(bag.CountOf(3), 1);
    EXPECT_EQ(bag.Draw(), 3) << "the returned value is the only one left";
    // After Reset no copy of 1 is out to be returned, and 0 and 4 lie outside the range 1 to 3, so
    // Drawn stays at 0.
    bag.Reset();
    bag.Return(1);
    bag.Return(0);
    bag.Take(4);
    EXPECT_EQ(bag.Drawn(), 0) << "nothing to return, values outside the bag ignored";

    tabletop::ValueBag unset;
    unset.Init(0, 0);
    EXPECT_EQ(unset.Draw(), 1) << "a bag of no values holds one value";
}

} // namespace
