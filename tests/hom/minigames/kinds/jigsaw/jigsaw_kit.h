#pragma once
// What the jigsaw tests share: four 100-pixel pieces laid out in a 2 x 2
// picture on the game's screen (their homes), a layout of scatter places
// down the left edge with snap places and volumes, the item lists and rows
// the tests read, and the program's drag scripts of the piece kit.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/screen_metrics.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace jigsawkit {

// Scatter places (Type 0) down the left edge, one of Type 1 on the right,
// a snap place (Type 2) in the middle of piece_4's home, two volumes on the
// right (Types 0 and 1) and one of Type 2 at the bottom.
constexpr const char* kBoard = R"(
Settings = { OrigWidth = 1366, OrigHeight = 768 }
Waypoints = {
  { UID = 1, Pos = { 0.08, 0.2 } },
  { UID = 2, Pos = { 0.08, 0.45 } },
  { UID = 3, Pos = { 0.08, 0.7 } },
  { UID = 4, Pos = { 0.2, 0.7 } },
  { UID = 5, Pos = { 0.9, 0.2 }, Type = 1 },
  { UID = 6, Pos = { 0.512445, 0.520833 }, Type = 2 },
}
Volumes = {
  { From = { 0.7, 0.05 }, To = { 0.95, 0.45 }, Type = 0 },
  { From = { 0.7, 0.55 }, To = { 0.95, 0.95 }, Type = 1 },
}
)";

constexpr const char* kItemLists = R"(
ItemList = {
  { Name = "pieces", Item = "piece_1" },
  { Name = "pieces", Item = "piece_2" },
  { Name = "pieces", Item = "piece_3" },
  { Name = "pieces", Item = "piece_4" },
  { Name = "decoys", Item = "piece_1" },
  { Name = "decoys", Item = "piece_2" },
  { Name = "decoys", Item = "piece_3" },
  { Name = "decoys", Item = "piece_4", CustomData = "Decoy" },
  { Name = "placed", Item = "piece_1", Params = "Waypoint[5]" },
  { Name = "placed", Item = "piece_2", Params = "WaypointType[3]" },
  { Name = "placed", Item = "piece_3", Params = "WaypointType[9]" },
  { Name = "placed", Item = "piece_4", Params = "Waypoint[77]" },
  { Name = "turned", Item = "piece_1", InitialVariation = 1 },
  { Name = "turned", Item = "piece_2", InitialVariation = 0 },
  { Name = "ordered", Item = "piece_1" },
  { Name = "ordered", Item = "piece_2", CustomData = "BlockedBy[piece_1]" },
  { Name = "ordered", Item = "piece_3", CustomData = "BlockedBy[piece_4]" },
  { Name = "ordered", Item = "piece_4", CustomData = "blockedby[piece_3,,]" },
  { Name = "rounds", Item = "piece_1", CustomData = "Round[1]" },
  { Name = "rounds", Item = "piece_2", CustomData = "Round[2]|BlockedBy[piece_3]" },
  { Name = "rounds", Item = "piece_3", CustomData = "Round[2]" },
  { Name = "rounds", Item = "bg_1", CustomData = "Bg|Round[1]" },
  { Name = "rounds", Item = "bg_2", CustomData = "Bg|Round[2]" },
  { Name = "sorted", Item = "piece_1", CustomData = "1" },
  { Name = "sorted", Item = "piece_2", CustomData = "2" },
  { Name = "sorted", Item = "piece_3", CustomData = "9" },
  { Name = "sorted", Item = "piece_4", CustomData = "Decoy" },
  { Name = "sprites", Item = "piece_1", CustomData = "_ok" },
  { Name = "sprites", Item = "piece_2" },
}
)";

class JigsawTest : public minikit::PieceTest {
protected:
    JigsawTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        homkit::ReadRows<hom::ItemListData>(kItemLists);
        pieces = AddGrid("piece", 2, 2, 550, 250, 100);
        files.Put("layouts/board.lua", kBoard);
    }

    // A row of the kind over the list with the parameters, made and opened.
    template <typename Kind = hom::HOMMinigameJigsaw>
    std::unique_ptr<Kind> Open(const std::string& type, const std::string& list, const std::string& parameters,
                               const std::string& extra = ", Layout = 'board'")
    {
        auto game = MakeKind<Kind>("Minigames = { { Name = 'jig', Type = '" + type + "', ItemList = '" + list +
                                       "', Parameters = '" + parameters + "'" + extra + " } }",
                                   "jig");
        if (game)
            game->Open();
        return game;
    }

    hom::HOMItem* Piece(int32_t n) const { return pieces[static_cast<size_t>(n - 1)]; }
    static hom::JigsawPiece* Record(hom::HOMMinigameJigsaw& game, int32_t n)
    {
        for (hom::JigsawPiece* piece : game.pieces)
            if (piece->item && piece->item->name == "piece_" + std::to_string(n))
                return piece;
        return nullptr;
    }
    // Where the piece's top-left corner is dropped for it to stand dx, dy
    // pixels from its home.
    static math::Vec2 Pixels(float dx, float dy)
    {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        return {dx * screen.invWidth, dy * screen.invHeight};
    }
    // Carried so that its top-left corner ends at the point.
    void DragTo(hom::HOMMinigameBase& game, const hom::HOMItem* piece, const math::Vec2& topLeft)
    {
        Drag(game, piece, topLeft + piece->size * 0.5f);
    }
    // Frames until no report waits and no automator runs.
    void Settle(hom::HOMMinigameJigsaw& game)
    {
        EXPECT_TRUE(FramesUntil(game, [&] {
            for (const hom::JigsawPiece* piece : game.pieces)
                if (piece->correctDropPending || piece->wrongDropPending)
                    return false;
            return game.automators.empty();
        }));
    }
    static bool Near(const math::Vec2& a, const math::Vec2& b)
    {
        return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
    }

    std::vector<hom::HOMItem*> pieces;
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

} // namespace jigsawkit
