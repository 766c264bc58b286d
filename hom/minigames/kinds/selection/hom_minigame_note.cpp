/*
 * Fills a note's text and picture items when it opens, and raises closing when an event elsewhere
 * ends it. SetData reads the item list; Open lets SetupNoteTexts set the images and then
 * subscribes the static handlers with the note as self. Which handlers are subscribed depends on
 * the flags from ReadSettings and on text, so both must be in place before Open. The handlers only
 * raise closing and tear nothing down themselves.
 */
#include <cstdio>
#include <vector>

#include "engine/num/hash_string.h"
#include "engine/num/string_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/selection/hom_minigame_cu.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/keyword_test.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_note";


} // namespace


// The handlers get this note back as a bare pointer, so every subscription must end before the
// note dies. Open makes only some of them, depending on the flags; all are dropped here
// regardless.
HOMMinigameNote::~HOMMinigameNote()
{
    HOMMinigameEventHub& hub = HOMMinigameEventHub::Get();
    hub.Opened.Unsubscribe(this);
    hub.Solved.Unsubscribe(this);
    hub.Stopped.Unsubscribe(this);
    InventoryRegistry::Get().used.Unsubscribe(this);
}

void HOMMinigameNote::ReadSettings()
{
    HOMMinigameCU::ReadSettings();
    irregularSize = GetCustomFlag("IrregularSize");
    textDisabled = GetCustomFlag("DisableText");
    clickThru = GetCustomFlag("ClickThru");
    autoClose = GetCustomFlag("AutoClose");
}

bool HOMMinigameNote::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameCU::SetData(row);
    ReadItemListAndRules();
    return unbounded;
}

void HOMMinigameNote::Open()
{
    SetupNoteTexts();
    HOMMinigameCU::Open();
    HOMMinigameEventHub& hub = HOMMinigameEventHub::Get();
    if (clickThru || autoClose) {
        hub.Solved.Subscribe(this, &CloseBeneath, nullptr);
        hub.Stopped.Subscribe(this, &CloseBeneath, nullptr);
    }
    if (autoClose)
        hub.Opened.Subscribe(this, &CloseOnOpen, nullptr);
    if (!text.empty())
        InventoryRegistry::Get().used.SubscribeEx(this, &CloseOnUse, nullptr);
}

void HOMMinigameNote::CloseOnOpen(HOMMinigameBase* opened, void* self, void* /*user*/)
{
    auto* note = static_cast<HOMMinigameNote*>(self);
    if (opened != note && !note->closing)
        note->closing = true;
}

void HOMMinigameNote::CloseBeneath(HOMMinigameBase* ended, void* self, void* /*user*/)
{
    auto* note = static_cast<HOMMinigameNote*>(self);
    // A null ended has to stop here, or it would match a null answer from Below.
    if (!ended || ended == note || note->closing)
        return;
    const bool overIt = note->room && ended->room && note->room->parentRoom == ended->room;
    if (overIt || HOMMinigameEventHub::Get().Below(note) == ended)
        note->closing = true;
}

void HOMMinigameNote::CloseOnUse(HOMInventory* /*inventory*/, ItemInfo* used, void* self, void* /*user*/)
{
    auto* note = static_cast<HOMMinigameNote*>(self);
    if (note->closing || !used || !note->data || note->text.empty())
        return;
    // The variant is looked up at the moment of use, not remembered from Open. It closes the note
    // only if its minigame text matches, such as diary[key] for Name diary and text key; case does
    // not matter.
    const InteractiveItemVariant* variant =
        InteractiveItemData::Get().GetActiveVariant(used->name, std::string(), GetKeywordTest());
    if (variant && util::EqualsNoCase(variant->minigame, note->data->Name + "[" + note->text + "]"))
        note->closing = true;
}

void HOMMinigameNote::SetupNoteTexts()
{
    if (!data || !room)
        return;
    if (!textDisabled) {
        room->SortItems(true);
        std::vector<HOMItem*> texts;
        room->FindItemsByKind("text", texts, false);
        std::vector<HOMItem*> accepted;
        // A refused item takes no number: of three texts with the second refused, the first gets
        // _note1 and the third _note2.
        for (HOMItem* item : texts)
            if (AcceptsTextItem(item))
                accepted.push_back(item);
        const int32_t count = static_cast<int32_t>(accepted.size());
        for (int32_t index = 0; index < count; ++index)
            SetNoteText(accepted[static_cast<size_t>(index)], index, count);
    }
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries) {
        const uint32_t hash = num::HashString(entry.item, true);
        HOMItem* found = nullptr;
        // Searched from the back, so of two items with the same name the later one in room->items
        // gets the image.
        for (size_t n = room->items.size(); n-- > 0 && !found;)
            if (num::HashString(room->items[n]->name, true) == hash)
                found = room->items[n];
        if (found)
            ApplyItemImage(found, entry);
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << entry.item << ": does not exist in room!!";
    }
}

void HOMMinigameNote::SetNoteText(HOMItem* item, int32_t index, int32_t /*count*/)
{
    char key[256];
    std::snprintf(key, sizeof key, "%s_note%d", data->Name.c_str(), index + 1);
    item->SetImage(key);
}

void HOMMinigameNote::ApplyItemImage(HOMItem* item, const ItemListEntry& entry)
{
    // Without an image set customData is the image itself; with one it is the key looked up in the
    // set. An empty result leaves the item's image alone.
    if (entry.imageSet.empty()) {
        if (!entry.customData.empty())
            item->SetImage(entry.customData);
        return;
    }
    const num::StringSet set(entry.imageSet);
    const std::string image = set.Get(entry.customData, true);
    if (!image.empty() && image != item->image)
        item->SetImage(image);
}

} // namespace hom
