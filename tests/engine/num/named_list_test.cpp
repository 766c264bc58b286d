/*
 * Checks a list that keeps its values in a chosen order while also finding them by name. Additions
 * at the front, at the back or before another name return false when the name is already present,
 * and the order is read back through forward or reverse iteration. The first constructor flag
 * makes the list own its values, the second makes names match regardless of case. Ownership is
 * tested by counting destructor runs.
 */
#include "engine/num/named_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/num/counted.h"

namespace {

using numtest::Counted;
using numtest::CountedDerived;

// Values are their own names, so the order reads as names.
using NameList = num::NamedList<const char*>;

// A null value becomes "(null)" because building a std::string from a null pointer is undefined.
std::vector<std::string> Names(const NameList& list)
{
    std::vector<std::string> names;
    for (const char* value : list)
        names.push_back(value ? value : "(null)");
    return names;
}

TEST(NamedList, KeepsTheOrderOfAdditions)
{
    NameList list(false, false);
    EXPECT_TRUE(list.AddBack("b", "b"));
    EXPECT_TRUE(list.AddFront("a", "a"));
    EXPECT_TRUE(list.AddBack(std::string("d"), "d"));
    EXPECT_TRUE(list.InsertBefore("c", "c", "d"));
    EXPECT_TRUE(list.InsertBefore("e", "e", "nowhere")); // absent other name: to the back
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(list.Count(), 5u);
}

TEST(NamedList, WalksBackToFront)
{
    NameList list(false, false);
    std::vector<std::string> names;
    // On an empty list rbegin must already equal rend, so nothing is collected.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        names.push_back(*it);
    EXPECT_TRUE(names.empty());
    for (const char* name : {"b", "c"})
        list.AddBack(name, name);
    list.AddFront("a", "a");
    // Taking off the last entry must move the tail back to b, or d would be linked behind a
    // removed entry and the reverse walk would break.
    list.Remove("c", false);
    list.AddBack("d", "d");
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        names.push_back(*it);
    EXPECT_EQ(names, (std::vector<std::string>{"d", "b", "a"}));
}

TEST(NamedList, RefusesNamesAlreadyPresent)
{
    NameList list(false, false);
    ASSERT_TRUE(list.AddBack("a", "first"));
    EXPECT_FALSE(list.AddBack("a", "second"));
    EXPECT_FALSE(list.AddFront("a", "second"));
    // Even with the name itself as the place to insert, the duplicate check wins.
    EXPECT_FALSE(list.InsertBefore("a", "second", "a"));
    EXPECT_STREQ(list.Find("a"), "first");
    EXPECT_EQ(list.Count(), 1u);
}

TEST(NamedList, LookupsFollowTheCaseFlag)
{
    NameList folded(false, true);
    ASSERT_TRUE(folded.AddBack("Button", "Button"));
    EXPECT_TRUE(folded.Has("BUTTON"));
    EXPECT_FALSE(folded.AddBack("button", "button"));
    // The name to insert before is folded as well, so Label lands ahead of Button.
    EXPECT_TRUE(folded.InsertBefore("Label", "Label", "bUtToN"));
    EXPECT_EQ(Names(folded), (std::vector<std::string>{"Label", "Button"}));

    NameList exact(false, false);
    ASSERT_TRUE(exact.AddBack("Button", "Button"));
    EXPECT_FALSE(exact.Has("BUTTON"));
    EXPECT_EQ(exact.Find(std::string("button")), nullptr);
}

TEST(NamedList, RemovesByName)
{
    NameList list(false, false);
    for (const char* name : {"a", "b", "c"})
        list.AddBack(name, name);
    // The values are string literals; the delete request has no effect because this list does not
    // own them.
    list.Remove("b", true);
    list.Remove("x", true);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "c"}));
    list.Remove("a", false);
    list.Remove(std::string("c"), false);
    EXPECT_EQ(list.Count(), 0u);
    // Adding after the list has been emptied one by one shows that both ends were reset.
    EXPECT_TRUE(list.AddFront("b", "b"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b"}));
}

TEST(NamedList, OwningListDeletesOnRequestAndDestruction)
{
    int deaths = 0;
    {
        num::NamedList<Counted*> list(true, false);
        list.AddBack("a", new CountedDerived(&deaths));
        list.AddBack("b", new CountedDerived(&deaths));
        auto* kept = new CountedDerived(&deaths);
        list.AddBack("c", kept);
        list.Remove("a", true);
        EXPECT_EQ(deaths, 1);
        // Removing without deletion hands c back to the test, which deletes it by hand. That makes
        // two deaths, and b follows as the third when the list goes out of scope.
        list.Remove("c", false);
        EXPECT_EQ(deaths, 1);
        delete kept;
        EXPECT_EQ(deaths, 2);
    }
    EXPECT_EQ(deaths, 3);

    {
        num::NamedList<Counted*> list(true, false);
        list.AddBack("a", new CountedDerived(&deaths));
        list.AddBack("b", new CountedDerived(&deaths));
        // Clear deletes both values, taking the count from 3 to 5, and leaves the list usable: the
        // name a is free again.
        list.Clear();
        EXPECT_EQ(deaths, 5);
        EXPECT_EQ(list.Count(), 0u);
        EXPECT_TRUE(list.AddBack("a", new CountedDerived(&deaths)));
    }
    EXPECT_EQ(deaths, 6);

    // This object lives on the stack, so a delete by the list would be an error. Its own
    // destructor runs after the last check, which is why the count stays at 6.
    CountedDerived borrowed(&deaths);
    {
        num::NamedList<Counted*> list(false, false);
        list.AddBack("a", &borrowed);
        list.Remove("a", true);
        list.AddBack("a", &borrowed);
    }
    EXPECT_EQ(deaths, 6);
}

} // namespace
