#pragma once
// A card table: an ordered list of layers of tiles (index 0 at the bottom),
// free-standing decorations below or above them, and a background picture
// over the whole screen. It knows no game rules: a concrete table makes its
// tiles in CreateTile and adds the rules. It reads and writes its content as
// a board file (Lua text with the global table TableTop) and is what the
// table editor saves, loads and clears. Main thread only.
//
// Positions and sizes are screen fractions. A layer's grid has width x height
// half-cell anchors; a tile covers one cell (cellSize) from its anchor.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backdrop/transient_backdrop.h"
#include "engine/editor/game_base.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/tabletop/table_layer.h"

namespace luaplus {
class State;
class Value;
} // namespace luaplus

namespace tabletop {

class TableDeco;
class TableEditorLink;
class TableShuffle;
class TableTile;

// What LoadBoard, SaveBoard and Clear cover.
enum BoardFlags : int32_t {
    kBoardHeader = 1, // size and background (and the transient backdrop)
    kBoardLayers = 2, // layers and their tiles
    kBoardDecos = 4,
    kBoardExtra = 8, // ReadExtra and WriteExtra
    kBoardAll = -1,
};

// A cell of a layer, the table and the caller's data; the cell may be
// emptied or refilled by the callback.
using TileVisitor = void (*)(TableTile*& cell, TableBase& table, void* data);

// ForEachTile's order; bits combine.
enum TileWalk : int32_t {
    kWalkTopLayerFirst = 1,
    kWalkRightToLeft = 2,
    kWalkBottomToTop = 4,
    kWalkColumnsOuter = 8,
};

class TableBase : public backdrop::TransientAddon, public editor::GameBase {
public:
    // Neither a grid nor a picture is larger than this on a side: a board
    // file or a cell size cannot make a grid that exhausts memory.
    static constexpr int32_t kMaxGridSide = 256;
    // Layers a board file may hold.
    static constexpr int32_t kMaxLayers = 64;

    TableBase();
    ~TableBase() override;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    virtual void Tick(float dt);
    // The background, the backdrop, the editor, the decos under the tiles,
    // the shuffle or else the layers bottom up, the decos over the tiles.
    virtual void Render(bool flag);
    virtual void RefreshTiles();
    // Clears what the flags cover, then reads it. False only when the file
    // cannot be opened as a Lua state (logged); a file without TableTop
    // loads nothing and answers true.
    virtual bool LoadBoard(const std::string& path, int32_t flags);
    // False when the path cannot be opened or a write fails; no file is
    // left behind then.
    virtual bool SaveBoard(const std::string& path, int32_t flags);
    // Every layer's grid to the new size, keeping the overlapping rectangle.
    virtual void Resize(int32_t width, int32_t height);
    // Always ends the shuffle; layers and decos as the flags say. The size,
    // the cell size and the background stay.
    virtual void Clear(int32_t flags);
    // A negative layer counts as 0. At or past the number of layers the tile
    // goes to the top layer, made first unless the top layer is empty.
    virtual bool PlaceTile(TableTile* tile, int32_t layer, int32_t column, int32_t row);
    virtual TableTile* CreateTile(const std::string& name, int32_t value) = 0;
    virtual TableTile* GetHintTile() { return nullptr; }
    // Searches from the top layer down; false when no layer holds the tile.
    virtual bool RemoveTile(TableTile* tile);
    virtual void ForwardMouseUp(float x, float y);
    virtual void ForwardMouseMove(float x, float y);
    virtual void ForwardWheel(int32_t amount, int32_t keys);
    virtual void ForwardKey(int32_t key);
    // Nothing of a higher layer overlaps the tile.
    virtual bool IsTileFree(const TableTile* tile) const;
    virtual bool HasEditor() const { return true; }
    virtual void ReadCustom(luaplus::State& /*script*/) {}
    virtual void WriteCustom(script::WriteLua& /*writer*/) {}
    virtual void ReadHeader(const luaplus::Value& table);
    virtual void WriteHeader(script::WriteLua& writer);
    virtual void ReadLayers(const luaplus::Value& table);
    virtual void WriteLayers(script::WriteLua& writer);
    virtual void ReadDecos(const luaplus::Value& table);
    virtual void WriteDecos(script::WriteLua& writer);
    virtual void ReadExtra(luaplus::State& /*script*/) {}
    virtual void WriteExtra(script::WriteLua& /*writer*/) {}

