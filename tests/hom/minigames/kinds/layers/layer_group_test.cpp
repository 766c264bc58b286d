// The layer group through the program's factory: a click brings an item to
// the front and shifts the items in front of it one step back, the group
// contiguity win (never before a move), the shuffle at a fresh start, the
// skip back to the layout's layering, the hover glow, the item save data,
// and entries the game refuses.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/hom_item_factory.h"
#include "hom/save/item_save_data.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/kinds/layers/hom_minigame_layergroup.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace {

// books: two groups of two, one group written in two cases. three: one
// group per item. broken: an entry without CustomData and one whose item
// the room lacks.
constexpr const char* kItemLists = R"(
ItemList = {
  { Name = "books", Item = "red_1", CustomData = "red" },
  { Name = "books", Item = "blue_1", CustomData = "blue" },
  { Name = "books", Item = "red_2", CustomData = "red" },
  { Name = "books", Item = "blue_2", CustomData = "BLUE" },
  { Name = "three", Item = "red_1", CustomData = "a" },
  { Name = "three", Item = "blue_1", CustomData = "b" },
  { Name = "three", Item = "red_2", CustomData = "c" },
  { Name = "broken", Item = "red_1", CustomData = "red" },
  { Name = "broken", Item = "blue_1" },
  { Name = "broken", Item = "no_such_book", CustomData = "red" },
  { Name = "broken", Item = "red_2", CustomData = "red" },
}
)";

using Record = hom::HOMMinigameLayerBase::LayerRecord;

class LayerGroup : public minikit::PieceTest {
protected:
    LayerGroup()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        homkit::ReadRows<hom::ItemListData>(kItemLists);
        // The layout's pile: red_1 in front, then blue_1, red_2, blue_2,
        // each a little to the right of the one before.
        int32_t layer = 10;
        for (const char* name : {"red_1", "blue_1", "red_2", "blue_2"}) {
            AddPiece(name, 400 + (layer - 10) * 30, 200, 200, layer);
            ++layer;
        }
        room.SortItems(true);
    }
    ~LayerGroup() override
    {
        hom::HOMItemSaveData& saved = hom::HOMItemSaveData::Current();
        for (const hom::HOMItem* item : room.items)
            saved.RemoveRecord(saved.MakeSaveKey(room.GetName(), item->name));
    }

    std::unique_ptr<hom::HOMMinigameLayerGroup> Make(const std::string& list, const std::string& extra = "")
    {
        return MakeKind<hom::HOMMinigameLayerGroup>("Minigames = { { Name = 'pile', Type = 'layergroup', ItemList = '" +
                                                        list + "', ItemAnim = 'test_record'" + extra + " } }",
                                                    "pile");
    }
    hom::HOMItem* Item(const std::string& name) { return room.FindItem(name, false, nullptr); }
    // Puts the items at the layers, as a player's earlier moves would have.
    void Stack(const std::vector<std::pair<std::string, int32_t>>& layers)
    {
        for (const auto& [name, layer] : layers)
            Item(name)->SetLayer(layer, false);
        room.SortItems(true);
    }
    // The records' item names in the game's order.
    static std::vector<std::string> Order(const hom::HOMMinigameLayerBase& game)
    {
        std::vector<std::string> out;
        for (const Record* record : game.records)
            out.push_back(record->item->name);
        return out;
    }

    testkit::LogCapture log;
};

