#pragma once
// The list widget: a table of rows and columns, or a grid of cells, whose
// entries are items with an optional icon and an optional text. It
// measures its rows and columns itself, scrolls by whole rows, can show a
// header row, keeps a selection, sorts through a comparison callback,
// follows slider widgets as scroll bars, and reports clicks and drawing
// through callbacks that client code sets. Layout is lazy: changes mark
// the list dirty and the next tick, render or query lays it out.
//
// Rows and columns count data rows (the header left out) unless a call
// says otherwise; column 0 is a row's own item, column c >= 1 its cell
// c - 1. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_refs.h"

namespace ui {

class UIListWidget;
struct UIListRow;

struct UIListColumn {
    float width = 0.0f;
    int32_t hAlign = UIText::kHCentre; // UIText's numbering
    int32_t vAlign = UIText::kVCentre;
};

// One cell.
struct UIListItem {
    enum State : int32_t { kOff = 0, kOver = 1, kSelected = 2, kDisabled = 3 };

    std::u16string text;
    std::string imageName;
    void* userData = nullptr; // not owned
    int32_t hAlign = -1;      // -1: the column's
    int32_t vAlign = -1;
    uint32_t colour = 0xFFFFFFFFu; // of the text
    bool enabled = true;
    UIListRow* parentRow = nullptr; // the row a cell belongs to; null for a row's own item
    UISprite icon;
    UIText textElement;
    float width = 0.0f; // of its column, after layout
    int32_t state = kOff;
};

// A row: its own item is the first column.
struct UIListRow : UIListItem {
    bool header = false;
    int32_t selectedColumn = -1; // -1 while not selected
    std::vector<UIListItem> cells;
    float height = 0.0f; // with rows of their own heights
};

class UIListWidget : public UIWidget {
public:
    enum ListType : int32_t { kTable = 0, kGrid = 1 };
    enum TextPlacement : int32_t { kTextRight = 0, kTextLeft = 1, kTextBottom = 2, kTextTop = 3 };
    enum Flag : uint32_t {
        kCanScrollVert = 0x1,
        kCanScrollHorz = 0x2,   // tables
        kColumnHeaders = 0x4,   // tables
        kCanSort = 0x8,
        kFixedWidths = 0x10,
        kFixedRowHeight = 0x20,
        kDisableText = 0x100,   // grids
        kMultiSelect = 0x200,
        kVariableHeight = 0x400, // tables
        kAllowReduceWidth = 0x800, // tables
        kHideControls = 0x1000,
    };

    // Client callbacks: plain functions, each with a data pointer passed last.
    // Negative puts a before b.
    using CompareFn = int32_t (*)(UIListRow* a, UIListRow* b, UIListWidget* list, void* data);
    using ClickFn = void (*)(UIListItem* item, bool selectedNow, UIListWidget* list, void* data);
    // Grids: the cell's corner and (item width, row height); tables: the
    // row line's corners.
    using RowFn = void (*)(UIListRow* row, const math::Vec2& topLeft, const math::Vec2& second, UIListWidget* list,
                           void* data);
    using ItemFn = void (*)(UIListItem* item, const math::Vec2& pos, const math::Vec2& size, UIListWidget* list,
                            void* data);
    using PressFn = void (*)(UIListItem* item, const math::Vec2& point, int32_t unused, UIListWidget* list, void* data);
    template <typename Fn> struct Hook {
        Fn function = nullptr;
        void* data = nullptr;
    };
    // Member callbacks: an object and a member function, called after the plain ones.
    struct BoundClick {
        void* object = nullptr;
        void (*call)(void* object, UIListItem* item, bool selectedNow, UIListWidget* list) = nullptr;
    };
    struct BoundRow {
        void* object = nullptr;
        void (*call)(void* object, UIListRow* row, const math::Vec2& topLeft, const math::Vec2& second,
                     UIListWidget* list) = nullptr;
    };

