#pragma once
// The base of the minigames played on a rectangular grid of cells, each
// cell a room item showing the image of its current state. The grid is an
// editable item grid owned by the kind (made in the kind's constructor):
// it maps points to cells and back and keeps, per cell, the item, its state
// value and the kind's cell record. The base creates the cell items, names
// the current round's grid file and offers the editing operations through
// which a grid is built and changed; the kinds bring the states, their
// images, the file format and the rules. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/hom_minigame_base.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}
namespace hom {
class HOMMinigameEditableGrid;
class HOMMinigameFactory;
} // namespace hom

class HOMMinigameGrid : public hom::HOMMinigameBase {
public:
    // The grid kinds keep the base's family code, 0.
    // The cells one grid file may make.
    static constexpr int32_t kMaxCells = 10000;
    // Every kind's record of one cell starts with the cell's room item and
    // the cell it was made for. Cells never move; the file writers take the
    // cell from here, not from the item's place, which a far grid offset
    // holds at the pixel limit.
    struct CellRecord {
        virtual ~CellRecord() = default;
        hom::HOMItem* item = nullptr;
        int32_t column = 0;
        int32_t row = 0;
    };

    explicit HOMMinigameGrid(hom::HOMRoom* room);
    ~HOMMinigameGrid() override;

    // --- Operations of the minigame base ------------------------------------------------
    // Deletes every cell item from the room and every record, and empties the grid.
    bool Clear() override;
    bool SetData(const hom::MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void UpdateProgress() override {}
    bool SupportsReset() override { return true; }
    void RenderMain(const math::Vec2& offset, float scale) override;

    // --- The family's operations, in slot order -------------------------------------------
    // Editing: a new cell (state 0, layer 0) where the point's cell has none.
    virtual bool AddCellAt(const math::Vec2& point);
    // Editing: the cell under the point goes, its item deleted from the room.
    virtual bool RemoveCellAt(const math::Vec2& point);
    virtual bool CycleCellAt(const math::Vec2& /*point*/) { return false; }
    virtual bool SetStateSprite(int32_t /*index*/, const std::string& /*image*/) { return false; }
    // The sprite list a grid editor offers.
    virtual std::string GetSpriteListFile() { return "rooms/sprites.lua"; }
    // "layouts/" + (CustomData, else the minigame's name) + "_" + round + ".lua",
    // the round counted from 1; empty without a data row.
    virtual std::string GetGridFilePath();
    virtual void LoadGridFile() {}
    // Opening clears the board and loads the round's layout as its file has
    // it, under the kind's editor; closing asks the open editor to finish.
    void OpenEditor(bool open) override;
    // The kind's editor over this grid; none by default.
    virtual hom::HOMMinigameEditorBase* MakeEditor() { return nullptr; }
    // The grid file's text: the kind's global table.
    virtual void WriteGrid(script::WriteLua& /*writer*/) const {}
    // A new cell item in the room and its record, or null.
    virtual CellRecord* CreateGridItem(int32_t column, int32_t row, int32_t layer, int32_t state);
    virtual std::string GetStateSprite(int32_t /*state*/) { return std::string(); }
    virtual CellRecord* NewCellRecord() { return new CellRecord(); }
    virtual void SetCellState(CellRecord* /*record*/, int32_t /*state*/, bool /*instant*/) {}
    // The debug view: the item animation's, then the grid's.
    virtual void ForwardToItemAnim(const math::Vec2& offset, float scale);

    // --- Further operations ---------------------------------------------------------------
    // The grid's cell size from the image; false (logged) for an image that
    // does not load or has no size.
    bool ApplySpriteSize(const std::string& image);
    CellRecord* RecordAtPoint(const math::Vec2& point) const;
    CellRecord* RecordOfItem(const hom::HOMItem* item) const;
    void SetGridOffset(const math::Vec2& offset);
    void SetGridSpacing(const math::Vec2& gap);
    math::Vec2 GetGridSpacing() const;
    void ShiftCellLayer(const math::Vec2& point, int32_t delta);
    // The grid file written through the Lua writer (WriteGrid), the state
    // cache's copy refreshed; false (logged) when it cannot be written.
    bool SaveGridFile(const std::string& path);
    // The global table of the file handed to read; false (logged at the
    // error level under the source's name) when the file does not load.
    bool ReadGridFile(const std::string& path, const char* global, const char* source,
                      const std::function<bool(const luaplus::Value&)>& read) const;
    // Each table of the file's Items list, with its place in the list; past
    // kMaxCells entries the rest are left out (logged).
    void ForEachGridEntry(const luaplus::Value& table, const std::string& path,
                          const std::function<void(const luaplus::Value&)>& read) const;
    // The state an entry's State name read as; `unknown` (a name that is
    // none of the kind's) becomes the empty state `empty`, with a bad-data
    // line naming the file and the name.
    int32_t KnownCellState(const std::string& path, const std::string& name, int32_t state, int32_t unknown,
                           int32_t empty) const;
    // One warning per grid row that holds fewer cells than the grid is wide.
    void ReportShortRows(const std::string& path) const;

    // --- State ----------------------------------------------------------------------------
    std::vector<std::unique_ptr<CellRecord>> cells;
    bool noLastRoundAnim = false;
    std::unique_ptr<hom::HOMMinigameEditableGrid> grid;

protected:
    // What every grid kind's click goes through first: the base's checks.
    int32_t ClickPrelude(hom::HOMItem* item);
};

namespace hom {

// Every grid kind registers its key from its own source.
void RegisterGridKinds(HOMMinigameFactory& factory);

} // namespace hom
