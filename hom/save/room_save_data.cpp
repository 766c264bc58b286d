/*
 * Keeps records of rooms for each profile and turns them into Lua tables and back. Slot hands out
 * the set of records for a profile index, and the calls that take a room reach their record
 * through GetRoomInfo, which follows the store's current profile. StoreRoom and SaveActionScripts
 * copy a live room into its record; AppendLoadItems and ResumeActionScripts give that state back.
 * WriteRoom and ReadRoom have to agree on field names and on what a left-out field means. A placed
 * item sits in both loadItems and loadItemOrder, so the two must change together.
 */
#include "hom/save/room_save_data.h"

#include <algorithm>

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/room_data.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

namespace {

using script::ForEachTable;
using script::GetBool;
using script::GetFloat;
using script::GetInt;
using script::GetString;
using script::GetVec2;

// Empty strings are left out, and the defaults in ReadRoom bring them back as empty. Once a write
// fails, ok stays false and the chain skips the writes that follow.
bool WriteLoadItem(script::WriteLua& writer, const RoomLoadItem& item)
{
    bool ok = writer.BeginTable("") && writer.WriteString("Name", item.name);
    if (!item.classID.empty())
        ok = ok && writer.WriteString("ClassID", item.classID);
    if (!item.param.empty())
        ok = ok && writer.WriteString("Param", item.param);
    if (!item.image.empty())
        ok = ok && writer.WriteString("Image", item.image);
    return ok && writer.WriteVec2("Pos", item.pos) && writer.WriteVec2("Size", item.size) &&
           writer.WriteInt("LayerID", item.layerID) && writer.EndTable(true);
}

bool WriteRoom(script::WriteLua& writer, const RoomSaveInfo& info)
{
    bool ok = writer.BeginTable("") && writer.WriteString("Name", info.room->name) &&
              writer.WriteInt("EnterC", info.enterCount);
    // IsNew is written only when true, because ReadRoom takes a missing field as false. A fresh
    // RoomSaveInfo starts out as new, so the reader has to set the flag even when the field is
    // absent.
    if (info.isNew)
        ok = ok && writer.WriteInt("IsNew", 1);
    if (!info.ambient.empty())
        ok = ok && writer.WriteString("Ambient", info.ambient);
    if (!info.environment.empty())
        ok = ok && writer.WriteString("Environment", info.environment);
    if (info.roomStrings.Count() > 0) {
        ok = ok && writer.BeginTable("RoomStr");
        for (const auto item : info.roomStrings)
            ok = ok && writer.BeginTable("") && writer.WriteString("Name", item.value->name) &&
                 writer.WriteString("Data", item.value->data) && writer.EndTable(true);
        ok = ok && writer.EndTable(true);
    }
    if (info.roomValues.Count() > 0) {
        ok = ok && writer.BeginTable("RoomVal");
        for (const auto item : info.roomValues)
            ok = ok && writer.BeginTable("") && writer.WriteString("Name", item.value->name) &&
                 writer.WriteFloat("Value", item.value->value) && writer.EndTable(true);
        ok = ok && writer.EndTable(true);
    }
    // Written from the order list and not from the set: ReadRoom appends the entries as it meets
    // them, which rebuilds the same order.
    if (!info.loadItemOrder.empty()) {
        ok = ok && writer.BeginTable("Items");
        for (const RoomLoadItem* item : info.loadItemOrder)
            ok = ok && WriteLoadItem(writer, *item);
        ok = ok && writer.EndTable(true);
    }
    if (!info.actionScripts.empty()) {
        ok = ok && writer.BeginTable("ActionScripts");
        for (const ActionScriptRecord& script : info.actionScripts) {
            ok = ok && writer.BeginTable("") && writer.WriteString("Name", script.name);
            if (!script.target.empty())
                ok = ok && writer.WriteString("Target", script.target);
            if (!script.params.empty())
                ok = ok && writer.WriteString("Params", script.params);
            ok = ok && writer.WriteString("PosData", script.posData) && writer.EndTable(true);
        }
        ok = ok && writer.EndTable(true);
    }
    return ok && writer.EndTable(true);
}

// Returns a new record that belongs to the caller until a set accepts it. The room pointer comes
// from the room table; the rest is read from the element, with a default for each missing field.
RoomSaveInfo* ReadRoom(const luaplus::Value& element, const RoomInfo* room)
{
    auto* info = new RoomSaveInfo;
    info->room = room;
    info->isNew = GetBool(element, "IsNew", false);
    info->enterCount = GetInt(element, "EnterC", 0);
    info->ambient = GetString(element, "Ambient", "");
    info->environment = GetString(element, "Environment", "");
    ForEachTable(element.Field("RoomStr"), [info](const luaplus::Value& entry) {
        const std::string name = GetString(entry, "Name", "");
        const std::string data = GetString(entry, "Data", "");
        // A string without data is dropped, while a value below needs only its name, since 0 is a
        // valid number there.
        if (name.empty() || data.empty())
            return;
        auto* named = new RoomStrInfo{name, data};
        // The set takes the pointer only when Add succeeds; a refused entry is still owned here
        // and would leak without the delete.
        if (!info->roomStrings.Add(name, named))
            delete named;
    });
    ForEachTable(element.Field("RoomVal"), [info](const luaplus::Value& entry) {
        const std::string name = GetString(entry, "Name", "");
        if (name.empty())
            return;
        auto* named = new RoomValInfo{name, GetFloat(entry, "Value", 0.0f)};
        if (!info->roomValues.Add(name, named))
            delete named;
    });
    ForEachTable(element.Field("Items"), [info](const luaplus::Value& entry) {
        const std::string name = GetString(entry, "Name", "");
        // Checked before the item is built, because its pointer goes into the set and the order
        // list alike. Of two items with one name the first stays, and the list gets no entry that
        // the set lacks.
        if (name.empty() || info->loadItems.Has(name))
            return;
        auto* item = new RoomLoadItem{name,
                                      GetString(entry, "ClassID", ""),
                                      GetString(entry, "Param", ""),
                                      GetString(entry, "Image", ""),
                                      GetVec2(entry, "Pos", {}),
                                      GetVec2(entry, "Size", {}),
                                      GetInt(entry, "LayerID", 0)};
        info->loadItems.Add(name, item);
        info->loadItemOrder.push_back(item);
    });
    ForEachTable(element.Field("ActionScripts"), [info](const luaplus::Value& entry) {
        ActionScriptRecord script{GetString(entry, "Name", ""), GetString(entry, "Target", ""),
                                  GetString(entry, "Params", ""), GetString(entry, "PosData", "")};
        // Target and params may be empty, as WriteRoom leaves them out then; a record without a
        // name or position data is not kept.
        if (!script.name.empty() && !script.posData.empty())
            info->actionScripts.push_back(std::move(script));
    });
    return info;
}

} // namespace