    explicit UIListWidget(UIWidget* parent = nullptr, const std::string& name = "", int32_t type = kTable,
                          uint32_t initialFlags = 0);
    ~UIListWidget() override;

    // --- Widget operations ------------------------------------------------------------

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // Resolves the scroll bars once, refreshes the items' states and
    // follows the bars.
    bool Tick(float dt) override;
    // The widget, then the rows that fit from the scroll position.
    bool Render(bool force) override;
    bool OnMouseMove(const math::Vec2& oldPos, const math::Vec2& newPos) override;
    bool OnPress(const math::Vec2& pos, int32_t button) override;
    // The click: the row under the point toggles its selection.
    bool OnRelease(const math::Vec2& pos, int32_t button) override;
    void Relocalise() override;
    UIWidget* Clone() override;
    void ReloadLocalizedImages() override;
    void ApplyFont() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // --- Items and rows -----------------------------------------------------------------

    // Grids: a negative column gives item `row`, else item row x columns + column.
    UIListItem* GetItem(int32_t row, int32_t column, bool withHeader = false);
    // A new row; a negative index puts it in sorted order when sorting
    // is on, else at the top. The data index of the row.
    int32_t InsertItem(const std::u16string& text, const std::string& imageName, const math::Vec2& iconSize,
                       int32_t index);
    int32_t AddItem(const std::string& utf8, int32_t index);
    int32_t AddItemW(const std::u16string& text, int32_t index);
    void SetItemText(const std::string& utf8, int32_t row, int32_t column);
    void SetItemTextW(const std::u16string& text, int32_t row, int32_t column);
    // An empty name clears the icon; sizes above 0 size it.
    void SetItemImage(const std::string& imageName, const math::Vec2& iconSize, int32_t row, int32_t column);
    void SetItemColor(uint32_t argb, int32_t row, int32_t column, bool withHeader = false);
    void SetItemData(void* data, int32_t row, int32_t column);
    void* GetItemData(int32_t row, int32_t column);
    UISprite* GetItemIcon(int32_t row, int32_t column);
    void SetSelected(int32_t row, int32_t column, bool on);
    void ClearSelection();
    // Data rows and cells that had the old data colour take the new one
    // (all of them when forced); the header keeps its own.
    void SetDataColor(uint32_t argb, bool force);
    void SetItemFont(const std::string& fontName);
    // Every row but the header.
    void Clear();
    // Rows, header, and columns but the first.
    void ClearAll();
    void Sort(bool markDirty);

    // --- Columns --------------------------------------------------------------------------

    void AddColumn(const std::string& title);
    void AddColumnW(const std::u16string& title);
    // Column 0 and columns past the end are refused; a negative column is the last.
    bool RemoveColumn(int32_t column);
    void SetColumnTitle(int32_t column, const std::string& title);
    void SetColumnTitleW(int32_t column, const std::u16string& title);
    std::u16string GetColumnTitle(int32_t column);
    float GetColumnWidth(int32_t column);
    int32_t GetColumnCount();

    // --- Geometry and scrolling ------------------------------------------------------------

    void UpdateLayout(bool force);
    float GetRowHeight(int32_t row, bool withHeader);
    // Data rows of a table, or lines of cells of a grid.
    int32_t GetRowCount();
    // Rows without the header (tables), or items (grids).
    int32_t GetDataRowCount();
    int32_t CountVisibleRows(int32_t first);
    int32_t CountFittingColumns(int32_t first);
    void SetVertScroll(int32_t amount, bool absolute);
    void SetHorzScroll(int32_t position);
    // The smallest position from which every remaining row fits; also taken.
    int32_t ScrollToBottom();
    void SetRowHeight(float height);
    // Replaces the flags and lays out at once.
    void SetFlags(uint32_t newFlags);
    bool HasFlag(uint32_t bits) const { return (flags & bits) != 0; }
    UIListItem* HitTest(const math::Vec2& point, bool withHeader);
    // The cell under the point; the row inside its first column; the last
    // cell right of all.
    UIListItem* HitTestCell(const math::Vec2& point);
    bool HasHeaderRow() const { return !rows.empty() && rows.front()->header; }