TEST_F(LayerGroup, AClickBringsTheItemToTheFrontAndShiftsThoseBeforeItBack)
{
    auto game = Make("three");
    ASSERT_NE(game, nullptr);
    game->Open();
    Stack({{"red_1", 10}, {"blue_1", 11}, {"red_2", 12}});
    EXPECT_EQ(Click(*game, Item("red_2")), 1);
    EXPECT_EQ(Item("red_2")->layer, 0);
    EXPECT_EQ(Item("red_1")->layer, 11);
    EXPECT_EQ(Item("blue_1")->layer, 12);
    EXPECT_EQ(Order(*game), (std::vector<std::string>{"blue_1", "red_1", "red_2"})) << "kept by layer, back first";
    EXPECT_EQ(room.items.back(), Item("red_2")) << "the room's front";

    // A middle item: only the one in front of it moves back.
    EXPECT_EQ(Click(*game, Item("red_1")), 1);
    EXPECT_EQ(Item("red_1")->layer, 0);
    EXPECT_EQ(Item("red_2")->layer, 11);
    EXPECT_EQ(Item("blue_1")->layer, 12);

    // The item already at the front: nothing moves and the click is not the game's.
    EXPECT_EQ(Click(*game, Item("red_1")), 0);
    EXPECT_EQ(Item("red_1")->layer, 0);
    EXPECT_EQ(Item("red_2")->layer, 11);
    EXPECT_EQ(Click(*game, Item("blue_2")), 0) << "an item of no record";
    EXPECT_EQ(Click(*game, nullptr), 0);
}

// Before the layer group looks at a click, the row's rules may refuse it or
// take it, and locked item input or a click on no item moves nothing; the
// same click otherwise brings the item to the front.
TEST_F(LayerGroup, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        auto game = Make("three", c.RulesColumn());
        ASSERT_NE(game, nullptr);
        game->Open();
        Stack({{"red_1", 10}, {"blue_1", 11}, {"red_2", 12}});
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? Item("red_2") : nullptr); }), c.answer);
        EXPECT_EQ(Item("red_2")->layer == 0, c.Played());
    }
}

TEST_F(LayerGroup, EachLayerChangeReachesTheItemSaveData)
{
    auto game = Make("three");
    ASSERT_NE(game, nullptr);
    game->Open();
    Stack({{"red_1", 10}, {"blue_1", 11}, {"red_2", 12}});
    Click(*game, Item("red_2"));
    const hom::HOMItemSaveData& saved = hom::HOMItemSaveData::Current();
    for (const auto& [name, layer] : {std::pair{"red_2", 0}, std::pair{"red_1", 11}, std::pair{"blue_1", 12}}) {
        SCOPED_TRACE(name);
        const hom::ItemSave* record = saved.FindRecord(room.GetName(), name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->layer, layer);
    }
}

TEST_F(LayerGroup, TheGroupsMustEachLieInOneRunAfterAMove)
{
    // Layers of red_1, blue_1, red_2, blue_2 (lower in front); the groups
    // red and blue (blue_2 written BLUE) as the pile reads from the back.
    struct Case {
        int32_t red1, blue1, red2, blue2;
        bool solved;
    };
    const Case cases[] = {
        {1, 3, 2, 4, true},  // blue blue red red
        {4, 1, 3, 2, true},  // red red blue blue
        {1, 3, 4, 2, false}, // red blue blue red
        {1, 2, 3, 4, false}, // blue red blue red: the layout's own order
        {2, 4, 3, 1, false}, // blue red red blue
    };
    auto game = Make("books");
    ASSERT_NE(game, nullptr);
    game->Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.red1 << c.blue1 << c.red2 << c.blue2);
        Stack({{"red_1", c.red1}, {"blue_1", c.blue1}, {"red_2", c.red2}, {"blue_2", c.blue2}});
        game->SortRecords();
        game->changed = true; // as a move leaves it
        EXPECT_EQ(game->CheckSolved(), c.solved);
        EXPECT_FALSE(game->CheckSolved()) << "asked again without a move";
    }
}

