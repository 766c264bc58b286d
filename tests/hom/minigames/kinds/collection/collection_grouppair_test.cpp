// The group pair collection: decoys, the order of the groups, and a pair
// of another group picked as a wrong pick.
#include <algorithm>

#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/collection/hom_minigame_col_grouppair.h"
#include "tests/hom/minigames/kinds/collection/collection_kit.h"

namespace {

using colkit::Piece;
using hom::HOMMinigameColGroupPair;

// The tests build one group pair game at a time from a script row, open it, drive it with clicks
// and read its pieces, groups and counters. The game is owned by the fixture, and the tests work
// through a borrowed pointer to it. The "groups" item list gives two red items, one green one and
// two decoys, so three pairs in two groups are in play. Clicks go through the game's own click
// handler, while the hover is set by hand because no frame runs to find it.
class CollectionGroupPair : public colkit::CollectionTest {
protected:
    // The pointer is borrowed from game and is good only until the next call or a reset, since
    // either one destroys the object behind it.
    HOMMinigameColGroupPair* Groups(const std::string& parameters)
    {
        game = Make("Minigames = { { Name = 'g', Type = 'col_grouppair', ItemC = 3, ItemList = 'groups', "
                    "Layout = 'wide', Parameters = '" +
                        parameters + "' } }",
                    "g");
        game->Open();
        return static_cast<HOMMinigameColGroupPair*>(game.get());
    }
    ~CollectionGroupPair() override
    {
        // The game was made with the address of hintRoom, a base fixture member, so it is closed
        // here while that room still exists. Tests that have already reset the game skip this.
        if (game)
            game->Close();
    }

    std::unique_ptr<hom::HOMMinigameCollection> game;
};

TEST_F(CollectionGroupPair, DecoysAreDrawnBetweenTheBoundsAndRepeatWhenThePoolRunsOut)
{
    struct Case {
        const char* parameters;
        size_t decoys;
    };
    // Without MaxDecoy the count is exactly MinDecoy, and a maximum below the minimum gives no
    // decoys. Five decoys from a pool of two items can only come about by repeating them.
    const Case cases[] = {
        {"MinDecoy[2],MaxDecoy[1]", 0},
        {"MinDecoy[3]", 3},
        {"MinDecoy[5]", 5},
        {"", 0},
    };
    for (const Case& c : cases) {
        HOMMinigameColGroupPair* groups = Groups(c.parameters);
        const std::vector<Piece*> decoys = WithKey(*groups, hom::HOMMinigameCollection::kDecoyKey);
        EXPECT_EQ(decoys.size(), c.decoys) << c.parameters;
        for (const Piece* decoy : decoys) {
            // The list spells the tag "decoy" for stone and "Decoy" for twig, so an item with
            // either spelling may be drawn.
            EXPECT_TRUE(decoy->item->image == "stone" || decoy->item->image == "twig") << decoy->item->image;
            int32_t flags = 0;
            EXPECT_TRUE(groups->GetItemState(decoy->item, flags));
            EXPECT_NE(flags & hom::HOMMinigameBase::kItemLeftOut, 0);
        }
        EXPECT_EQ(groups->pieces.size(), 6 + c.decoys) << "three pairs";
        game->Close();
        game.reset();
    }
    for (int32_t min = 1; min <= 3; ++min)
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            // The seed has to be set before Groups, because the pieces are drawn while the game
            // opens. Fixed seeds make the fifteen games the same on each run.
            math::CrtSrand(seed);
            HOMMinigameColGroupPair* groups = Groups("MinDecoy[" + std::to_string(min) + "],MaxDecoy[4]");
            const size_t decoys = WithKey(*groups, hom::HOMMinigameCollection::kDecoyKey).size();
            EXPECT_GE(decoys, static_cast<size_t>(min));
            EXPECT_LE(decoys, 4u);
            game->Close();
            game.reset();
        }
}

