/*
 * Builds, changes and tears down a board whose cells live in three places at once: an item in the
 * room, a record in cells, and an entry in grid pointing at both. CreateGridItem enters a cell in
 * all three; RemoveCellAt and Clear take it out again. Open lets the kind load its layout through
 * the virtual LoadGridFile, and a kind's Load and Save come back here for file handling, through
 * ReadGridFile, ForEachGridEntry and SaveGridFile. Points become cells through the grid, so the
 * operations that need it do nothing, or fail, while grid is null.
 */
#include "hom/minigames/kinds/grid/hom_minigame_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/script/write_lua.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"
#include "hom/minigames/editors/close_and_reload.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"
#include "hom/minigames/hom_minigame_editor_base.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace {

constexpr const char* kLog = "hom_minigame_grid";
constexpr float kSmallest = 0.00001f;

} // namespace

HOMMinigameGrid::HOMMinigameGrid(hom::HOMRoom* room) : hom::HOMMinigameBase(room) {}

// The call is qualified because a kind's part of the object is already gone here, so only this
// class's Clear can run. The members, grid among them, are still alive during the body.
HOMMinigameGrid::~HOMMinigameGrid() { HOMMinigameGrid::Clear(); }

bool HOMMinigameGrid::Clear()
{
    // Items leave the room before the records go, since the records hold the pointers needed to
    // find them.
    for (const auto& record : cells)
        if (record->item && room)
            room->RemoveItem(record->item, true);
    cells.clear();
    if (grid) {
        grid->Clear();
        // A kind's own clear may keep its cells; the grid's cells go with the records.
        grid->hom::HOMMinigameItemGridset::Clear();
    }
    return true;
}

bool HOMMinigameGrid::SetData(const hom::MinigameInfo* row)
{
    // The base goes first, as data is read right after it; without data neither the item animation
    // nor the item list is touched. The base's answer is passed on in both cases.
    const bool unbounded = hom::HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    if (!data->ItemAnim.empty())
        SetupItemAnim(data->ItemAnim);
    itemList = data->ItemList.empty() ? nullptr : hom::ItemListData::Get().Find(data->ItemList);
    return unbounded;
}

void HOMMinigameGrid::ReadSettings() { noLastRoundAnim = GetCustomFlag("NoLastRoundAnim"); }

void HOMMinigameGrid::Open()
{
    // The order matters: LoadGridFile creates the cell items, so the start animation can only run
    // after it, and the base's Open follows once the board stands. Items hidden by their state get
    // no start animation.
    CreateEndDelay(false);
    LoadGridFile();
    if (itemAnim)
        for (const auto& record : cells)
            if (record->item && record->item->IsVisible())
                itemAnim->OnStart(record->item, false, 0);
    hom::HOMMinigameBase::Open();
}

int32_t HOMMinigameGrid::ClickPrelude(hom::HOMItem* item) { return HOMMinigameBase::ClickPrelude(item, {}); }

void HOMMinigameGrid::RenderMain(const math::Vec2& offset, float scale)
{
    hom::HOMMinigameBase::RenderMain(offset, scale);
    if (hom::PlayView::Current().DrawsDebug())
        ForwardToItemAnim(offset, scale);
}

void HOMMinigameGrid::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    if (grid)
        grid->RenderDebug(offset, scale);
}

// --- Cells ----------------------------------------------------------------------------------------

