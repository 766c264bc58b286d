#pragma once
// One layer of a card table: a grid of half-cell anchors, each holding at
// most one tile. Within a layer tiles never overlap: no two anchors of one
// layer lie within one half-cell step of each other. Tiles of a higher layer
// overlap those below by half a cell. The layer owns its tiles.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace luaplus {
class Value;
}

namespace script {
class WriteLua;
}

namespace tabletop {

class TableBase;
class TableTile;

// The columns and rows of a layer that reach onto the screen, inclusive;
// empty (last below first) when the layer has no cells.
struct VisibleRange {
    int32_t firstColumn = 0;
    int32_t firstRow = 0;
    int32_t lastColumn = -1;
    int32_t lastRow = -1;
};

class TableLayer {
public:
    // A grid of the table's current size, every cell empty.
    TableLayer(TableBase& table, int32_t layerId);
    // Deletes every tile it holds.
    virtual ~TableLayer();
    TableLayer(const TableLayer&) = delete;
    TableLayer& operator=(const TableLayer&) = delete;

    // Tiles in the visible range.
    virtual void Tick(float dt);
    // True: the visible columns, each top to bottom over the visible rows.
    // False (the game's order): the visible columns from the right, each
    // over every row of the grid.
    virtual void Render(bool flag);
    virtual void RefreshTiles();
    // A Layers entry of a board file: its LayerID and its Tiles; tiles that
    // do not fit are deleted without a message.
    virtual void Read(const luaplus::Value& entry);
    virtual void Write(script::WriteLua& writer) const;
    // A new grid with the overlapping rectangle copied; tiles outside it
    // leave the grid without being deleted or told.
    virtual void Resize(int32_t oldWidth, int32_t oldHeight, int32_t newWidth, int32_t newHeight);
    // False when the tile is already here, the anchor is outside the grid or
    // a tile of this layer is anchored within one step of it; otherwise the
    // tile leaves its previous layer and is anchored here.
    virtual bool PlaceTile(TableTile* tile, int32_t column, int32_t row);

    // Clears the tile's cell and its layer; false when it is not here.
    bool TakeTile(TableTile* tile);
    // None outside the grid.
    TableTile* TileAt(int32_t column, int32_t row) const;
    bool HasTileAt(int32_t column, int32_t row) const { return TileAt(column, row) != nullptr; }
    int32_t CountTiles() const;
    // A tile of the next layer up (by this layer's number) anchored exactly here.
    bool HasTileAbove(int32_t column, int32_t row) const;
    // (side-face width x L, -bottom-face height x L) - view offset, L the layer number.
    math::Vec2 GetOffset() const;
    VisibleRange GetVisibleRange() const;

    TableBase& GetTable() const { return table_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // The cell itself (the table's tile walk hands it out); the grid must
    // hold the anchor.
    TableTile*& Cell(int32_t column, int32_t row) { return cells_[Index(column, row)]; }

    int32_t LayerID;

private:
    bool Inside(int32_t column, int32_t row) const
    {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    std::size_t Index(int32_t column, int32_t row) const
    {
        return static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
    }

    TableBase& table_;
    // The grid's own size: the table's size when it was made or last
    // resized, so that a header read alone never lets an index run past it.
    int32_t width_;
    int32_t height_;
    std::vector<TableTile*> cells_; // owned tiles, column + row x width
};

} // namespace tabletop
