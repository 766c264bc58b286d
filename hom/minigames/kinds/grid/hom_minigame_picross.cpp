/*
 * Runs a picture-logic puzzle in which a cell has a solution, read from the grid file, and a
 * state, which the player changes. Loading shows the solution; Open then takes the clues from that
 * board, frees the cells that are not blocked and has the lines checked, in that order. Clicks and
 * hints switch a cell between filled and free and tell the grid, which judges the board.
 * IsRoundComplete asks the grid for that verdict and then sees the end effect through.
 */
#include "hom/minigames/kinds/grid/hom_minigame_picross.h"

#include <vector>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/editors/hom_minigame_grid_editor.h"
#include "hom/minigames/grids/hom_item_picross_gridset.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_picross";
constexpr const char* kGlobal = "Grid";
// Indexed by state, so the order must match kFill, kFree and kBlock. The names serve both as the
// State values of the cells and as the keys of the three images in the grid file.
constexpr const char* kStateNames[] = {"fill", "free", "block"};

} // namespace

void RegisterPicross(HOMMinigameFactory& factory)
{
    factory.Register("picross", &MakeMinigame<HOMMinigamePicross>, true);
}

HOMMinigamePicross::HOMMinigamePicross(HOMRoom* room) : HOMMinigameGrid(room)
{
    // Clues casts grid to this type without a check, so no other kind of grid may be put in its
    // place.
    grid = std::make_unique<HOMItemPicrossGridset>();
}

HOMMinigamePicross::~HOMMinigamePicross() = default;

std::string HOMMinigamePicross::StateName(int32_t state)
{
    return state >= kFill && state <= kBlock ? kStateNames[state] : "invalid";
}

int32_t HOMMinigamePicross::StateFromName(const std::string& name)
{
    // Case does not matter here, so "Fill" reads as kFill. Any other name, the empty one included,
    // gives kNoState, which Load turns into a free cell.
    for (int32_t state = kFill; state <= kBlock; ++state)
        if (util::EqualsNoCase(name, kStateNames[state]))
            return state;
    return kNoState;
}

HOMItemPicrossGridset* HOMMinigamePicross::Clues() const { return static_cast<HOMItemPicrossGridset*>(grid.get()); }

HOMMinigamePicross::PicrossCell* HOMMinigamePicross::CellOfItem(const HOMItem* item) const
{
    return static_cast<PicrossCell*>(RecordOfItem(item));
}

// --- The grid file --------------------------------------------------------------------------------

bool HOMMinigamePicross::Save(const std::string& path) { return grid && SaveGridFile(path); }

void HOMMinigamePicross::WriteGrid(script::WriteLua& writer) const
{
    if (!grid)
        return;
    writer.BeginTable(kGlobal);
    grid->WriteSettings(&writer);
    for (int32_t state = kFill; state <= kBlock; ++state)
        writer.WriteString(kStateNames[state], stateImages[state]);
    writer.BeginTable("Items");
    for (const auto& kept : cells) {
        // The state shown is written, not the solution. CycleCellAt sets both to the same value,
        // so a cell changed in the editor is saved as its new solution.
        const auto* record = static_cast<const PicrossCell*>(kept.get());
        writer.BeginTable("");
        writer.WriteInt("X", record->column);
        writer.WriteInt("Y", record->row);
        writer.WriteInt("Layer", record->item ? record->item->layer : 0);
        writer.WriteString("State", StateName(record->state));
        writer.EndTable(true);
    }
    writer.EndTable(true);
    writer.EndTable(false);
}

bool HOMMinigamePicross::Load(const std::string& path)
{
    Clear();
    if (!grid)
        return false;
    return ReadGridFile(path, kGlobal, kLog, [this, &path](const luaplus::Value& table) {
        // Settings, images and cell size must come before the cells: CreateGridItem takes an
        // item's place, size and image from them.
        grid->ReadSettings(table);
        for (int32_t state = kFill; state <= kBlock; ++state)
            stateImages[state] = script::GetString(table, kStateNames[state], "");
        // The fill image alone sets the cell size, so a layout without a usable one is refused
        // before any cell is made. The other two images may be empty; cells in those states are
        // then hidden.
        if (!ApplySpriteSize(stateImages[kFill]))
            return false;
        ForEachGridEntry(table, path, [this, &path](const luaplus::Value& entry) {
            const std::string name = script::GetString(entry, "State", "");
            const int32_t state = KnownCellState(path, name, StateFromName(name), kNoState, kFree);
            auto* cell = static_cast<PicrossCell*>(CreateGridItem(
                script::GetInt(entry, "X", 1), script::GetInt(entry, "Y", 1), script::GetInt(entry, "Layer", 0), state));
            // The cell was created in its solution state and keeps showing it until ResetCells. An
            // entry whose cell could not be made is skipped.
            if (cell)
                cell->solution = state;
        });
        ReportShortRows(path);
        return true;
    });
}