HOMMinigameGrid::CellRecord* HOMMinigameGrid::CreateGridItem(int32_t column, int32_t row, int32_t layer,
                                                             int32_t state)
{
    // Null means that no cell was added: no grid or room, a cell out of reach, or an item that
    // could not be created. Callers such as a kind's Load must check before using the record.
    if (!grid || !room)
        return nullptr;
    // A grid grows to the right and down only, and only so far: a cell it
    // cannot reach would have no cell to stand in.
    if (!grid->CanReach(column, row)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << ": cell (" << column << ", " << row
                                         << ") lies outside any grid it may have and is left out";
        return nullptr;
    }
    // The unique_ptr frees the record on the early return below; ownership passes to cells only
    // once the item is complete.
    std::unique_ptr<CellRecord> record(NewCellRecord());
    const std::string image = GetStateSprite(state);
    const std::string spec = data ? GetName() + "_item" : std::string("grid_item");
    std::string name;
    std::string kind;
    std::string param;
    hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, room, name, kind, param);
    if (!item || !record)
        return nullptr;
    item->RecordChanges = false;
    item->RestoreFromSave = false;
    math::Vec2 origin;
    grid->CellToPoint(origin, column, row);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Turns a fraction of the screen into whole pixels, multiplying in double and rounding halves
    // away from zero: 0.25 of 1366 pixels is 341.5 and becomes 342.
    const auto toPixels = [&spec](float fraction, uint32_t pixels) {
        return hom::HOMItem::ToPixels(std::round(double{fraction} * pixels), spec);
    };
    item->Init(spec, image, toPixels(origin.x, screen.width), toPixels(origin.y, screen.height),
               toPixels(grid->cellSize.x, screen.width), toPixels(grid->cellSize.y, screen.height), 0, image);
    item->SetActive(true);
    item->SetVisible(true);
    item->SetLayer(layer, true);
    room->AddItem(item);
    record->item = item;
    record->column = column;
    record->row = row;
    // The raw pointer is taken before the move. It stays valid when the vector grows, because only
    // the unique_ptr is moved and not the record itself.
    CellRecord* kept = record.get();
    cells.push_back(std::move(record));
    grid->SetItemAt(item, column, row, kept);
    // Comes last because a kind's SetCellState may look the item up in the grid, which knows it
    // only after SetItemAt. It may also hide the item again when the state has no image.
    SetCellState(kept, state, true);
    return kept;
}

bool HOMMinigameGrid::AddCellAt(const math::Vec2& point)
{
    if (!grid || RecordAtPoint(point))
        return false;
    int32_t column = 0;
    int32_t row = 0;
    // The pitch is the divisor below, so a grid without one takes no cell.
    if (grid->pitch.x == 0.0f || grid->pitch.y == 0.0f)
        return false;
    // The floor gives the cell holding the point. With an offset of 0.1 and a pitch of 0.05, x =
    // 0.23 gives 2.6 and so column 2; a point left of the offset gives a negative number and is
    // refused.
    const float x = std::floor((point.x - grid->Offset.x) / grid->pitch.x);
    const float y = std::floor((point.y - grid->Offset.y) / grid->pitch.y);
    // Written as a negated test so that a NaN fails too. The upper bound keeps the casts to
    // int32_t within range.
    if (!(x >= 0.0f && y >= 0.0f && x < 1000000.0f && y < 1000000.0f))
        return false;
    column = static_cast<int32_t>(x);
    row = static_cast<int32_t>(y);
    // A click adds a cell inside the grid only: past its right or bottom
    // edge there is no cell to fill.
    if (column >= grid->Width || row >= grid->Height)
        return false;
    return CreateGridItem(column, row, 0, 0) != nullptr;
}

bool HOMMinigameGrid::RemoveCellAt(const math::Vec2& point)
{
    CellRecord* record = RecordAtPoint(point);
    if (!record)
        return false;
    // The record is searched for before anything is changed, so a grid entry without a record in
    // cells leaves the board as it was.
    const auto found = std::find_if(cells.begin(), cells.end(), [record](const auto& kept) { return kept.get() == record; });
    if (found == cells.end()) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return false;
    }
    // The grid lets go of the cell first, while the record it points to still exists; the record
    // is freed last, by the erase.
    grid->ClearCellAt(point);
    if (record->item && room)
        room->RemoveItem(record->item, true);
    cells.erase(found);
    return true;
}

HOMMinigameGrid::CellRecord* HOMMinigameGrid::RecordAtPoint(const math::Vec2& point) const
{
    // The cast relies on CreateGridItem having handed the grid a CellRecord pointer. An empty cell
    // gives null.
    return grid ? static_cast<CellRecord*>(grid->GetItemAt(point)) : nullptr;
}

HOMMinigameGrid::CellRecord* HOMMinigameGrid::RecordOfItem(const hom::HOMItem* item) const
{
    // A linear search over the cells. A null item matches nothing, not even a record without an
    // item.
    for (const auto& record : cells)
        if (item && record->item == item)
            return record.get();
    return nullptr;
}

// --- Files and images -----------------------------------------------------------------------------

std::string HOMMinigameGrid::GetGridFilePath()
{
    if (!data)
        return std::string();
    const std::string name = data->CustomData.empty() ? GetName() : data->CustomData;
    // The holder's round counts from 0 and the file name from 1, so round 0 of a minigame with
    // CustomData "abc" reads "layouts/abc_1.lua". Without a holder the first round's file is
    // named.
    const int32_t round = holder ? hom::MinigameLinks::Current().HolderRound(holder) : 0;
    return "layouts/" + name + "_" + std::to_string(round + 1) + ".lua";
}

