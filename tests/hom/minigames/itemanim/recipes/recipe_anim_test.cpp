// The recipe animations over small recipe tables: which rows their pieces
// apply and undo, at which tick, with the keep and reset flags, for
// selected pieces and complete groups, and again after a restore replays
// the correct events.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_save_record.h"
#include "hom/minigames/itemanim/recipes/hom_minigame_recipeanim.h"
#include "hom/tables/minigames/recipe_data.h"
#include "tests/hom/minigames/itemanim/recipes/recipes_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using recipekit::Lines;

// Tells recipe animations that pieces came or went, ticks them, and reads which rows were applied
// or undone. Events only change the set of present names; the rows are compared with that set at
// the next Tick. The kinds differ in where the set comes from, which may be placement events,
// selected pieces or complete groups, and in whether rows may be undone or applied again. Item1
// and Item2 are therefore piece names in most rows and group names in "groups".
constexpr const char* kRecipes = R"(
Recipe = {
  { Name = "stew", Item1 = "carrot", Item2 = "onion", ResultAction = "NOTE[cook]", ResultTarget = "pot",
    UndoAction = "NOTE[uncook]" },
  { Name = "salad", Item1 = "carrot", Item2 = "leek", ExactMatch = true, ResultAction = "NOTE[toss]",
    UndoAction = "NOTE[untoss]" },
  { Name = "plain", Item1 = "carrot", UndoAction = "NOTE[quiet undo]", UndoTarget = "pot" },
  { Name = "both", Item1 = "carrot", ResultAction = "NOTE[one]" },
  { Name = "both", Item1 = "carrot", Item2 = "onion", ResultAction = "NOTE[two]" },
  { Name = "groups", Item1 = "reds", Item2 = "blues", ResultAction = "NOTE[purple]", UndoAction = "NOTE[grey]" },
}
)";

class RecipeAnimTest : public recipekit::AnimTest {
protected:
    RecipeAnimTest()
    {
        homkit::ReadRows<hom::RecipeData>(kRecipes);
        pot = Piece("pot");
        carrot = Piece("carrot");
        onion = Piece("onion");
        leek = Piece("leek");
    }

    itemkit::TestItem* pot;
    itemkit::TestItem* carrot;
    itemkit::TestItem* onion;
    itemkit::TestItem* leek;
};

TEST_F(RecipeAnimTest, RowsApplyAndUndoAtTheTickAfterTheirPiecesChange)
{
    auto anim = Make("recipe[stew]");
    struct Step {
        const char* what;
        std::function<void()> event;
        // Notes are read twice for each step, straight after the event and after the tick, to show
        // that the event itself runs nothing.
        Lines atEvent, atTick;
    };
    // The steps share one animation, so each starts from the pieces the last one left. One of the
    // two pieces applies nothing, and a repeated correct event does not run the result again. The
    // row has no UndoTarget, and its undo runs on the ResultTarget, the pot.
    const Step steps[] = {
        {"first piece", [&] { anim->OnCorrect(carrot, 0); }, {}, {}},
        {"second piece", [&] { anim->OnCorrect(onion, 0); }, {}, {"cook@hall:pot"}},
        {"again", [&] { anim->OnCorrect(onion, 0); }, {}, {}},
        {"a piece leaves", [&] { anim->OnWrong(onion, 0); }, {}, {"uncook@hall:pot"}},
        {"it returns by start in place", [&] { EXPECT_TRUE(anim->OnStart(onion, true, 0)); }, {}, {"cook@hall:pot"}},
        {"start out of place", [&] { anim->OnStart(carrot, false, 0); }, {}, {"uncook@hall:pot"}},
    };
    for (const Step& step : steps) {
        step.event();
        EXPECT_EQ(Notes(), step.atEvent) << step.what;
        anim->Tick(0.1f);
        EXPECT_EQ(Notes(), step.atTick) << step.what;
    }
}