void RoomSaveInfo::ClearLoadItems()
{
    // The list only borrows its pointers from loadItems, so it is emptied before the set lets go
    // of the records.
    loadItemOrder.clear();
    loadItems.Clear();
}

HOMRoomSaveData& HOMRoomSaveData::Get()
{
    static HOMRoomSaveData data;
    return data;
}

// Null for an index outside 0 to 6, and for a slot not yet made when create is false. Callers test
// the result instead of checking the range themselves.
HOMRoomSaveData::RoomSet* HOMRoomSaveData::Slot(int32_t index, bool create)
{
    if (index < 0 || index >= kProfiles)
        return nullptr;
    if (!slots_[index] && create)
        slots_[index] = std::make_unique<RoomSet>(true, true, false);
    return slots_[index].get();
}

void HOMRoomSaveData::Reset()
{
    for (auto& slot : slots_)
        if (slot)
            slot->Clear();
}

void HOMRoomSaveData::ResetProfile(int32_t index)
{
    if (RoomSet* set = Slot(index, false))
        set->Clear();
}

void HOMRoomSaveData::OnProfileAdded(int32_t index) { ResetProfile(index); }

void HOMRoomSaveData::OnProfileDeleted(int32_t index)
{
    if (index < 0 || index >= kProfiles)
        return;
    // Later profiles move down one place. Deleting index 2 moves slots 3 to 6 into 2 to 5, and the
    // move frees the old set of slot 2. For index 6 nothing moves, and the reset of the last slot
    // alone does the deleting.
    std::move(slots_.begin() + index + 1, slots_.end(), slots_.begin() + index);
    slots_.back().reset();
}

// Writes the rooms into the table that the caller has already opened. A profile without rooms
// writes nothing and still succeeds; false means a bad index or a failed write.
bool HOMRoomSaveData::WriteProfileTable(script::WriteLua& writer, int32_t index)
{
    RoomSet* set = Slot(index, true);
    if (!set)
        return false;
    for (const auto item : *set)
        if (!WriteRoom(writer, *item.value))
            return false;
    return true;
}

