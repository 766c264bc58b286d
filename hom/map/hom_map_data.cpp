/*
 * Turns the rows of the map, area and task tables into records and answers questions about them
 * from the save store's keywords, the current chapter and the checkpoints. The ReadEntry methods
 * drop or merge rows and keep raw pointers in file order beside the name lookup of the base, so
 * order in the file decides ties. Tasks are joined to areas by name: a task record carries the
 * area's Name. The answers are worked out anew at each call, so they follow the player's progress
 * without any refresh.
 */
#include "hom/map/hom_map_data.h"

#include <algorithm>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/tables/checked_row.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_map_data";

// False without a save store. The task queries check for the store first, so a negated test such
// as "not done" does not turn true merely because the store is absent.
bool Holds(const std::string& expression)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && store->TestKeywords(expression, false, nullptr);
}

bool ListHolds(const std::vector<std::string>& list, const std::string& name)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return util::EqualsNoCase(entry, name); });
}

// An empty name matches nothing. The state items of an area are optional and stored as empty
// strings, so otherwise an empty query would hit the first area that lacks one.
bool SameName(const std::string& a, const std::string& b) { return !a.empty() && util::EqualsNoCase(a, b); }

// While a chapter is current only its own checkpoints (the group named
// after it) count; a task counts only while its ActiveKeyword holds.
bool CountsNow(const MapTask& task, const std::string& checkpoint, const ChapterInfo* chapter)
{
    if (chapter && !HOMCheckpointManager::Get().IsInGroup(checkpoint, chapter->Name))
        return false;
    // A task without an ActiveKeyword counts at any time here; the last test in HasOpenTasks
    // treats an empty one the opposite way.
    return task.ActiveKeyword.empty() || Holds(task.ActiveKeyword);
}

bool GlobalHintIsCurrent(const std::string& name)
{
    const GlobalHintData& hints = GlobalHintData::Get();
    const GlobalHintInfo* record = hints.Find(name);
    // The record test comes first so that an unknown hint name cannot compare equal to a null
    // current hint.
    return record && hints.At(hints.CurrentIndex()) == record;
}

} // namespace

// --- Maps --------------------------------------------------------------------------

HOMMapData::HOMMapData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void HOMMapData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    auto map = std::make_unique<MapInfo>();
    map->Name = row.String("Name", "");
    map->Room = row.String("Room", "");
    // A map needs both a name and a room; a row without either is dropped.
    if (map->Name.empty() || map->Room.empty())
        return;
    map->Keywords = row.String("Keywords", "");
    map->Subgame = row.String("Subgame", "");
    map->chapters = util::Tokenize(row.String("Chapter", ""), ",;|");
    // This pointer stays valid below: moving or releasing the unique_ptr hands over the object
    // without relocating it.
    const MapInfo* listed = map.get();
    if (Find(map->Name)) {
        // The set reports the name and keeps its first row; the list keeps this one too.
        AddRecord(map->Name, new MapInfo(*map));
        // The set was given a copy of its own, so the listed row needs an owner here for as long
        // as maps_ points to it.
        repeated_.push_back(std::move(map));
    } else if (!AddRecord(listed->Name, map.release())) {
        // The name above is read through listed because release() empties map, and the order in
        // which arguments are evaluated is not fixed. A refused record must not enter maps_.
        return;
    }
    maps_.push_back(listed);
}

// Walks the rows in file order and returns at the first keyword match; rows without keywords are
// only remembered. With rows A (no keywords) and B (keywords that hold), both fitting the subgame
// and chapter, A becomes the fallback but B is returned.
const MapInfo* HOMMapData::GetCurrentMap() const
{
    if (maps_.empty())
        return nullptr;
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return maps_.front();
    const ProfileInfo* profile = HOMProfileData::Get().GetCurrent();
    const SubGameInfo* subgame = profile ? profile->currentSubgame : nullptr;
    const ChapterInfo* chapter = CurrentChapter();
    const MapInfo* fallback = nullptr;
    for (const MapInfo* map : maps_) {
        // Without a current subgame this filter lets the map pass. The chapter filter below is
        // stricter: a map that lists chapters is skipped when no chapter is current.
        if (!map->Subgame.empty() && subgame && !util::EqualsNoCase(subgame->name, map->Subgame))
            continue;
        if (!map->chapters.empty() && !(chapter && ListHolds(map->chapters, chapter->Name)))
            continue;
        if (map->Keywords.empty()) {
            if (!fallback)
                fallback = map;
            else
                LOG_MSG(util::MSG_BADDATA, kLogTag)
                    << "Warning!! More than one map is default (has empty Keywords)!! Ignoring entry '" << map->Name
                    << "' !!";
            continue;
        }
        if (store->TestKeywords(map->Keywords, false, nullptr))
            return map;
    }
    // The last resort is the first row even if the subgame or chapter filter skipped it, so a
    // table with rows never yields null.
    return fallback ? fallback : maps_.front();
}