TEST_F(RecipeAnimTest, ExactMatchEmptyResultAndFileOrder)
{
    struct Case {
        const char* key;
        std::vector<itemkit::TestItem*> pieces;
        Lines applied;
    };
    // An item that no row names. It keeps the salad row from applying, as ExactMatch allows no
    // further pieces, but does not disturb the stew row.
    auto* extra = Piece("pepper");
    // The last case places the onion first and still gets "one" before "two", because results
    // follow the order of the rows and not of the pieces.
    for (const Case& c : {Case{"recipe[salad]", {carrot, leek}, {"toss@hall"}},
                          Case{"recipe[salad]", {carrot, leek, extra}, {}},
                          Case{"recipe[stew]", {carrot, onion, extra}, {"cook@hall:pot"}},
                          Case{"recipe[both]", {onion, carrot}, {"one@hall", "two@hall"}}}) {
        // Every case starts with a new animation and no pieces. The salad of the first case also
        // leaves no "untoss" in the second, whose list is empty.
        auto anim = Make(c.key);
        for (auto* piece : c.pieces)
            anim->OnCorrect(piece, 0);
        anim->Tick(0.1f);
        EXPECT_EQ(Notes(), c.applied) << c.key << " with " << c.pieces.size();
    }
    // A row without a result is still applied, so that it is undone.
    auto plain = Make("recipe[plain]");
    plain->OnCorrect(carrot, 0);
    plain->Tick(0.1f);
    // The row has no ResultAction to leave a note, so the applied list is the only sight of it.
    EXPECT_EQ(static_cast<hom::HOMMinigameRecipeAnim&>(*plain).applied.size(), 1u);
    // OnRemove takes a piece out of the set just as OnWrong does, and the undo follows at the
    // tick.
    plain->OnRemove(carrot, 0);
    plain->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"quiet undo@hall:pot"});
}

TEST_F(RecipeAnimTest, KeepAndResetFlags)
{
    // With this kind OnWrong and OnRemove leave the set alone, so both names are still there after
    // the tick. Only a start out of place takes one out.
    auto add = Make("recipe_add[stew]");
    add->OnCorrect(carrot, 0);
    add->OnCorrect(onion, 0);
    add->Tick(0.1f);
    add->OnWrong(onion, 0);
    add->OnRemove(carrot, 0);
    add->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"cook@hall:pot"}) << "recipe_add never undoes";
    EXPECT_EQ(static_cast<hom::HOMMinigameRecipeAnim&>(*add).current.size(), 2u);
    add->OnStart(onion, false, 0);
    EXPECT_EQ(static_cast<hom::HOMMinigameRecipeAnim&>(*add).current.size(), 1u) << "start out of place removes";

    auto reset = Make("recipe_reset[stew]");
    reset->OnCorrect(carrot, 0);
    reset->OnCorrect(onion, 0);
    reset->Tick(0.1f);
    // The onion is already present, yet this kind runs the result once more, with no undo in
    // between. The plain kind ignores the same event.
    reset->OnCorrect(onion, 0);
    reset->Tick(0.1f);
    EXPECT_EQ(Notes(), (Lines{"cook@hall:pot", "cook@hall:pot"})) << "a second correct event applies it again";
}

// The minigame's save record: restoring places the pieces it holds.
class PlacedRecord : public hom::AbstractMinigameSave {
public:
    bool Restore(hom::HOMMinigameBase& minigame) override
    {
        // Only sets the state to done; the correct events come from the minigame's RestoreState.
        // The cast holds because these tests hand the record no other kind of minigame than
        // StateMinigame.
        for (hom::HOMItem* piece : placed)
            static_cast<recipekit::StateMinigame&>(minigame).states[piece] = hom::HOMMinigameBase::kItemDone;
        return true;
    }
    bool Store(hom::HOMMinigameBase&) override { return true; }
    std::vector<hom::HOMItem*> placed;
};

// Links that make item animations through the program's factory, as the
// holder's do, and keep the one save record.
class RestoreLinks : public minikit::TestLinks {
public:
    hom::HOMMinigameItemAnim* CreateItemAnim(const std::string& text, hom::HOMMinigameBase& minigame) override
    {
        // Creating through the factory lets SetupItemAnim turn the text "recipe[stew]" into a real
        // recipe animation.
        return hom::HOMMinigameItemAnimFactory::Instance().Create(text, &minigame);
    }
    // Hands out the same record for whichever minigame asks, so the test can fill it before the
    // restore.
    hom::AbstractMinigameSave* GetSaveRecord(const hom::MinigameInfo&) override { return &record; }
    PlacedRecord record;
};

TEST_F(RecipeAnimTest, ResultsRunAgainForTheEventsReplayedAfterARestore)
{
    // The result actions are what the room shows and are not saved with the
    // minigame: the correct events that a restore replays run them again,
    // an inventory action included.
    RestoreLinks links;
    // The minigame must own the animation here, because the restore sends its events to the
    // minigame's itemAnim; one from Make would not get them.
    game.SetupItemAnim("recipe[stew]");
    ASSERT_NE(game.itemAnim, nullptr);
    game.itemAnim->OnCorrect(carrot, 0);
    game.itemAnim->OnCorrect(onion, 0);
    game.itemAnim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"cook@hall:pot"});

    // A second minigame on the same room and data takes the place of the first after a reload. Its
    // animation starts with no pieces and no applied rows.
    recipekit::StateMinigame again{&room};
    again.data = &info;
    again.SetupItemAnim("recipe[stew]");
    ASSERT_NE(again.itemAnim, nullptr);
    // Filled only now, so the record names the two pieces that were in place in the first
    // minigame.
    links.record.placed = {carrot, onion};
    // Restoring marks both pieces done and replays their correct events into the new animation,
    // which collects the names as in normal play.
    ASSERT_TRUE(again.RestoreState(&info));
    EXPECT_EQ(Notes(), Lines{}) << "applied at the next tick";
    again.itemAnim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"cook@hall:pot"}) << "the restored pieces run the result again";
}

