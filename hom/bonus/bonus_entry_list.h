#pragma once
// How a bonus page's scroll list of records reaches the page: the page's
// FillItem fills the row of a record and its OnItemClicked takes a picked
// one. Main thread only.
#include "engine/ui/lists/ui_scroll_list.h"

namespace hom {

// Binds the list of Info records to the owner: rows are filled by its
// FillItem and, when it has an OnItemClicked, a picked entry goes there.
// Nothing without a list.
template <typename Info, typename Owner> void BindEntryList(ui::UIScrollList* list, Owner* owner)
{
    if (!list)
        return;
    list->SetItemCallback(
        ui::UIScrollList::kFill,
        [](ui::UIScrollList*, ui::UIWidget* slot, void* value, void* self) {
            static_cast<Owner*>(self)->FillItem(slot, static_cast<Info*>(value));
        },
        owner);
    if constexpr (requires(Owner* page, Info* entry) { page->OnItemClicked(entry); })
        list->SetItemCallback(
            ui::UIScrollList::kSelect,
            [](ui::UIScrollList*, ui::UIWidget*, void* value, void* self) {
                static_cast<Owner*>(self)->OnItemClicked(static_cast<Info*>(value));
            },
            owner);
}

} // namespace hom
