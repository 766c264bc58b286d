// Arbitrary Lua text as a design table of items, rooms or lists, read the
// way the game reads them (a bare state with the run limits of data
// scripts): nothing may crash, hang or overrun, and whatever is read must
// answer its lookups. The first byte picks the table (its digit, modulo
// nine), the rest is the file: one table per input keeps a looping file at
// one run to its bound.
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
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch ((data[0] - '0') % 9) {
    case 0:
        g_files->Put(hom::ItemData::kFile, text);
        Check(hom::ItemData());
        break;
    case 1:
        g_files->Put(hom::ItemStateData::kFile, text);
        Check(hom::ItemStateData());
        break;
    case 2: {
        g_files->Put(hom::RoomData::kFile, text);
        const hom::RoomData rooms;
        Check(rooms);
        for (const hom::RoomSubgameInfo* subgame : rooms.Subgames())
            if (rooms.FindSubgame(subgame->name) != subgame || subgame->rooms.empty())
                __builtin_trap();
        break;
    }
    case 3:
        g_files->Put(hom::RoomFrameData::kFile, text);
        Check(hom::RoomFrameData());
        break;
    case 4:
        g_files->Put(hom::ZoomData::kFile, text);
        Check(hom::ZoomData());
        break;
    case 5:
        g_files->Put(hom::ScrollData::kFile, text);
        Check(hom::ScrollData());
        break;
    case 6: {
        // Group entries ask the item table, read from the same text.
        g_files->Put(hom::ItemListData::kFile, text);
        g_files->Put(hom::ItemData::kFile, text);
        const hom::ItemData items;
        const hom::ItemListData lists;
        for (const auto& list : lists.Records())
            for (const hom::ItemListEntry& entry : list.value->entries)
                entry.Matches(entry.item, true, items);
        break;
    }
    case 7: {
        g_files->Put(hom::ItemGroupData::kFile, text);
        const hom::ItemGroupData groups;
        for (const auto& group : groups.Records())
            group.value->GetCountText(2, "");
        break;
    }
    default: {
        g_files->Put(hom::InventoryGroupData::kFile, text);
        const hom::InventoryGroupData filters;
        for (const auto& filter : filters.Records())
            filter.value->Accepts(&filter.value->whiteList);
        break;
    }
    }
    return 0;
}