TEST_F(RecipeAnimTest, ForgottenItemsCountByName)
{
    auto anim = Make("recipe[stew]");
    anim->OnCorrect(carrot, 0);
    // Forgetting the item drops the object but not its name, so the carrot still counts toward the
    // row when the onion arrives.
    anim->ForgetItem(carrot, 0);
    auto* again = Piece("carrot");
    anim->OnCorrect(onion, 0);
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"cook@hall:pot"});
    // Another object with the same name takes the entry out, which undoes the row.
    anim->OnWrong(again, 0);
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"uncook@hall:pot"}) << "the later carrot is the forgotten one's entry";
}

TEST_F(RecipeAnimTest, SelectKindReadsTheSelectionOfPressedPieces)
{
    auto anim = Make("recipe_sel[stew]");
    anim->OnCorrect(carrot, 0);
    anim->OnCorrect(onion, 0);
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{}) << "placement events are not its business";
    // The states are set before the presses because the notice carries just the piece; whether it
    // is selected is read from the minigame at the tick.
    game.states[carrot] = hom::HOMMinigameBase::kItemSelected;
    game.states[onion] = hom::HOMMinigameBase::kItemSelected;
    for (hom::HOMItem* item : std::vector<hom::HOMItem*>{carrot, onion})
        hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kMinigameItemPressed, item);
    EXPECT_EQ(Notes(), Lines{}) << "read at the next tick";
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"cook@hall:pot"});
    // A press also reports a piece that has been let go: with its state back at 0, the onion
    // leaves the set and the row is undone.
    game.states[onion] = 0;
    hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kMinigameItemPressed, onion);
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"uncook@hall:pot"});
    anim->Stop();
    // The registry lives on after Stop, so a handler still subscribed would collect this press in
    // pressedNames.
    hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kMinigameItemPressed, onion);
    EXPECT_TRUE(static_cast<hom::HOMMinigameRecipeSelectAnim&>(*anim).pressedNames.empty()) << "unsubscribed";
}

TEST_F(RecipeAnimTest, GroupKindFollowsCompleteGroups)
{
    auto anim = Make("recipe_group[groups]");
    // Only changes of type "group" count, in any case of letters; a "row" change is refused with
    // false even though "reds" is a name the recipe uses.
    EXPECT_FALSE(anim->OnGroupChanged("row", "reds", 1, 0));
    // One call reports both groups, each with 1 for complete, and so fulfils the row in a single
    // step.
    EXPECT_TRUE(anim->OnGroupsChanged("GROUP", "reds", "blues", 1, 1, 0, 0));
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"purple@hall"});
    // The 0 says that "blues" is no longer complete; losing one of the two groups is enough to
    // undo the row.
    EXPECT_TRUE(anim->OnGroupChanged("group", "blues", 0, 0));
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"grey@hall"});
}

TEST_F(RecipeAnimTest, MissingDataIsLogged)
{
    auto empty = Make("recipe");
    // Without a key there is nothing to do and the animation ends. With an unknown key, below, it
    // only logs and stays unfinished.
    EXPECT_TRUE(empty->finished);
    EXPECT_TRUE(log.Contains("Recipe anim does not have any data to work with!!"));
    auto unknown = Make("recipe[no_such]");
    EXPECT_FALSE(unknown->finished);
    EXPECT_TRUE(log.Contains("Recipe anim could not load data 'no_such' !!"));
    // The row has to be read before the animation is made, since the missing target is already
    // reported then.
    homkit::ReadRows<hom::RecipeData>(
        R"(Recipe = { { Name = "lost", Item1 = "carrot", ResultAction = "NOTE[x]", ResultTarget = "pot,nowhere" } })");
    auto lost = Make("recipe[lost]");
    EXPECT_TRUE(log.Contains("Recipe could not find ResultTarget item 'nowhere' !!"));
    lost->OnCorrect(carrot, 0);
    lost->Tick(0.1f);
    // The missing name does not stop the result: it runs on the pot, and the gap is logged a
    // second time, with another text, when the row is applied.
    EXPECT_EQ(Notes(), Lines{"x@hall:pot"});
    EXPECT_TRUE(log.Contains("Recipe could not find ResultTarget item 'nowhere' to apply Correct Recipe result!!"));
}

} // namespace
