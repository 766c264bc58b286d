// The item save data's operations on scene items: recording an item's state,
// applying a saved record when the item is initialised, updating single
// fields, and dropping a record when the item is reset. Every change that
// reaches a record asks the save store for a save when the save level
// wants one.
#include "engine/util/log.h"
#include "hom/sys_opt/save_level.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/save/item_save_data.h"
#include "hom/save/save_pace.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

// The save level from which every item change asks for a save.
constexpr int32_t kItemSaveLevel = 5;

// Called after each change to a record. Levels 0 to 4 leave the change in memory for a later save;
// from 5 on, every change requests one.
void SaveIfLevelAsks()
{
    if (GetSaveLevel() < kItemSaveLevel)
        return;
    RequestProgressSave();
}

// Joins the room's name and the item's name, so both are part of a record's identity. The item
// must have a room, which the callers check first.
std::string KeyOf(const HOMItem* item) { return HOMItemSaveData::MakeSaveKey(item->Site()->GetName(), item->name); }

// Maps a field number to the record's flag. Null for any other number, including those of text
// fields, makes SetItemFlag do nothing.
bool* FlagOf(ItemSave& record, int32_t which)
{
    switch (which) {
    case HOMItemSaveData::kActive: return &record.active;
    case HOMItemSaveData::kVisible: return &record.visible;
    case HOMItemSaveData::kHint: return &record.hint;
    case HOMItemSaveData::kSparkle: return &record.sparkle;
    case HOMItemSaveData::kKilled: return &record.killed;
    case HOMItemSaveData::kGlow: return &record.glow;
    default: return nullptr;
    }
}

std::string* TextOf(ItemSave& record, int32_t which)
{
    switch (which) {
    case HOMItemSaveData::kCursor: return &record.cursor;
    case HOMItemSaveData::kState: return &record.state;
    case HOMItemSaveData::kCustom: return &record.custom;
    case HOMItemSaveData::kImage: return &record.image;
    default: return nullptr;
    }
}

void RestoreKeptImage(HOMItem* item, const std::string& kept)
{
    // Sets the field directly, because SetKeptImage could write the value straight back into the
    // save data. An empty name clears the field and leaves the shown picture alone.
    item->keptImage = kept;
    item->ShowKeptImage();
}

} // namespace

// An item without a data record counts as one that is not reset, so its own RecordChanges flag
// decides.
bool HOMItemSaveData::IsRecorded(const HOMItem* item)
{
    return item && !(item->info && item->info->resetItem) && item->RecordChanges;
}

// Separate from IsRecorded because an item may take its saved state back without recording new
// changes, or the reverse.
bool HOMItemSaveData::IsRestored(const HOMItem* item)
{
    return item && !(item->info && item->info->resetItem) && item->RestoreFromSave;
}

void HOMItemSaveData::UpdateItem(HOMItem* item)
{
    if (mode_ != kRecord || !IsRecorded(item) || !item->room)
        return;
    const std::string key = KeyOf(item);
    ItemSave* record = records_.Find(key);
    if (!record) {
        record = new ItemSave;
        record->name = key;
        // A room without a data record still gets its items saved, under the placeholder room
        // name.
        record->room = item->Site()->RoomRecord() ? item->Site()->RoomRecord()->name : kUnknownRoom;
        AddRecord(record);
    }
    record->pos = item->pos;
    // kNoLayer marks a layer that is not part of the save; ApplySavedRecord then leaves the item's
    // layer as the room set it.
    record->layer = item->LayerSaved ? item->layer : kNoLayer;
    record->rotation = item->rotation;
    record->active = item->Active;
    record->visible = item->Visible;
    record->hint = item->Hint;
    record->sparkle = item->Sparkle;
    record->killed = item->Killed;
    record->glow = item->Glow;
    record->cursor = item->cursor;
    record->state = item->state ? item->state->GetSaveText() : std::string();
    record->custom = item->GetCustomState();
    record->image = item->keptImage;
    SaveIfLevelAsks();
}

