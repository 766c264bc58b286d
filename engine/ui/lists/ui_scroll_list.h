#pragma once
// A grid of cells that shows any number of client items through a small,
// recycled set of slot widgets, each a copy of a sample widget named by the
// layout. An item is an opaque value the client adds; a fill callback
// turns a slot widget into the picture of an item whenever the slot starts
// showing it. The list works out how many rows and columns the items need,
// how many fit in view, the spacing and centring, where each slot stands
// for the scroll position and which slots show. It scrolls by whole cells
// or smoothly, follows and drives its scroll bars, step buttons and touch
// scroll, wraps round when cyclic, scrolls by itself after a while, and
// selects items through its callbacks.
//
// Only the visible rows x visible columns slots exist (for items of one
// size), however many items there are: the work per frame does not grow
// with the item count. Layout is lazy: changes mark it due and the next
// tick or query does it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/math/counter.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_refs.h"

namespace ui {

class UIScrollList;
class UISliderBase;
class UITouchScroll;
struct UIScrollSlot;

// One queued move of the scroll position.
struct UIScrollAction {
    int32_t stepColumns = 0; // a non-zero step moves by whole cells
    int32_t stepRows = 0;
    math::Vec2 targetPos;    // fractions 0..1 of the scroll range
    math::Vec2 targetOffset; // screen fractions, for moves to a place
    math::Vec2 direction;    // +1 or -1 per axis; 0 until the move starts
    bool started = false;
    bool immediate = false; // lands in one tick
    bool automatic = false; // made by autoscrolling
};

struct UIScrollItem {
    // Releases the value when the list lets go of the item.
    using Deleter = void (*)(void* value);

    void* value = nullptr; // the item's identity; the list never looks inside
    Deleter deleter = nullptr;
    UIScrollSlot* slot = nullptr; // the slot showing it
    math::Vec2 size;              // measured (lists of items of their own sizes)
    bool refill = true;           // the fill callback must run
    bool measure = true;
    bool onScreen = false;
};

struct UIScrollSlot {
    UIWidget* widget = nullptr; // a child of the list
    bool visible = false;       // inside the view
    UIScrollItem* item = nullptr;
    math::Vec2 visibleMin{0.0f, 0.0f}; // the part inside the list, fractions of the slot
    math::Vec2 visibleMax{1.0f, 1.0f};
};

class UIScrollList : public UIWidget {
public:
    static constexpr int32_t kKind = 22;
    enum Flag : uint32_t {
        kCanScrollVert = 0x1,
        kCanScrollHorz = 0x2,
        kCanSort = 0x4,
        kUseMaxRowCount = 0x8, // the row count is fixed, columns grow, items fill columns
        kSmoothScroll = 0x10,
        kHideControls = 0x20,
        kDisableControls = 0x40,
        kAutoVisColC = 0x80,
        kAutoVisRowC = 0x100,
        kUseMouseWheel = 0x200,
        kSelectOnMouseDown = 0x400,
        kResizableHorz = 0x800, // items have their own widths
        kResizableVert = 0x1000,
        kCenterItemHorz = 0x2000,
        kCenterItemVert = 0x4000,
        kCyclic = 0x8000,
    };
    enum ItemCallbackNumber : int32_t {
        kFill = 0,
        kSelect = 1,
        kDeselect = 2, // also the release when a press selects
        kUnusedCallback = 3,
        kPressCancelled = 4,
        kItemCallbackCount = 5,
    };
    enum Control : int32_t {
        kSample = 0,
        kHorzScrollBar = 1,
        kVertScrollBar = 2,
        kHorzNextBtn = 3,
        kHorzPrevBtn = 4,
        kVertNextBtn = 5,
        kVertPrevBtn = 6,
        kTouchScroll = 7,
        kControlCount = 8,
    };
    // Called with the list, the slot widget and the item's value, only when
    // both exist.
    using ItemCallback = void (*)(UIScrollList* list, UIWidget* slotWidget, void* value, void* user);
    // True when a must come after b.
    using Compare = bool (*)(void* a, void* b, void* user);

