// Arbitrary Lua text as every design table of items, rooms and lists, read
// the way the game reads them (a bare state with the run limits of data
// scripts): nothing may crash, hang or overrun, and whatever is read must
// answer its lookups.
#include <cstdint>
#include <string>

#include "engine/util/log.h"
#include "hom/tables/item_data.h"
#include "hom/tables/item_list_data.h"
#include "hom/tables/room_data.h"
#include "tests/support/memory_script_source.h"

namespace {

testkit::MemoryScriptSource* g_files = nullptr;

// Walks a table's records and finds each again by its name.
template <typename Table> void Check(const Table& table)
{
    for (const auto& item : table.Records())
        if (!item.value || table.Records().FindByKey(item.key) != item.value)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    g_files = new testkit::MemoryScriptSource();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* file : {hom::ItemData::kFile, hom::ItemStateData::kFile, hom::RoomData::kFile,
                             hom::RoomFrameData::kFile, hom::ZoomData::kFile, hom::ScrollData::kFile,
                             hom::ItemListData::kFile, hom::ItemGroupData::kFile, hom::InventoryGroupData::kFile})
        g_files->Put(file, text);

    const hom::ItemData items;
    Check(items);
    Check(hom::ItemStateData());
    const hom::RoomData rooms;
    Check(rooms);
    for (const hom::RoomSubgameInfo* subgame : rooms.Subgames())
        if (rooms.FindSubgame(subgame->name) != subgame || subgame->rooms.empty())
            __builtin_trap();
    Check(hom::RoomFrameData());
    Check(hom::ZoomData());
    Check(hom::ScrollData());
    const hom::ItemListData lists;
    for (const auto& list : lists.Records())
        for (const hom::ItemListEntry& entry : list.value->entries)
            entry.Matches(entry.item, true, items);
    const hom::ItemGroupData groups;
    for (const auto& group : groups.Records())
        group.value->GetCountText(2, "");
    const hom::InventoryGroupData filters;
    for (const auto& filter : filters.Records())
        filter.value->Accepts(&filter.value->whiteList);
    return 0;
}
