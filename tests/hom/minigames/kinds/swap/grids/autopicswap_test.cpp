// The automatic picture swaps: pictures cut by the program into tiles with
// an optional frame, the tiles' names and texture windows, rounds of their
// own, several pictures on the bases of each round, and the group kind's
// win with complete pictures in any picture's slot.
#include <algorithm>

#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/swap/grids/hom_item_swap_piece.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_autopicswap.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_multipicswap.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"

namespace {

using swapkit::Piece;

// An entry whose CustomData is base, in either case and with or without a number, marks a place
// for a picture; the others are the pictures to cut. The list "one" has no base and gives its
// position and layer in Params. In "rounds" the second round has a base but no picture, and in
// "moving" the two rounds use different anchors.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "one", Item = "picture", Params = "pos[(0.1;0.2)],layer[4]" },
  { Name = "rounds", Item = "picture", RoundMin = 1, RoundMax = 1 },
  { Name = "rounds", Item = "anchor_a", CustomData = "base", RoundMin = 2, RoundMax = 2 },
  { Name = "pair", Item = "anchor_a", CustomData = "base" },
  { Name = "pair", Item = "anchor_b", CustomData = "Base[1]" },
  { Name = "pair", Item = "picture" },
  { Name = "pair", Item = "second" },
  { Name = "moving", Item = "anchor_a", CustomData = "base", RoundMin = 1, RoundMax = 1 },
  { Name = "moving", Item = "anchor_b", CustomData = "base", RoundMin = 1, RoundMax = 1 },
  { Name = "moving", Item = "picture", RoundMin = 1, RoundMax = 1 },
  { Name = "moving", Item = "second", RoundMin = 1, RoundMax = 1 },
  { Name = "moving", Item = "anchor_c", CustomData = "base", RoundMin = 2, RoundMax = 2 },
  { Name = "moving", Item = "picture", RoundMin = 2, RoundMax = 2 },
}
)";

// "picture" and "second" are 400 x 300 pixels, every other name 40 x 40.
class PictureSprites : public minikit::AnySpriteRegistry {
public:
    void LoadPage(ui::SpriteInstance& instance) override
    {
        // An instance that has its page already keeps it, so a second call neither builds the
        // picture again nor replaces one in use.
        if (instance.page)
            return;
        const bool big = instance.name == "picture" || instance.name == "second";
        instance.page = std::make_unique<testkit::PictureImage>(
            instance.file, testkit::SolidPicture(big ? 400 : 40, big ? 300 : 40, 0xFF808080u));
    }
};

class AutoPicSwap : public swapkit::SwapTest {
protected:
    // The item lists are read once for the whole fixture; a test then picks its list by name when
    // it opens a game. The anchors are ordinary pieces of the room whose positions decide where
    // pictures go.
    AutoPicSwap()
    {
        homkit::ReadRows<hom::ItemListData>(kLists);
        AddPiece("anchor_a", 100, 100, 10);
        AddPiece("anchor_b", 550, 100, 10);
        AddPiece("anchor_c", 300, 600, 10);
    }
    // The room's pieces go while the pictures they show still exist.
    ~AutoPicSwap() override { room.Clear(); }

    template <typename Kind>
    std::unique_ptr<Kind> OpenKind(const std::string& type, const std::string& list, const std::string& parameters,
                                   const std::string& extra = "")
    {
        // The base pointer gives up ownership and the cast result takes it over. A game of another
        // kind comes out as null, which is why the tests check the result before using it.
        std::unique_ptr<hom::HOMMinigameSwapBase> game = Open(type, list, parameters, extra);
        return std::unique_ptr<Kind>(dynamic_cast<Kind*>(game.release()));
    }
    // The part is read as four floats, the left, top, right and bottom of the tile's share of the
    // picture, from 0 to 1. The cast is unchecked, so the item has to be a tile cut by these
    // games.
    static const float* WindowOf(hom::HOMItem* item)
    {
        return static_cast<const float*>(item->GetNamedPart("swappiece"));
    }
    // The pieces exchanged until place p holds piece order(p).
    template <typename Order> static void PlaceAll(hom::HOMMinigameSwapBase& game, Order order)
    {
        // Places are settled from the first up. Order must name each piece once; then a later step
        // never fetches a piece from a place already settled. With (p + 16) % 32, place 0 receives
        // piece 16 and place 16 receives piece 0.
        for (size_t p = 0; p < game.pieces.size(); ++p) {
            Piece* wanted = game.pieces[order(p)];
            if (wanted->place == static_cast<int32_t>(p))
                continue;
            for (Piece* other : game.pieces)
                if (other->place == static_cast<int32_t>(p)) {
                    // The loop must end after the exchange: the wanted piece now stands on place p
                    // itself, and going on could meet it and swap it with itself.
                    game.SwapPieces(wanted, other);
                    break;
                }
        }
    }