// --- Areas -------------------------------------------------------------------------

HOMMapAreaData::HOMMapAreaData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void HOMMapAreaData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    auto* area = new MapAreaInfo;
    area->Name = row.String("Name", "");
    area->Map = row.String("Map", "");
    area->Item = row.String("Item", "");
    if (area->Name.empty() || area->Map.empty() || area->Item.empty()) {
        delete area;
        return;
    }
    // Made with the same case flag as the hash in GetAreasOfMap; if the two differed, areas would
    // no longer be found by their map.
    area->mapHash = num::HashString(area->Map, true);
    area->Unlock = row.String("Unlock", "");
    area->ItemLocked = row.String("ItemLocked", "");
    area->ItemCurrent = row.String("ItemCurrent", "");
    area->ItemTasks = row.String("ItemTasks", "");
    area->ItemProgress = row.String("ItemProgress", "");
    area->ItemText = row.String("ItemText", "");
    area->Icon = row.String("Icon", "");
    area->Preview.Load(row.String("Preview", ""), true);
    area->PreviewLocked.Load(row.String("PreviewLocked", ""), true);
    area->StartRoom.Load(row.String("StartRoom", ""), true);
    area->ActiveText.Load(row.String("ActiveText", ""), true);
    area->LockedText.Load(row.String("LockedText", ""), true);
    // A semicolon does not separate rooms, unlike in the chapter and checkpoint lists: "a;b" stays
    // one name.
    area->rooms = util::Tokenize(row.String("Rooms", ""), ",|");
    // Taken before the area is added, so it equals the position the area is about to get. After
    // two accepted areas the third gets 2; if it is refused, the next row gets 2 instead.
    // At(index) relies on this.
    area->index = static_cast<int32_t>(areas_.size());
    if (AddRecord(area->Name, area))
        areas_.push_back(area);
}

const MapAreaInfo* HOMMapAreaData::At(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(areas_.size()) ? areas_[static_cast<size_t>(index)] : nullptr;
}

int32_t HOMMapAreaData::GetAreasOfMap(const std::string& mapName, std::vector<const MapAreaInfo*>& out) const
{
    // Areas are compared by hash, not by string. The output list is not cleared, and the count
    // covers only what this call appends.
    const uint32_t hash = num::HashString(mapName, true);
    int32_t count = 0;
    for (const MapAreaInfo* area : areas_)
        if (area->mapHash == hash) {
            out.push_back(area);
            ++count;
        }
    return count;
}

const MapAreaInfo* HOMMapAreaData::FindAreaByRoom(const std::string& room) const
{
    if (room.empty())
        return nullptr;
    // Required by Find but not read afterwards: a start room matches whether or not its keyword
    // holds at the moment.
    std::string condition;
    for (const MapAreaInfo* area : areas_)
        if (area->StartRoom.Find(room, condition) || ListHolds(area->rooms, room))
            return area;
    return nullptr;
}

const MapAreaInfo* HOMMapAreaData::FindAreaByItem(const std::string& item) const
{
    for (const MapAreaInfo* area : areas_)
        for (const std::string* name :
             {&area->Item, &area->ItemCurrent, &area->ItemLocked, &area->ItemTasks, &area->ItemText})
            if (SameName(*name, item))
                return area;
    return nullptr;
}

// --- Tasks -------------------------------------------------------------------------

