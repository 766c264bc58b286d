#pragma once
// What the hidden-object list interfaces and the flex interface's list
// presenters share about showing entries in a widget: the colour of an
// entry, the grid list's rows, cells and found effect, the text line with
// its palette markup, the scroll list's items (copies of the entries, owned
// by the list), the scrolling back to an entry still to find, and the
// list of items to put back. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/ho_list_entry.h"

namespace ui {
class UIListWidget;
class UIScrollList;
class UIWidget;
struct UIListItem;
}

namespace hom {

// The widget kinds the interfaces look for that have no kind constant.
constexpr int32_t kListWidgetKind = 18;
constexpr int32_t kSliderWidgetKind = 3;
constexpr int32_t kVerSliderWidgetKind = 4;

class HOMItem;
class HOMMinigameBase;
class HOMMinigameUIBase;

// The entry's own colour, else the policy's found or list colour.
uint32_t EntryColour(const HOListEntry& entry, bool countsAsFound);
// The record's or the group's name for kinds 1 and 2, else empty.
std::string EntrySourceName(const HOListEntry& entry);

// A grid list: layout and lookups of the cells a fill placed.
struct HOGridList {
    // The minigame's "ColumnC" (the list's own count saved first when the
    // policy says so) and "Font" (when it differs from the list's font).
    static void ApplySettings(ui::UIListWidget* list, HOMMinigameBase* minigame, const std::string& listFont,
                              std::string& customFont, int32_t& savedColumns);
    // Empties the list and gives back its font and saved column count.
    static void Restore(ui::UIListWidget* list, const std::string& listFont, const std::string& customFont,
                        int32_t savedColumns);
    // Rows from rowC (-1: count / columns), one more when count is no
    // multiple; the row height shares the list's height; layout flags.
    static void Layout(ui::UIListWidget* list, int32_t count, int32_t rowC, bool shrinkColumns);
    // Empties the list, then places the entries row by row (one column: a
    // row each, sorted when sort is set); each cell shows the entry's text
    // with its colour, and points at the entry.
    static void Place(ui::UIListWidget* list, const std::vector<HOListEntry>& entries,
                      const std::vector<uint32_t>& colours, bool sort);
    // One row of icons within the list's height, at their own size when it
    // fits; the entries beyond the columns are left out. Lays the row out
    // when rebuild is set (and clears it).
    static void PlaceIcons(ui::UIListWidget* list, std::vector<HOListEntry>& cells,
                           const std::vector<const HOListEntry*>& entries, const std::vector<std::string>& icons,
                           const std::vector<uint32_t>& colours, bool& rebuild);
    // The centre of the cell whose entry's source name or name is the name
    // (case ignored); false when none is.
    static bool CellCentre(ui::UIListWidget* list, const std::string& name, math::Vec2& centre);
    // Whether a cell's entry has that name (case ignored).
    static bool Lists(ui::UIListWidget* list, const std::string& name);
};

// The found effect over the cell of the entry found last.
class HOFoundEffect {
public:
    HOFoundEffect() { timer.remaining = -1.0f; }
    // Loads the sprite (empty name: none) and hooks the list's item
    // drawing; false without a sprite.
    bool Load(const std::string& name, ui::UIListWidget* list);
    void Unhook(ui::UIListWidget* list);
    // kind 2 with the group, else kind 1 with the item's record; restarts.
    void Start(HOMItem* item, HOMItem* group);
    void Forget();
    void Tick(float dt);
    bool IsPlaying() const { return timer.remaining >= 0.0f; }
    bool Marks(const HOListEntry& entry) const;

    ui::UISprite sprite;
    math::Counter timer; // remaining below 0: not playing
    int32_t kind = HOListEntry::kNone;
    std::string sourceName;

private:
    static void DrawOver(ui::UIListItem* item, const math::Vec2& pos, const math::Vec2& size,
                         ui::UIListWidget* list, void* self);
    bool loaded_ = false;
};

// One line of names in palette markup: separator, U+00A5, the 1-based
// three-digit palette index of the colour in the widget's font, the name's
// localised text, U+00A5. With fit, a piece that would make the widget
// taller than its saved size stops the line.
struct HOTextLine {
    // Empties the text and saves its size; the separator is the minigame's
    // "TextSeparator" or the policy's; "Font" becomes the widget's font
    // when it differs from the other font named.
    static void Setup(ui::UIWidget* text, HOMMinigameBase* minigame, const std::string& otherFont,
                      std::u16string& separator, std::string& customFont, math::Vec2& savedSize);
    static void Fill(ui::UIWidget* text, const std::vector<const HOListEntry*>& entries,
                     const std::vector<uint32_t>& colours, const std::u16string& separator, bool fit,
                     const math::Vec2& savedSize);
    // The name's localised text occurs in the widget's text (an empty text
    // always does).
    static bool Lists(ui::UIWidget* text, const std::string& name);
};

// A scroll list whose items are owned copies of entries.
struct HOScrollItems {
    static void Append(ui::UIScrollList* list, const HOListEntry& entry, int32_t index);
    static HOListEntry* At(ui::UIScrollList* list, int32_t index);
    // -1 when no item has the name (compare exactly, or ignoring case).
    static int32_t IndexOf(ui::UIScrollList* list, const std::string& name, bool ignoreCase);
    // Empties the list, fills it, brings it to its start and scrolls to
    // the first entry not found.
    static void Rebuild(ui::UIScrollList* list, const std::vector<const HOListEntry*>& entries);
    // Brings the list in step with the entries, keeping its scroll position.
    static void Sync(ui::UIScrollList* list, const std::vector<const HOListEntry*>& entries);
    // Whether an item in view is of that name (case ignored).
    static bool ListsInView(ui::UIScrollList* list, const std::string& name);
    // The minigame's entry of that name: its cell's centre and size, true
    // while in view.
    static bool CellOf(ui::UIScrollList* list, HOMMinigameBase* minigame, const std::string& name,
                       math::Vec2& centre, math::Vec2& size);
    // The sample text of the slot shows the entry in its colour, fitted
    // when the list's style says so.
    static void DecorateText(ui::UIScrollList* list, ui::UIWidget* slot, const HOListEntry& entry, uint32_t colour);
    // The item of the found item or group scrolls into view when out of it.
    static void ScrollToFound(ui::UIScrollList* list, HOMItem* item, HOMItem* group);
    // After the delay, when every item in view is found, the next item not
    // found after them (else before them) scrolls into view.
    static void TickScrollBack(ui::UIScrollList* list, float& timer, float dt);
    // Where the policy lets presses on a list of items to put back reach
    // the minigame, an item let go with the left button up becomes a click
    // at the pointer for the interface's holder; the interface is the
    // callback's user data. A list the policy keeps closed is left alone.
    static void PassReleases(ui::UIScrollList* list, HOMMinigameUIBase* ui);
};

// The list of items to put back: a click on a cell of the grid list or on
// a slot of the scroll list hands that entry to the interface's picker.
// What the interface does with the entry picked (null: none).
class HOEntryPicker {
public:
    virtual void PickEntry(const HOListEntry* entry) = 0;

protected:
    ~HOEntryPicker() = default;
};

struct HOReverseList {
    // Either list may be null. The scroll list's releases reach the
    // interface's holder where HOScrollItems::PassReleases lets them.
    static void Hook(ui::UIListWidget* grid, ui::UIScrollList* scroll, HOEntryPicker* picker, HOMMinigameUIBase* ui);
    static void Unhook(ui::UIListWidget* grid, ui::UIScrollList* scroll);
};

} // namespace hom
