#pragma once
// An item grid: columns and rows of cells at a regular pitch over the
// scene, each holding at most one room item with a value, named integer
// properties, the owning minigame's data and three flags. The base does the
// geometry, the bookkeeping and the rule that a value or property may not
// repeat along a row or column; the editable grid puts items into cells by
// point and grows and re-spaces; the kinds below add one family's rule.
// The owning minigame creates, fills and deletes its grid.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace script {
class WriteLua;
}

namespace luaplus {
class Value;
}

namespace hom {

class HOMItem;

struct GridProperty {
    std::string name;
    int32_t hash = 0;
    int32_t value = 0;
};

struct GridCell {
    HOMItem* item = nullptr;
    int32_t value = 0;
    std::vector<GridProperty> properties;
    void* data = nullptr;
    bool correct = false;
    bool locked = false;
    bool reserved = false;
    int32_t column = 0;
    int32_t row = 0;

    bool Occupied() const { return item || reserved; }
    // Everything but the properties back to zero.
    void Empty();
};

// Directions: 0 up, 1 right, 2 down, 3 left.
int32_t OppositeDirection(int32_t direction);

class HOMMinigameItemGridset {
public:
    HOMMinigameItemGridset() = default;
    HOMMinigameItemGridset(const HOMMinigameItemGridset&) = delete;
    HOMMinigameItemGridset& operator=(const HOMMinigameItemGridset&) = delete;
    virtual ~HOMMinigameItemGridset() = default;

    // Items at their cell origins (start positions when asked).
    virtual bool BuildFromItems(const std::vector<HOMItem*>& items, int32_t columns, int32_t rows,
                                bool useStartPositions);
    virtual bool Resize(int32_t columns, int32_t rows);
    // Cells covering the items' rectangles; a count below 1 follows from the
    // largest item.
    virtual bool FitToItems(const std::vector<HOMItem*>& items, int32_t columns, int32_t rows,
                            bool useStartPositions);
    virtual void Clear();
    // Items outside the grid go to rejected; one meeting a taken cell is logged.
    virtual void AddItems(const std::vector<HOMItem*>& items, std::vector<HOMItem*>* rejected);
    // The outline, the cell lines and each cell's value and properties, in
    // screen positions (offset and scale are not applied).
    virtual void RenderDebug(const math::Vec2& offset, float scale);
    virtual void OnItemChanged(HOMItem* /*item*/) {}
    virtual bool IsItemCorrect(const HOMItem* item) const;
    virtual bool AllCorrect() const;
    virtual bool QueryItem(const HOMItem* /*item*/) const { return false; }
    virtual bool LockedCellsFixed() const { return false; }

    // The cell under a point; a point on an axis of pitch 0 lies in no cell.
    bool PointToCell(const math::Vec2& point, int32_t& column, int32_t& row) const;
    bool CellToPoint(math::Vec2& origin, int32_t column, int32_t row) const;
    bool GetItemCell(const HOMItem* item, int32_t& column, int32_t& row) const;
    // An occupied cell, else null.
    GridCell* GetCell(int32_t column, int32_t row) const;
    GridCell* FindCellOfItem(const HOMItem* item) const;
    GridCell* GetNeighbour(const GridCell* cell, int32_t direction) const;
    GridCell* GetNeighbourOfItem(const HOMItem* item, int32_t direction) const;
    void* GetItemAt(const math::Vec2& point) const;
    void* GetNeighbourData(const HOMItem* item, int32_t direction) const;
    void PlaceItems();
    bool ReadSettings(const luaplus::Value& table);
    bool WriteSettings(script::WriteLua* writer) const;
    bool SetItemValue(int32_t value, const HOMItem* item, bool lock);
    bool SetCellProperties(int32_t column, int32_t row, const std::string& text);
    bool SetItemProperties(const HOMItem* item, const std::string& text);
    bool IsColumnUnique(int32_t column);
    bool IsRowUnique(int32_t row);
    bool IsCellUnique(int32_t column, int32_t row) { return IsColumnUnique(column) && IsRowUnique(row); }
    bool IsItemUnique(const HOMItem* item);
    bool AllLinesUnique();
    // The cells' contents change places; their coordinates and the items stay.
    bool SwapItems(HOMItem* itemA, HOMItem* itemB);
    void GrowTo(int32_t columns, int32_t rows);

    std::unique_ptr<GridCell[]> cells;
    int32_t Width = 0;
    int32_t Height = 0;
    math::Vec2 Offset{0.0f, 0.0f};
    math::Vec2 extent{0.0f, 0.0f};
    math::Vec2 pitch{0.0f, 0.0f};
    math::Vec2 Spacing{0.0f, 0.0f};
    math::Vec2 cellSize{0.0f, 0.0f};
    std::vector<GridProperty> propertyKeys;
    bool keysChanged = false;

protected:
    GridCell* CellAt(int32_t column, int32_t row) const;
    void Allocate();
    bool IsLineUnique(int32_t index, bool column);
    void MoveItemsToCells();
    // One line of debug text in the default font.
    static void DrawDebugText(const std::string& text, const math::Vec2& at);
};

class HOMMinigameEditableGrid : public HOMMinigameItemGridset {
public:
    virtual bool SetItemAtPoint(HOMItem* item, const math::Vec2& point, void* data);
    // Past the grid's edge the grid grows first; a taken cell refuses.
    virtual bool SetItemAt(HOMItem* item, int32_t column, int32_t row, void* data);
    // Whether the cell is in the grid or the grid may grow to it (growth is
    // bounded so that a stray point cannot ask for a huge grid).
    bool CanReach(int32_t column, int32_t row) const;
    virtual bool ClearCellAt(const math::Vec2& point);
    virtual bool RemoveItem(HOMItem* item);
    virtual void SetOffset(const math::Vec2& offset);
    // Components below 0.00001 are ignored.
    virtual void SetCellSize(const math::Vec2& size);
    virtual void SetSpacing(const math::Vec2& spacing);

private:
    void Respace();
};

// Every cell holding an item has a value.
class HOMItemFillGridset : public HOMMinigameEditableGrid {
public:
    bool AllCorrect() const override;
};

// Swapping until every row and column is unique.
class HOMMinigameSwapUniqueGrid : public HOMMinigameEditableGrid {
public:
    void OnItemChanged(HOMItem* item) override;
};

} // namespace hom