TEST_F(LayerGroup, NoWinBeforeTheFirstMoveThenWonByClicks)
{
    auto game = Make("books");
    ASSERT_NE(game, nullptr);
    game->Open();
    // Sorted already: red in front, blue behind.
    Stack({{"red_1", 1}, {"red_2", 2}, {"blue_1", 3}, {"blue_2", 4}});
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_FALSE(game->solved);
    // blue blue red red from the front after clicking blue_2 then blue_1.
    EXPECT_EQ(Click(*game, Item("blue_2")), 1);
    EXPECT_FALSE(game->IsRoundComplete()) << "blue red red blue";
    EXPECT_EQ(Click(*game, Item("blue_1")), 1);
    EXPECT_TRUE(FramesUntil(*game, [&] {
        game->IsRoundComplete();
        return game->solved;
    }));
    EXPECT_EQ(Click(*game, Item("red_1")), 0) << "a won game takes no clicks";
    const auto* anim = minikit::RecordingItemAnim::Of(*game);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->Heard("hide").size(), 4u) << "the win lets every item go";
}

TEST_F(LayerGroup, AFreshStartShufflesTheLayersAndASkipRestoresThem)
{
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Stack({{"red_1", 10}, {"blue_1", 11}, {"red_2", 12}, {"blue_2", 13}});
        math::CrtSrand(seed);
        auto game = Make("books");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->records.size(), 4u);
        game->Open();
        std::vector<int32_t> layers;
        int32_t moved = 0;
        for (size_t i = 0; i < game->records.size(); ++i) {
            const Record* record = game->records[i];
            layers.push_back(record->item->layer);
            moved += record->item->layer != record->initialLayer;
            EXPECT_EQ(record->initialLayer, 10 + static_cast<int32_t>(i)) << "the layout's layer, in list order";
        }
        std::sort(layers.begin(), layers.end());
        EXPECT_EQ(layers, (std::vector<int32_t>{10, 11, 12, 13})) << "the layers are exchanged, none made up";
        EXPECT_GE(moved, 2);
        EXPECT_TRUE(std::is_sorted(room.items.begin(), room.items.end(),
                                   [](const hom::HOMItem* a, const hom::HOMItem* b) { return a->layer > b->layer; }))
            << "the room re-sorted";
        game->Complete();
        for (const Record* record : game->records)
            EXPECT_EQ(record->item->layer, record->initialLayer) << record->item->name;
        game->Close();
    }
}

TEST_F(LayerGroup, TheTopItemUnderThePointerGlowsUntilClicked)
{
    auto game = Make("books");
    ASSERT_NE(game, nullptr);
    game->Open();
    Stack({{"red_1", 1}, {"blue_1", 2}, {"red_2", 3}, {"blue_2", 4}});
    // Over the overlap of all four: the front one, red_1.
    const math::Vec2 overlap = CentreOf(Item("blue_2")) - math::Vec2(0.02f, 0.0f);
    Frame(*game, overlap);
    EXPECT_EQ(game->hovered, game->RecordOf(Item("red_1")));
    EXPECT_TRUE(Item("red_1")->glowForced);
    // Over blue_2's right edge, where nothing lies in front of it.
    const math::Vec2 edge = Item("blue_2")->pos + math::Vec2(Item("blue_2")->size.x * 0.95f, 0.1f);
    Frame(*game, edge);
    EXPECT_EQ(game->hovered, game->RecordOf(Item("blue_2")));
    EXPECT_FALSE(Item("red_1")->glowForced);
    EXPECT_TRUE(Item("blue_2")->glowForced);
    EXPECT_EQ(Click(*game, Item("blue_2")), 1);
    EXPECT_EQ(game->hovered, nullptr);
    EXPECT_FALSE(Item("blue_2")->glowForced);
}

TEST_F(LayerGroup, EntriesWithoutGroupOrItemAreLoggedAndSkipped)
{
    auto game = Make("broken");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Order(*game), (std::vector<std::string>{"red_1", "red_2"}));
    EXPECT_TRUE(log.Contains("Warning! layergroup minigame pile requires item blue_1 to have CustomData!!!",
                             util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Warning! Could not find item no_such_book for minigame pile !!!", util::MSG_BADDATA));
    game.reset();
    auto listless = Make("no_such_list");
    ASSERT_NE(listless, nullptr);
    EXPECT_TRUE(listless->records.empty());
    EXPECT_TRUE(log.Contains("Could not find itemlist no_such_list", util::MSG_BADDATA));
}

} // namespace
