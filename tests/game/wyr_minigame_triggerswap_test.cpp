// The game's trigger swap: slots with groups and ids and triggers read from
// the entries' Params, with bad triggers logged and kept as far as they
// read; a press moves the pieces one slot along the trigger's cycle, a
// piece is correct on any slot of its group, a press during a move of one
// of its pieces moves nothing, and the hint brings onto a wrong piece's
// slot a piece that belongs there, never choosing on NoHintAtGroup.
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/wyr_minigame_swaps.h"
#include "game/minigames/wyr_minigame_triggerswap.h"
#include "hom/items/hom_item.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"

namespace {

using swapkit::Piece;
using minikit::RecordingItemAnim;

// Slots a to d of three groups (g1 holds a and d), the trigger over a, b
// and c, the trigger over a and d, and three triggers with bad ids.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "triggers", Item = "tile_1", Params = "group[g1],id[a]" },
  { Name = "triggers", Item = "tile_2", Params = "group[g2],id[b]" },
  { Name = "triggers", Item = "tile_3", Params = "group[G3],id[c]" },
  { Name = "triggers", Item = "tile_4", Params = "group[G1],id[d]" },
  { Name = "triggers", Item = "tile_5", Params = "id[e],trigger[a,b,c]" },
  { Name = "triggers", Item = "tile_6", Params = "trigger[d]" },
  { Name = "triggers", Item = "tile_7", Params = "trigger[A,zz,b]" },
  { Name = "triggers", Item = "tile_8", Params = "trigger[a,b,a,c]" },
  { Name = "triggers", Item = "tile_9", Params = "trigger[a,d]" },
  { Name = "pair_between", Item = "tile_1", Params = "id[a]" },
  { Name = "pair_between", Item = "tile_2", Params = "group[g],id[b]" },
  { Name = "pair_between", Item = "tile_3", Params = "group[g],id[c]" },
  { Name = "pair_between", Item = "tile_4", Params = "id[d]" },
  { Name = "pair_between", Item = "tile_5", Params = "trigger[a,b]" },
}
)";

class WyrTriggerSwapTest : public swapkit::SwapTest {
protected:
    WyrTriggerSwapTest()
    {
        RegisterWyrSwapMinigames();
        homkit::ReadRows<hom::ItemListData>(kLists);
    }

    std::unique_ptr<WyrMinigameTriggerSwap> OpenTriggers(const std::string& parameters = "",
                                                         const std::string& list = "triggers")
    {
        auto game = Open(WyrMinigameTriggerSwap::kKey, list, parameters);
        return std::unique_ptr<WyrMinigameTriggerSwap>(dynamic_cast<WyrMinigameTriggerSwap*>(game.release()));
    }
    // Every piece brought onto its home slot, as the shuffle found them.
    static void Home(WyrMinigameTriggerSwap& game)
    {
        for (size_t i = 0; i < game.pieces.size(); ++i) {
            Piece* there = game.PieceOnPlace(static_cast<int32_t>(i));
            if (there != game.pieces[i])
                game.CyclePieces({game.pieces[i], there});
        }
    }
    static int32_t CorrectCount(WyrMinigameTriggerSwap& game)
    {
        int32_t count = 0;
        for (Piece* piece : game.pieces)
            count += game.IsPieceCorrectAt(piece, -1) ? 1 : 0;
        return count;
    }
    static std::vector<int32_t> Slots(const std::vector<int32_t>& indices) { return indices; }
};

TEST_F(WyrTriggerSwapTest, GroupsIdsAndTriggersAreReadAndBadTriggersKeepWhatTheyRead)
{
    auto game = OpenTriggers();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->pieces.size(), 9u);
    EXPECT_EQ(game->groups.Count(), 3u) << "group names ignore case";
    ASSERT_EQ(game->triggerList.size(), 4u) << "a trigger with one id adds nothing";
    EXPECT_EQ(game->triggerList[0].slots, Slots({0, 1, 2}));
    EXPECT_EQ(game->triggerList[1].slots, Slots({0})) << "an unknown id ends the reading";
    EXPECT_EQ(game->triggerList[2].slots, Slots({0, 1})) << "a repeated id ends the reading";
    EXPECT_EQ(game->triggerList[3].slots, Slots({0, 3}));
    EXPECT_EQ(log.Count("Warning! Trigger item tile_6 contains invalid CustomData!!!", util::MSG_BADDATA), 1);
    for (const char* item : {"tile_7", "tile_8"})
        EXPECT_EQ(log.Count(std::string("Warning! Trigger item ") + item + " contains incorrect parameters!!!",
                            util::MSG_BADDATA),
                  1)
            << item;
}

