/*
 * Ties the click callbacks of a grid list and of a scroll list to one HOEntryPicker. The picker
 * travels as the callbacks' untyped user data and is cast back on each click, so it must stay
 * alive until Unhook has run.
 */
#include "hom/minigames/ui/ho_reverse_list.h"

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/log.h"
#include "hom/minigames/ui/ho_list_views.h"

namespace hom {

namespace {

void OnCellClicked(ui::UIListItem* item, bool /*selectedNow*/, ui::UIListWidget* /*list*/, void* picker)
{
    // Only a null item is dropped; an item without user data still reaches the picker, as a null
    // entry.
    if (item)
        static_cast<HOEntryPicker*>(picker)->PickEntry(static_cast<const HOListEntry*>(item->userData));
}

void OnSlotSelected(ui::UIScrollList* /*list*/, ui::UIWidget* /*slot*/, void* value, void* picker)
{
    if (!picker) {
        LOG_MSG(util::MSG_FATAL, "hom_minigame_ui") << "--- PROGRAMMER ASSERT!!! --- reverse list without its interface";
        return;
    }
    static_cast<HOEntryPicker*>(picker)->PickEntry(static_cast<const HOListEntry*>(value));
}

} // namespace

void HOReverseList::Hook(ui::UIListWidget* grid, ui::UIScrollList* scroll, HOEntryPicker* picker,
                         HOMMinigameUIBase* ui)
{
    if (grid)
        grid->onClick = {&OnCellClicked, picker};
    if (!scroll)
        return;
    scroll->SetItemCallback(ui::UIScrollList::kSelect, &OnSlotSelected, picker);
    HOScrollItems::PassReleases(scroll, ui);
}

void HOReverseList::Unhook(ui::UIListWidget* grid, ui::UIScrollList* scroll)
{
    if (grid)
        grid->onClick = {};
    if (scroll) {
        scroll->SetItemCallback(ui::UIScrollList::kSelect, nullptr, nullptr);
        // Hook sets only kSelect itself; the deselect callback is emptied too, whoever set it.
        scroll->SetItemCallback(ui::UIScrollList::kDeselect, nullptr, nullptr);
    }
}

} // namespace hom