    // A press and release this close (squared screen fractions) is a tap.
    static constexpr float kTapDistanceSquared = 0.000025f;

    explicit UIScrollList(UIWidget* parent = nullptr, const std::string& name = "", uint32_t initialFlags = 0);
    // Every item's deleter runs.
    ~UIScrollList() override;

    // --- Widget operations ------------------------------------------------------------

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // The slot widgets are left out of the written tree.
    void Save(script::WriteLua& writer) override;
    // Controls, sorting, sizes, counts and slots as due; the scroll
    // position's move; the slots bound to the items they show.
    bool Tick(float dt) override;
    void ReleaseImages() override;
    void CollectAssets(AssetCatalog& catalog, bool hidden) override;
    void ReloadLocalizedImages() override;
    void ApplyFont() override;
    bool OnMouseMove(const math::Vec2& oldPos, const math::Vec2& newPos) override;
    bool OnPress(const math::Vec2& pos, int32_t button) override;
    bool OnRelease(const math::Vec2& pos, int32_t button) override;
    bool OnWheel(int32_t delta, const math::Vec2& pos) override;
    UIWidget* FindHoveredClickable() override;
    bool IsClickable() const override;
    // The same settings and controls; no items and no callbacks.
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // --- Items ----------------------------------------------------------------------------

    // Inserts at the index (appends for a negative index or one past the
    // end). A value already in the list is refused with a warning.
    void AddItem(void* value, int32_t index, UIScrollItem::Deleter deleter);
    // With release, the list deletes the value as a T when it lets go of it.
    template <typename T> void AddItem(T* value, int32_t index, bool release)
    {
        static_assert(!std::is_void_v<T>, "a value the list releases must have a type");
        AddItem(static_cast<void*>(value), index, release ? &DeleteAs<T> : nullptr);
    }
    // Takes the item out without its deleter.
    void RemoveItem(int32_t index);
    // Every item goes, each through its deleter; back to the start.
    void Clear();
    int32_t ItemCount() const { return static_cast<int32_t>(items_.size()); }
    void* GetItemData(int32_t index) const;
    int32_t IndexOfValue(const void* value) const;
    // The slot widget showing the item, or null.
    UIWidget* GetItemWidget(int32_t index);
    // The item is filled again at the next binding.
    void MarkItemChanged(int32_t index);
    void SetItemCallback(int32_t number, ItemCallback function, void* user);
    void SetCompare(Compare function, void* user);
    // Where the slot that shows (or would show) the item stands: its corner,
    // or its centre. True when the item lies in view.
    bool GetItemScreenPos(const void* value, bool centre, math::Vec2& pos, math::Vec2& size);
    // The index of the item of every slot in view, row by row; -1 for a
    // slot without one unless only valid ones are asked for.
    void GetVisibleIndices(std::vector<int32_t>& out, bool onlyValid);
    // The widgets of the slots that show an item; their count.
    int32_t CollectItemWidgets(std::vector<UIWidget*>& out);

    // --- Settings and controls ----------------------------------------------------------------

    UIWidget* GetControl(int32_t number) const;
    // Names the control; it is looked up from the root at the next tick.
    void SetControlName(int32_t number, const std::string& controlName);
    bool HasFlag(uint32_t bits) const { return (flags & bits) != 0; }
    // Counts and slots are worked out again.
    void SetFlag(uint32_t bits);
    void ClearFlag(uint32_t bits);
    // Fixes the gap between cells on an axis; a negative gap spreads the
    // cells over the list again.
    void SetSpacing(const math::Vec2& gap);
    // A step by itself after this many seconds of rest; not above 0: never.
    void SetAutoscrollTime(float seconds);
    float AutoscrollTime() const { return autoscrollTime_; }

    // --- Scrolling and selection -------------------------------------------------------------

