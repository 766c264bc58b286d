// The collection base: its settings, the slots it takes from the layout,
// the waypoint types it prefers per round, distant pairs, the click state
// machine and the swap animation of a matched piece.
#include <algorithm>
#include <cmath>

#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/collection/hom_collection_swap_anim.h"
#include "hom/rooms/hom_layout.h"
#include "tests/hom/minigames/kinds/collection/collection_kit.h"
#include "tests/hom/minigames/kinds/click_checks.h"

namespace {

using colkit::Piece;

class CollectionBase : public colkit::CollectionTest {
protected:
    // Types count from 0 here, while the parameter texts in these tests count from 1.
    static int32_t CountOfType(const hom::HOMMinigameCollection& game, int32_t type)
    {
        return static_cast<int32_t>(std::count_if(game.slots.begin(), game.slots.end(),
                                                  [type](const hom::WaypointInfo* w) { return w->Type == type; }));
    }
};

TEST_F(CollectionBase, ScalingSettingsAreRaisedToTheirFloors)
{
    struct Case {
        const char* parameters;
        int32_t itemC;
        int32_t roundScaling;
        int32_t maxScaling;
    };
    // RoundScaling has a floor of 0, so -5 becomes 0. MaxScaling has ItemC as its floor: 2 is
    // raised to 4 when ItemC is 4, 9 stays above 3, and without the parameter it equals ItemC.
    const Case cases[] = {
        {"RoundScaling[-5]", 2, 0, 2},
        {"MaxScaling[2]", 4, 0, 4},
        {"RoundScaling[2],MaxScaling[9]", 3, 2, 9},
        {"", 3, 0, 3},
    };
    for (const Case& c : cases) {
        auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = " + std::to_string(c.itemC) +
                             ", Parameters = '" + c.parameters + "' } }",
                         "p");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->roundScaling, c.roundScaling) << c.parameters;
        EXPECT_EQ(game->maxScaling, c.maxScaling) << c.parameters;
        EXPECT_EQ(game->familyCode, hom::HOMMinigameCollection::kFamily);
    }
}

TEST_F(CollectionBase, RoundWaypointsPreferTypesPerRoundAndAddTheirSlots)
{
    hom::HOMMinigameHolder* holder = minikit::Holder(1);
    // In RoundWP the bar separates rounds, the colon separates the types of the first piece from
    // those of the second, and commas list alternatives. The numbers are one above the stored
    // types: '2,3:4' gives {1, 2} and {3}. Round two has no colon, so '5' gives {4} for both.
    auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 1, Rounds = 2, Layout = 'board', "
                     "Parameters = \"RoundWP['2,3:4|5']\" } }",
                     "p", holder);
    ASSERT_EQ(game->roundWaypoints.size(), 2u);
    struct Case {
        int32_t holderRound;
        std::vector<int32_t> first;
        std::vector<int32_t> second;
    };
    // A holder round of 2 is the third round, past the two that the text describes, and prefers no
    // type.
    const Case cases[] = {{0, {1, 2}, {3}}, {1, {4}, {4}}, {2, {}, {}}};
    for (const Case& c : cases) {
        // The round is looked up at each call, so one game can serve all the cases just by
        // changing the holder's round.
        links.rounds[holder] = c.holderRound;
        EXPECT_EQ(game->GetPreferredTypes(false), c.first) << "round " << c.holderRound + 1;
        EXPECT_EQ(game->GetPreferredTypes(true), c.second) << "round " << c.holderRound + 1;
    }
    EXPECT_EQ(CountOfType(*game, 0), 8);
    EXPECT_EQ(CountOfType(*game, 1), 2) << "named types join the slots, the found type too";
    EXPECT_EQ(CountOfType(*game, 2), 2);
    EXPECT_EQ(CountOfType(*game, 3), 2);
    EXPECT_EQ(CountOfType(*game, 4), 2);
    EXPECT_EQ(game->foundSlots.size(), 2u);
}

