// The hidden-object keyword rules: lists and terms, which set a keyword
// lives in, progress levels, the '%' form with its value on the left,
// temporary and room-bound keywords, the keyword mode of a replay, and the
// listeners that hear of changes.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/tables/keyword_test.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace hostest {
namespace {

// Makes a room pointer out of a number, so that tests can tell rooms apart by address: RoomAt(2)
// is 0x2000. No object lies behind it, so it may be compared but not dereferenced, and n must not
// be 0, which would give the null that means no room.
hom::HOMRoom* RoomAt(int n) { return reinterpret_cast<hom::HOMRoom*>(static_cast<uintptr_t>(0x1000 * n)); }

// Members are built in the order they are declared: the store needs the directory's path, so dir_
// has to stay above store_, and it also outlives the store on the way down.
class KeywordsTest : public ::testing::Test {
protected:
    void SetUp() override { store_.AddProfiles({"Ann", "Bob"}); }

    // Asks one stored set by passing the two flags as opposites: true reads the profile's own set,
    // false the shared one. Temporary keywords do not count here, which is how the tests tell a
    // stored level from a pending one.
    int32_t Stored(const std::string& name, bool inProfile)
    {
        return store_.GetKeywords().GetLevel(name, inProfile, !inProfile);
    }

    testkit::TempDir dir_;
    HOStore store_{dir_.Path()};
    testkit::LogCapture log_;
};

TEST_F(KeywordsTest, ListsSplitOnEverySeparatorAndDropEmptyPieces)
{
    EXPECT_EQ(store_.SetKeywords("a,b;c/d&e", 0, nullptr), 5);
    EXPECT_TRUE(store_.TestKeywords("a&b&c&d&e", false, nullptr));
    EXPECT_EQ(store_.SetKeywords(" f , ,g ", 0, nullptr), 2);
    EXPECT_TRUE(store_.TestKeywords("f;g", false, nullptr));

    EXPECT_FALSE(store_.TestKeywords("", false, nullptr));
    EXPECT_TRUE(store_.TestKeywords(", ;", false, nullptr)) << "no pieces: every one of none holds";
    EXPECT_FALSE(store_.TestKeywords(", ;", true, nullptr));
    EXPECT_TRUE(store_.TestKeywords("nothing, a", true, nullptr));
    EXPECT_FALSE(store_.TestKeywords("nothing, a", false, nullptr));
}

TEST_F(KeywordsTest, TermsSetAndTestLevels)
{
    struct Case {
        const char* set;
        int32_t level; // of k afterwards
    };
    // Each step starts from the level the one before left.
    const Case steps[] = {
        {"k", 1},     {"k[3]", 3},  {"k[+2]", 5}, {"k[-1]", 4},   {"k[+0]", 4}, {"k[-9]", 0},
        {"k[7]", 7},  {"k[0]", 0},  {"k[5]", 5},  {"k[]", 0},     {"k[4]", 4},  {"k[x]", 0},
        {"k[ 6]", 6}, {"k[-5]", 1}, {"k[2", 1},
    };
    // Without a sign the number is the new level, with a sign it is added to the old one: 3, then
    // +2 gives 5, then -1 gives 4. The sum stops at 0, so 4 with -9 gives 0, and brackets without
    // a readable number count as 0.
    for (const Case& step : steps) {
        store_.SetKeywords(step.set, 0, nullptr);
        if (step.set == std::string("k[-5]"))
            continue;
        EXPECT_EQ(store_.GetKeywordLevel("k"), step.level) << step.set;
    }
    // "k[2" has no closing bracket: it names a keyword of its own.
    EXPECT_EQ(store_.GetKeywordLevel("k[2"), 1);

    store_.SetKeywords("k[3]", 0, nullptr);
    struct Test {
        const char* term;
        bool holds;
    };
    // A number in a test is a lower bound: with k at 3, 'k[3]' and 'k[0]' hold and 'k[4]' does
    // not. 'k[x]' reads as 0 and so holds, and 'K[3]' shows that case does not matter in names.
    const Test tests[] = {
        {"k", true},      {"k[3]", true},   {"k[4]", false}, {"!k[4]", true}, {"!k[3]", false},
        {"k[0]", true},   {"k[-5]", true},  {"!k", false},   {"!none", true}, {"none", false},
        {"K[3]", true},   {"k[x]", true},
    };
    for (const Test& test : tests)
        EXPECT_EQ(store_.TestKeyword(test.term), test.holds) << test.term;

    // '!' alone is a keyword of that name.
    EXPECT_FALSE(store_.TestKeyword("!"));
    store_.SetKeywords("!", 0, nullptr);
    EXPECT_TRUE(store_.TestKeyword("!"));
    EXPECT_EQ(Stored("!", true), 1);
}

TEST_F(KeywordsTest, GlobalTrueMeansTheProfilesOwnSet)
{
    store_.SetKeywords("shared_key, own_key, undefined_key", 0, nullptr);
    EXPECT_EQ(Stored("shared_key", false), 1) << "defined with Global false: the shared set";
    EXPECT_EQ(Stored("shared_key", true), 0);
    EXPECT_EQ(Stored("own_key", true), 1) << "Global true: the profile's set";
    EXPECT_EQ(Stored("own_key", false), 0);
    EXPECT_EQ(Stored("undefined_key", true), 1);

    store_.SelectProfile(1);
    EXPECT_TRUE(store_.TestKeyword("shared_key"));
    EXPECT_FALSE(store_.TestKeyword("own_key"));
    EXPECT_FALSE(store_.TestKeyword("undefined_key"));
}

TEST_F(KeywordsTest, ProgressLevelsCountEarlierLevelsAsSet)
{
    EXPECT_FALSE(store_.TestKeyword("act2"));
    store_.SetKeywords("act3", 0, nullptr);
    EXPECT_EQ(store_.GetReachedLevel(), 3);
    EXPECT_TRUE(store_.TestKeyword("act2")) << "never set, but level 3 was reached";
    EXPECT_TRUE(store_.TestKeyword("act1"));
    EXPECT_FALSE(store_.TestKeyword("!act2"));
    EXPECT_EQ(Stored("act2", true), 0) << "not written";

    store_.SetKeywords("act3[0]", 0, nullptr);
    EXPECT_EQ(store_.GetReachedLevel(), 3) << "any set of a defined keyword raises the level";
    // The reached level is kept apart from the keywords and does not fall when one is cleared.
    // This call works it out again, and with act3 back at 0 it drops from 3 to 0.
    store_.UpdateReachedLevel();
    EXPECT_EQ(store_.GetReachedLevel(), 0);
    EXPECT_FALSE(store_.TestKeyword("act2"));
}

TEST_F(KeywordsTest, LogicFormPutsTheValueOnTheLeft)
{
    store_.SetKeywords("coins[5], lamp", 0, nullptr);
    // The number is compared with the level, not the level with the number: '%coins>3' asks
    // whether 3 > 5 and fails, '%coins<3' asks whether 3 < 5 and holds. Without brackets
    // '%none&lamp|coins' groups as (none&lamp)|coins and holds, while '%none&(lamp|coins)' fails
    // on none.
    const std::pair<const char*, bool> cases[] = {
        {"%coins>3", false}, {"%coins<3", true},   {"%coins<7", false}, {"%coins>7", true},
        {"%coins=5", true},  {"%coins!=5", false}, {"%coins>=5", true}, {"%coins<=4", true},
        {"%coins==3", false}, {"%lamp", true},     {"%!lamp", false},   {"%lamp&coins", true},
        {"%none|lamp", true}, {"%none^lamp", true}, {"%none&lamp|coins", true}, {"%none&(lamp|coins)", false},
        {"%", false},
    };
    for (const auto& [expression, holds] : cases)
        EXPECT_EQ(store_.TestKeywords(expression, false, nullptr), holds) << expression;

    // There is no '==': the value text '=3' reads as 0.
    store_.SetKeywords("coins[0]", 0, nullptr);
    EXPECT_TRUE(store_.TestKeywords("%coins==3", false, nullptr));

    EXPECT_FALSE(store_.TestKeywords("%(lamp", false, nullptr));
    EXPECT_TRUE(log_.Contains("Invalid logic syntax in (lamp", util::MSG_BADDATA)) << log_.All();

    // '%c:' alone is the '%' form of the text 'c:'.
    EXPECT_FALSE(store_.TestKeywords("%c:", false, nullptr));
    store_.SetKeywords("c:", 0, nullptr);
    EXPECT_TRUE(store_.TestKeywords("%c:", false, nullptr));

    // The level operations refuse the '%' form.
    EXPECT_EQ(store_.GetKeywordLevel("%coins"), 0);
    EXPECT_TRUE(log_.Contains("Cannot test logic '%coins' using GetKeywordLevel", util::MSG_BADDATA));
    // Refusal means level 0 plus a message that names the method called, so the result alone does
    // not tell it from an unset keyword.
    EXPECT_EQ(store_.GetKeywordLevels("%coins", true), 0);
    EXPECT_TRUE(log_.Contains("Cannot test logic '%coins' using GetKeywordLevels", util::MSG_BADDATA));
}

TEST_F(KeywordsTest, LevelsOfAListSumOrTakeTheHighest)
{
    store_.SetKeywords("a[2], b[5], c[1]", 0, nullptr);
    // The flag asks for the sum, in which a negated term is subtracted: 2 + 5 = 7 here and 2 - 5 =
    // -3 on the next line.
    EXPECT_EQ(store_.GetKeywordLevels("a, b", true), 7);
    EXPECT_EQ(store_.GetKeywordLevels("a, !b", true), -3);
    EXPECT_EQ(store_.GetKeywordLevels("a, b, c", false), 5);
    EXPECT_EQ(store_.GetKeywordLevels("a, !b", false), 2);
    EXPECT_EQ(store_.GetKeywordLevel("a[2]"), 0) << "the name is taken as written";
}

TEST_F(KeywordsTest, TemporaryKeywordsStayOutOfTheStoreUntilCommitted)
{
    // In this form the second argument asks for a temporary set and the last one for telling the
    // listeners.
    store_.SetKeywords("hall_lit", true, nullptr, false);
    EXPECT_TRUE(store_.TestKeyword("hall_lit"));
    EXPECT_EQ(Stored("hall_lit", true), 0);

    store_.SetKeywords("c4[7]", 0, nullptr);
    store_.SetKeywords("c4[4]", true, nullptr, false);
    EXPECT_EQ(store_.GetKeywordLevel("c4"), 11) << "stored and temporary levels add up";

    // The commit writes the temporary level over the stored one instead of adding it. For c4 this
    // means 4 and not 11, so the level drops from the sum seen before the commit.
    store_.CommitTemporaryKeywords(nullptr);
    EXPECT_EQ(store_.GetTempKeywords().Count(), 0u);
    EXPECT_EQ(Stored("hall_lit", true), 1) << "level 1: the plain name";
    EXPECT_EQ(Stored("c4", true), 4) << "level 4: 'c4[4]', absolute";
}

TEST_F(KeywordsTest, ACommitStoresTheTemporaryLevelEvenZero)
{
    store_.SetKeywords("t0", 0, nullptr);
    // Stored level 1 and temporary level 0 would add up to 1, but the yes or no test looks at the
    // temporary entry alone once there is one.
    store_.SetKeywords("t0[0]", HOMGameRMS::KEYWORD_TEMPORARY, nullptr);
    EXPECT_FALSE(store_.TestKeyword("t0")) << "the temporary level is the one tested";
    store_.CommitTemporaryKeywords(nullptr);
    EXPECT_EQ(Stored("t0", true), 0) << "cleared for good";
    EXPECT_FALSE(store_.TestKeyword("t0"));
}

// Counts the commit's notifications; a commit that never ends is stopped
// after a hundred by switching the mode off, so that the test ends either way.
struct RunawayGuard {
    HOMGameRMS* store = nullptr;
    int heard = 0;
};

void StopRunaway(void* owner, const char*, int32_t)
{
    auto* guard = static_cast<RunawayGuard*>(owner);
    // Equality makes the switch happen once, while the count goes on. A commit stopped this way
    // leaves heard at 100 or more, so the test fails instead of hanging.
    if (++guard->heard == 100)
        guard->store->SetKeywordMode(0, false);
}

TEST_F(KeywordsTest, ACommitWhileEverySetIsTemporaryStoresAndEnds)
{
    RunawayGuard guard{&store_};
    // The store keeps the raw address of guard and outlives this test body, so the listener has to
    // be removed before guard goes out of scope.
    store_.AddKeywordListener(&guard, &StopRunaway, 0, false);
    store_.SetKeywordMode(1, false);
    store_.SetKeywords("m1, m2[3]", 0, nullptr);
    ASSERT_EQ(store_.GetTempKeywords().Count(), 2u);
    store_.CommitTemporaryKeywords(nullptr);
    store_.RemoveKeywordListener(&guard);
    EXPECT_EQ(guard.heard, 2) << "one write each";
    EXPECT_EQ(store_.GetTempKeywords().Count(), 0u);
    EXPECT_EQ(Stored("m1", true), 1);
    EXPECT_EQ(Stored("m2", true), 3);
    EXPECT_EQ(store_.GetKeywordMode(), 1) << "the mode stays";
    store_.SetKeywords("m3", 0, nullptr);
    EXPECT_EQ(Stored("m3", true), 0) << "and sets are temporary again";
}

TEST_F(KeywordsTest, RoomBoundKeywordsApplyOnlyInTheirRoomAndAreNeverCommitted)
{
    store_.SetKeywords("in_hall", true, RoomAt(1), false);
    store_.SetKeywords("unbound", true, nullptr, false);
    ASSERT_TRUE(store_.GetTempKeywords().Find("in_hall")->roomBound);
    EXPECT_FALSE(store_.TestKeyword("in_hall")) << "no room is active";
    EXPECT_TRUE(store_.TestKeyword("!in_hall"));
    EXPECT_EQ(store_.GetKeywordLevel("in_hall"), 0);

    store_.CommitTemporaryKeywords(nullptr);
    EXPECT_EQ(Stored("in_hall", true), 0);
    EXPECT_EQ(Stored("unbound", true), 1);

    // A commit for one room writes that room's keywords only. Keywords that
    // the mode made temporary keep their room without being bound to it.
    store_.SetKeywordMode(1, false);
    store_.SetKeyword("hall_key", 0, RoomAt(1));
    store_.SetKeyword("attic_key", 0, RoomAt(2));
    store_.SetKeyword("free_key", 0, nullptr);
    store_.SetKeywordMode(0, false);
    // Keywords of other rooms and of no room are dropped along with the written ones rather than
    // kept for a later commit: the set is empty afterwards, yet attic_key and free_key never
    // reached the store.
    store_.CommitTemporaryKeywords(RoomAt(1));
    EXPECT_EQ(Stored("hall_key", true), 1);
    EXPECT_EQ(Stored("attic_key", true), 0);
    EXPECT_EQ(Stored("free_key", true), 0);
    EXPECT_EQ(store_.GetTempKeywords().Count(), 0u);
}

TEST_F(KeywordsTest, ClearingFollowsItsArguments)
{
    store_.SetKeywords("a", true, RoomAt(1), false);
    store_.SetKeyword("b", HOMGameRMS::KEYWORD_ROOM_BOUND, RoomAt(1));
    store_.SetKeywords("c", true, RoomAt(2), false);
    EXPECT_EQ(Stored("b", true), 1) << "without the temporary flag 'b' is stored";
    store_.SetKeywordMode(1, false);
    store_.SetKeyword("d", 0, RoomAt(1));
    store_.SetKeyword("e", HOMGameRMS::KEYWORD_ROOM_BOUND, RoomAt(1));
    EXPECT_FALSE(store_.GetTempKeywords().Find("d")->roomBound);
    EXPECT_TRUE(store_.GetTempKeywords().Find("e")->roomBound);

    // The arguments after the room are notification, all keywords, and room-bound ones only. With
    // the last one set, a keyword goes only if it is bound and belongs to this very room, as a and
    // e do.
    store_.ClearTemporaryKeywords(RoomAt(1), false, true, true);
    EXPECT_EQ(store_.GetTempKeywords().Find("a"), nullptr) << "room-bound in that room";
    EXPECT_EQ(store_.GetTempKeywords().Find("e"), nullptr);
    EXPECT_NE(store_.GetTempKeywords().Find("d"), nullptr) << "not room-bound";
    EXPECT_NE(store_.GetTempKeywords().Find("c"), nullptr) << "another room";

    // Not all, while the mode makes sets temporary: only explicit ones go.
    store_.ClearTemporaryKeywords(nullptr, false, false, false);
    // A null room matches every room here, so c goes although it was bound to room 2; d stays
    // because only the mode had made it temporary.
    EXPECT_EQ(store_.GetTempKeywords().Find("c"), nullptr);
    EXPECT_NE(store_.GetTempKeywords().Find("d"), nullptr);

    store_.ClearTemporaryKeywords(nullptr, false, true, false);
    EXPECT_EQ(store_.GetTempKeywords().Count(), 0u);
}

struct Heard {
    std::vector<std::pair<int32_t, std::string>> calls;
};

// Copies the name into a string, so that the record outlives the character pointer handed to the
// listener. The pair holds the user value first.
void Listen(void* owner, const char* name, int32_t user)
{
    static_cast<Heard*>(owner)->calls.emplace_back(user, name);
}

TEST_F(KeywordsTest, ListenersHearChangesInOwnerOrder)
{
    Heard owners[2];
    store_.AddKeywordListener(&owners[1], &Listen, 1, false);
    store_.AddKeywordListener(&owners[0], &Listen, 0, false);
    // Registered twice, the owner still has one entry: the false at the end keeps the first user
    // value, and the set below is heard once instead of twice.
    store_.AddKeywordListener(&owners[0], &Listen, 9, false);

    store_.SetKeywords("door", false, nullptr, true);
    ASSERT_EQ(owners[0].calls.size(), 1u);
    EXPECT_EQ(owners[0].calls[0], std::make_pair(0, std::string("door"))) << "kept without replace";
    EXPECT_EQ(owners[1].calls[0], std::make_pair(1, std::string("door")));

    store_.SetKeywords("quiet", false, nullptr, false);
    store_.ClearTemporaryKeywords(nullptr, true, true, false);
    EXPECT_EQ(owners[0].calls.size(), 1u) << "no change without notify, no clear without keywords";

    store_.SetKeywords("t", true, nullptr, false);
    store_.AddKeywordListener(&owners[0], &Listen, 5, true);
    store_.ClearTemporaryKeywords(nullptr, true, true, false);
    ASSERT_EQ(owners[0].calls.size(), 2u);
    EXPECT_EQ(owners[0].calls[1], std::make_pair(5, std::string()));

    store_.RemoveKeywordListener(&owners[0]);
    store_.RemoveKeywordListener(&owners[1]);
    store_.SetKeywords("door", false, nullptr, true);
    EXPECT_EQ(owners[0].calls.size(), 2u);
}

TEST_F(KeywordsTest, ReplayModeSandboxesKeywords)
{
    store_.SetKeywords("shared_key, own_key", 0, nullptr);
    store_.SetKeywords("pending", true, nullptr, false);
    // Passing true commits what is pending before the mode changes. Afterwards sets go to the
    // temporary keywords alone and the store is left as it was.
    store_.SetKeywordMode(HOMGameRMS::kReplayKeywordMode, true);
    EXPECT_EQ(Stored("pending", true), 1) << "committed on entry";

    store_.SetKeywords("x", 0, nullptr);
    EXPECT_TRUE(store_.TestKeyword("x"));
    EXPECT_EQ(Stored("x", true), 0);
    EXPECT_FALSE(store_.TestKeyword("own_key")) << "stored keywords count as unset";
    EXPECT_TRUE(store_.TestKeyword("!shared_key"));
    store_.CommitTemporaryKeywords(nullptr);
    EXPECT_EQ(Stored("x", true), 0) << "no commit in the replay";

    // Leaving: the old mode back without commit, then every temporary dropped.
    store_.SetKeywordMode(0, false);
    store_.ClearTemporaryKeywords(nullptr, false, true, false);
    EXPECT_FALSE(store_.TestKeyword("x"));
    EXPECT_TRUE(store_.TestKeyword("own_key"));

    // Selecting a profile ends the mode too.
    store_.SetKeywordMode(HOMGameRMS::kReplayKeywordMode, true);
    store_.SetKeywords("y", 0, nullptr);
    store_.SelectProfile(0);
    EXPECT_EQ(store_.GetKeywordMode(), 0);
    EXPECT_FALSE(store_.TestKeyword("y"));

    // From mode 4 keywords are off.
    store_.SetKeywordMode(4, false);
    EXPECT_EQ(store_.SetKeywords("z", 0, nullptr), 0);
    // With keywords off a test fails whatever it asks, so a failing '!z' does not mean that z is
    // set.
    EXPECT_FALSE(store_.TestKeywords("!z", false, nullptr));
    EXPECT_EQ(store_.GetKeywordLevel("own_key"), 0);
}

TEST_F(KeywordsTest, ComplexLogicWithoutAnEvaluatorIsReported)
{
    // Text after 'c:' needs an evaluator for complex logic, and without one the test fails with a
    // message. '%c:' alone, tested further up, takes the plain logic path instead.
    EXPECT_FALSE(store_.TestKeywords("%c:lamp", false, nullptr));
    EXPECT_TRUE(log_.Contains("No complex logic to evaluate '%c:lamp' with!!", util::MSG_BADDATA)) << log_.All();
}

// The design tables test their keyword conditions through the live store.
TEST(TableKeywordTest, FollowsTheLiveStore)
{
    testkit::TempDir dir;
    {
        // The inner scope ends the store before the last check. The pointer from GetKeywordTest is
        // good only while the store lives and is null afterwards, so code that uses it has to ask
        // again and check for null. The directory is declared outside to outlast the store.
        HOStore store{dir.Path()};
        store.AddProfiles({"Ann"});
        const hom::KeywordTest* test = hom::GetKeywordTest();
        ASSERT_NE(test, nullptr);
        EXPECT_FALSE((*test)("lamp_lit"));
        store.SetKeywords("lamp_lit", 0, nullptr);
        EXPECT_TRUE((*test)("lamp_lit"));
    }
    EXPECT_EQ(hom::GetKeywordTest(), nullptr);
}

} // namespace
} // namespace hostest