    // --- editor::GameBase: the whole board -----------------------------------------
    bool Save(const std::string& path) override { return SaveBoard(path, kBoardAll); }
    bool Load(const std::string& path) override { return LoadBoard(path, kBoardAll); }
    bool Clear() override
    {
        Clear(kBoardAll);
        return true;
    }
    std::string GetTypeName() const override { return "gamebase"; }

    // --- Geometry ------------------------------------------------------------------
    math::Vec2 CellToPoint(int32_t column, int32_t row) const;
    math::Vec2 CellsToSize(int32_t columns, int32_t rows) const;
    // Truncated toward zero; (0, 0) for a table without a cell size.
    void PointToCell(const math::Vec2& point, int32_t& column, int32_t& row) const;
    // Only when both components are above 0: the cell size, and as many
    // half-cell anchors as whole tiles fit into the screen's span.
    void SetCellSize(const math::Vec2& size);
    // The picture over the whole screen; an empty or unknown name draws nothing.
    void SetBackground(const std::string& imageName);

    // --- Content -------------------------------------------------------------------
    TableLayer* GetLayer(int32_t index) const;
    int32_t LayerCount() const { return static_cast<int32_t>(layers_.size()); }
    // The tile anchored there in the highest layer that has one.
    TableTile* TileAt(int32_t column, int32_t row) const;
    // The upper layers first; the point is a board point.
    TableTile* TileAtPoint(const math::Vec2& point) const;
    // The first deco in list order (lowest layer first) under the point.
    TableDeco* DecoAtPoint(const math::Vec2& point) const;
    // Takes ownership; moves the deco to its place by layer (stable).
    void AddDeco(TableDeco* deco);
    // Gives ownership back; false when the deco is not the table's.
    bool RemoveDeco(TableDeco* deco);
    const std::vector<TableDeco*>& Decos() const { return decos_; }
    void ForEachTile(TileVisitor callback, void* data, int32_t flags);
    // Takes ownership of a shuffle already started; the table draws it in
    // place of its layers until it finishes.
    void StartShuffle(std::unique_ptr<TableShuffle> shuffle);
    TableShuffle* GetShuffle() const { return shuffle_.get(); }
    // Not owned; null detaches.
    void AttachEditor(TableEditorLink* editor) { editor_ = editor; }
    TableEditorLink* GetEditor() const { return editor_; }
    // The board LoadBoard is reading, for the log lines of its readers;
    // empty otherwise.
    const std::string& ReadingPath() const { return readingPath_; }

    std::string boardPath; // the board a concrete table loaded last
    int32_t width = 10;    // half-cell anchors of every layer
    int32_t height = 10;
    math::Vec2 cellSize{0.0f, 0.0f};
    math::Vec2 sideFaceSize{0.0f, 0.0f};
    math::Vec2 bottomFaceSize{0.0f, 0.0f};
    math::Vec2 origin{0.0f, 0.0f};     // added to every cell position
    math::Vec2 viewOffset{0.0f, 0.0f}; // subtracted from every layer offset
    ui::UISprite background;

protected:
    // A new top layer of the current size with that number.
    TableLayer* AppendLayer(int32_t layerId);

private:
    std::vector<std::unique_ptr<TableLayer>> layers_;
    std::vector<TableDeco*> decos_; // owned; ascending layer
    std::unique_ptr<TableShuffle> shuffle_;
    TableEditorLink* editor_ = nullptr;
    std::string readingPath_; // the board being read, for its log lines
};

// A float truncated toward zero into the range the grid arithmetic stays
// safe in (NaN counts as 0); cell lookups far outside any grid find nothing.
int32_t TruncToCell(float value);

} // namespace tabletop