    // Members are built before the constructor's body runs, so the screen size and the sprites are
    // in place when the anchors are added. They are destroyed before the base class and the room
    // it holds, hence the need to empty the room in the destructor's body.
    itemkit::ScreenSize square{1000, 1000};
    PictureSprites pictures;
};

TEST_F(AutoPicSwap, TileCountsAndBorderAreKeptInRange)
{
    struct Case {
        const char* parameters;
        int32_t width, height;
        float border;
    };
    // Counts are held between 2 and 32 and the border between 0 and 0.5, with 4 x 4 and no border
    // as defaults. A width of 500 becomes 32 while the height, not given, stays 4, which makes 128
    // tiles.
    for (const Case& c : {Case{"Width[1],Height[1],Border[0.8]", 2, 2, 0.5f}, Case{"", 4, 4, 0.0f},
                          Case{"Width[3],Height[5],Border[-1]", 3, 5, 0.0f}, Case{"Width[500]", 32, 4, 0.0f}}) {
        SCOPED_TRACE(c.parameters);
        auto game = OpenKind<hom::HOMMinigameAutoPicSwap>("autopicswap", "one", c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->width, c.width);
        EXPECT_EQ(game->height, c.height);
        EXPECT_FLOAT_EQ(game->border, c.border);
        EXPECT_EQ(game->pieces.size(), static_cast<size_t>(c.width * c.height));
        game->Close();
        EXPECT_EQ(room.FindItem("picture_autopicswap1_1", false, nullptr), nullptr) << "closing removes the tiles";
    }
    // The log is read after all the cases, so the count of one also shows that the message didn't
    // come up again in another case.
    EXPECT_EQ(log.Count("Width 500 kept to 32", util::MSG_BADDATA), 1) << log.All();
}

TEST_F(AutoPicSwap, ABorderFramesTilesThatCoverTheInnerPicture)
{
    // Border is the share taken from the whole width and height, half on either side: 0.4 x 0.2 /
    // 2 = 0.04 across and 0.3 x 0.2 / 2 = 0.03 down.
    auto game = OpenKind<hom::HOMMinigameAutoPicSwap>("autopicswap", "one", "Border[0.2]");
    ASSERT_NE(game, nullptr);
    // The picture is 0.4 x 0.3 of the screen at (0.1, 0.2).
    for (const char* side : {"top", "bottom", "left", "right"}) {
        hom::HOMItem* frame = room.FindItem(std::string("picture_border_") + side, false, nullptr);
        ASSERT_NE(frame, nullptr) << side;
        // Frame strips are scenery and take no part in play, unlike the tiles, which are checked
        // to be active below. Their layer is the 4 given in the list's Params.
        EXPECT_FALSE(frame->Active) << side;
        EXPECT_EQ(frame->layer, 4);
    }
    const hom::HOMItem* top = room.FindItem("picture_border_top", false, nullptr);
    EXPECT_NEAR(top->size.x, 0.4f, 1.5e-3f);
    EXPECT_NEAR(top->size.y, 0.03f, 1.5e-3f) << "to a pixel";
    // The bounds start inverted, low at 1 and high at 0, so the first tile replaces them. Taking
    // the extremes over all tiles makes the result independent of the deal.
    math::Vec2 low{1.0f, 1.0f};
    math::Vec2 high{0.0f, 0.0f};
    math::Vec2 uvLow{1.0f, 1.0f};
    math::Vec2 uvHigh{0.0f, 0.0f};
    for (const Piece* piece : game->pieces) {
        const math::Vec2 at = piece->item->GetPos(true);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x + piece->item->size.x), std::max(high.y, at.y + piece->item->size.y)};
        const float* window = WindowOf(piece->item);
        ASSERT_NE(window, nullptr);
        uvLow = {std::min(uvLow.x, window[0]), std::min(uvLow.y, window[1])};
        uvHigh = {std::max(uvHigh.x, window[2]), std::max(uvHigh.y, window[3])};
        EXPECT_TRUE(piece->item->Active);
    }
    EXPECT_NEAR(low.x, 0.14f, 1e-4f) << "0.04 in";
    EXPECT_NEAR(low.y, 0.23f, 1e-4f) << "0.03 in";
    // What remains inside the frame is 0.4 - 0.08 = 0.32 wide and 0.3 - 0.06 = 0.24 high. The
    // tolerance of 0.0015 is one and a half pixels on this screen of 1000, since sizes are rounded
    // to pixels.
    EXPECT_NEAR(high.x - low.x, 0.32f, 1.5e-3f);
    EXPECT_NEAR(high.y - low.y, 0.24f, 1.5e-3f);
    // The tiles share the texture from 0.1 to 0.9 on both axes, the same tenth cut from each side
    // as on screen, so the picture isn't squeezed into the frame.
    EXPECT_NEAR(uvLow.x, 0.1f, 1e-5f);
    EXPECT_NEAR(uvLow.y, 0.1f, 1e-5f);
    EXPECT_NEAR(uvHigh.x, 0.9f, 1e-5f);
    EXPECT_NEAR(uvHigh.y, 0.9f, 1e-5f);
}