    void ScrollNextRow();
    void ScrollPrevRow();
    void ScrollNextColumn();
    void ScrollPrevColumn();
    // Brings the item's cell into view, in place of every queued move.
    void ScrollTo(int32_t index, bool immediately);
    void ScrollToValue(const void* value, bool immediately);
    // Aligns to the cell of the first slot's item, one further on each axis
    // that moves forward (the touch scroll's fling ends here).
    void SnapToNearest(const math::Vec2& velocity);
    // A move to that position on the axis (and 0 on the other).
    void SetVertPosition(float position, bool immediately);
    void SetHorzPosition(float position, bool immediately);
    void SelectItem(int32_t index);
    void SelectValue(const void* value);
    // The selected item's index, or -1.
    int32_t GetSelectedIndex() const;

    // --- What the touch scroll reads -----------------------------------------------------------

    const math::Vec2& ContentSize() const { return contentSize_; }
    // How much of the content lies beyond the view (all of it when cyclic).
    math::Vec2 Overflow() const;
    // A fling slower than this snaps to an item.
    float SnapSpeed() const { return scrollSpeed; }

    // --- Layout as last worked out --------------------------------------------------------------

    uint32_t RowCount() const { return rows_; }
    uint32_t ColumnCount() const { return columns_; }
    uint32_t VisibleRows() const { return visibleRows_; }
    uint32_t VisibleColumns() const { return visibleColumns_; }
    const math::Vec2& Spacing() const { return spacing_; }
    const math::Vec2& CellSize() const { return cellSize_; }
    const math::Vec2& ScrollRange() const { return range_; }
    // Fractions 0..1 of the scroll range.
    const math::Vec2& ScrollPosition() const { return position_; }
    const std::vector<std::unique_ptr<UIScrollSlot>>& Slots() const { return slots_; }
    // Moves queued and not yet done.
    size_t QueuedMoves() const { return actions_.size(); }

    uint32_t flags = 0;
    int32_t rowC = 0; // 0 in any of these: worked out
    int32_t colC = 0;
    int32_t visRowC = 0;
    int32_t visColC = 0;
    float scrollSpeed = 0.2f;     // a move over the whole range takes 1 / speed seconds
    int32_t wheelStep = 1;        // cells per wheel step

private:
    template <typename T> static void DeleteAs(void* value) { delete static_cast<T*>(value); }

    struct Callback {
        ItemCallback function = nullptr;
        void* user = nullptr;
    };
    struct Cell {
        int32_t row = 0;
        int32_t column = 0;
    };

    // --- Layout (ui_scroll_list_layout.cpp) ---
    // Sorting, sizes, counts and slots, whichever are due.
    void PrepareLayout();
    // The same, then binding when due.
    void UpdateLayout();
    void Sort();
    void MeasureItems();
    // The line length of items of their own sizes.
    void UpdateLineLength();
    void CountCells();
    // Column widths and row heights of items of their own sizes.
    void UpdateSizes();
    void RebuildSlots();
    void Bind();
    void BindFixed();
    void BindResizable();
    // Clips the slots partly outside the list to the part inside.
    void RefreshCacheRects();
    bool Resizable() const { return HasFlag(kResizableHorz | kResizableVert); }
    bool CellSizeKnown() const;
    int32_t CellIndex(int32_t row, int32_t column) const;
    // -1 outside the grid; cyclic lists wrap instead.
    int32_t BoundedCellIndex(int32_t row, int32_t column) const;
    Cell CellOf(int32_t index) const;
    // The first cell in view, from the scroll offset (or another offset).
    Cell FirstVisibleCell() const;
    Cell FirstCellAt(const math::Vec2& offset) const;
    math::Vec2 ScrollOffset() const;
    // The offset at which a cell stands first in view.
    math::Vec2 CellOffset(const Cell& cell) const;
    // Where the slot of a cell of the visible window stands relative to
    // the list.
    math::Vec2 SlotPlace(int32_t windowRow, int32_t windowColumn, const Cell& first) const;
    // A new copy of the sample as a hidden child; null without a sample or
    // once the slots hold as many widgets as they may.
    UIWidget* NewSlotWidget();
    // The widgets of one copy of the sample.
    uint32_t SampleWidgets() const;
    // The item the slot showed no longer shows there.
    void Unbind(UIScrollSlot& slot);
    void Fill(UIScrollSlot& slot, UIScrollItem& item);
    void CallItem(int32_t number, UIScrollItem* item);
    // An item inserted (sign +1) or removed (-1) at the index before the
    // first cell in view shifts what is in view by a cell: the offset
    // follows, so that the items in view stay in view.
    void KeepInView(int32_t index, float sign);
    void DeleteItem(UIScrollItem* item, bool withDeleter);

