/*
 * Loads the room-link files into crawler graphs grouped by subgame, and answers neighbour queries
 * from them. LoadRoomLinks has to run before GetRoomLinks can find anything; until then each query
 * returns 0 and leaves the list alone.
 */
#include "hom/checkpoint/room_link_graphs.h"

#include "engine/script/script_file_source.h"
#include "engine/util/string_utils.h"
#include "hom/checkpoint/hom_room_crawler.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/tables/room_data.h"

namespace hom {

HOMRoomLinkGraphs& HOMRoomLinkGraphs::Get()
{
    static HOMRoomLinkGraphs graphs;
    return graphs;
}

// Defined here because destroying the graphs needs the complete HOMRoomCrawler type, which the
// header only declares.
HOMRoomLinkGraphs::RoomLinkSet::~RoomLinkSet() = default;

void HOMRoomLinkGraphs::LoadRoomLinks()
{
    // The guard looks at loaded sets, so a call that loaded nothing lets the next one search
    // again.
    if (roomLinks_.Count() > 0)
        return;
    script::ScriptFileSource& files = script::GetScriptFileSource();
    const std::string prefix = std::string(kRoomLinksFolder) + "/" + kRoomLinksPrefix;
    std::vector<std::string> found;
    for (const char* extension : {"luac", "lua"}) {
        for (const std::string& path : files.FindFiles(kRoomLinksFolder, extension))
            if (path.size() >= prefix.size() && util::EqualsNoCase(path.substr(0, prefix.size()), prefix))
                found.push_back(path);
        // One match among the compiled files is enough to skip the "lua" pass, so the two forms
        // are not mixed.
        if (!found.empty())
            break;
    }
    for (const std::string& path : found) {
        auto graph = std::make_unique<HOMRoomCrawler>();
        if (!graph->LoadRoomLinks(path) || graph->subgame.empty())
            continue;
        RoomLinkSet* set = roomLinks_.Find(graph->subgame);
        if (!set) {
            set = new RoomLinkSet{graph->subgame, {}};
            roomLinks_.Add(set->name, set);
        }
        set->graphs.push_back(std::move(graph));
    }
}

int32_t HOMRoomLinkGraphs::GetRoomLinks(const RoomInfo& room, std::vector<std::string>& out)
{
    std::string subgame = room.subgame;
    if (subgame.empty())
        if (HOMContentPolicy* policy = HOMContentPolicy::Get())
            subgame = policy->GetDefaultSubgame();
    const RoomLinkSet* set = roomLinks_.Find(subgame);
    if (!set)
        return 0;
    // Searched from the back, so when two files of a subgame both hold the room, the one loaded
    // later answers alone; their links are not merged.
    for (auto graph = set->graphs.rbegin(); graph != set->graphs.rend(); ++graph)
        if ((*graph)->HasNode(room.name, false))
            return (*graph)->GetLinkedRoomNames(room.name, out, false);
    return 0;
}

} // namespace hom