TEST_F(AutoPicSwap, TilesAreNamedColumnFirstInTheSolvedOrder)
{
    auto game = OpenKind<hom::HOMMinigameAutoPicSwap>("autopicswap", "one", "Width[3],Height[2]");
    ASSERT_NE(game, nullptr);
    std::vector<std::string> names;
    for (const Piece* piece : game->pieces)
        names.push_back(piece->item->name);
    // The list runs along the rows, while the name gives the column before the row, both from 1.
    // The index in game->pieces is therefore the solved place: index 3 is column 1 of row 2.
    EXPECT_EQ(names, (std::vector<std::string>{"picture_autopicswap1_1", "picture_autopicswap2_1",
                                               "picture_autopicswap3_1", "picture_autopicswap1_2",
                                               "picture_autopicswap2_2", "picture_autopicswap3_2"}));
    // Index 2 is the third column of the first row: a third of the width from 2/3 to 1, and half
    // of the height from 0 to 0.5.
    const float* lastOfFirstRow = WindowOf(game->pieces[2]->item);
    EXPECT_NEAR(lastOfFirstRow[0], 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(lastOfFirstRow[1], 0.0f, 1e-5f);
    EXPECT_NEAR(lastOfFirstRow[2], 1.0f, 1e-5f);
    EXPECT_NEAR(lastOfFirstRow[3], 0.5f, 1e-5f);
    auto* tile = dynamic_cast<hom::HOMItemSwapPiece*>(game->pieces[3]->item);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->persistentUV);
    EXPECT_FALSE(tile->RecordChanges);
    // Asked for in another case than in WindowOf, so the part's name has to be matched without
    // regard to case.
    EXPECT_TRUE(tile->HasNamedPart("SwapPiece"));
}

TEST_F(AutoPicSwap, ARoundOfAnchorsOnlyLogsItsNumber)
{
    auto game = OpenKind<hom::HOMMinigameAutoPicSwap>("autopicswap", "rounds", "Width[2],Height[2]", ", Rounds = 2");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->pieces.size(), 4u);
    // Piece p on place p is the solved board. The round then ends over some frames, so the check
    // is polled until the round index moves on.
    PlaceAll(*game, [](size_t p) { return p; });
    EXPECT_TRUE(FramesUntil(*game, [&] {
        game->IsRoundComplete();
        return game->roundIndex == 1;
    }));
    // The second round lists an anchor and no picture, so it has nothing to cut. The tiles of the
    // first round must be gone all the same, and the message counts rounds from 1 although
    // roundIndex is 1 here.
    EXPECT_TRUE(game->pieces.empty());
    EXPECT_EQ(room.FindItem("picture_autopicswap1_1", false, nullptr), nullptr);
    EXPECT_EQ(log.Count("No valid nodes available for minigame 'swap' during round 2 !!", util::MSG_BADDATA), 1)
        << log.All();
}