void HOMMinigamePicross::LoadGridFile() { Load(GetGridFilePath()); }

HOMMinigameEditorBase* HOMMinigamePicross::MakeEditor() { return new HOMMinigamePicrossEditor(this); }

void HOMMinigamePicross::OnEditorClosed()
{
    // The board is read back from the file, so edits that were not saved are dropped. The three
    // steps after it are those of Open and need the same order.
    Clear();
    Load(GetGridFilePath());
    BuildClues();
    ResetCells();
    CheckAllLines();
}

// --- Cells and lines ------------------------------------------------------------------------------

std::string HOMMinigamePicross::GetStateSprite(int32_t state)
{
    return state >= kFill && state <= kBlock ? stateImages[state] : std::string();
}

void HOMMinigamePicross::SetCellState(CellRecord* record, int32_t state, bool /*instant*/)
{
    auto* cell = static_cast<PicrossCell*>(record);
    // A null cell or a state outside the range leaves everything as it was.
    if (!cell || state < 0 || state > kBlock)
        return;
    const std::string image = GetStateSprite(state);
    if (HOMItem* item = cell->item) {
        // A state without an image hides the item. Its state is recorded only when the visibility
        // really changes.
        if (item->Visible != !image.empty()) {
            item->SetVisible(!image.empty());
            item->RecordState();
        }
        // An image the item already shows is not set again. Otherwise the item animation is
        // offered the change first, and the image is set directly only when there is none or it
        // declines.
        if (!image.empty() && !util::EqualsNoCase(image, item->image) &&
            (!itemAnim || !itemAnim->OnChange(item, image, 0, 0)))
            item->SetImage(image);
    }
    // The grid keeps its own value for the cell, which must follow the state. The lines are not
    // checked here: a caller changing one cell uses OnCellMoved, one changing many uses
    // CheckAllLines.
    if (grid)
        grid->SetItemValue(state, cell->item, false);
    cell->state = state;
}

void HOMMinigamePicross::ToggleCell(PicrossCell* cell)
{
    if (!cell || cell->state == kBlock)
        return;
    // Just two states alternate in play, free to fill and fill to free. Blocked cells were turned
    // away above, so kFree on the right is reached from kFill alone.
    SetCellState(cell, cell->state == kFree ? kFill : kFree, false);
    OnCellMoved(cell);
}

void HOMMinigamePicross::OnCellMoved(const PicrossCell* cell)
{
    if (grid && cell)
        grid->OnItemChanged(cell->item);
}

void HOMMinigamePicross::BuildClues()
{
    // Both callers run this straight after loading and before ResetCells, while the cells still
    // show the solution.
    HOMItemPicrossGridset* clues = Clues();
    if (!clues || clues->Width < 0 || clues->Height < 0)
        return;
    std::vector<std::vector<int32_t>> columns;
    std::vector<std::vector<int32_t>> rows;
    for (int32_t column = 0; column < clues->Width; ++column)
        columns.push_back(clues->ColumnRuns(column));
    for (int32_t row = 0; row < clues->Height; ++row)
        rows.push_back(clues->RowRuns(row));
    clues->SetClues(columns, rows);
}

void HOMMinigamePicross::ResetCells()
{
    for (const auto& kept : cells) {
        auto* cell = static_cast<PicrossCell*>(kept.get());
        // Tests the solution, not the state, so blocked cells of the layout stay blocked and the
        // rest become free whatever they showed.
        if (cell->solution != kBlock)
            SetCellState(cell, kFree, true);
    }
}

void HOMMinigamePicross::CheckAllLines()
{
    // A grid without columns or rows has no lines to check.
    if (HOMItemPicrossGridset* clues = Clues(); clues && clues->Width > 0 && clues->Height > 0)
        clues->CheckAllLines();
}

bool HOMMinigamePicross::CycleCellAt(const math::Vec2& point)
{
    auto* cell = static_cast<PicrossCell*>(RecordAtPoint(point));
    if (!cell)
        return false;
    // Steps through the states and wraps around: 0 gives 1, 1 gives 2, and 2 gives 3 % 3 = 0. The
    // solution changes along with the state, since this edits the layout and is not a move in the
    // game.
    cell->solution = (cell->state + 1) % 3;
    SetCellState(cell, cell->solution, false);
    return true;
}