    // --- Scrolling (ui_scroll_list_scroll.cpp) ---
    // Moves the scroll position for this tick; true when it changed.
    bool MovePosition(float dt);
    void FollowControls();
    void RunActions(float dt);
    void StartAction(UIScrollAction& action);
    // Counts down while nothing but scrolling by itself moves the list.
    void Autoscroll(float dt, const math::Vec2& before, bool automaticMove);
    void UpdateControlStates();
    // The bars and the touch scroll take the position.
    void PushPosition();
    void QueueStep(int32_t columns, int32_t rows, bool automatic);
    void QueuePlace(const math::Vec2& offset, const math::Vec2& direction, bool immediate);
    void ResolveControls();
    // The attached controls, of the kinds resolving checked.
    UISliderBase* Bar(int32_t number) const;
    UITouchScroll* Touch() const;
    void AttachButton(int32_t number, UIWidget* button);
    // The visible slot under the point, or null.
    UIScrollSlot* SlotAt(const math::Vec2& point);
    void Select(UIScrollItem* item);
    static void OnStepButton(void* list, int32_t event, UIWidget* button);

    std::vector<std::unique_ptr<UIScrollAction>> actions_;
    std::vector<std::unique_ptr<UIScrollItem>> items_;
    std::unordered_set<const void*> values_; // the values of items_, for refusing doubles
    std::vector<std::unique_ptr<UIScrollSlot>> slots_;
    std::vector<std::unique_ptr<UIScrollSlot>> freeSlots_; // off screen, kept for reuse
    UIWidget* controls_[kControlCount] = {};
    std::string controlNames_[kControlCount];
    WidgetRefs controlRefs_;
    Callback callbacks_[kItemCallbackCount];
    Compare compare_ = nullptr;
    void* compareUser_ = nullptr;
    UIScrollItem* selected_ = nullptr;
    UIScrollItem* hovered_ = nullptr;
    UIScrollSlot* pressedSlot_ = nullptr;
    math::Vec2 pressPoint_;
    uint32_t rows_ = 0;
    uint32_t columns_ = 0;
    uint32_t visibleRows_ = 0;
    uint32_t visibleColumns_ = 0;
    int32_t lineLength_ = 1; // items per line, for items of their own sizes
    math::Vec2 spacing_;
    math::Vec2 cellSize_;
    math::Vec2 contentSize_;
    math::Vec2 range_;
    math::Vec2 position_;
    math::Vec2 centring_;
    bool pressed_ = false;
    bool spacingGivenX_ = false;
    bool spacingGivenY_ = false;
    float autoscrollTime_ = -1.0f;
    math::Counter autoscroll_;
    std::vector<float> columnWidths_;
    std::vector<float> rowHeights_;
    std::unique_ptr<UIWidget> measuring_; // a copy of the sample that measures items
    bool slotsDue_ = true;
    bool bindDue_ = true;
    bool countsDue_ = true;
    bool sizesDue_ = false;
    bool sortDue_ = false;
    bool controlsDue_ = false;
    bool itemsAdded_ = false; // counts and slots wait for the first item
};

} // namespace ui