TEST_F(CollectionBase, CustomDataNamesTwoExtraSlotTypes)
{
    struct Case {
        const char* customData;
        int32_t typeA;
        int32_t typeB;
        size_t slots;
    };
    // The numbers are again one above the types: [2,5] gives 1 and 4, and 8 plain slots + 2 + 2 =
    // 12. A 1 would name the plain type 0 and turns the whole pair off, as does a single number.
    // [3;3] shows that a semicolon separates too, and that a type named twice adds its two slots
    // once: 8 + 2 = 10.
    const Case cases[] = {
        {"pairs[2,5]", 1, 4, 12},
        {"pairs[1,5]", -1, -1, 8},
        {"pairs[3;3]", 2, 2, 10},
        {"pairs[3]", -1, -1, 8},
    };
    for (const Case& c : cases) {
        auto game = Make(std::string("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 1, Layout = 'board', "
                                     "CustomData = '") +
                             c.customData + "' } }",
                         "p");
        EXPECT_EQ(game->extraSlotTypeA, c.typeA) << c.customData;
        EXPECT_EQ(game->extraSlotTypeB, c.typeB) << c.customData;
        EXPECT_EQ(game->slots.size(), c.slots) << c.customData;
        if (c.typeA >= 0) {
            EXPECT_EQ(game->GetPreferredTypes(false), std::vector<int32_t>{c.typeA});
            EXPECT_EQ(game->GetPreferredTypes(true), std::vector<int32_t>{c.typeB});
        }
    }
}

TEST_F(CollectionBase, DistantPairsPutTheTwinOnTheFarthestFreeSlot)
{
    // Where the first piece lands depends on the random seed, so several seeds are tried. Seeding
    // comes before Make so that the creation of the game is covered as well.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        math::CrtSrand(seed);
        auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 1, ItemList = 'fruit', "
                         "Layout = 'line', Parameters = 'DistantPairs,NoOddItem' } }",
                         "p");
        game->Open();
        ASSERT_EQ(game->pieces.size(), 2u);
        const float first = game->pieces[0]->slot->Pos.x;
        const float second = game->pieces[1]->slot->Pos.x;
        // The distance is measured over every slot of the game. Only two pieces are laid, so the
        // farthest slot from the first is still free for its twin. On this layout the x distance
        // is the one compared.
        float farthest = 0.0f;
        for (const hom::WaypointInfo* slot : game->slots)
            farthest = std::max(farthest, std::fabs(slot->Pos.x - first));
        EXPECT_FLOAT_EQ(std::fabs(second - first), farthest) << "seed " << seed;
        EXPECT_EQ(game->pieces[0]->key, game->pieces[1]->key);
        game->Close();
    }
}

TEST_F(CollectionBase, ClicksSelectMatchMismatchAndToggle)
{
    // A one-round pair game lays an odd piece among the pairs unless told not to.
    auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 3, ItemList = 'fruit', "
                     "Layout = 'board', Parameters = 'NoOddItem' } }",
                     "p");
    game->Open();
    // ItemC = 3 means three kinds with two pieces each. The target counts pairs, hence 3 and not
    // 6.
    ASSERT_EQ(game->pieces.size(), 6u);
    EXPECT_EQ(game->targetCount, 3);
    // Pieces of a pair share a key, and the keys used here start at 1.
    Piece* a1 = WithKey(*game, 1)[0];
    Piece* a2 = WithKey(*game, 1)[1];
    Piece* b1 = WithKey(*game, 2)[0];

    EXPECT_EQ(Click(*game, a1), 1);
    EXPECT_EQ(game->selected, a1) << "a first click selects";
    EXPECT_EQ(Click(*game, a1), 1);
    EXPECT_EQ(game->selected, nullptr) << "a second click on it toggles it off";
    EXPECT_EQ(game->lastDeselected, a1);

    Click(*game, a1);
    // After a mismatch the selection goes to the piece under the mouse, not simply to the one
    // clicked, so the mouse has to be over b1 before the click.
    Hover(*game, b1);
    EXPECT_EQ(Click(*game, b1), 1);
    EXPECT_EQ(game->selected, b1) << "a mismatch moves the selection to the piece under the mouse";
    EXPECT_EQ(game->foundCount, 0);

    // Toggles b1 off first. With it still selected, the click on a1 would be a second mismatch
    // instead of the start of a pair.
    Click(*game, b1);
    Click(*game, a1);
    EXPECT_EQ(Click(*game, a2), 1);
    EXPECT_EQ(game->foundCount, 1) << "a match";
    EXPECT_TRUE(a1->found && a2->found);
    EXPECT_EQ(game->selected, nullptr);
    EXPECT_EQ(Click(*game, a2), 0) << "a found piece takes no click";
    EXPECT_EQ(hintRoom.hinted.size(), 0u);
    game->Close();
}

