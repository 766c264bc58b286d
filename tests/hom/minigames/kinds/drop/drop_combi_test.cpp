// The drop combination through the program's factory: entries read from
// Params or CustomData, recipes fired by drops, results confirmed by clicks
// or by AutoVerify, surfaces with single_active, used-up ids, SurfaceCombi
// checks with their messages, ClearOnCorrect, the skip and the hint plans
// over three chained recipes.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/kinds/drop/hom_minigame_drop_combi.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace {

using Record = hom::HOMMinigameDropBase::DROP_ITEMSET;

// Every entry needs its CustomData (the drop base refuses one without);
// Params, when given, are read in its place (craft's oil).
// craft: oil on the rag makes an oily rag, the oily rag on the hinge frees
// it (the goal). twins: two recipes of the same two ingredients. broken: a
// recipe of one id, an entry without data, one whose item the room lacks.
// bench: a table (a surface) on which oil and a rag make polish (the goal)
// through oil_in and rag_in; wax leaves a stray on the table, ash uses up
// oil_in.
constexpr const char* kItemLists = R"(
ItemList = {
  { Name = "craft", Item = "oil", CustomData = "id[unused]", Params = "src,id[oil]" },
  { Name = "craft", Item = "rag", CustomData = "id[rag]" },
  { Name = "craft", Item = "oily_rag", CustomData = "src,id[oily_rag],combi[rag+oil]" },
  { Name = "craft", Item = "hinge", CustomData = "id[hinge]" },
  { Name = "craft", Item = "free_hinge", CustomData = "id[free_hinge],combi[hinge+oily_rag],correct" },
  { Name = "twins", Item = "oil", CustomData = "src,id[oil]" },
  { Name = "twins", Item = "rag", CustomData = "id[rag]" },
  { Name = "twins", Item = "stain", CustomData = "id[stain],combi[rag+oil]" },
  { Name = "twins", Item = "shine", CustomData = "id[shine],combi[oil+rag],correct" },
  { Name = "broken", Item = "oil", CustomData = "src,id[oil]" },
  { Name = "broken", Item = "rag", CustomData = "id[rag],combi[rag|oil+rag]" },
  { Name = "broken", Item = "hinge" },
  { Name = "broken", Item = "no_such_item", CustomData = "id[x]" },
  { Name = "bench", Item = "table", CustomData = "id[table],single_active", IsStatic = 1 },
  { Name = "bench", Item = "oil", CustomData = "src,id[oil]" },
  { Name = "bench", Item = "rag", CustomData = "src,id[rag]" },
  { Name = "bench", Item = "wax", CustomData = "src,id[wax]" },
  { Name = "bench", Item = "ash", CustomData = "src,id[ash]" },
  { Name = "bench", Item = "oil_in", CustomData = "id[oil_in],combi[table+oil]" },
  { Name = "bench", Item = "rag_in", CustomData = "id[rag_in],combi[table+rag]" },
  { Name = "bench", Item = "wax_in", CustomData = "id[wax_in],combi[table+wax]" },
  { Name = "bench", Item = "ash_in", CustomData = "id[ash_in],combi[table+ash],disable[oil_in|x]" },
  { Name = "bench", Item = "polish", CustomData = "id[polish],combi[oil_in+rag_in],correct" },
}
)";

class DropCombi : public minikit::PieceTest {
protected:
    DropCombi()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        homkit::ReadRows<hom::ItemListData>(kItemLists);
        bench.name = "hall";
        int32_t x = 50;
        for (const char* name : {"oil", "rag", "oily_rag", "hinge", "free_hinge", "stain", "shine", "table", "wax",
                                 "ash", "oil_in", "rag_in", "wax_in", "ash_in", "polish"}) {
            itemkit::AddSpriteItem(bench, name, name, x, 300, 80, 10)->SetActive(true);
            x += 85;
        }
    }

    // A row of the kind over the list with the parameters, made by the
    // program's factory on the bench room and opened.
    std::unique_ptr<hom::HOMMinigameDropCombi> Open(const std::string& list, const std::string& parameters = "")
    {
        homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'craft', Type = 'drop_combi', ItemList = '" +
                                            list + "', ItemAnim = 'test_record', Parameters = '" + parameters +
                                            "' } }");
        const hom::MinigameInfo* info = minikit::Row("craft");
        hom::HOMMinigameBase* made = hom::HOMMinigameFactory::Instance().Create(info->Type, info, &bench, nullptr);
        auto* kind = dynamic_cast<hom::HOMMinigameDropCombi*>(made);
        EXPECT_NE(kind, nullptr);
        if (!kind) {
            delete made;
            return nullptr;
        }
        kind->Open();
        return std::unique_ptr<hom::HOMMinigameDropCombi>(kind);
    }
    hom::HOMItem* Item(const std::string& name) { return bench.FindItem(name, false, nullptr); }
    Record* Of(hom::HOMMinigameDropCombi& game, const std::string& name) { return game.RecordOf(Item(name)); }
    // Picks up the source and drops it on the target, as two clicks.
    void DropOn(hom::HOMMinigameDropCombi& game, const std::string& source, const std::string& target)
    {
        EXPECT_EQ(Click(game, Item(source)), 1) << source;
        EXPECT_EQ(Click(game, Item(target)), 1) << target;
    }
    static minikit::Journal Notes(hom::HOMMinigameBase& game, const std::string& word)
    {
        return minikit::RecordingItemAnim::Of(game)->Heard(word);
    }
    // The item names lying on the surface.
    static std::vector<std::string> Lying(const hom::HOMMinigameDropCombi& game, const std::string& surface)
    {
        std::vector<std::string> out;
        if (const auto* found = game.surfaces.Find(surface))
            for (const auto& [key, record] : found->items)
                out.push_back(record->item->name);
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> Hinted() const
    {
        std::vector<std::string> out;
        for (const hom::HOMItem* item : bench.hinted)
            out.push_back(item->name);
        return out;
    }

    minikit::HintRoom bench;
    testkit::LogCapture log;
};

