/*
 * Stores one layer's tiles in a flat array and keeps that array and each tile's layer, column and
 * row in agreement. PlaceTile and TakeTile are the pair that changes both sides; Read goes through
 * PlaceTile, so loaded tiles obey the same spacing rule as moved ones. Ticking, drawing and
 * refreshing first ask GetVisibleRange which anchors reach the screen, and that range follows from
 * GetOffset and the table's cell size.
 */
#include "hom/tabletop/table_layer.h"

#include <algorithm>
#include <string>

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "hom/tabletop/table_base.h"
#include "hom/tabletop/table_tile.h"
#include "platform/luaplus/lua_value.h"

namespace tabletop {

namespace {

constexpr const char* kLog = "table_base";

} // namespace

// Negative table sizes become 0 before the cell count is computed, since a negative number cast to
// size_t would ask for a huge array. The cells are sized from width_ and height_, which therefore
// have to stay declared before cells_.
TableLayer::TableLayer(TableBase& table, int32_t layerId)
    : LayerID(layerId), table_(table), width_(std::max(table.width, 0)), height_(std::max(table.height, 0)),
      cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_), nullptr)
{
}

TableLayer::~TableLayer()
{
    for (TableTile* tile : cells_)
        delete tile;
}

VisibleRange TableLayer::GetVisibleRange() const
{
    VisibleRange range;
    if (width_ <= 0 || height_ <= 0)
        return range;
    range.lastColumn = width_ - 1;
    range.lastRow = height_ - 1;
    const math::Vec2 half = table_.cellSize * 0.5f;
    // Without a cell size every anchor shares one point: all of them count.
    if (!(half.x > 0.0f && half.y > 0.0f))
        return range;
    // The negated offset is the screen's top-left corner measured from the layer's own origin, and
    // the screen is 1 by 1. With half-cells 0.05 wide and o.x at 0.32, the first column is 6 - 1 =
    // 5 and the last is 26 (1.32 / 0.05 = 26.4). The extra column is needed because a tile spans
    // two half-cells: the one anchored at 5 covers 0.25 to 0.35 and still shows. Clamping keeps
    // every result a valid index, so a grid entirely off screen still yields a border column or
    // row.
    const math::Vec2 o = -GetOffset();
    range.firstColumn = std::clamp(TruncToCell(o.x / half.x) - 1, 0, width_ - 1);
    range.firstRow = std::clamp(TruncToCell(o.y / half.y) - 1, 0, height_ - 1);
    range.lastColumn = std::clamp(TruncToCell((o.x + 1.0f) / half.x), 0, width_ - 1);
    range.lastRow = std::clamp(TruncToCell((o.y + 1.0f) / half.y), 0, height_ - 1);
    return range;
}

void TableLayer::Tick(float dt)
{
    const VisibleRange range = GetVisibleRange();
    for (int32_t c = range.firstColumn; c <= range.lastColumn; ++c)
        for (int32_t r = range.firstRow; r <= range.lastRow; ++r)
            if (TableTile* tile = cells_[Index(c, r)])
                tile->Tick(dt);
}

void TableLayer::Render(bool flag)
{
    const VisibleRange range = GetVisibleRange();
    if (flag) {
        for (int32_t c = range.firstColumn; c <= range.lastColumn; ++c)
            for (int32_t r = range.firstRow; r <= range.lastRow; ++r)
                if (TableTile* tile = cells_[Index(c, r)])
                    tile->Render();
        return;
    }
    // From the right, so that a left edge face is drawn over the tile to its left.
    for (int32_t c = range.lastColumn; c >= range.firstColumn; --c)
        for (int32_t r = 0; r < height_; ++r)
            if (TableTile* tile = cells_[Index(c, r)])
                tile->Render();
}

void TableLayer::RefreshTiles()
{
    const VisibleRange range = GetVisibleRange();
    for (int32_t c = range.firstColumn; c <= range.lastColumn; ++c)
        for (int32_t r = range.firstRow; r <= range.lastRow; ++r)
            if (TableTile* tile = cells_[Index(c, r)])
                tile->Refresh();
}

// The grid keeps the size it already has; only the number and the tiles come from the entry.
// LayerID is read first because the message below reports it.
void TableLayer::Read(const luaplus::Value& entry)
{
    LayerID = script::GetInt(entry, "LayerID", LayerID);
    int32_t row = 0;
    script::ForEachTable(script::GetField(entry, "Tiles"), [this, &row](const luaplus::Value& record) {
        ++row;
        TableTile* tile = table_.CreateTile(script::GetString(record, "Name", ""), script::GetInt(record, "Value", 0));
        const int32_t column = script::GetInt(record, "X", 0);
        const int32_t line = script::GetInt(record, "Y", 0);
        // A kind the table cannot create is skipped. Once PlaceTile succeeds the layer owns the
        // tile; after a refusal nobody does, hence the delete at the end.
        if (!tile || PlaceTile(tile, column, line))
            return;
        LOG_MSG(util::MSG_BADDATA, kLog) << "Board " << table_.ReadingPath() << ": layer " << LayerID << " tile "
                                         << row << " at (" << column << ", " << line << ") "
                                         << (Inside(column, line) ? "overlaps a tile of its layer"
                                                                  : "lies outside the grid of " + std::to_string(width_) +
                                                                        " x " + std::to_string(height_))
                                         << ", it is left out!";
        delete tile;
    });
}