TEST_F(WyrTriggerSwapTest, ATriggerCyclesItsSlotsAndThreePressesRestoreThem)
{
    auto game = OpenTriggers();
    ASSERT_NE(game, nullptr);
    const std::vector<Piece*> start = {game->PieceOnPlace(0), game->PieceOnPlace(1), game->PieceOnPlace(2)};
    const std::string idOnB = WyrMinigameTriggerSwap::Record(start[1])->id;
    EXPECT_EQ(Click(*game, Tile(5)), 1);
    EXPECT_EQ(game->PieceOnPlace(1), start[0]) << "a to b";
    EXPECT_EQ(game->PieceOnPlace(2), start[1]) << "b to c";
    EXPECT_EQ(game->PieceOnPlace(0), start[2]) << "c to a";
    EXPECT_EQ(WyrMinigameTriggerSwap::Record(start[0])->id, idOnB) << "the slot's id travels with the slot";
    EXPECT_EQ(Click(*game, Tile(5)), 1);
    EXPECT_EQ(Click(*game, Tile(5)), 1);
    EXPECT_EQ((std::vector<Piece*>{game->PieceOnPlace(0), game->PieceOnPlace(1), game->PieceOnPlace(2)}), start);
    EXPECT_EQ(Click(*game, Tile(1)), 0) << "a piece is no trigger";
    EXPECT_EQ(Click(*game, Tile(7)), 1) << "a trigger of one slot moves nothing";
}

TEST_F(WyrTriggerSwapTest, TwoPiecesOfOneGroupAreCorrectOnEitherSlot)
{
    auto game = OpenTriggers();
    ASSERT_NE(game, nullptr);
    Home(*game);
    EXPECT_TRUE(game->AllPiecesCorrect());
    EXPECT_EQ(Click(*game, Tile(9)), 1);
    EXPECT_EQ(game->PieceOnPlace(3), game->pieces[0]);
    EXPECT_EQ(game->PieceOnPlace(0), game->pieces[3]);
    EXPECT_TRUE(game->AllPiecesCorrect()) << "a and d are both slots of g1";
    EXPECT_EQ(Click(*game, Tile(5)), 1);
    EXPECT_FALSE(game->IsPieceCorrectAt(game->pieces[3], -1)) << "from a to b, out of its group";
}

TEST_F(WyrTriggerSwapTest, APressDuringAMoveOfOneOfItsPiecesMovesNothing)
{
    auto game = OpenTriggers();
    ASSERT_NE(game, nullptr);
    RecordingItemAnim* anim = RecordingItemAnim::Of(*game);
    ASSERT_NE(anim, nullptr);
    anim->holdSwaps = true;
    EXPECT_EQ(Click(*game, Tile(5)), 1);
    const std::vector<Piece*> moving = {game->PieceOnPlace(0), game->PieceOnPlace(1), game->PieceOnPlace(2)};
    EXPECT_EQ(Click(*game, Tile(9)), 1) << "a and d: a's piece is still on its way";
    EXPECT_EQ((std::vector<Piece*>{game->PieceOnPlace(0), game->PieceOnPlace(1), game->PieceOnPlace(2)}), moving);
    anim->Land();
    Piece* onA = game->PieceOnPlace(0);
    EXPECT_EQ(Click(*game, Tile(9)), 1);
    EXPECT_EQ(game->PieceOnPlace(3), onA) << "landed, it moves";
}

TEST_F(WyrTriggerSwapTest, TheHintBringsAPieceThatBelongsThereAndNeverChoosesOnTheExcludedGroup)
{
    auto game = OpenTriggers("NoHintAtGroup[\\'g2\\']"); // a quoted text inside the row's Lua string
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->noHintAtGroup, "g2");
    Home(*game);
    EXPECT_EQ(game->ShowHint(0), 0) << "nothing wrong, nothing to hint";
    // One press puts the pieces of a, b and c on b, c and a. The hint
    // chosen on b (group g2) would bring b's own piece back from c.
    for (int run = 0; run < 12; ++run) {
        Home(*game);
        EXPECT_EQ(Click(*game, Tile(5)), 1);
        const int32_t before = CorrectCount(*game);
        ASSERT_EQ(game->ShowHint(0), 2);
        EXPECT_GT(CorrectCount(*game), before);
        EXPECT_FALSE(game->PieceOnPlace(1) == game->pieces[1] && game->PieceOnPlace(2) == game->pieces[0])
            << "chosen on the excluded group";
    }
}

// The pieces of a and c on b and c's on a: b's own piece stands right on
// c, so an exchange of home places alone never finishes.
TEST_F(WyrTriggerSwapTest, TheSkipPutsEveryPieceOnASlotOfItsGroup)
{
    auto game = OpenTriggers("", "pair_between");
    ASSERT_NE(game, nullptr);
    Home(*game);
    game->CyclePieces({game->pieces[0], game->pieces[1], game->pieces[2]});
    ASSERT_EQ(CorrectCount(*game), 3) << "b's piece on c, d and the trigger";
    game->OnComplete();
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->solving; }));
    EXPECT_TRUE(game->AllPiecesCorrect());
}

} // namespace