TEST_F(DropCombi, EntriesReadTheirKeysFromParamsOrCustomData)
{
    auto game = Open("craft");
    ASSERT_NE(game, nullptr);
    struct Case {
        const char* item;
        bool source;
        const char* id;
        bool visible;
        bool correct;
    };
    const Case cases[] = {
        {"oil", true, "oil", true, true},
        {"rag", false, "rag", true, true},
        {"oily_rag", true, "oily_rag", false, true},
        {"hinge", false, "hinge", true, true},
        {"free_hinge", false, "free_hinge", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const Record* record = Of(*game, c.item);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->isSource, c.source);
        EXPECT_EQ(record->value, c.id);
        EXPECT_EQ(record->item->Visible, c.visible) << "an item that a recipe makes starts hidden";
        EXPECT_EQ(record->correct, c.correct) << "only a goal starts not correct";
    }
    ASSERT_EQ(game->recipes.size(), 2u);
    EXPECT_EQ(game->recipes[1].properties, (std::vector<std::string>{"hinge", "oily_rag"}));
    EXPECT_EQ(game->recipes[1].result, "free_hinge");
}

TEST_F(DropCombi, BadEntriesAndOneIdRecipesAreRefusedWithTheirMessages)
{
    auto game = Open("broken");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.Contains("Cannot add rag combination: must contain more than one property.", util::MSG_ERROR));
    ASSERT_EQ(game->recipes.size(), 1u) << "the two-id recipe of the same entry stays";
    EXPECT_EQ(game->recipes[0].properties, (std::vector<std::string>{"oil", "rag"}));
    EXPECT_TRUE(log.Contains("Item hinge from ItemList does not have valid CustomData property!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Could not find item no_such_item in room!", util::MSG_BADDATA));
    EXPECT_EQ(game->records.size(), 2u);
    EXPECT_EQ(game->keys.size(), 2u) << "no keys kept for refused records";
}

TEST_F(DropCombi, DropsCraftThroughTwoRecipesAndAClickConfirmsTheGoal)
{
    auto game = Open("craft");
    ASSERT_NE(game, nullptr);
    // A pair that forms no recipe: nothing changes, nothing is reported, the selection goes.
    DropOn(*game, "oil", "hinge");
    EXPECT_EQ(game->selected, nullptr);
    EXPECT_TRUE(Item("hinge")->Visible);
    EXPECT_TRUE(Notes(*game, "correct").empty());
    EXPECT_TRUE(Notes(*game, "wrong").empty());
    EXPECT_TRUE(bench.messages.empty());

    DropOn(*game, "oil", "rag");
    EXPECT_FALSE(Item("rag")->Visible) << "the ingredient is used";
    EXPECT_TRUE(Item("oily_rag")->Visible);
    EXPECT_TRUE(Item("oily_rag")->Active);
    EXPECT_TRUE(Item("oil")->Visible) << "a source stays to be picked again";
    EXPECT_EQ(game->selected, nullptr);
    DropOn(*game, "oily_rag", "hinge");
    EXPECT_TRUE(Item("free_hinge")->Visible);
    EXPECT_TRUE(Notes(*game, "correct").empty()) << "a drop is judged when confirmed";
    game->IsRoundComplete();
    EXPECT_FALSE(game->solved);

    EXPECT_EQ(Click(*game, Item("free_hinge")), 1);
    EXPECT_TRUE(Of(*game, "free_hinge")->correct);
    EXPECT_EQ(Notes(*game, "correct"), (minikit::Journal{"correct free_hinge"}));
    game->IsRoundComplete();
    EXPECT_TRUE(game->solved);

    // A confirmed goal is not produced again; the won game takes no more drops.
    EXPECT_FALSE(game->CanCombine(Of(*game, "hinge"), Of(*game, "oily_rag")));
    EXPECT_TRUE(game->CanCombine(Of(*game, "oil"), Of(*game, "rag")));
    EXPECT_EQ(Click(*game, Item("oil")), 0);
}