// Before a collection looks at a click, the row's rules may refuse it or take
// it, and locked item input or a click on no piece selects nothing; the same
// click otherwise selects the piece.
TEST_F(CollectionBase, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        // A new game for each check keeps a selection from one case out of the next.
        auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 3, ItemList = 'fruit', "
                         "Layout = 'board', Parameters = 'NoOddItem'" +
                             c.RulesColumn() + " } }",
                         "p");
        ASSERT_NE(game, nullptr);
        game->Open();
        Piece* a1 = WithKey(*game, 1)[0];
        // The click is passed as a callable, so the lock covers nothing but the click. A null
        // piece stands for a click on no item.
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? a1 : nullptr); }), c.answer);
        // The answer alone does not tell the cases apart: a rule that takes the click returns 1
        // just as a played click does. Only the selection shows whether the collection acted on
        // it.
        EXPECT_EQ(game->selected == a1, c.Played());
        game->Close();
    }
}

TEST_F(CollectionBase, DisableToggleKeepsTheSelectionAndShuffleIncorrectReportsAWrongPick)
{
    auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 2, ItemList = 'fruit', "
                     "Layout = 'board', Parameters = 'DisableToggle,ShuffleIncorrect,NoOddItem' } }",
                     "p");
    game->Open();
    Piece* a = WithKey(*game, 1)[0];
    Piece* b = WithKey(*game, 2)[0];
    int wrong = 0;
    // The hub is shared and outlives this test, while the counter is a local variable. The
    // subscription must therefore be removed before the test ends, or a later event would write to
    // a dead variable.
    hom::HOMMinigameEventHub::Get().ItemWrong.Subscribe(
        this, [](hom::HOMMinigameBase*, void*, void* user) { ++*static_cast<int*>(user); }, &wrong);
    Click(*game, a);
    // With DisableToggle the second click on the same piece is answered 0 and the selection stays.
    // Without it the same click gives 1 and clears the selection.
    EXPECT_EQ(Click(*game, a), 0);
    EXPECT_EQ(game->selected, a);

    EXPECT_EQ(Click(*game, b), 1);
    EXPECT_EQ(wrong, 1) << "a wrong pick";
    // The click only marks the change. The pieces are laid out again in the next Tick, so the old
    // ones are still there right after the click.
    EXPECT_TRUE(game->roundChangePending);
    EXPECT_EQ(game->selected, nullptr);
    hom::HOMMinigameEventHub::Get().ItemWrong.Unsubscribe(this);

    // Kept only to compare addresses: after the Tick the old item may no longer be used.
    const hom::HOMItem* before = a->item;
    game->Tick(0.01f);
    EXPECT_FALSE(game->roundChangePending);
    ASSERT_EQ(game->pieces.size(), 4u) << "the round is laid out anew";
    EXPECT_NE(game->pieces[0]->item, before);
    game->Close();
}

TEST_F(CollectionBase, TheSwapAnimationConvergesPausesAndFlies)
{
    auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 1, ItemList = 'fruit', "
                     "Layout = 'board' } }",
                     "p");
    game->Open();
    hom::WaypointInfo* a = game->slots[0];
    hom::WaypointInfo* b = game->slots[3];
    hom::WaypointInfo* found = game->foundSlots[0];
    hom::HOMItem* moving = game->pieces[0]->item;
    // Built directly rather than through a match, so that the two slots and the free found slot
    // are known.
    hom::HOMCollectionSwapAnim anim(game.get(), moving, found, a, b);
    anim.Start();
    ASSERT_EQ(anim.segments.size(), 3u);
    EXPECT_TRUE(moving->TempInvisible) << "the animation draws it";
    // The midpoint is taken between top-left corners, so each waypoint is first converted with the
    // size of the moving item.
    const math::Vec2 middle = (hom::HOMItem::GetTopLeftAt(*a, moving->size) + hom::HOMItem::GetTopLeftAt(*b, moving->size)) * 0.5f;
    EXPECT_FLOAT_EQ(anim.segments[0].start.x, middle.x) << "the final flight starts at the midpoint";

    struct Step {
        float dt;
        bool converging;
        bool pausing;
        bool done;
    };
    // The times add up to 0.29, 0.31, 0.69, 0.72, 1.40 and 1.43, one pair around each change:
    // converging ends between the first two, the pause between the next two and the flight between
    // the last two. Both timers run from the start, which is why the pause is already active while
    // the pieces converge.
    const Step steps[] = {
        {0.29f, true, true, false}, {0.02f, false, true, false}, {0.38f, false, true, false},
        {0.03f, false, false, false}, {0.68f, false, false, false}, {0.03f, false, false, true},
    };
    for (const Step& step : steps) {
        anim.Tick(step.dt);
        EXPECT_EQ(!anim.convergeTimer.IsExpired(), step.converging);
        EXPECT_EQ(!anim.pauseTimer.IsExpired(), step.pausing);
        EXPECT_EQ(anim.IsDone(), step.done);
    }
    // End makes the item visible again and leaves it exactly on the found slot, whatever the last
    // tick drew.
    anim.End();
    EXPECT_FALSE(moving->TempInvisible);
    const math::Vec2 destination = hom::HOMItem::GetTopLeftAt(*found, moving->size);
    EXPECT_FLOAT_EQ(moving->pos.x, destination.x);
    EXPECT_FLOAT_EQ(moving->pos.y, destination.y);
    game->Close();
}

