#pragma once
// The graph of how rooms lead to one another, for hints that send the
// player to another room. A graph is read from a room-links file (global
// table "RoomLinks"), or crawled from a start room: the items placed in each
// room, the actions those items and the room's triggers can run, and every
// action among them that changes the room. A trace finds the shortest chain
// of rooms between two rooms and, for each step, the item the next room is
// reached through. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

struct ItemInfo;
struct RoomInfo;

// A room and the item that leads into it (null when none is known).
using RoomStep = std::pair<const RoomInfo*, const ItemInfo*>;

struct RoomCrawlerNode {
    const RoomInfo* room = nullptr;
    // The rooms that lead here.
    std::vector<const RoomInfo*> incoming;
    // One per room reached, in the order they were found.
    std::vector<RoomStep> exits;
    // Crawled already (nodes read from a links file count as crawled).
    bool visited = false;
};

class HOMRoomCrawler {
public:
    // Asked of each step's item: (the item, the room the step starts from).
    using StepFilter = std::function<bool(const ItemInfo* via, const RoomInfo* from)>;

    // Reads the file's "RoomLinks" table in place of the graph held; false
    // when the file does not run. Rooms and items the tables do not know are
    // passed over.
    bool LoadRoomLinks(const std::string& file);
    // Crawls from the start room (empty or unknown: the first chapter's room,
    // else the first room of the table) in place of the graph held; false
    // without any room. skipChapters leaves chapter starts out; force keeps
    // links into rooms of other subgames.
    bool Build(const std::string& startRoom, bool skipChapters, bool force);
    // The rooms from `from` to `to`, both included, each with the item of
    // the room before it that leads there (when the filter accepts it),
    // appended to out. The first trace of an empty graph crawls from `from`.
    // False when either room has no node, the rooms are not connected, or
    // from and to are the same room.
    bool TracePath(const std::string& from, const std::string& to, std::vector<RoomStep>& out,
                   const StepFilter& filter);

    bool HasNode(const std::string& room, bool withExits) const;
    // The rooms (or the exits) the room leads to, within the graph's
    // subgame unless ignoreSubgame; entries out holds already are not added
    // again. How many were appended.
    int32_t GetLinkedRoomNames(const std::string& room, std::vector<std::string>& out, bool ignoreSubgame) const;
    int32_t GetExits(const std::string& room, std::vector<RoomStep>& out, bool ignoreSubgame) const;
    // Both subgames empty, or both set and equal.
    bool InSubgame(const RoomInfo& room) const;

    const num::NamedSet<RoomCrawlerNode*>& Nodes() const { return nodes; }
    const RoomCrawlerNode* FindNode(const std::string& room) const { return nodes.Find(room); }

    // The links file read; empty for a crawled graph.
    std::string source;
    // The subgame the graph belongs to.
    std::string subgame;
    // How deep a crawl goes from its start room; below 1, no limit.
    int32_t maxDepth = -1;
    // Comment-level lines about the crawl and the traces.
    bool logging = true;
    bool isDefaultSubgame = false;
    bool built = false;

private:
    void Empty();
    bool CrawlRoom(RoomCrawlerNode* node, int32_t depth, bool skipChapters, bool force);
    // The links the action text leads to, from the node through the item.
    void LinkActions(RoomCrawlerNode* node, const std::string& actions, const ItemInfo* via, bool skipChapters,
                     bool force, std::vector<RoomCrawlerNode*>& reached);
    // The target's node, made when new, with the exit and the incoming room
    // added; null for a link into another subgame (unless forced).
    RoomCrawlerNode* AddLink(RoomCrawlerNode* from, const RoomInfo* target, const ItemInfo* via, bool force);

    num::NamedSet<RoomCrawlerNode*> nodes{true, true, false};
};

} // namespace hom
