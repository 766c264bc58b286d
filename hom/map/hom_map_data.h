#pragma once
// The travel map's three tables: the maps ("infos/maps.lua", "Maps"), one
// per part of the game, each drawn by a room; the areas shown on them with
// the map-room items that draw each area in its states
// ("infos/maparea.lua", "MapArea"); and per area the tasks that decide its
// open-task marker and its progress ("infos/maptasks.lua", "MapTasks").
// Each is built on first use and read once. The queries read the current
// profile, its keywords, chapter and checkpoints; without a save store they
// answer as for a fresh game with no progress.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/save/str_keyword_set.h"
#include "hom/tables/design_table.h"

namespace hom {

struct MapInfo {
    std::string Name, Room, Keywords, Subgame;
    // The "Chapter" list: the map is considered only in one of these.
    std::vector<std::string> chapters;
};

class HOMMapData : public DesignTable<MapInfo, HOMMapData> {
public:
    static constexpr const char* kFile = "infos/maps.lua";
    static constexpr const char* kTable = "Maps";

    HOMMapData();

    // File order, rows whose name repeats included.
    const std::vector<const MapInfo*>& Maps() const { return maps_; }
    // The first map whose keywords hold, among those of the current subgame
    // and chapter; else the first of them without keywords (a further one is
    // logged); else the first map of the file. Null for an empty table.
    const MapInfo* GetCurrentMap() const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<const MapInfo*> maps_;
    // Rows whose name the set holds already: listed, never found by name.
    std::vector<std::unique_ptr<MapInfo>> repeated_;
};

struct MapAreaInfo {
    std::string Name, Map, Unlock, Item, ItemLocked, ItemCurrent, ItemTasks, ItemProgress, ItemText, Icon;
    uint32_t mapHash = 0; // of Map, case ignored
    StrKeywordSet Preview, PreviewLocked, StartRoom, ActiveText, LockedText;
    std::vector<std::string> rooms; // the "Rooms" list
    int32_t index = 0;              // position in the area list
};

class HOMMapAreaData : public DesignTable<MapAreaInfo, HOMMapAreaData> {
public:
    static constexpr const char* kFile = "infos/maparea.lua";
    static constexpr const char* kTable = "MapArea";

    HOMMapAreaData();

    const std::vector<const MapAreaInfo*>& Areas() const { return areas_; }
    // Null outside the list.
    const MapAreaInfo* At(int32_t index) const;
    const MapAreaInfo* FirstArea() const { return areas_.empty() ? nullptr : areas_.front(); }
    // Appends the areas of the map in file order; their count.
    int32_t GetAreasOfMap(const std::string& mapName, std::vector<const MapAreaInfo*>& out) const;
    // The first area whose start rooms (any entry or the default) or whose
    // room list hold the room, case ignored; null when none does.
    const MapAreaInfo* FindAreaByRoom(const std::string& room) const;
    // The first area drawn by the item as its item, current, locked, tasks
    // or text item (never as its progress item), case ignored.
    const MapAreaInfo* FindAreaByItem(const std::string& item) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    std::vector<const MapAreaInfo*> areas_;
};

struct MapTask {
    std::string ActiveKeyword, DoneKeyword, GlobalHint, Checkpoint;
    std::vector<std::string> progressCheckpoints;
    // A checkpoint or progress checkpoints: the task counts for progress.
    bool countsForProgress = false;
};

struct MapTaskInfo {
    std::string Name; // the area's
    std::vector<MapTask> tasks;
};

class HOMMapTaskData : public DesignTable<MapTaskInfo, HOMMapTaskData> {
public:
    static constexpr const char* kFile = "infos/maptasks.lua";
    static constexpr const char* kTable = "MapTasks";

    HOMMapTaskData();

    // Whether one of the area's tasks is open now.
    bool HasOpenTasks(const MapAreaInfo* area) const;
    // done / total over the area's counted progress checkpoints, -1 when
    // none counts (or without a save store); done and total are stored
    // when asked for.
    float GetProgress(const MapAreaInfo* area, int32_t* done, int32_t* total) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