void HOMItemSaveData::RestoreItem(HOMItem* item)
{
    // Compares by order, so the modes up to kRestoreOnly allow restoring and higher ones block it.
    // The order of the mode constants matters here.
    if (mode_ > kRestoreOnly || !IsRestored(item) || !item->room)
        return;
    const ItemSave* record = records_.Find(KeyOf(item));
    if (!record)
        return;
    ApplySavedRecord(item, *record);
    // Restoring while the room loads is no new progress, so a save is requested only for a restore
    // at another time.
    if (!item->Site()->IsLoading() && item->RecordChanges)
        SaveIfLevelAsks();
}

ItemSave* HOMItemSaveData::RecordOfField(HOMItem* item)
{
    if (mode_ != kRecord || !IsRecorded(item) || !item->room)
        return nullptr;
    if (ItemSave* record = records_.Find(KeyOf(item)))
        return record;
    // The first change to an item records all of it, so the item must already hold the new value
    // when a single field is set. Null then tells the caller that there is nothing more to write.
    UpdateItem(item);
    return nullptr;
}

void HOMItemSaveData::SetItemText(HOMItem* item, int32_t which, const std::string& text)
{
    ItemSave* record = RecordOfField(item);
    std::string* field = record ? TextOf(*record, which) : nullptr;
    if (!field)
        return;
    *field = text;
    SaveIfLevelAsks();
}

void HOMItemSaveData::SetItemFlag(HOMItem* item, int32_t which, bool value)
{
    ItemSave* record = RecordOfField(item);
    bool* flag = record ? FlagOf(*record, which) : nullptr;
    if (!flag)
        return;
    *flag = value;
    SaveIfLevelAsks();
}

void HOMItemSaveData::SetItemFlagBool(HOMItem* item, int32_t which, int32_t number)
{
    // Only positive numbers mean true: 1 and 2 set the flag, 0 and -1 clear it.
    SetItemFlag(item, which, number > 0);
}

void HOMItemSaveData::RemoveItem(HOMItem* item)
{
    if (mode_ != kRecord || !IsRecorded(item) || !item->room)
        return;
    records_.Remove(KeyOf(item), true);
    SaveIfLevelAsks();
}

void HOMItemSaveData::ApplySavedRecord(HOMItem* item, const ItemSave& record)
{
    item->Active = record.active;
    item->Visible = record.visible;
    item->Hint = record.hint;
    item->Sparkle = record.sparkle;
    item->Killed = record.killed;
    item->Glow = record.glow;
    item->pos = record.pos;
    item->rotation = record.rotation;
    // Comes after position and rotation have been restored, so that it works from the saved
    // values.
    item->UpdateHitPoint(-1);
    item->cursor = record.cursor;
    if (record.layer != kNoLayer) {
        item->layer = record.layer;
        // Keeps the layer in the save, as the next UpdateItem would otherwise write kNoLayer over
        // it.
        item->LayerSaved = true;
    }
    if (!record.state.empty()) {
        // A saved state needs a state machine to receive it, so one is created on demand. If the
        // services give none, the text is only logged and the rest of the record still applies.
        if (!item->state)
            item->state = GetItemServices().CreateState(item);
        if (item->state)
            item->state->Restore(record.state);
        else
            LOG_MSG(util::MSG_WARNING, "hom_itemsave")
                << "Item '" << item->name << "' has no state machine: saved state '" << record.state << "' is not restored";
    }
    RestoreKeptImage(item, record.image);
    // After the picture: a kind's own text may say more about it (a
    // video's frame, say).
    item->SetCustomState(record.custom);
    // Saved positions are not used in localized rooms.
    if (item->room && item->Site()->RoomRecord() && item->Site()->RoomRecord()->localized) {
        // Replaces the saved position set above with the one the item started from, and resets the
        // size with it. The other restored values stay.
        item->pos = item->homePos;
        item->size = item->homeSize;
    }
}

} // namespace hom