bool HOMMinigameGrid::ApplySpriteSize(const std::string& image)
{
    if (image.empty())
        return false;
    ui::UISprite sprite;
    sprite.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!sprite.HasImage()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot load sprite " << image;
        return false;
    }
    const math::Vec2 size = sprite.GetScaledSize(1.0f);
    // The negated comparisons also refuse a NaN size. The grid keeps its former cell size on each
    // failure.
    if (!(size.x >= kSmallest) || !(size.y >= kSmallest)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Invalid sprite " << image;
        return false;
    }
    if (grid)
        grid->SetCellSize(size);
    return true;
}

bool HOMMinigameGrid::SaveGridFile(const std::string& path)
{
    script::WriteLua writer;
    if (!writer.Open(path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to save grid file " << path;
        return false;
    }
    // WriteGrid is the kind's own; it has no return value, so a failed write shows only when the
    // file is closed below.
    WriteGrid(writer);
    // A write that failed on the way leaves no half file behind.
    if (!hom::CloseAndReload(writer, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to save grid file " << path;
        return false;
    }
    return true;
}

bool HOMMinigameGrid::ReadGridFile(const std::string& path, const char* global, const char* source,
                                   const std::function<bool(const luaplus::Value&)>& read) const
{
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = path.empty() ? nullptr : cache.Load(path, false);
    if (!state) {
        LOG_MSG(util::MSG_ERROR, source) << "\t Error loading fillgrid data " << path;
        return false;
    }
    // The table belongs to the loaded state, which is released right after, so read must copy what
    // it wants to keep. Its answer becomes the result: a file that loads can still be refused by
    // the kind.
    const bool result = read(script::GetGlobal(state, global));
    cache.Release(state);
    return result;
}

void HOMMinigameGrid::ForEachGridEntry(const luaplus::Value& table, const std::string& path,
                                       const std::function<void(const luaplus::Value&)>& read) const
{
    int32_t count = 0;
    script::ForEachTable(script::GetField(table, "Items"), [&](const luaplus::Value& entry) {
        // The count goes on rising past the limit, so the line is logged once, at entry 10001, and
        // not for the entries after it.
        if (count == kMaxCells)
            LOG_MSG(util::MSG_BADDATA, kLog) << path << ": Items holds more than " << kMaxCells
                                             << " cells, the rest are left out";
        if (count++ < kMaxCells)
            read(entry);
    });
}

int32_t HOMMinigameGrid::KnownCellState(const std::string& path, const std::string& name, int32_t state,
                                        int32_t unknown, int32_t empty) const
{
    if (state != unknown)
        return state;
    LOG_MSG(util::MSG_BADDATA, kLog) << path << ": a cell's State \"" << name << "\" names no state; the cell is empty";
    return empty;
}

void HOMMinigameGrid::ReportShortRows(const std::string& path) const
{
    if (!grid)
        return;
    for (int32_t row = 0; row < grid->Height; ++row) {
        int32_t held = 0;
        for (int32_t column = 0; column < grid->Width; ++column)
            if (grid->GetCell(column, row))
                ++held;
        // A wholly empty row passes without a warning. In a grid 5 wide, a row holding 3 cells is
        // reported and one holding 0 or 5 is not.
        if (held > 0 && held < grid->Width)
            LOG_MSG(util::MSG_WARNING, kLog) << path << ": row " << row << " holds " << held << " of "
                                             << grid->Width << " cells; the others stay empty";
    }
}

// --- Editing --------------------------------------------------------------------------------------

void HOMMinigameGrid::SetGridOffset(const math::Vec2& offset)
{
    if (grid)
        grid->SetOffset(offset);
}

void HOMMinigameGrid::SetGridSpacing(const math::Vec2& gap)
{
    if (grid)
        grid->SetSpacing(gap);
}

math::Vec2 HOMMinigameGrid::GetGridSpacing() const { return grid ? grid->Spacing : math::Vec2{0.0f, 0.0f}; }

void HOMMinigameGrid::ShiftCellLayer(const math::Vec2& point, int32_t delta)
{
    // The layer is changed relative to the item's present one; a point without a cell is ignored.
    CellRecord* record = RecordAtPoint(point);
    if (record && record->item)
        record->item->SetLayer(record->item->layer + delta, true);
}

void HOMMinigameGrid::OpenEditor(bool open)
{
    // When StartsEditor says no, the board stays untouched. Otherwise the layout is loaded before
    // the editor is made, so the editor starts on the file's cells and not on the state of play.
    if (!StartsEditor(open))
        return;
    Clear();
    Load(GetGridFilePath());
    editor = MakeEditor();
    if (editor)
        editor->Activate();
}