TEST_F(DropCombi, TwoRecipesOfTheSameIngredientsBothFireInOrder)
{
    auto game = Open("twins", "AutoVerify");
    ASSERT_NE(game, nullptr);
    DropOn(*game, "oil", "rag");
    EXPECT_TRUE(Item("stain")->Visible);
    EXPECT_TRUE(Item("shine")->Visible);
    ASSERT_EQ(game->pending.size(), 2u);
    EXPECT_EQ(game->pending[0], Of(*game, "stain"));
    EXPECT_EQ(game->pending[1], Of(*game, "shine"));
}

TEST_F(DropCombi, WithoutSurfaceCombiAResultThatIsNoGoalIsRejected)
{
    auto game = Open("twins");
    ASSERT_NE(game, nullptr);
    DropOn(*game, "oil", "rag");
    EXPECT_EQ(Click(*game, Item("stain")), 1);
    EXPECT_FALSE(Item("stain")->Visible);
    EXPECT_EQ(Notes(*game, "wrong"), (minikit::Journal{"wrong stain"}));
    EXPECT_EQ(bench.messages, (std::vector<std::string>{"craft_wrong"}));
    EXPECT_EQ(bench.messageSeconds, 4.0f);
    EXPECT_TRUE(Notes(*game, "correct").empty());
}

TEST_F(DropCombi, AutoVerifyConfirmsOnTheFirstTickAfterTheAnimationLetsGo)
{
    auto game = Open("craft", "AutoVerify");
    ASSERT_NE(game, nullptr);
    auto* anim = minikit::RecordingItemAnim::Of(*game);
    DropOn(*game, "oil", "rag");
    DropOn(*game, "oily_rag", "hinge");
    // The oily rag, no goal, is taken back at the next tick; the freed
    // hinge waits while the animation holds it.
    anim->moves.emplace_back(Item("free_hinge"), Item("free_hinge")->pos);
    game->Tick(kFrame);
    EXPECT_FALSE(Of(*game, "free_hinge")->correct);
    EXPECT_EQ(game->pending, (std::vector<Record*>{Of(*game, "free_hinge")}));
    EXPECT_EQ(Notes(*game, "wrong"), (minikit::Journal{"wrong oily_rag"}));
    anim->Land();
    game->Tick(kFrame);
    EXPECT_TRUE(Of(*game, "free_hinge")->correct);
    EXPECT_TRUE(game->pending.empty());
}

TEST_F(DropCombi, LockCorrectBlocksDropsOnOrdinaryItems)
{
    auto game = Open("craft", "LockCorrect");
    ASSERT_NE(game, nullptr);
    DropOn(*game, "oil", "rag");
    EXPECT_TRUE(Item("rag")->Visible);
    EXPECT_FALSE(Item("oily_rag")->Visible);
}

TEST_F(DropCombi, ASurfaceCollectsResultsAndSingleActiveSwitchesItOffAndOn)
{
    auto game = Open("bench");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->surfaces.Count(), 1u);
    DropOn(*game, "oil", "table");
    EXPECT_EQ(Lying(*game, "table"), (std::vector<std::string>{"oil_in"}));
    EXPECT_FALSE(Item("table")->Active) << "single_active: something lies on it";
    EXPECT_TRUE(Item("oil_in")->Active);
    // Without SurfaceCombi a result that is no goal is taken off when clicked.
    EXPECT_EQ(Click(*game, Item("oil_in")), 1);
    EXPECT_TRUE(Lying(*game, "table").empty());
    EXPECT_FALSE(Item("oil_in")->Visible);
    EXPECT_TRUE(Item("table")->Active);
    EXPECT_EQ(Notes(*game, "wrong"), (minikit::Journal{"wrong oil_in"}));

    // A result's disable ids are used up: oil_in cannot be made on any surface now.
    DropOn(*game, "ash", "table");
    EXPECT_TRUE(game->IsUsedUp("oil_in"));
    DropOn(*game, "oil", "table");
    EXPECT_FALSE(Item("oil_in")->Visible);
    EXPECT_EQ(Lying(*game, "table"), (std::vector<std::string>{"ash_in"}));

    // The reset puts every item and surface back.
    game->Reset(nullptr);
    EXPECT_FALSE(Item("ash_in")->Visible);
    EXPECT_TRUE(Lying(*game, "table").empty());
    EXPECT_FALSE(game->IsUsedUp("oil_in"));
    EXPECT_TRUE(Item("table")->Active);
}

