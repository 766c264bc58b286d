/*
 * Plays a tripeaks game through its table: SetupTable hands over the record and loads the board,
 * clicks and hints both end in the table's OnTileClick, and CheckGameOver reads the table's
 * counts. CheckGameOver does more than answer, since it also draws from the deck or deals again
 * when the player is stuck.
 */
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"

#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"
#include "hom/minigames/editors/hom_tripeaks_edit_wrapper.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/tabletop/hom_item_tabletop.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/minigames/kinds/tabletop/tripeaks_data.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

HOMMinigameTripeaks::HOMMinigameTripeaks(HOMRoom* playRoom) : HOMMinigameTabletop(playRoom) {}

HOMMinigameTripeaks::~HOMMinigameTripeaks() = default;

tabletop::TableBase* HOMMinigameTripeaks::CreateTable() { return new HOMTripeaksTable(this); }

HOMTripeaksTable* HOMMinigameTripeaks::GetTripeaksTable() const
{
    return dynamic_cast<HOMTripeaksTable*>(GetTable());
}

void HOMMinigameTripeaks::SetupTable()
{
    record = data ? TripeaksData::Get().Find(data->CustomData, 1) : nullptr;
    if (!record)
        return;
    if (HOMTripeaksTable* table = GetTripeaksTable()) {
        // Must be set before LoadBoard, which starts a game that takes the deck and pile from the
        // record.
        table->record = record;
        if (!record->CardBack.empty()) {
            ui::UISprite back;
            back.Create(record->CardBack, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
            // A card back without an image leaves the cell size as it was.
            if (back.HasImage())
                table->SetCellSize(back.GetScaledSize(1.0f));
        }
        table->LoadBoard(record->File, tabletop::kBoardAll);
        table->SetBackground(record->BGScene);
    }
    // The item's layer changed after it was added, so the room has to sort again.
    if (tableItem && tableItem->layer != record->Layer) {
        tableItem->SetLayer(record->Layer, true);
        if (room)
            room->SortItems(true);
    }
}

bool HOMMinigameTripeaks::CheckGameOver()
{
    // The counts hold only at rest and after a recount. A new game starts with layoutLeft at 0 and
    // needsRecount set; without that test it would pass for won.
    HOMTripeaksTable* table = GetTripeaksTable();
    // Only a dealt game (it has its bag) can be over.
    if (!table || !table->bag || !table->IsIdle() || table->needsRecount)
        return false;
    if (table->layoutLeft <= 0)
        return true;
    if (table->availableMoves > 0)
        return false;
    if (table->CanDraw()) {
        // The draw asks for a recount, so the next checks wait until the new cards have landed and
        // been counted.
        table->DrawFromDeck();
        return false;
    }
    if (ui && ui->ShowsMessages())
        ui->ShowMessage(u"TRIPEAKS_NO_MORE_MOVES", u"TRIPEAKS_NO_MORE_MOVES_TITLE");
    // Asks for a reload, so the full board comes back and not just the cards still lying.
    table->Redeal(true);
    return false;
}

bool HOMMinigameTripeaks::OnTableClick()
{
    HOMTripeaksTable* table = GetTripeaksTable();
    // Uses the tile found at the item's last tick; a click with none under the pointer plays
    // nothing.
    if (table && tableItem && tableItem->hovered)
        table->OnTileClick(tableItem->hovered);
    return true;
}

int32_t HOMMinigameTripeaks::ShowHint(int32_t /*value*/)
{
    HOMTripeaksTable* table = GetTripeaksTable();
    tabletop::TableTile* tile = table ? table->GetHintTile() : nullptr;
    if (!tile)
        return 0;
    // Takes the same path as a player's click, so a hint follows the same rules.
    table->OnTileClick(tile);
    return 2;
}

void HOMMinigameTripeaks::CheckData()
{
    if (!record)
        LOG_MSG(util::MSG_BADDATA, "hom_minigame_tripeaks") << GetName()
                                                             << " has no valid tripeaks layout in custom data";
}

// --- The editor -----------------------------------------------------------------------------------

void HOMMinigameTripeaks::OpenEditor(bool open)
{
    if (!StartsEditor(open))
        return;
    editor = new HOMTripeaksEditWrapper(this);
    editor->Activate();
}

} // namespace hom
