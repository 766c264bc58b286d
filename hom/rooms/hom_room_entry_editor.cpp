// The developer key that opens the editors of a room's cutscene entries
// (the video, particle, snow and interface cutscenes its items play): the
// entry's own editor, which the room then hands its keys and pointer.
#include <algorithm>

#include "engine/cutscene/vfx_entry.h"
#include "hom/items/hom_item.h"
#include "hom/items/video/hom_item_vfxentry.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

cutscene::VFXEntry* EntryOf(HOMItem* item)
{
    auto* player = dynamic_cast<HOMItemVFXEntry*>(item);
    return player ? dynamic_cast<cutscene::VFXEntry*>(player->entry) : nullptr;
}

} // namespace

cutscene::VFXEntry* HOMRoom::GetEditedEntry() const
{
    if (!editedEntryItem || std::find(items.begin(), items.end(), editedEntryItem) == items.end())
        return nullptr;
    cutscene::VFXEntry* entry = EntryOf(editedEntryItem);
    return entry && entry->IsEditing() ? entry : nullptr;
}

void HOMRoom::ToggleEntryEditor()
{
    size_t next = 0;
    if (cutscene::VFXEntry* open = GetEditedEntry()) {
        open->ToggleEditor();
        next = static_cast<size_t>(std::find(items.begin(), items.end(), editedEntryItem) - items.begin()) + 1;
    }
    editedEntryItem = nullptr;
    for (size_t i = next; i < items.size(); ++i) {
        cutscene::VFXEntry* entry = EntryOf(items[i]);
        if (!entry || entry->IsEditing())
            continue;
        entry->ToggleEditor();
        if (entry->IsEditing()) {
            editedEntryItem = items[i];
            return;
        }
    }
}

void HOMRoom::CloseEntryEditor()
{
    // A cached entry must not go back to its cache with its editor open.
    if (cutscene::VFXEntry* open = GetEditedEntry())
        open->ToggleEditor();
    editedEntryItem = nullptr;
}

} // namespace hom
