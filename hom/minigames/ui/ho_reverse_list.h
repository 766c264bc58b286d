#pragma once
// The list of items to put back, as the classic and the flex interfaces
// show it: a click on a cell of the grid list or on a slot of the scroll
// list hands that entry to the interface's picker. Main thread only.
#include "hom/items/ho_list_entry.h"

namespace ui {
class UIListWidget;
class UIScrollList;
}

namespace hom {

class HOMMinigameUIBase;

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