bool HOMRoomSaveData::ReadProfileTable(const luaplus::Value& table, int32_t index)
{
    RoomSet* set = Slot(index, true);
    if (!set)
        return false;
    // Loading replaces the profile's records, so rooms that the table doesn't mention must not
    // linger from before.
    set->Clear();
    ForEachTable(table, [set](const luaplus::Value& element) {
        const std::string name = GetString(element, "Name", "");
        const RoomInfo* room = RoomData::Get().Find(name);
        // A room that has left the design data costs only its own record: the lambda returns and
        // the remaining elements are still read.
        if (!room) {
            LOG_MSG(util::MSG_WARNING, "hom_roomsave")
                << "Failed to load room savedata '" << name << "', room no longer exists in data!!";
            return;
        }
        RoomSaveInfo* info = ReadRoom(element, room);
        // Keyed by the name in the room table, not the text from the save, because GetRoomInfo
        // looks records up by room->name.
        if (!set->Add(room->name, info))
            delete info;
    });
    return true;
}

bool HOMRoomSaveData::HasGlobalData() const
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || store->UsesChunkedLayout())
        return false;
    return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot && slot->Count() > 0; });
}

// Each profile gets a table, even an empty one, because ReadGlobalTable tells profiles apart by
// position alone. Skipping one would shift the later profiles into the wrong slots.
bool HOMRoomSaveData::WriteGlobalTable(script::WriteLua& writer)
{
    for (int32_t index = 0; index < kProfiles; ++index)
        if (!writer.BeginTable("") || !WriteProfileTable(writer, index) || !writer.EndTable(true))
            return false;
    return true;
}

bool HOMRoomSaveData::ReadGlobalTable(const luaplus::Value& table)
{
    for (int32_t index = 0; index < kProfiles; ++index) {
        // Lua entries count from 1, so slot 0 reads entry 1 and slot 6 reads entry 7. A profile
        // without a table is emptied, or its old records would survive the load.
        const luaplus::Value profile = table.Entry(index + 1);
        if (profile.IsTable())
            ReadProfileTable(profile, index);
        else
            ResetProfile(index);
    }
    return true;
}

// The create flag concerns the room's record only; the profile's set is made either way. A record
// made here starts as new with an enter count of 0, and the set keeps it, so callers must not
// delete the pointer.
RoomSaveInfo* HOMRoomSaveData::GetRoomInfo(const RoomInfo* room, bool create)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    RoomSet* set = store && room ? Slot(store->GetCurrentProfileIndex(), true) : nullptr;
    if (!set)
        return nullptr;
    if (RoomSaveInfo* found = set->Find(room->name))
        return found;
    if (!create)
        return nullptr;
    auto* info = new RoomSaveInfo;
    info->room = room;
    set->Add(room->name, info);
    return info;
}

void HOMRoomSaveData::OnRoomEntered(const RoomInfo* room)
{
    if (RoomSaveInfo* info = GetRoomInfo(room, true)) {
        ++info->enterCount;
        info->isNew = false;
    }
}

bool HOMRoomSaveData::IsRoomNew(const RoomInfo* room, int32_t* enterCount)
{
    const RoomSaveInfo* info = GetRoomInfo(room, false);
    // A room without a record was not entered yet. The caller's enterCount is left untouched here,
    // so it needs a starting value of its own.
    if (!info)
        return true;
    if (enterCount)
        *enterCount = info->enterCount;
    return info->isNew || info->enterCount == 0;
}

std::string HOMRoomSaveData::GetAmbient(const RoomInfo* room, const std::string& fallback)
{
    const RoomSaveInfo* info = GetRoomInfo(room, false);
    return info ? info->ambient : fallback;
}

// Without a record the text is dropped, not stored: the setters don't create one.
void HOMRoomSaveData::SetAmbient(const RoomInfo* room, const std::string& text)
{
    if (RoomSaveInfo* info = GetRoomInfo(room, false))
        info->ambient = text;
}

std::string HOMRoomSaveData::GetEnvironment(const RoomInfo* room, const std::string& fallback)
{
    const RoomSaveInfo* info = GetRoomInfo(room, false);
    return info ? info->environment : fallback;
}

void HOMRoomSaveData::SetEnvironment(const RoomInfo* room, const std::string& text)
{
    if (RoomSaveInfo* info = GetRoomInfo(room, false))
        info->environment = text;
}

// The flags combine: 5 is kResetEntered plus kResetLoadItems and keeps the named strings and
// values. Ambient, environment and action scripts are cleared whatever the flags, even with 0. The
// record itself stays in the set.
void HOMRoomSaveData::ResetRoom(const RoomInfo* room, int32_t flags)
{
    RoomSaveInfo* info = GetRoomInfo(room, false);
    if (!info)
        return;
    if (flags & kResetEntered) {
        info->isNew = true;
        info->enterCount = 0;
    }
    if (flags & kResetNamed) {
        info->roomStrings.Clear();
        info->roomValues.Clear();
    }
    info->ambient.clear();
    info->environment.clear();
    info->actionScripts.clear();
    if (flags & kResetLoadItems)
        info->ClearLoadItems();
}