TEST_F(CollectionBase, AMatchWithoutAFreeFoundSlotEndsAfterThePauseAndDeletesTheMovingPiece)
{
    auto game = Make("Minigames = { { Name = 'p', Type = 'col_allpair', ItemC = 1, ItemList = 'fruit', "
                     "Layout = 'line', Parameters = 'EnableAnimation,NoOddItem' } }",
                     "p");
    game->Open();
    Piece* first = game->pieces[0];
    Piece* second = game->pieces[1];
    // Saved now because the match sets first->item to null. Later it is only compared with the
    // room's list and never dereferenced.
    hom::HOMItem* moving = first->item;
    Click(*game, first);
    Click(*game, second);
    ASSERT_EQ(game->swapAnims.size(), 1u);
    EXPECT_TRUE(game->swapAnims[0]->deleteItem);
    EXPECT_EQ(first->item, nullptr) << "the animation owns the moving item";
    EXPECT_EQ(second->item, nullptr) << "the twin left the board";
    EXPECT_TRUE(game->IsBusy());
    // The ticks add up to 0.31, 0.70 and 0.72. At 0.70 the animation still exists, and the last
    // small step carries it past the pause, where it ends at once because there is nowhere to fly.
    game->Tick(0.31f);
    game->Tick(0.39f);
    EXPECT_EQ(game->swapAnims.size(), 1u);
    game->Tick(0.02f);
    EXPECT_TRUE(game->swapAnims.empty()) << "no final flight without a found slot";
    // The animation was marked to delete its item, so the room's list must no longer hold that
    // address.
    EXPECT_EQ(std::find(hintRoom.items.begin(), hintRoom.items.end(), moving), hintRoom.items.end());
    game->Close();
}

TEST_F(CollectionBase, TopLeftAtAlignsOnTheWaypoint)
{
    hom::HOMLayout layout(&hintRoom, false);
    hom::WaypointInfo* centred = layout.CreateWaypoint({0.5f, 0.5f}, 0, 0.0f, -1, -1);
    hom::WaypointInfo* standing = layout.CreateWaypoint({0.5f, 0.5f}, 0, 0.0f, -1, -1);
    standing->Alignment = 1;
    const math::Vec2 size{0.2f, 0.1f};
    // Centred on the waypoint: 0.5 - 0.2 / 2 = 0.4 across and 0.5 - 0.1 / 2 = 0.45 down.
    EXPECT_FLOAT_EQ(hom::HOMItem::GetTopLeftAt(*centred, size).x, 0.4f);
    EXPECT_FLOAT_EQ(hom::HOMItem::GetTopLeftAt(*centred, size).y, 0.45f);
    EXPECT_FLOAT_EQ(hom::HOMItem::GetTopLeftAt(*standing, size).x, 0.4f);
    // With Alignment 1 the item stands on the waypoint: x is still centred, but the full height is
    // subtracted, 0.5 - 0.1 = 0.4.
    EXPECT_FLOAT_EQ(hom::HOMItem::GetTopLeftAt(*standing, size).y, 0.4f);
}

} // namespace
