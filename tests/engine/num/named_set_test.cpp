/*
 * Checks a hash table that also fixes the order in which its entries are visited. Names are hashed
 * to 32-bit keys, and entries of one bucket stand together in ascending key order, with the runs
 * ordered by when their bucket was first filled. Growth re-inserts the entries and so can change
 * that order, which is why many tests compare whole sequences. The three constructor flags are
 * ownership of the values, case-insensitive names, and logging of refused duplicates.
 */
#include "engine/num/named_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/engine/num/counted.h"
#include "tests/support/log_capture.h"

namespace {

using numtest::Counted;
using numtest::CountedDerived;

// Small keys land in bucket (key mod 8) of a fresh table; of 64 buckets,
// 1 and 65 share bucket 17 and 17 and 81 share bucket 1.
using IntSet = num::NamedSet<int*>;

// Stands in as the value where only keys matter. Its address is not null, which counts because a
// null value is treated as a free slot.
int g_value = 0;

std::vector<uint32_t> Keys(const IntSet& set)
{
    std::vector<uint32_t> keys;
    for (auto [key, value] : set)
        keys.push_back(key);
    return keys;
}

// A failed ASSERT leaves only this helper, not the test that called it, so the test would go on
// with a partly filled set.
void AddKeys(IntSet& set, const std::vector<uint32_t>& keys)
{
    for (uint32_t key : keys)
        ASSERT_TRUE(set.AddByKey(key, &g_value)) << key;
}

TEST(NamedSet, OrdersByFirstFilledBucketThenAscendingKey)
{
    IntSet set(false, false, false);
    // 65, 17, 1 share bucket 1; 3, 11 bucket 3; 2, 10 bucket 2; 8 bucket 0.
    AddKeys(set, {65, 3, 17, 2, 1, 11, 8, 10});
    // 65 opens the first run, and 17 and then 1 are placed ahead of it. 3, 2 and 8 open the next
    // runs in that order; 11 and 10 join the runs of 3 and 2.
    EXPECT_EQ(Keys(set), (std::vector<uint32_t>{1, 17, 65, 3, 11, 2, 10, 8}));
    EXPECT_EQ(set.BucketCount(), 8u);
}

TEST(NamedSet, GrowthReinsertsInListOrder)
{
    IntSet set(false, false, false);
    // The ninth key, 81, is one more than the 8 buckets and sets off the growth.
    AddKeys(set, {65, 3, 17, 2, 1, 11, 8, 10, 81});
    // Re-inserting 1, 17, 65, 81 into 64 buckets splits bucket 1's run:
    // 1 and 65 share a bucket, as do 17 and 81.
    EXPECT_EQ(set.BucketCount(), 64u);
    EXPECT_EQ(Keys(set), (std::vector<uint32_t>{1, 65, 17, 81, 3, 11, 2, 10, 8}));
}

TEST(NamedSet, KnownKeyFallsInBucketTwo)
{
    IntSet set(false, true, false);
    ASSERT_TRUE(set.AddByKey(10, &g_value)); // bucket 2
    ASSERT_TRUE(set.AddByKey(3, &g_value));  // bucket 3
    // The low three bits of this hash are 3, so a plain modulo would place it after 3. Its place
    // behind 10 shows that higher bits take part in choosing the bucket.
    ASSERT_TRUE(set.Add("ABC", &g_value));   // 0x3637BCF3, joins 10's run
    EXPECT_EQ(Keys(set), (std::vector<uint32_t>{10, 0x3637BCF3u, 3}));
}

// Sets whose values are their own names, so the iteration order reads as names.
using NameSet = num::NamedSet<const char*>;

// Recomputes each key with case kept, so it suits only sets built with the case flag off.
std::vector<std::string> Names(const NameSet& set)
{
    std::vector<std::string> names;
    for (auto [key, value] : set) {
        EXPECT_EQ(key, num::HashString(value, false)) << value;
        names.push_back(value);
    }
    return names;
}

void AddNames(NameSet& set, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        ASSERT_TRUE(set.Add(name, name)) << name;
}

TEST(NamedSet, RealNamesIterateInTableOrder)
{
    NameSet set(false, false, true);
    AddNames(set, {"config", "fonts", "sounds", "ui", "layouts", "infos", "actions", "cutscenes"});
    // Eight names still fit eight buckets. infos was added sixth but is visited second, because it
    // shares the bucket that config opened.
    EXPECT_EQ(Names(set), (std::vector<std::string>{"config", "infos", "fonts", "sounds", "ui", "actions",
                                                    "layouts", "cutscenes"}));
    AddNames(set, {"localization", "video", "scripts", "precache"});
    EXPECT_EQ(set.BucketCount(), 64u);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"config", "infos", "scripts", "fonts", "sounds", "ui", "actions",
                                                    "layouts", "cutscenes", "localization", "video", "precache"}));
}