    // Member callbacks.
    template <auto Method, typename T> void BindClick(T* object)
    {
        boundClick.object = object;
        boundClick.call = [](void* o, UIListItem* item, bool on, UIListWidget* list) {
            (static_cast<T*>(o)->*Method)(item, on, list);
        };
    }
    template <auto Method, typename T> static BoundRow MakeBoundRow(T* object)
    {
        return BoundRow{object, [](void* o, UIListRow* row, const math::Vec2& a, const math::Vec2& b,
                                   UIListWidget* list) { (static_cast<T*>(o)->*Method)(row, a, b, list); }};
    }

    // --- State -------------------------------------------------------------------------------

    int32_t listType = kTable;
    std::string columnFont;
    std::string dataFont;
    uint32_t columnColour = 0xFFFFFFFFu;
    uint32_t dataColour = 0xFFFFFFFFu;
    UISprite itemBackgrounds[4]; // per item state
    int32_t textPlacement = kTextBottom;
    std::vector<UIListColumn> columns; // tables: one per column; grids: one for every cell
    float columnSpacing;
    float rowSpacing;
    float rowHeight = 0.0f;
    uint32_t flags = 0;
    int32_t columnCount = 1;
    int32_t scrollRowCount = 0;
    int32_t vertPos = 0; // tables: the first data row shown; grids: the first item shown
    int32_t horzPos = 0; // a column (tables)
    std::vector<std::unique_ptr<UIListRow>> rows; // in display order, the header first
    UIListRow* hovered = nullptr;
    UIWidget* horzBar = nullptr; // not owned; forgotten when destroyed
    UIWidget* vertBar = nullptr;
    Hook<CompareFn> compare;
    Hook<ClickFn> onClick;
    Hook<RowFn> rowBefore;
    Hook<ItemFn> itemBefore;
    Hook<RowFn> rowAfter;
    Hook<ItemFn> itemAfter;
    Hook<PressFn> onPress;
    BoundClick boundClick;
    BoundRow boundRowBefore;
    BoundRow boundRowAfter;
    bool dirty = true;
    float lastHorzValue = -1.0f; // -1: the bar is set from the list next
    float lastVertValue = -1.0f;
    bool barsPending = false;
    std::string horzBarName;
    std::string vertBarName;

private:
    // The rows index of a data row (or of any row with the header).
    UIListRow* RowAt(int32_t row, bool withHeader) const;
    int32_t FirstDataRow() const { return HasHeaderRow() ? 1 : 0; }
    std::unique_ptr<UIListRow> NewRow(bool header) const;
    UIListItem NewCell(bool header) const;
    // Widens the column (and heightens the row) to what the item needs,
    // where they are not fixed.
    void MeasureItem(UIListItem& item, float& width, float& height);
    // The visible rows in drawing order: the header, then from vertPos.
    template <typename Visit> void WalkRows(Visit&& visit) const;
    // The step from one row to the next when all have one height; 0 when
    // there is none to go by.
    float RowStep() const;
    void DrawItem(int32_t column, UIListItem& item, const math::Vec2& at, const math::Vec2& extent);
    void RunRowHooks(const Hook<RowFn>& hook, const BoundRow& bound, UIListRow& row, const math::Vec2& a,
                     const math::Vec2& b);
    void ResolveBars();
    // The bar's value against the position it stands for.
    void FollowBar(UIWidget* bar, float& lastValue, int32_t range, int32_t& position, int32_t unit);
    // The item has a text and the list shows texts.
    bool IsShownItemText(const UIListItem& item) const;
    // Every item's text translated, looked up and measured again.
    void RelayoutTexts();

    WidgetRefs barRefs_;
};

} // namespace ui
