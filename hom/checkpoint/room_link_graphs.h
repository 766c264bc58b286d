#pragma once
// The room-link graphs of the precache folder, by subgame, which say what
// rooms lie next to a room; the rooms' precache lists read them through
// RoomLinkSource, which the policy object installs with them. Main thread
// only.
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/rooms/links/room_link_source.h"

namespace hom {

class HOMRoomCrawler;

class HOMRoomLinkGraphs : public RoomLinkSource {
public:
    // The graphs of one subgame, one per room-links file.
    struct RoomLinkSet {
        ~RoomLinkSet();
        std::string name;
        std::vector<std::unique_ptr<HOMRoomCrawler>> graphs;
    };
    static constexpr const char* kRoomLinksFolder = "precache";
    static constexpr const char* kRoomLinksPrefix = "room_links";

    static HOMRoomLinkGraphs& Get();

    // Once: every "precache/room_links*.luac" of the program's archives, or
    // when there is none every "precache/room_links*.lua", read into a graph
    // kept under its subgame; a file that does not read, or names no
    // subgame, is left out.
    void LoadRoomLinks();
    // From the last graph of the room's subgame (the default subgame for
    // none) that holds it.
    int32_t GetRoomLinks(const RoomInfo& room, std::vector<std::string>& out) override;
    const RoomLinkSet* FindRoomLinks(const std::string& subgame) const { return roomLinks_.Find(subgame); }
    // Drops every graph (process exit and tests).
    void Clear() { roomLinks_.Clear(); }

private:
    num::NamedSet<RoomLinkSet*> roomLinks_{true, true, false};
};

} // namespace hom