TEST(NamedSet, GrowsByEightfoldOnceCountExceedsBuckets)
{
    IntSet set(false, false, false);
    for (uint32_t key = 1; key <= 513; ++key) {
        // Multiplying by an odd number modulo 2^32 never maps two keys to one, so all 513
        // additions must succeed.
        ASSERT_TRUE(set.AddByKey(key * 2654435761u, &g_value));
        // Growth comes with the entry after a full count: the 9th, 65th and 513th.
        const uint32_t expected = key <= 8 ? 8 : key <= 64 ? 64 : key <= 512 ? 512 : 4096;
        ASSERT_EQ(set.BucketCount(), expected) << "after entry " << key;
    }
    EXPECT_EQ(set.Count(), 513u);
    EXPECT_EQ(Keys(set).size(), 513u);
    // Looks everything up again after three growths, to show that no entry was lost on the way.
    for (uint32_t key = 1; key <= 513; ++key)
        ASSERT_EQ(set.FindByKey(key * 2654435761u), &g_value) << key;
}

TEST(NamedSet, ClearStartsOverWithEightBuckets)
{
    IntSet set(false, false, false);
    AddKeys(set, {65, 3, 17, 2, 1, 11, 8, 10, 81});
    set.Clear();
    EXPECT_EQ(set.Count(), 0u);
    // The table had grown to 64 buckets with nine keys; Clear gives that up too.
    EXPECT_EQ(set.BucketCount(), 8u);
    EXPECT_EQ(set.FindByKey(65), nullptr);
    // Nothing of the old order remains: 3 now opens the first run, and 1 goes ahead of 65 in the
    // second.
    AddKeys(set, {3, 65, 1});
    EXPECT_EQ(Keys(set), (std::vector<uint32_t>{3, 1, 65}));
}

TEST(NamedSet, RemovalKeepsBucketRunsIntact)
{
    // Of 8 buckets: n < f < v share bucket 1, a is in bucket 6, g and o in bucket 0.
    NameSet set(false, false, false);
    AddNames(set, {"f", "n", "v", "a", "g"});
    ASSERT_EQ(Names(set), (std::vector<std::string>{"n", "f", "v", "a", "g"}));

    // Each removal hits a different edge. Without n the run must start at f, without v it must end
    // there, and without g bucket 0 must count as empty again.
    set.Remove("n", true); // first of its run
    set.Remove("v", true); // last of its run
    set.Remove("g", true); // alone in its bucket
    set.Remove("zzz", true);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"f", "a"}));
    EXPECT_EQ(set.Count(), 2u);
    EXPECT_EQ(set.Find("n"), nullptr);

    // n and v take their sorted places around f, while o refills the emptied bucket 0 and so opens
    // a new run at the end.
    AddNames(set, {"v", "n", "o"});
    EXPECT_EQ(Names(set), (std::vector<std::string>{"n", "f", "v", "a", "o"}));

    set.Remove("f", true); // inside its run
    EXPECT_EQ(Names(set), (std::vector<std::string>{"n", "v", "a", "o"}));
    AddNames(set, {"f"});
    EXPECT_EQ(Names(set), (std::vector<std::string>{"n", "f", "v", "a", "o"}));
}

TEST(NamedSet, CaseFlagDecidesWhichNamesMeet)
{
    NameSet folded(false, true, false);
    ASSERT_TRUE(folded.Add("Config", "Config"));
    // The refused addition leaves the first value in place, so each spelling finds "Config".
    EXPECT_FALSE(folded.Add("CONFIG", "CONFIG"));
    for (const char* name : {"Config", "CONFIG", "config"})
        EXPECT_STREQ(folded.Find(name), "Config") << name;
    EXPECT_EQ(folded.Count(), 1u);

    NameSet exact(false, false, false);
    AddNames(exact, {"Config", "CONFIG", "config"});
    EXPECT_STREQ(exact.Find(std::string("CONFIG")), "CONFIG");
    EXPECT_EQ(exact.Find("cOnfig"), nullptr);
    EXPECT_EQ(exact.Count(), 3u);
}

TEST(NamedSet, EmptyNameIsKeySeventeen)
{
    NameSet set(false, false, false);
    ASSERT_TRUE(set.Add("", "empty"));
    EXPECT_STREQ(set.FindByKey(17), "empty");
    EXPECT_TRUE(set.Has(std::string()));
}

TEST(NamedSet, NullValueIsTakenOverByTheNextAddition)
{
    NameSet set(false, false, true);
    testkit::LogCapture log;
    // A null value takes up an entry, yet Has reports it absent. The next addition fills that same
    // entry, so the count stays 1 and no duplicate is logged.
    ASSERT_TRUE(set.Add("slot", nullptr));
    EXPECT_FALSE(set.Has("slot"));
    EXPECT_TRUE(set.Add("slot", "filled"));
    EXPECT_STREQ(set.Find("slot"), "filled");
    EXPECT_EQ(set.Count(), 1u);
    EXPECT_EQ(log.Count("Duplicate"), 0) << log.All();
}

