#pragma once
// What the swap tests share: nine 100-pixel tiles in a 3 x 3 grid on the
// game's screen, the item lists and rows the tests read, and a look at the
// arrangement: which piece stands on each place.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace swapkit {

using Piece = hom::SWAPPIECE_INFO;

// tiles: the nine tiles in order, the first two dealt exchanged. classes:
// the left column class "a", the middle "b", the right "c". loose: the
// nine tiles without a start swap.
constexpr const char* kItemLists = R"(
ItemList = {
  { Name = "tiles", Item = "tile_1", Params = "Swap[tile_2]" },
  { Name = "tiles", Item = "tile_2" },
  { Name = "tiles", Item = "tile_3" },
  { Name = "tiles", Item = "tile_4" },
  { Name = "tiles", Item = "tile_5" },
  { Name = "tiles", Item = "tile_6" },
  { Name = "tiles", Item = "tile_7" },
  { Name = "tiles", Item = "tile_8" },
  { Name = "tiles", Item = "tile_9" },
  { Name = "loose", Item = "tile_1" },
  { Name = "loose", Item = "tile_2" },
  { Name = "loose", Item = "tile_3" },
  { Name = "loose", Item = "tile_4" },
  { Name = "loose", Item = "tile_5" },
  { Name = "loose", Item = "tile_6" },
  { Name = "loose", Item = "tile_7" },
  { Name = "loose", Item = "tile_8" },
  { Name = "loose", Item = "tile_9" },
  { Name = "classes", Item = "tile_1", CustomData = "a" },
  { Name = "classes", Item = "tile_2", CustomData = "b" },
  { Name = "classes", Item = "tile_3", CustomData = "c" },
  { Name = "classes", Item = "tile_4", CustomData = "A" },
  { Name = "classes", Item = "tile_5", CustomData = "b" },
  { Name = "classes", Item = "tile_6", CustomData = "c" },
  { Name = "classes", Item = "tile_7", CustomData = "a" },
  { Name = "classes", Item = "tile_8", CustomData = "b" },
  { Name = "classes", Item = "tile_9" },
  { Name = "gears", Item = "gear", VariationC = 3 },
  { Name = "gears", Item = "tile_1", VariationC = 1 },
  { Name = "gears", Item = "tile_2", VariationC = 0 },
  { Name = "sprites", Item = "tile_1", CustomData = "_ok", Params = "Swap[tile_2]" },
  { Name = "sprites", Item = "tile_2", CustomData = "_ok" },
  { Name = "sprites", Item = "tile_3", CustomData = "_ok" },
}
)";

class SwapTest : public minikit::PieceTest {
protected:
    SwapTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        homkit::ReadRows<hom::ItemListData>(kItemLists);
        tiles = AddGrid("tile", 3, 3, 400, 150, 100);
    }

    // A row of the kind over the list with the parameters, made and opened.
    std::unique_ptr<hom::HOMMinigameSwapBase> Open(const std::string& type, const std::string& list,
                                                   const std::string& parameters, const std::string& extra = "")
    {
        auto game = MakeKind<hom::HOMMinigameSwapBase>("Minigames = { { Name = 'swap', Type = '" + type +
                                                           "', ItemList = '" + list +
                                                           "', ItemAnim = 'test_record', Parameters = '" +
                                                           parameters + "'" + extra + " } }",
                                                       "swap");
        if (game)
            game->Open();
        return game;
    }

    // The name of the piece on each place, in place order.
    static std::vector<std::string> Arrangement(const hom::HOMMinigameSwapBase& game)
    {
        std::vector<std::string> out(game.pieces.size());
        for (const Piece* piece : game.pieces)
            if (piece->place >= 0 && static_cast<size_t>(piece->place) < out.size())
                out[static_cast<size_t>(piece->place)] = piece->item->name;
        return out;
    }
    static std::vector<std::string> Home(size_t count = 9)
    {
        std::vector<std::string> out;
        for (size_t i = 1; i <= count; ++i)
            out.push_back("tile_" + std::to_string(i));
        return out;
    }
    // Every turn the deal gave taken back.
    static void Unturn(hom::HOMMinigameSwapBase& game)
    {
        for (Piece* piece : game.pieces) {
            piece->rotation = piece->startRotation = 0;
            game.UpdatePieceDisplay(piece);
        }
    }
    static bool Same(const math::Vec2& a, const math::Vec2& b) { return a.x == b.x && a.y == b.y; }
    hom::HOMItem* Tile(int32_t n) const { return tiles[static_cast<size_t>(n - 1)]; }
    static Piece* PieceNamed(hom::HOMMinigameSwapBase& game, const std::string& name)
    {
        return game.FindPieceByItemName(name);
    }

    std::vector<hom::HOMItem*> tiles;
    testkit::LogCapture log;
};

} // namespace swapkit