void HOMRoomSaveData::StoreRoom(RoomSaveRoom* room)
{
    if (!room || room->SkipsRoomState())
        return;
    RoomSaveInfo* info = GetRoomInfo(room->GetRoomEntry(), true);
    if (!info)
        return;
    // A room that is being stored has been visited, so a record still marked new counts as one
    // entry. After OnRoomEntered the flag is already down and the count stays as it is.
    if (info->isNew) {
        info->isNew = false;
        info->enterCount = 1;
    }
    const std::vector<RoomSaveItem*> items = room->GetSaveItems();
    auto findItem = [&items](const std::string& name) -> RoomSaveItem* {
        for (RoomSaveItem* item : items)
            if (util::EqualsNoCase(item->GetSaveName(), name))
                return item;
        return nullptr;
    };
    // First pass: records whose item is gone, hidden or no longer valid are dropped. Going from
    // the back keeps the index right, since an erase shifts only entries already visited.
    for (auto at = info->loadItemOrder.size(); at-- > 0;) {
        RoomLoadItem* record = info->loadItemOrder[at];
        const RoomSaveItem* item = findItem(record->name);
        if (item && !item->IsHidden() && item->IsValid())
            continue;
        info->loadItemOrder.erase(info->loadItemOrder.begin() + static_cast<std::ptrdiff_t>(at));
        info->loadItems.Remove(record->name, true);
    }
    // Second pass: live items refresh their record in place, which keeps its position in the
    // order, or get a new one at the end.
    for (RoomSaveItem* item : items) {
        if (item->IsExcluded() || item->IsHidden() || !item->IsValid() || !item->IsSavedRoomItem())
            continue;
        const std::string name = item->GetSaveName();
        RoomLoadItem* existing = info->loadItems.Find(name);
        auto made = existing ? nullptr : std::make_unique<RoomLoadItem>();
        RoomLoadItem& record = existing ? *existing : *made;
        record.name = name;
        // An item that declines must not leave an older record behind, so that is taken out of
        // both containers. A record made just now is freed by its unique_ptr.
        if (!item->StoreState(record)) {
            if (existing) {
                std::erase(info->loadItemOrder, existing);
                info->loadItems.Remove(name, true);
            }
            continue;
        }
        if (made) {
            info->loadItemOrder.push_back(made.get());
            info->loadItems.Add(name, made.release());
        }
    }
}

void HOMRoomSaveData::AppendLoadItems(const RoomInfo* room, std::vector<SavedLayoutItem>& layout)
{
    const RoomSaveInfo* info = GetRoomInfo(room, false);
    if (!info)
        return;
    for (const RoomLoadItem* record : info->loadItemOrder) {
        SavedLayoutItem entry;
        entry.name = record->name;
        // Name "a", class "b" and param "c" give "a[b:c]"; without a param it is "a[b]". Without a
        // class the name stays plain, and a param is not passed on.
        if (!record->classID.empty())
            entry.name += "[" + record->classID + (record->param.empty() ? "" : ":" + record->param) + "]";
        entry.image = record->image;
        entry.pos = record->pos;
        entry.size = record->size;
        entry.layer = record->layerID;
        layout.push_back(std::move(entry));
    }
}

void HOMRoomSaveData::SaveActionScripts(RoomSaveRoom& room)
{
    if (room.SkipsRoomState())
        return;
    if (RoomSaveInfo* info = GetRoomInfo(room.GetRoomEntry(), true)) {
        // The new records replace the old ones, so saving twice doesn't list a script twice.
        info->actionScripts.clear();
        room.WriteActionScripts(info->actionScripts);
    }
}

void HOMRoomSaveData::ResumeActionScripts(RoomSaveRoom& room)
{
    if (room.SkipsRoomState())
        return;
    RoomSaveInfo* info = GetRoomInfo(room.GetRoomEntry(), false);
    if (!info)
        return;
    // The records are moved out before any script resumes, so a script that changes the room's
    // list can't disturb this loop. It also means a second call finds nothing to resume.
    const std::vector<ActionScriptRecord> records = std::move(info->actionScripts);
    info->actionScripts.clear();
    for (const ActionScriptRecord& record : records)
        room.ResumeActionScript(record);
}

} // namespace hom
