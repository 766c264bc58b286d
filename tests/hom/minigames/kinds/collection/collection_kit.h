#pragma once
// What the collection tests share: a 1000 x 1000 screen with the recording
// renderer, a sprite registry that has a 40 x 40 picture for every name (so
// pieces and card faces and backs all load), a room that writes down the
// hints and messages it is asked for, the layout files, item lists and
// minigame rows the tests read, and the kinds made by the program's factory.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/crt_rand.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace colkit {

using Piece = hom::HOMMinigameCollection::COL_PIECE;

// Eight slots in two rows of four (type 0), two found slots (type 1) and
// two slots of each of the types 2 to 4 further down.
constexpr const char* kBoard = R"(
Waypoints =
{
   { UID = 1, Pos = { 0.1, 0.1 }, Type = 0 },
   { UID = 2, Pos = { 0.3, 0.1 }, Type = 0 },
   { UID = 3, Pos = { 0.5, 0.1 }, Type = 0 },
   { UID = 4, Pos = { 0.7, 0.1 }, Type = 0 },
   { UID = 5, Pos = { 0.1, 0.3 }, Type = 0 },
   { UID = 6, Pos = { 0.3, 0.3 }, Type = 0 },
   { UID = 7, Pos = { 0.5, 0.3 }, Type = 0 },
   { UID = 8, Pos = { 0.7, 0.3 }, Type = 0 },
   { UID = 9, Pos = { 0.9, 0.9 }, Type = 1 },
   { UID = 10, Pos = { 0.9, 0.7 }, Type = 1 },
   { UID = 11, Pos = { 0.1, 0.5 }, Type = 2 },
   { UID = 12, Pos = { 0.3, 0.5 }, Type = 2 },
   { UID = 13, Pos = { 0.5, 0.5 }, Type = 3 },
   { UID = 14, Pos = { 0.7, 0.5 }, Type = 3 },
   { UID = 15, Pos = { 0.1, 0.7 }, Type = 4 },
   { UID = 16, Pos = { 0.3, 0.7 }, Type = 4 },
}
)";

// Four slots on a line, the farthest apart at the ends, and no found slot.
constexpr const char* kLine = R"(
Waypoints =
{
   { UID = 1, Pos = { 0.1, 0.5 }, Type = 0 },
   { UID = 2, Pos = { 0.2, 0.5 }, Type = 0 },
   { UID = 3, Pos = { 0.6, 0.5 }, Type = 0 },
   { UID = 4, Pos = { 0.9, 0.5 }, Type = 0 },
}
)";

// Sixteen slots in a 4 x 4 grid.
constexpr const char* kWide = R"(
Waypoints =
{
   { UID = 1, Pos = { 0.10, 0.10 }, Type = 0 },
   { UID = 2, Pos = { 0.30, 0.10 }, Type = 0 },
   { UID = 3, Pos = { 0.50, 0.10 }, Type = 0 },
   { UID = 4, Pos = { 0.70, 0.10 }, Type = 0 },
   { UID = 5, Pos = { 0.10, 0.30 }, Type = 0 },
   { UID = 6, Pos = { 0.30, 0.30 }, Type = 0 },
   { UID = 7, Pos = { 0.50, 0.30 }, Type = 0 },
   { UID = 8, Pos = { 0.70, 0.30 }, Type = 0 },
   { UID = 9, Pos = { 0.10, 0.50 }, Type = 0 },
   { UID = 10, Pos = { 0.30, 0.50 }, Type = 0 },
   { UID = 11, Pos = { 0.50, 0.50 }, Type = 0 },
   { UID = 12, Pos = { 0.70, 0.50 }, Type = 0 },
   { UID = 13, Pos = { 0.10, 0.70 }, Type = 0 },
   { UID = 14, Pos = { 0.30, 0.70 }, Type = 0 },
   { UID = 15, Pos = { 0.50, 0.70 }, Type = 0 },
   { UID = 16, Pos = { 0.70, 0.70 }, Type = 0 },
}
)";

constexpr const char* kItemLists = R"(
ItemList = {
  { Name = "fruit", Item = "apple" },
  { Name = "fruit", Item = "pear" },
  { Name = "fruit", Item = "plum" },
  { Name = "fruit", Item = "fig" },
  { Name = "fruit", Item = "lime" },
  { Name = "fruit", Item = "kiwi" },
  { Name = "groups", Item = "apple", CustomData = "red" },
  { Name = "groups", Item = "cherry", CustomData = "red" },
  { Name = "groups", Item = "lime", CustomData = "green" },
  { Name = "groups", Item = "stone", CustomData = "decoy" },
  { Name = "groups", Item = "twig", CustomData = "Decoy" },
}
)";

class CollectionTest : public minikit::MinigameTest {
protected:
    CollectionTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        files.Put("layouts/board.lua", kBoard);
        files.Put("layouts/line.lua", kLine);
        files.Put("layouts/wide.lua", kWide);
        homkit::ReadRows<hom::ItemListData>(kItemLists);
        math::CrtSrand(7);
    }

    // Reads the rows, then makes the row's kind on the hint room.
    std::unique_ptr<hom::HOMMinigameCollection> Make(const std::string& rows, const std::string& name,
                                                     hom::HOMMinigameHolder* holder = nullptr)
    {
        homkit::ReadRows<hom::MinigameData>(rows);
        const hom::MinigameInfo* info = minikit::Row(name);
        EXPECT_NE(info, nullptr) << name;
        if (!info)
            return nullptr;
        return std::unique_ptr<hom::HOMMinigameCollection>(static_cast<hom::HOMMinigameCollection*>(
            hom::HOMMinigameFactory::Instance().Create(info->Type, info, &hintRoom, holder)));
    }

    // A plain click on the piece's item, as the holder routes it.
    static int32_t Click(hom::HOMMinigameCollection& game, const Piece* piece)
    {
        hom::HOMGameItem click(piece ? piece->item : nullptr);
        return game.OnItemClick(&click);
    }
    // The mouse rests on the piece, as the per-frame hover finds it.
    static void Hover(hom::HOMMinigameCollection& game, Piece* piece) { game.hovered = piece; }

    static std::vector<Piece*> WithKey(hom::HOMMinigameCollection& game, int32_t key)
    {
        std::vector<Piece*> out;
        for (Piece* piece : game.pieces)
            if (piece->key == key)
                out.push_back(piece);
        return out;
    }

    testkit::RecordingGraphics gfx{1000, 1000};
    minikit::AnySpriteRegistry sprites;
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    minikit::HintRoom hintRoom;
};

} // namespace colkit