void TableLayer::Write(script::WriteLua& writer) const
{
    writer.BeginTable("");
    writer.WriteInt("LayerID", LayerID);
    writer.BeginTable("Tiles");
    // Cells are stored row after row, so tiles are written top to bottom and left to right within
    // a row. Read looks for the same four keys.
    for (const TableTile* tile : cells_) {
        if (!tile || !tile->saved)
            continue;
        writer.BeginTable("");
        writer.WriteInt("X", tile->column);
        writer.WriteInt("Y", tile->row);
        writer.WriteString("Name", tile->name);
        writer.WriteInt("Value", tile->value);
        writer.EndTable(true);
    }
    writer.EndTable(true);
    writer.EndTable(true);
}

void TableLayer::Resize(int32_t /*oldWidth*/, int32_t /*oldHeight*/, int32_t newWidth, int32_t newHeight)
{
    // The grid's own size is what the cells were made with.
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    // Cells have to be copied one by one because the width is part of the index: anchor (2, 1)
    // moves from 2 + 1 x 4 = 6 to 2 + 1 x 6 = 8 when the width grows from 4 to 6. Tiles cut off
    // keep their layer pointer and anchor, so that pointer alone does not prove that a tile is in
    // the grid.
    std::vector<TableTile*> resized(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight), nullptr);
    for (int32_t r = 0; r < std::min(height_, newHeight); ++r)
        for (int32_t c = 0; c < std::min(width_, newWidth); ++c)
            resized[static_cast<size_t>(c) + static_cast<size_t>(r) * static_cast<size_t>(newWidth)] =
                cells_[Index(c, r)];
    cells_ = std::move(resized);
    width_ = newWidth;
    height_ = newHeight;
}

bool TableLayer::PlaceTile(TableTile* tile, int32_t column, int32_t row)
{
    // A tile that only names this layer (dropped by a resize, or given the
    // layer without a cell) is not in it.
    const bool held = tile && tile->layer == this && TileAt(tile->column, tile->row) == tile;
    if (!tile || held || !Inside(column, row))
        return false;
    // Tiles are two half-cells wide and high, so anchors less than two apart on both axes would
    // overlap. A tile at (4, 4) blocks columns 3 to 5 of rows 3 to 5, while (6, 4) is free and
    // touches it edge to edge. Neighbours outside the grid count as empty.
    for (int32_t r = row - 1; r <= row + 1; ++r)
        for (int32_t c = column - 1; c <= column + 1; ++c)
            if (HasTileAt(c, r))
                return false;
    // The old layer finds the tile by its column and row, so it must let go before those are
    // overwritten. It also comes after all the checks, so a refused tile stays where it was.
    if (tile->layer && tile->layer != this)
        tile->layer->TakeTile(tile);
    cells_[Index(column, row)] = tile;
    tile->layer = this;
    tile->column = column;
    tile->row = row;
    return true;
}

// The caller owns the tile afterwards, as the destructor no longer reaches it. Column and row keep
// their last values. To move a tile within its own layer, take it out first, because PlaceTile
// refuses one that is still held.
bool TableLayer::TakeTile(TableTile* tile)
{
    if (!tile || tile->layer != this || !Inside(tile->column, tile->row))
        return false;
    TableTile*& cell = cells_[Index(tile->column, tile->row)];
    if (cell != tile)
        return false;
    cell = nullptr;
    tile->layer = nullptr;
    return true;
}

TableTile* TableLayer::TileAt(int32_t column, int32_t row) const
{
    return Inside(column, row) ? cells_[Index(column, row)] : nullptr;
}

int32_t TableLayer::CountTiles() const
{
    return static_cast<int32_t>(std::count_if(cells_.begin(), cells_.end(), [](const TableTile* t) { return t; }));
}

bool TableLayer::HasTileAbove(int32_t column, int32_t row) const
{
    // Widened to 64 bits because LayerID can come from a board file, and adding 1 to the largest
    // int32_t would overflow.
    const int64_t above = static_cast<int64_t>(LayerID) + 1;
    if (above < 0 || above >= table_.LayerCount())
        return false;
    const TableLayer* layer = table_.GetLayer(static_cast<int32_t>(above));
    return layer && layer->HasTileAt(column, row);
}

math::Vec2 TableLayer::GetOffset() const
{
    // Each layer is shifted right and up by one edge face, which gives the stack its depth: with
    // faces 0.01 wide and 0.02 high, layer 2 moves by (0.02, -0.04) before the view offset is
    // taken off.
    const float l = static_cast<float>(LayerID);
    return math::Vec2(table_.sideFaceSize.x * l, -table_.bottomFaceSize.y * l) - table_.viewOffset;
}

} // namespace tabletop