TEST_F(DropCombi, SurfaceCombiChecksTheWholeSurfaceWhenItIsClicked)
{
    struct Case {
        const char* parameters;
        bool tooltip;
    };
    for (const Case& c : {Case{"SurfaceCombi", false}, Case{"SurfaceCombi,WrongCombiTooltip", true}}) {
        SCOPED_TRACE(c.parameters);
        bench.messages.clear();
        auto game = Open("bench", c.parameters);
        ASSERT_NE(game, nullptr);
        DropOn(*game, "oil", "table");
        EXPECT_FALSE(Item("oil_in")->Active) << "a produced item stays inactive";
        EXPECT_EQ(Click(*game, Item("table")), 1);
        EXPECT_EQ(Notes(*game, "wrong"), (minikit::Journal{"wrong table"}));
        std::vector<std::string> expected{"craft_wrong"};
        if (c.tooltip)
            expected.push_back("craft_wrong_combi");
        EXPECT_EQ(bench.messages, expected);
        EXPECT_TRUE(Lying(*game, "table").empty()) << "a failed check clears the surface";
        EXPECT_FALSE(Item("oil_in")->Visible);
        game->Close();
    }
}

TEST_F(DropCombi, AConfirmedGoalOnASurfaceIsUsedUpAndClearOnCorrectClearsIt)
{
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        auto game = Open("bench", clear ? "SurfaceCombi,ClearOnCorrect" : "SurfaceCombi");
        ASSERT_NE(game, nullptr);
        DropOn(*game, "oil", "table");
        DropOn(*game, "rag", "table");
        EXPECT_EQ(Lying(*game, "table"), (std::vector<std::string>{"oil_in", "rag_in"}));
        EXPECT_EQ(Click(*game, Item("rag_in")), 1) << "a click on what lies on it checks the surface";
        EXPECT_TRUE(Of(*game, "polish")->correct);
        EXPECT_EQ(Notes(*game, "correct"), (minikit::Journal{"correct polish"}));
        EXPECT_TRUE(game->IsUsedUp("polish"));
        if (clear) {
            EXPECT_TRUE(Lying(*game, "table").empty());
            EXPECT_FALSE(Item("polish")->Visible);
            EXPECT_FALSE(Item("oil_in")->Visible);
        } else {
            EXPECT_TRUE(Item("polish")->Visible);
            EXPECT_EQ(Lying(*game, "table"), (std::vector<std::string>{"oil_in", "polish", "rag_in"}));
        }
        game->IsRoundComplete();
        EXPECT_TRUE(game->solved);
        game->Close();
    }
}

TEST_F(DropCombi, HintsTakeAStrayOffTheSurfaceThenShowTheMissingIngredients)
{
    auto game = Open("bench", "SurfaceCombi");
    ASSERT_NE(game, nullptr);
    DropOn(*game, "wax", "table");
    ASSERT_EQ(Lying(*game, "table"), (std::vector<std::string>{"wax_in"}));
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_TRUE(Lying(*game, "table").empty()) << "the stray goes first";
    EXPECT_FALSE(Item("wax_in")->Visible);
    EXPECT_EQ(Notes(*game, "forget").back(), "forget wax_in");
    EXPECT_TRUE(bench.hinted.empty());

    // Nothing on the table: the table and one of the two ingredients.
    EXPECT_EQ(game->ShowHint(0), 2);
    const std::vector<std::string> first = Hinted();
    EXPECT_TRUE(first == (std::vector<std::string>{"table", "oil"}) ||
                first == (std::vector<std::string>{"table", "rag"}))
        << ::testing::PrintToString(first);

    // With oil_in on it, the rag is what is missing.
    bench.hinted.clear();
    DropOn(*game, "oil", "table");
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(Hinted(), (std::vector<std::string>{"table", "rag"}));

    // Both on it: the goal's own ingredients, to be checked.
    bench.hinted.clear();
    DropOn(*game, "rag", "table");
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(Hinted(), (std::vector<std::string>{"oil_in", "rag_in"}));

    // Without SurfaceCombi there are no hints.
    game.reset();
    auto plain = Open("bench");
    EXPECT_EQ(plain->ShowHint(0), 0);
}

TEST_F(DropCombi, TheSkipShowsEveryHiddenGoal)
{
    auto game = Open("craft");
    ASSERT_NE(game, nullptr);
    Click(*game, Item("oil"));
    game->Complete();
    EXPECT_TRUE(Item("free_hinge")->Visible);
    EXPECT_TRUE(Of(*game, "free_hinge")->correct);
    EXPECT_FALSE(Item("oily_rag")->Visible) << "only what is not correct";
    EXPECT_EQ(game->selected, nullptr);
    game->IsRoundComplete();
    EXPECT_TRUE(game->solved);
}

} // namespace
