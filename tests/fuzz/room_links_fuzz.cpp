// Arbitrary Lua text as a room-links file, read the way the room cache reads
// it (a bare state with the run limits of data scripts): nothing may crash,
// hang or overrun; every node is a room of the room table with exits into
// known rooms and incoming rooms that lead to it; and traces and queries
// between any of its rooms end with an answer that holds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "hom/checkpoint/hom_room_crawler.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "tests/support/memory_script_source.h"

namespace {

constexpr const char* kFile = "precache/room_links.lua";

testkit::MemoryScriptSource* g_files = nullptr;

const char* const kRooms = R"(
Room = {
  { Name = "hall" }, { Name = "study" }, { Name = "garden" }, { Name = "cellar" },
  { Name = "attic", Subgame = "bonus" },
}
)";

const char* const kItems = R"(Items = { { Name = "door" }, { Name = "ladder" }, { Name = "gate" } })";

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    g_files = new testkit::MemoryScriptSource();
    g_files->Put(hom::RoomData::kFile, kRooms);
    g_files->Put(hom::ItemData::kFile, kItems);
    hom::RoomData::Get();
    hom::ItemData::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_files->Put(kFile, std::string(reinterpret_cast<const char*>(data), size));
    hom::HOMRoomCrawler crawler;
    crawler.logging = false;
    if (!crawler.LoadRoomLinks(kFile)) {
        Check(crawler.Nodes().Count() == 0 && !crawler.built);
        return 0;
    }
    Check(crawler.built && crawler.source == kFile);
    std::vector<std::string> rooms;
    for (const auto& entry : crawler.Nodes()) {
        const hom::RoomCrawlerNode* node = entry.value;
        Check(node && node->room && node->visited && hom::RoomData::Get().Find(node->room->name) == node->room);
        for (const hom::RoomStep& exit : node->exits)
            Check(exit.first && hom::RoomData::Get().Find(exit.first->name) == exit.first);
        for (const hom::RoomInfo* from : node->incoming) {
            const hom::RoomCrawlerNode* source = crawler.FindNode(from->name);
            bool leads = false;
            for (const hom::RoomStep& exit : source ? source->exits : std::vector<hom::RoomStep>())
                leads = leads || exit.first == node->room;
            Check(leads);
        }
        rooms.push_back(node->room->name);
    }
    for (const std::string& from : rooms) {
        std::vector<std::string> names;
        std::vector<hom::RoomStep> exits;
        Check(crawler.GetLinkedRoomNames(from, names, true) == crawler.GetExits(from, exits, true));
        for (const std::string& to : rooms) {
            std::vector<hom::RoomStep> steps;
            const bool traced = crawler.TracePath(from, to, steps, nullptr);
            Check(traced == !steps.empty());
            Check(!traced || (steps.size() >= 2 && steps.front().first->name == from && steps.back().first->name == to));
        }
    }
    return 0;
}
