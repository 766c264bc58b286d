#pragma once
// What the tripeaks tests share: the game's record and the four card
// flights read into their tables, board files held in memory, a "tripeaks"
// row made by the program's factory over the piece room of the minigame kit
// on the 1366 x 768 screen (every picture a 40 x 40 sprite, so a cell is
// 40 x 40 pixels and the grid 67 x 37 half-cells), frames that tick the
// table item as the room does, and cards given the values a test needs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/minigames/kinds/tabletop/hom_item_tabletop.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_tile.h"
#include "hom/minigames/kinds/tabletop/tripeaks_data.h"
#include "hom/tabletop/table_layer.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace peakskit {

// Values by suit (0 to 3) and rank (1 to 13).
constexpr int32_t Card(int32_t suit, int32_t rank) { return suit * 13 + rank; }

// Every flight a tenth of a second, no waits.
constexpr const char* kAnims = R"(Anim = {
  { Name = "deal", Duration = 0.1 },
  { Name = "deal_stack", Duration = 0.1 },
  { Name = "slide", Duration = 0.1 },
  { Name = "undeal", Duration = 0.1 },
})";

// Three cards on layer 0 at columns 0, 4 and 8 of the top row, the first
// covered by a card of layer 1 at (1, 1).
constexpr const char* kBoard = R"(TableTop = {
  Layers = {
    { Tiles = { { X = 0, Y = 0, Name = "card" }, { X = 4, Y = 0, Name = "card" }, { X = 8, Y = 0, Name = "card" } } },
    { Tiles = { { X = 1, Y = 1, Name = "card" } } },
  },
})";

inline std::string Record(const std::string& extra)
{
    return "Tripeaks = {\n  { Name = 'peaks', File = 'boards/peaks.lua', CardBack = 'cards/back', CardFace = "
           "'cards/c', CardShadow = 'cards/shadow', CardSelection = 'cards/frame', PileC = 2" +
           extra + " },\n}";
}

class TripeaksTest : public minikit::PieceTest {
protected:
    TripeaksTest()
    {
        files.Put("boards/peaks.lua", kBoard);
        ReadAnims(kAnims);
        ReadRecord("");
        room.itemMin = {0.0f, 0.0f};
        room.itemMax = {1.0f, 1.0f};
    }

    static void ReadAnims(const std::string& rows) { homkit::ReadRows<hom::TripeaksAnimData>(rows); }
    static void ReadRecord(const std::string& extra) { homkit::ReadRows<hom::TripeaksData>(Record(extra)); }

    // The "tripeaks" row of the CustomData, made and opened, its deal flown.
    std::unique_ptr<hom::HOMMinigameTripeaks> Open(const std::string& custom = "peaks", const std::string& extra = "")
    {
        auto game = MakeKind<hom::HOMMinigameTripeaks>(
            "Minigames = { { Name = 'solitaire', Type = 'tripeaks', CustomData = '" + custom + "'" + extra + " } }",
            "solitaire");
        if (!game)
            return nullptr;
        game->Open();
        EXPECT_TRUE(UntilIdle(*game)) << "the deal ends";
        return game;
    }

    static hom::HOMTripeaksTable& Table(hom::HOMMinigameTripeaks& game) { return *game.GetTripeaksTable(); }

    // One frame as the program runs it: the pointer there, the room's hover
    // pass, the room ticking the table item, the minigame's tick and, when
    // the holder judges, its question whether the round is complete (which
    // draws for a stuck player and deals a dead game again).
    bool Step(hom::HOMMinigameTripeaks& game, const math::Vec2& pointer)
    {
        Advance(kFrame);
        input::Mouse::Instance().Move(pointer);
        room.HoverPass(true);
        if (game.tableItem)
            game.tableItem->Tick(kFrame);
        game.Tick(kFrame);
        return judging && game.IsRoundComplete();
    }
    // Frames until the table is idle and counted; false after 10 seconds.
    bool UntilIdle(hom::HOMMinigameTripeaks& game)
    {
        hom::HOMTripeaksTable* table = game.GetTripeaksTable();
        for (int i = 0; i < 600 && table; ++i) {
            if (table->IsIdle() && !table->needsRecount && table->savedLayout.empty())
                return true;
            Step(game, Rest());
        }
        return false;
    }
    static math::Vec2 Rest() { return {0.99f, 0.5f}; }

    // The card anchored there in the layer, or null.
    static hom::HOMTripeaksTile* At(hom::HOMTripeaksTable& table, int32_t layer, int32_t column, int32_t row)
    {
        tabletop::TableLayer* l = table.GetLayer(layer);
        return l ? hom::AsCard(l->TileAt(column, row)) : nullptr;
    }
    // The centre of the tile's place on the screen.
    static math::Vec2 CentreOf(const hom::HOMTripeaksTile& tile)
    {
        return tile.GetScreenPosition() + tile.table->CellsToSize(1, 1) * 0.5f;
    }
    // A press over the tile as the player makes it: the pointer rests there
    // for a frame, then the holder routes the press on the table item.
    int32_t ClickOn(hom::HOMMinigameTripeaks& game, const hom::HOMTripeaksTile& tile)
    {
        Step(game, CentreOf(tile));
        return Click(game, game.tableItem);
    }
    // The pile's values and the layout's values, then a fresh count, as a
    // deal would have left them.
    static void Rig(hom::HOMTripeaksTable& table, const std::vector<int32_t>& pileValues,
                    const std::vector<std::pair<hom::HOMTripeaksTile*, int32_t>>& cards)
    {
        for (size_t i = 0; i < pileValues.size() && i < table.pile.size(); ++i)
            table.pile[i]->SetValue(pileValues[i]);
        for (const auto& [card, value] : cards)
            card->SetValue(value);
        table.Recount();
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    // Off: the table alone plays, as between the holder's questions.
    bool judging = false;
};

} // namespace peakskit