bool HOMMinigamePicross::SetStateSprite(int32_t index, const std::string& image)
{
    if (index < 0 || index > kBlock)
        return false;
    // A fill image that cannot give a cell size is refused before it is stored, so the former
    // image stays in use.
    if (index == kFill && !ApplySpriteSize(image))
        return false;
    // Stored before the loop, because SetCellState fetches the image through GetStateSprite.
    stateImages[index] = image;
    for (const auto& kept : cells)
        if (static_cast<PicrossCell*>(kept.get())->state == index)
            SetCellState(kept.get(), index, false);
    return true;
}

// --- Play -----------------------------------------------------------------------------------------

void HOMMinigamePicross::Open()
{
    // The grid base loads the round's layout in here, so the cells exist from this point on.
    HOMMinigameGrid::Open();
    // While editing, the board must go on showing the solution, so the cells are not freed.
    if (IsEditing())
        return;
    BuildClues();
    ResetCells();
    CheckAllLines();
}

void HOMMinigamePicross::Reset(const MinigameResetItem* record)
{
    for (const auto& kept : cells) {
        auto* cell = static_cast<PicrossCell*>(kept.get());
        // The clues are not built again: they come from the layout, which a reset does not change.
        if (cell->state != kBlock)
            SetCellState(cell, kFree, true);
    }
    CheckAllLines();
    HOMMinigameGrid::Reset(record);
}

int32_t HOMMinigamePicross::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // An answer of 0 or more from the base's checks ends the click here; a negative one lets it
    // through to the cell. After that, 1 means a cell was toggled and 0 that nothing happened.
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    PicrossCell* cell = CellOfItem(item);
    if (!cell || cell->state == kBlock)
        return 0;
    ToggleCell(cell);
    return 1;
}

void HOMMinigamePicross::OnMisclick()
{
    // A won board takes no more toggles.
    if (done)
        return;
    const math::Vec2 point = PlayView::ScreenToView(input::Mouse::Instance().GetCursorPos(0));
    // The cell is found by the cursor's place and not by an item, so a cell whose item is hidden
    // for want of an image can still be toggled.
    auto* cell = static_cast<PicrossCell*>(RecordAtPoint(point));
    if (cell && cell->state != kBlock)
        ToggleCell(cell);
}

bool HOMMinigamePicross::IsRoundComplete()
{
    // Meant to be asked repeatedly. Once the end effect runs, this branch alone answers, and the
    // round counts as complete when the effect is done.
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!done) {
        // A board without cells, as after a failed load, is never taken as solved.
        if (cells.empty())
            return false;
        if (grid && grid->AllCorrect())
            Solve();
        if (!done)
            return false;
    }
    // The end effect waits until the minigame is no longer busy. The call that starts it still
    // returns false; a later one reports the end through the first branch.
    if (IsBusy())
        return false;
    StartEndEffect(false);
    for (const auto& kept : cells)
        PlayEndAnimation(kept->item);
    return false;
}

void HOMMinigamePicross::OnComplete()
{
    if (grid)
        for (const auto& kept : cells) {
            // Cells that differ from the solution are put right, so the finished board shows the
            // layout's picture however it was completed.
            auto* cell = static_cast<PicrossCell*>(kept.get());
            if (cell->state != cell->solution) {
                SetCellState(cell, cell->solution, false);
                OnCellMoved(cell);
            }
        }
    // The holder's rounds count from 0, so with 3 rounds this sets 2, the round whose file name
    // ends in _3.
    if (holder && data)
        MinigameLinks::Current().SetHolderRound(holder, data->Rounds - 1);
}

int32_t HOMMinigamePicross::ShowHint(int32_t /*value*/)
{
    std::vector<PicrossCell*> wrong;
    for (const auto& kept : cells) {
        auto* cell = static_cast<PicrossCell*>(kept.get());
        if (cell->state != cell->solution)
            wrong.push_back(cell);
    }
    if (wrong.empty())
        return 0;
    // The list is not empty here, so the remainder is a valid index: with 5 wrong cells, a random
    // value of 13 picks index 3.
    PicrossCell* cell = wrong[static_cast<size_t>(math::CrtRand()) % wrong.size()];
    if (cell->state != kBlock) {
        // For a wrong cell that is not blocked, switching between free and fill gives the
        // solution. The grid is told as for a player's move, so a hint can also finish the board.
        SetCellState(cell, cell->state == kFree ? kFill : kFree, true);
        OnCellMoved(cell);
    }
    if (room && cell->item)
        room->HintItem(cell->item, 0);
    // The answer is 2 when a cell was pointed out and 0, above, when none was wrong.
    return 2;
}

} // namespace hom