TEST_F(AutoPicSwap, TwoCompletePicturesInEachOthersSlotWin)
{
    auto game = OpenKind<hom::HOMMinigameMultiPicGroupSwap>("multipicgroupswap", "pair", "");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->bases.size(), 2u);
    // Two pictures of 4 x 4 tiles make 32 pieces: 0 to 15 belong to the first picture, 16 to 31 to
    // the second.
    ASSERT_EQ(game->pieces.size(), 32u);
    EXPECT_EQ(game->groupSize, 16);
    EXPECT_TRUE(game->allowXSwap);
    // A shift by one whole picture puts both pictures, complete, in the other's slot. Piece 0
    // stands on place 16 and still counts as correct.
    PlaceAll(*game, [](size_t p) { return (p + 16) % 32; });
    EXPECT_TRUE(game->IsPieceCorrect(game->pieces[0], -1));
    game->IsRoundComplete();
    EXPECT_TRUE(game->solved);
    game->Close();
    // The next open writes the minigame table again, which frees this game's row.
    game.reset();

    // The plain multi-picture swap keeps each picture's tiles to its own slot.
    auto plain = OpenKind<hom::HOMMinigameMultiPicSwap>("multipicswap", "pair", "");
    ASSERT_NE(plain, nullptr);
    Piece* first = nullptr;
    Piece* sameSlot = nullptr;
    Piece* otherSlot = nullptr;
    // The deal is random, so the three tiles are picked by where they stand now: the first one,
    // another in the same slot, and one in the other slot.
    for (Piece* piece : plain->pieces) {
        const int32_t base = plain->BaseOfPlace(piece->place);
        if (!first)
            first = piece;
        else if (base == plain->BaseOfPlace(first->place) && !sameSlot)
            sameSlot = piece;
        else if (base != plain->BaseOfPlace(first->place) && !otherSlot)
            otherSlot = piece;
    }
    ASSERT_TRUE(first && sameSlot && otherSlot);
    EXPECT_TRUE(plain->CanSwapPieces(first, sameSlot));
    EXPECT_FALSE(plain->CanSwapPieces(first, otherSlot));
}

TEST_F(AutoPicSwap, TheSecondRoundTakesItsOwnBases)
{
    auto game = OpenKind<hom::HOMMinigameMultiPicSwap>("multipicswap", "moving", "Width[2],Height[2]", ", Rounds = 2");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->bases.size(), 2u);
    PlaceAll(*game, [](size_t p) { return p; });
    EXPECT_TRUE(FramesUntil(*game, [&] {
        game->IsRoundComplete();
        return game->roundIndex == 1;
    }));
    // One base instead of two shows that the list was built anew for this round and not added to.
    ASSERT_EQ(game->bases.size(), 1u);
    const math::Vec2 anchor = room.FindItem("anchor_c", false, nullptr)->GetPos(true);
    EXPECT_TRUE(Same(game->bases[0].position, anchor));
    // First and last are piece indices with both ends included, so 2 x 2 tiles give 0 to 3.
    EXPECT_EQ(game->bases[0].first, 0);
    EXPECT_EQ(game->bases[0].last, 3);
    ASSERT_EQ(game->pieces.size(), 4u);
    math::Vec2 low{1.0f, 1.0f};
    for (const Piece* piece : game->pieces)
        low = {std::min(low.x, piece->item->GetPos(true).x), std::min(low.y, piece->item->GetPos(true).y)};
    // The tiles have been dealt, so the picture's corner is found as the lowest position over all
    // of them and compared with the anchor.
    EXPECT_NEAR(low.x, anchor.x, 1e-3f);
    EXPECT_NEAR(low.y, anchor.y, 1e-3f);
    EXPECT_EQ(log.Count("Insufficient items"), 0) << log.All();
}

} // namespace