TEST_F(CollectionGroupPair, GroupsFollowEachOtherInOrderOrAtRandom)
{
    HOMMinigameColGroupPair* groups = Groups("");
    ASSERT_EQ(groups->groups.size(), 2u);
    EXPECT_EQ(groups->currentGroup, 0);
    EXPECT_EQ(groups->groupNames[static_cast<size_t>(groups->groups[0].name)], "red");
    EXPECT_EQ(groups->groups[0].keys.size(), 2u) << "apple and cherry";
    // In fixed order the finished groups stay in the list and the index simply moves on: 0 gives
    // 1, and 1 gives -1 because there is no group 2.
    EXPECT_EQ(groups->NextGroup(0, false), 1);
    EXPECT_EQ(groups->NextGroup(1, false), -1);
    EXPECT_TRUE(groups->groups.empty()) << "past the last group every group is dropped";

    HOMMinigameColGroupPair* shuffled = Groups("RandomGroupOrder");
    ASSERT_EQ(shuffled->groups.size(), 2u);
    const int32_t first = shuffled->currentGroup;
    EXPECT_TRUE(first == 0 || first == 1);
    // In random order the finished group is taken out of the list. Whether group 0 or 1 came
    // first, the one left over then sits at index 0.
    EXPECT_EQ(shuffled->NextGroup(first, true), 0);
    EXPECT_EQ(shuffled->groups.size(), 1u) << "a finished group is dropped";
    EXPECT_EQ(shuffled->NextGroup(0, true), -1);
}

TEST_F(CollectionGroupPair, MatchingAGroupMovesToTheNextAndAnotherGroupsPairIsWrong)
{
    HOMMinigameColGroupPair* groups = Groups("ShowWrongPairTooltip");
    int wrong = 0;
    hom::HOMMinigameEventHub::Get().ItemWrong.Subscribe(
        this, [](hom::HOMMinigameBase*, void*, void* user) { ++*static_cast<int*>(user); }, &wrong);
    const int32_t limeKey = groups->groups[1].keys.at(0);
    const std::vector<Piece*> lime = WithKey(*groups, limeKey);
    // The two limes share a key and would make a pair, but their group has index 1 while the
    // current group is 0, so the second click reports a wrong pick.
    Click(*groups, lime[0]);
    Hover(*groups, lime[1]);
    EXPECT_EQ(Click(*groups, lime[1]), 1);
    EXPECT_EQ(groups->foundCount, 0) << "green is not the current group";
    EXPECT_EQ(wrong, 1);
    ASSERT_EQ(hintRoom.messages.size(), 1u);
    EXPECT_EQ(hintRoom.messages[0], "g_wrong_pair");
    EXPECT_FLOAT_EQ(hintRoom.messageSeconds, 4.0f);

    const std::vector<Piece*> redA = WithKey(*groups, groups->groups[0].keys[0]);
    const std::vector<Piece*> redB = WithKey(*groups, groups->groups[0].keys[1]);
    Click(*groups, redA[0]);
    Hover(*groups, redB[0]);
    Click(*groups, redB[0]);
    EXPECT_EQ(wrong, 1) << "two pieces of different pairs are no wrong pick";
    Click(*groups, redB[0]);
    Click(*groups, redA[0]);
    Click(*groups, redA[1]);
    Click(*groups, redB[0]);
    Click(*groups, redB[1]);
    EXPECT_EQ(groups->foundCount, 2);
    EXPECT_EQ(groups->currentGroup, 1) << "red is done";
    Click(*groups, lime[0]);
    Click(*groups, lime[1]);
    // The same two limes that were refused above now count, because green has become the current
    // group. That is the third pair of three, so no group is left.
    EXPECT_EQ(groups->foundCount, 3);
    EXPECT_EQ(groups->currentGroup, -1);
    // The hub outlives this test and holds the address of the local counter, so the subscription
    // has to end before the counter goes out of scope.
    hom::HOMMinigameEventHub::Get().ItemWrong.Unsubscribe(this);
}

} // namespace