TEST(NamedSet, DuplicateIsRefusedAndReportedWhenAsked)
{
    testkit::LogCapture log;
    NameSet reporting(false, false, true);
    ASSERT_TRUE(reporting.Add("intro", "first"));
    EXPECT_FALSE(reporting.Add("intro", "second"));
    EXPECT_STREQ(reporting.Find("intro"), "first");
    EXPECT_EQ(log.Count("Duplicate named set entry: intro", util::MSG_BADDATA), 1) << log.All();

    // Additions by key have no name to report, so the message prints the key as a signed number:
    // 0xFFFFFFFE appears as -2.
    ASSERT_TRUE(reporting.AddByKey(0xFFFFFFFEu, "first"));
    EXPECT_FALSE(reporting.AddByKey(0xFFFFFFFEu, "second"));
    EXPECT_EQ(log.Count("Duplicate named set key: -2", util::MSG_BADDATA), 1) << log.All();

    // Drops the two messages above, so that any line found below comes from the quiet set.
    log.Clear();
    NameSet quiet(false, false, false);
    ASSERT_TRUE(quiet.Add("intro", "first"));
    EXPECT_FALSE(quiet.Add("intro", "second"));
    EXPECT_EQ(log.Lines().size(), 0u) << log.All();
}

TEST(NamedSet, NamesWithEqualHashesAreOneKey)
{
    // Two unrelated names that hash alike (0x4E1BAF9D).
    ASSERT_EQ(num::HashString("qrhtywq", false), num::HashString("cewadgk", false));
    NameSet set(false, false, true);
    testkit::LogCapture log;
    ASSERT_TRUE(set.Add("qrhtywq", "first"));
    // Entries are told apart by hash alone. The second name is refused, and looking it up returns
    // the value stored under the first.
    EXPECT_FALSE(set.Add("cewadgk", "second"));
    EXPECT_STREQ(set.Find("cewadgk"), "first");
    EXPECT_STREQ(set.Find("qrhtywq"), "first");
    EXPECT_EQ(log.Count("Duplicate named set entry: cewadgk"), 1) << log.All();
}

using CountedSet = num::NamedSet<Counted*>;

TEST(NamedSet, OwningSetDeletesOnRequestClearAndDestruction)
{
    int deaths = 0;
    {
        CountedSet set(true, false, false);
        auto* kept = new CountedDerived(&deaths);
        set.Add("a", kept);
        set.Add("b", new CountedDerived(&deaths));
        set.Add("c", new CountedDerived(&deaths));
        set.Add("d", new CountedDerived(&deaths));

        set.Remove("a", false); // left alive: the caller asked for no deletion
        EXPECT_EQ(deaths, 0);
        EXPECT_FALSE(set.Has("a"));
        // The set no longer holds this value, so the test must delete it: one death here, b makes
        // two, and Clear adds c and d for four.
        delete kept;
        set.Remove("b", true);
        EXPECT_EQ(deaths, 2);
        set.Clear();
        EXPECT_EQ(deaths, 4);
        set.Add("e", new CountedDerived(&deaths));
    }
    EXPECT_EQ(deaths, 5);
}

TEST(NamedSet, NonOwningSetNeverDeletes)
{
    int deaths = 0;
    // Declared outside the inner block so that they outlive the set, and counted only after the
    // final check.
    CountedDerived a(&deaths), b(&deaths), c(&deaths);
    {
        CountedSet set(false, false, false);
        set.Add("a", &a);
        set.Add("b", &b);
        set.Add("c", &c);
        set.Remove("a", true);
        EXPECT_FALSE(set.Has("a"));
        set.Clear();
        set.Add("c", &c);
    }
    EXPECT_EQ(deaths, 0);
}

// A value that looks itself up while it is being deleted.
struct SelfLookup : Counted {
    SelfLookup(int* deaths, CountedSet* set) : Counted(deaths), set_(set) {}
    // Adds a death only if the set no longer finds "self". Were the value deleted before its entry
    // was unlinked, the count would stay too low.
    ~SelfLookup() override
    {
        if (!set_->Has("self"))
            ++*deaths_;
    }
    CountedSet* set_;
};

TEST(NamedSet, ValueIsDeletedAfterItsEntryIsGone)
{
    int deaths = 0;
    CountedSet set(true, false, false);
    set.Add("self", new SelfLookup(&deaths, &set));
    set.Remove("self", true);
    EXPECT_EQ(deaths, 1);
    set.Add("self", new SelfLookup(&deaths, &set));
    // Clear must meet the same rule as Remove: the set has to answer lookups correctly while it
    // deletes its values.
    set.Clear();
    EXPECT_EQ(deaths, 2);
}

} // namespace