HOMMapTaskData::HOMMapTaskData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void HOMMapTaskData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    const std::string name = row.String("Name", "");
    // Rows that share a name gather their tasks in one record; the lambda builds a record for a
    // name not seen yet.
    MapTaskInfo* record = FindOrAdd(name, [&] {
        auto* made = new MapTaskInfo;
        made->Name = name;
        return made;
    });
    if (!record)
        return;
    MapTask task;
    task.ActiveKeyword = row.String("ActiveKeyword", "");
    task.DoneKeyword = row.String("DoneKeyword", "");
    task.GlobalHint = row.String("GlobalHint", "");
    task.Checkpoint = row.String("Checkpoint", "");
    task.progressCheckpoints = util::Tokenize(row.String("ProgressCheckpoints", ""), ",;|");
    // A task with only a Checkpoint is flagged too. It adds nothing to the totals of GetProgress,
    // which walks progressCheckpoints, but the flag keeps HasOpenTasks from judging it by hint or
    // keywords.
    task.countsForProgress = !task.Checkpoint.empty() || !task.progressCheckpoints.empty();
    record->tasks.push_back(std::move(task));
}

float HOMMapTaskData::GetProgress(const MapAreaInfo* area, int32_t* done, int32_t* total) const
{
    int32_t completed = 0;
    int32_t counted = 0;
    // Without an area or a store the record is null, and the caller still gets 0 done, 0 total and
    // -1.
    const MapTaskInfo* record = area && HOMGameRMS::Get() ? Find(area->Name) : nullptr;
    if (record) {
        const ChapterInfo* chapter = CurrentChapter();
        const HOMCheckpointManager& checkpoints = HOMCheckpointManager::Get();
        for (const MapTask& task : record->tasks) {
            if (!task.countsForProgress)
                continue;
            // Counts checkpoints, not tasks, so one listed by two tasks counts twice. Three done
            // of four counted give 0.75.
            for (const std::string& checkpoint : task.progressCheckpoints) {
                if (!CountsNow(task, checkpoint, chapter))
                    continue;
                ++counted;
                if (checkpoints.IsDone(checkpoint, true, true))
                    ++completed;
            }
        }
    }
    if (done)
        *done = completed;
    if (total)
        *total = counted;
    // The -1 avoids dividing by zero and tells "nothing to count" apart from 0, which means
    // counted but none done.
    return counted == 0 ? -1.0f : static_cast<float>(completed) / static_cast<float>(counted);
}

// One open task is enough. Each task is tried by its ready checkpoint, then by its unfinished
// progress checkpoints, and only a task with neither kind by its global hint or its keywords.
bool HOMMapTaskData::HasOpenTasks(const MapAreaInfo* area) const
{
    const MapTaskInfo* record = area && HOMGameRMS::Get() ? Find(area->Name) : nullptr;
    if (!record)
        return false;
    const ChapterInfo* chapter = CurrentChapter();
    const HOMCheckpointManager& checkpoints = HOMCheckpointManager::Get();
    for (const MapTask& task : record->tasks) {
        // ActiveKeyword is not asked here: a ready checkpoint opens the task by itself, provided
        // it belongs to the current chapter's group or no chapter is current.
        if (!task.Checkpoint.empty() && checkpoints.IsCheckpointReady(task.Checkpoint, false, false) &&
            (!chapter || checkpoints.IsInGroup(task.Checkpoint, chapter->Name)))
            return true;
        for (const std::string& checkpoint : task.progressCheckpoints)
            if (CountsNow(task, checkpoint, chapter) && !checkpoints.IsDone(checkpoint, true, true))
                return true;
        if (task.countsForProgress)
            continue;
        // A named hint decides alone and the keywords are ignored. Without one, the task is open
        // while its ActiveKeyword is set and holds, and its DoneKeyword is empty or does not hold.
        if (!task.GlobalHint.empty()) {
            if (GlobalHintIsCurrent(task.GlobalHint))
                return true;
        } else if ((task.DoneKeyword.empty() || !Holds(task.DoneKeyword)) && !task.ActiveKeyword.empty() &&
                   Holds(task.ActiveKeyword)) {
            return true;
        }
    }
    return false;
}

} // namespace hom
