#pragma once
// What the drop tests share: three paint pots and four boards on the
// game's screen, the item lists the tests read, a save record that the
// minigames store into and restore from (as the profile's record would
// be), a shell that writes down the window cursors asked for, and a look
// at the records by item name.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_shell.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/kinds/drop/hom_minigame_colordropper_group.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace dropkit {

using Record = hom::HOMMinigameDropBase::DROP_ITEMSET;

// paint: the three pots and four boards, one board with a start value.
// single: one pot that carries the board's goal. same: two pots that both
// carry it. unmatched: a board whose goal no pot carries. imaged: a pot and
// boards found by Item + value (pot_red, pot_blue, board_a_red,
// board_b_blue).
// broken: entries without CustomData or without a room item. grouped: the
// boards in the groups "pair" and "single", one board in none.
constexpr const char* kItemLists = R"(
ItemList = {
  { Name = "paint", Item = "pot_red", CustomData = "source[red]" },
  { Name = "paint", Item = "pot_blue", CustomData = "source[blue]" },
  { Name = "paint", Item = "pot_green", CustomData = "src[green]" },
  { Name = "paint", Item = "board_1", CustomData = "red" },
  { Name = "paint", Item = "board_2", CustomData = "blue,green" },
  { Name = "paint", Item = "board_3", CustomData = "green" },
  { Name = "paint", Item = "board_4", CustomData = "red" },
  { Name = "single", Item = "pot_red", CustomData = "source[red]" },
  { Name = "single", Item = "board_1", CustomData = "red" },
  { Name = "same", Item = "pot_red", CustomData = "source[red]" },
  { Name = "same", Item = "pot_blue", CustomData = "s[RED]" },
  { Name = "same", Item = "board_1", CustomData = "red" },
  { Name = "unmatched", Item = "pot_red", CustomData = "source[red]" },
  { Name = "unmatched", Item = "board_1", CustomData = "purple,red" },
  { Name = "imaged", Item = "pot_", CustomData = "source[red]" },
  { Name = "imaged", Item = "pot_", CustomData = "source[blue]" },
  { Name = "imaged", Item = "board_a_", CustomData = "red" },
  { Name = "imaged", Item = "board_b_", CustomData = "blue,green" },
  { Name = "broken", Item = "pot_red" },
  { Name = "broken", Item = "pot_", CustomData = "source[cyan]" },
  { Name = "broken", Item = "board_1", CustomData = "red" },
  { Name = "grouped", Item = "pot_red", CustomData = "source[red]" },
  { Name = "grouped", Item = "pot_blue", CustomData = "source[blue]" },
  { Name = "grouped", Item = "board_1", CustomData = "red", Params = "GroupID[pair]" },
  { Name = "grouped", Item = "board_2", CustomData = "red", Params = "GroupID[pair]" },
  { Name = "grouped", Item = "board_3", CustomData = "blue", Params = "GroupID[single]" },
  { Name = "grouped", Item = "board_4", CustomData = "blue" },
}
)";

// The window cursors the minigames ask the shell for.
class CursorShell : public ui::UIShell {
public:
    CursorShell() { Install(this); }
    ~CursorShell() override { Install(nullptr); }
    CursorShell(const CursorShell&) = delete;
    CursorShell& operator=(const CursorShell&) = delete;
    void SetWindowCursor(const std::string& name) override { cursors.push_back(name); }
    std::vector<std::string> cursors;
};

// The holder's links, with one "colordrop" save record standing for the
// profile's record of every row.
class SaveLinks : public minikit::PieceLinks {
public:
    SaveLinks()
    {
        const auto* kind = hom::minigame_save::FindRecordKind("colordrop");
        hom::HOMMinigameSaveData::MINIGAME_SAVE entry{"colordrop", kind->create, kind->read, kind->write};
        record.reset(static_cast<hom::DropSaveData*>(kind->create(entry, kind->read, kind->write)));
        // As the registry makes it: nothing stored yet.
        record->empty = true;
    }
    bool HasSaveRecordKind(const hom::MinigameInfo&) override { return true; }
    hom::AbstractMinigameSave* GetSaveRecord(const hom::MinigameInfo&) override { return record.get(); }
    std::unique_ptr<hom::DropSaveData> record;
};

class DropTest : public minikit::PieceTest {
protected:
    DropTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        homkit::ReadRows<hom::ItemListData>(kItemLists);
        for (const auto& [name, x, y] : {std::tuple{"pot_red", 100, 100}, std::tuple{"pot_blue", 100, 250},
                                         std::tuple{"pot_green", 100, 400}, std::tuple{"board_1", 500, 100},
                                         std::tuple{"board_2", 700, 100}, std::tuple{"board_3", 500, 300},
                                         std::tuple{"board_4", 700, 300}, std::tuple{"board_a_red", 900, 100},
                                         std::tuple{"board_b_blue", 900, 300}})
            AddPiece(name, x, y, 100);
    }

    // A row of the kind over the list with the parameters, made by the
    // program's factory and opened.
    template <typename Kind = hom::HOMMinigameColorDropper>
    std::unique_ptr<Kind> Open(const std::string& type, const std::string& list, const std::string& parameters,
                               const std::string& extra = "")
    {
        auto game = MakeKind<Kind>("Minigames = { { Name = 'paint', Type = '" + type + "', ItemList = '" + list +
                                       "', ItemAnim = '" + itemAnim + "', Parameters = '" + parameters + "'" + extra +
                                       " } }",
                                   "paint");
        if (game)
            game->Open();
        return game;
    }
    static Record* Of(hom::HOMMinigameDropBase& game, const std::string& name)
    {
        for (Record* record : game.records)
            if (record->item && record->item->name == name)
                return record;
        return nullptr;
    }
    hom::HOMItem* Item(const std::string& name) { return room.FindItem(name, false, nullptr); }
    // Every target's value now, in record order.
    static std::vector<std::string> Shown(const hom::HOMMinigameDropBase& game)
    {
        std::vector<std::string> out;
        for (const Record* record : game.records)
            if (!record->isSource)
                out.push_back(record->current);
        return out;
    }
    static minikit::Journal Notes(hom::HOMMinigameBase& game, const std::string& word)
    {
        const auto* anim = minikit::RecordingItemAnim::Of(game);
        return anim ? anim->Heard(word) : minikit::Journal{"no item animation"};
    }

    // The item animation of the rows Open makes.
    std::string itemAnim = "test_record";
    SaveLinks saveLinks;
    testkit::LogCapture log;
};

} // namespace dropkit
