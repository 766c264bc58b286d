/*
 * Builds a graph of rooms and answers which rooms lead where and how to get from one to another.
 * The graph comes either from a script's link table or from a recursive crawl that parses the
 * actions of each room's items and triggers into target rooms. Both ways drop the graph held
 * before they start. Tracing hands the nodes to the shortest-path solver and turns its path back
 * into rooms with the item leading to each; it crawls a graph itself when none is built.
 */
#include "hom/checkpoint/hom_room_crawler.h"

#include <algorithm>
#include <cstdio>

#include "engine/script/lua_readers.h"
#include "engine/script/script_file_source.h"
#include "engine/script/state_cache.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/hom_room_pather.h"
#include "hom/checkpoint/room_crawler_action_parser.h"
#include "hom/rooms/hom_room_loader.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "room_crawler";
// The words of an item's or trigger's action text; brackets keep an action
// written out in full together.
constexpr const char* kWordSeparators = " ,.;-";

std::string DefaultSubgame()
{
    HOMContentPolicy* policy = HOMContentPolicy::Get();
    return policy ? policy->GetDefaultSubgame() : "main";
}

void Comment(const std::string& line) { LOG_MSG(util::MSG_COMMENT, kLog) << line; }

// The room's scene file, or nothing when there is none: a room the data
// names but nobody drew yet is passed over without a word.
bool LoadScene(const std::string& file, RoomScene& scene)
{
    script::ScriptFileSource& source = script::GetScriptFileSource();
    // The name with a c appended counts as present too, so for a .lua scene a .luac file alone is
    // enough.
    if (file.empty() || (!source.Exists(file) && !source.Exists(file + "c")))
        return false;
    return LoadRoomScene(file, scene, false);
}

// The item's own action lists: what a click or a pick-up runs, and what its
// combinations run, or what an inventory item runs on joining the bar.
std::vector<std::string> ItemActions(const ItemInfo& item)
{
    std::vector<std::string> lists;
    if (item.isInventory) {
        lists.push_back(item.addInventory);
    } else {
        lists.push_back(item.onUse);
        lists.push_back(item.onPickup);
        // A combination is listed under its ItemA only. If a key is used on a door and the door is
        // ItemA, the action counts as the door's and the key adds nothing.
        if (const CombosByItem* combos = CombinationData::Get().FindCombos(item.name))
            for (const CombinationInfo* combo : combos->combos)
                if (util::EqualsNoCase(combo->ItemA, item.name))
                    lists.push_back(combo->Action);
    }
    for (const ActionTriggerInfo* trigger : ActionTriggerData::Get().InOrder())
        if (util::EqualsNoCase(trigger->Item, item.name))
            lists.push_back(trigger->Action);
    return lists;
}

// Appends the entries; when out held entries already, those it holds are
// not appended again. How many were appended.
template <typename T, typename Same> int32_t AppendNew(std::vector<T>& out, const std::vector<T>& entries, Same same)
{
    // Taken once, before the loop: into an empty out everything goes as it is, repeats included,
    // while a filled out is searched anew for each entry as it grows. Entries A, A add 2 to an
    // empty out, but 1 to an out holding only B.
    const bool hadEntries = !out.empty();
    int32_t appended = 0;
    for (const T& entry : entries) {
        if (hadEntries && std::any_of(out.begin(), out.end(), [&](const T& each) { return same(each, entry); }))
            continue;
        out.push_back(entry);
        ++appended;
    }
    return appended;
}

} // namespace

void HOMRoomCrawler::Empty()
{
    // Only what describes the graph is reset; maxDepth and logging are the caller's settings and
    // survive. Node pointers obtained earlier, as from FindNode, no longer belong to the graph.
    nodes.Clear();
    source.clear();
    subgame.clear();
    isDefaultSubgame = false;
    built = false;
}

bool HOMRoomCrawler::InSubgame(const RoomInfo& room) const
{
    // One side empty is a mismatch: a graph of subgame "main" does not take in a room whose
    // subgame is blank, nor the reverse.
    if (subgame.empty() || room.subgame.empty())
        return subgame.empty() && room.subgame.empty();
    return util::EqualsNoCase(subgame, room.subgame);
}

// --- Reading a links file ---------------------------------------------------------------------

bool HOMRoomCrawler::LoadRoomLinks(const std::string& file)
{
    // The old graph goes before the file is tried, so a failed load leaves no nodes and built
    // false, and the next trace crawls instead.
    Empty();
    source = file;
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load(file, false);
    if (!state)
        return false;
    const luaplus::Value links = script::GetGlobal(state, "RoomLinks");
    if (links.IsTable()) {
        // Also the fallback for SubgameID, so a table with neither key belongs to the default
        // subgame.
        const std::string defaultName = DefaultSubgame();
        if (script::GetBool(links, "DefaultSubgame", false)) {
            isDefaultSubgame = true;
            subgame = defaultName;
        } else {
            subgame = script::GetString(links, "SubgameID", defaultName.c_str());
            isDefaultSubgame = util::EqualsNoCase(subgame, defaultName);
        }
        const RoomData& rooms = RoomData::Get();
        script::ForEachTable(links, [&](const luaplus::Value& element) {
            const std::string name = script::GetString(element, "Name", "");
            // The first entry for a room wins; a repeated or unknown name is skipped along with
            // its exits.
            const RoomInfo* room = name.empty() || nodes.Has(name) ? nullptr : rooms.Find(name);
            if (!room)
                return;
            auto* node = new RoomCrawlerNode{room, {}, {}, true};
            nodes.Add(room->name, node);
            script::ForEachTable(script::GetField(element, "Exits"), [&](const luaplus::Value& exit) {
                // The target must be in the room table but needs no node yet, since its own entry
                // may come later in the file or not at all.
                if (const RoomInfo* target = rooms.Find(script::GetString(exit, "Name", "")))
                    node->exits.emplace_back(target, ItemData::Get().Find(script::GetString(exit, "FromItem", "")));
            });
        });
    }
    // Released only now, because the values read above belong to this state.
    cache.Release(state);
    // A second pass, once all nodes exist: during the first, a room listed later had no node on
    // which to note the incoming room. A target that is not listed keeps its exit but gets no
    // node. Several exits to one room give one incoming entry.
    for (const auto& entry : nodes)
        for (const RoomStep& exit : entry.value->exits)
            if (RoomCrawlerNode* target = nodes.Find(exit.first->name)) {
                std::vector<const RoomInfo*>& incoming = target->incoming;
                if (std::find(incoming.begin(), incoming.end(), entry.value->room) == incoming.end())
                    incoming.push_back(entry.value->room);
            }
    // Set even without a RoomLinks table: the graph is then empty but counts as built, so a trace
    // does not crawl.
    built = true;
    return true;
}

// --- Crawling ---------------------------------------------------------------------------------

bool HOMRoomCrawler::Build(const std::string& startRoom, bool skipChapters, bool force)
{
    Empty();
    const RoomData& rooms = RoomData::Get();
    const RoomInfo* start = startRoom.empty() ? nullptr : rooms.Find(startRoom);
    // A chapter naming an unknown room leaves start null, and the table's first room is tried
    // next.
    if (!start && !ChapterData::Get().Chapters().empty())
        start = rooms.Find(ChapterData::Get().Chapters().front()->Room);
    if (!start)
        start = rooms.FirstRoom();
    if (!start)
        return false;
    // AddLink compares new rooms with this subgame, so it must be set before the crawl.
    subgame = start->subgame;
    isDefaultSubgame = util::EqualsNoCase(subgame, DefaultSubgame());
    if (logging) {
        Comment("============================");
        Comment("    Starting Room Crawler...");
        Comment("    start room                : " + start->name);
        Comment("    subgame id                : " + subgame);
        Comment(isDefaultSubgame ? "    default subgame?          : Y" : "    default subgame?          : N");
        Comment("----------------------------");
    }
    auto* node = new RoomCrawlerNode{start, {}, {}, false};
    nodes.Add(start->name, node);
    built = true;
    // The result is not needed: a start room without links still makes a valid graph of one node.
    CrawlRoom(node, 0, skipChapters, force);
    return true;
}

// Works depth first in two stages: all links of this room are entered, then the rooms reached that
// are still uncrawled are crawled in turn. True when at least one link was followed, even if it
// was known already.
bool HOMRoomCrawler::CrawlRoom(RoomCrawlerNode* node, int32_t depth, bool skipChapters, bool force)
{
    // Marked before any link is followed, so a link back to this room, or a cycle through others,
    // does not crawl it again.
    node->visited = true;
    std::vector<RoomCrawlerNode*> reached;
    int32_t links = 0;
    auto follow = [&](const std::string& actions, const ItemInfo* via) {
        for (const std::string& word : util::Tokenize(actions, kWordSeparators, true, "[]")) {
            std::vector<const RoomInfo*> targets;
            RoomCrawlerActionParser::Get().ParseAction(word, targets, skipChapters, true);
            for (const RoomInfo* target : targets) {
                RoomCrawlerNode* next = AddLink(node, target, via, force);
                if (!next)
                    continue;
                // Counts links followed, not exits added: two items leading to the same room count
                // 2, while the node gets one exit.
                ++links;
                if (!next->visited && std::find(reached.begin(), reached.end(), next) == reached.end())
                    reached.push_back(next);
            }
        }
    };

    RoomScene scene;
    if (LoadScene(node->room->file, scene))
        for (const RoomLayerRecord& layer : scene.layers) {
            // The item's name ends at the first bracket, so a layer door[open] looks up door.
            // Without a bracket, find gives npos and the whole name is used.
            const ItemInfo* item = ItemData::Get().Find(layer.name.substr(0, layer.name.find('[')));
            if (!item)
                continue;
            for (const std::string& actions : ItemActions(*item))
                follow(actions, item);
        }
    // Coming after the items matters, because AddLink keeps the first item recorded for an exit: a
    // room reached by a door and by a trigger keeps the door, one reached by a trigger alone has a
    // null item.
    std::vector<ActionTriggerInfo*> roomTriggers;
    ActionTriggerData::Get().FindByRoom(node->room->name, roomTriggers);
    for (const ActionTriggerInfo* trigger : roomTriggers)
        follow(trigger->Action, nullptr);

    if (logging)
        Comment("    - added " + std::to_string(links) + " links from node " + node->room->name);
    // The start room has depth 0, so with maxDepth 1 it and its neighbours are crawled, and new
    // rooms found from those get nodes without exits. visited is tested again because a sibling's
    // crawl may have come first: if A leads to B and C, and B leads to C, an unlimited crawl has
    // done C before A's loop gets there.
    if (maxDepth < 1 || depth < maxDepth)
        for (RoomCrawlerNode* next : reached)
            if (!next->visited)
                CrawlRoom(next, depth + 1, skipChapters, force);
    return links > 0;
}

RoomCrawlerNode* HOMRoomCrawler::AddLink(RoomCrawlerNode* from, const RoomInfo* target, const ItemInfo* via,
                                         bool force)
{
    RoomCrawlerNode* node = nodes.Find(target->name);
    if (!node) {
        // Only a room without a node is tested; the start room's node is there from the beginning
        // and sets the subgame.
        if (!force && !InSubgame(*target)) {
            if (logging)
                Comment("Ignoring link due to subgame id: " + from->room->name + " x--x " + target->name);
            return nullptr;
        }
        node = new RoomCrawlerNode{target, {}, {}, false};
        nodes.Add(target->name, node);
    }
    bool added = false;
    const auto leads = [target](const RoomStep& exit) { return exit.first == target; };
    // Rooms are compared by address. A second item leading to the same room is not recorded; the
    // first one stays.
    if (std::none_of(from->exits.begin(), from->exits.end(), leads)) {
        from->exits.emplace_back(target, via);
        added = true;
    }
    if (std::find(node->incoming.begin(), node->incoming.end(), from->room) == node->incoming.end()) {
        node->incoming.push_back(from->room);
        added = true;
    }
    if (added && logging)
        Comment("Added link: " + from->room->name + " ---> " + target->name);
    return node;
}

// --- Tracing ----------------------------------------------------------------------------------

bool HOMRoomCrawler::TracePath(const std::string& from, const std::string& to, std::vector<RoomStep>& out,
                               const StepFilter& filter)
{
    // This crawl is silent and unlimited whatever the caller set, and both settings are put back
    // before a failure can return. The graph is kept, so later traces reuse it even from another
    // room.
    if (!built) {
        const bool savedLogging = logging;
        const int32_t savedDepth = maxDepth;
        logging = false;
        maxDepth = -1;
        const bool made = Build(from, true, true);
        logging = savedLogging;
        maxDepth = savedDepth;
        if (!made)
            return false;
    }
    if (logging)
        for (const std::string& line : {std::string("================="), std::string("TRACING ROOM PATH"),
                                        "    From : " + from, "    To   : " + to, std::string("================="),
                                        std::string(" ")})
            Comment(line);

    // Build may have started elsewhere if from is unknown, so both ends are still looked up.
    RoomCrawlerNode* start = nodes.Find(from);
    RoomCrawlerNode* end = nodes.Find(to);
    std::vector<void*> path;
    bool traced = false;
    if (start && end) {
        HOMRoomPather graph(*this);
        micropather::Pather pather(&graph, nodes.Count());
        float cost = 0.0f;
        // A room traced to itself is refused by the length test, as a path needs at least two
        // nodes.
        traced = pather.Solve(start, end, path, cost) != micropather::Pather::Result::kNoSolution &&
                 path.size() >= 2 && path.front() == start && path.back() == end;
    }
    if (!traced) {
        if (logging)
            Comment("   --- === Room tracing FAILED !! === ---");
        return false;
    }
    // out is first touched here, so a failed trace leaves it as it was. For a path A, B, C it gets
    // A without an item, B with the item of A's exit, and C with the item of B's exit.
    for (size_t i = 0; i < path.size(); ++i) {
        const auto* node = static_cast<const RoomCrawlerNode*>(path[i]);
        RoomStep step{node->room, nullptr};
        if (i > 0) {
            const auto* previous = static_cast<const RoomCrawlerNode*>(path[i - 1]);
            for (const RoomStep& exit : previous->exits)
                if (exit.first == node->room) {
                    // A refused item only leaves the step without one; the room stays in the path,
                    // so the filter cannot break the chain.
                    if (exit.second && (!filter || filter(exit.second, previous->room)))
                        step.second = exit.second;
                    break;
                }
        }
        if (logging) {
            // Names too long for the buffer are cut by snprintf, which affects the log line only.
            // The step number is padded to two digits, 1 printing as 01.
            char line[512];
            if (step.second)
                std::snprintf(line, sizeof line, " %.2i)\t%s [%s]", static_cast<int>(i + 1), step.first->name.c_str(),
                              step.second->name.c_str());
            else
                std::snprintf(line, sizeof line, " %.2i)\t%s", static_cast<int>(i + 1), step.first->name.c_str());
            Comment(line);
        }
        out.push_back(step);
    }
    if (logging)
        Comment("   --- === Room tracing OK !! === ---");
    return true;
}

// --- Queries ----------------------------------------------------------------------------------

bool HOMRoomCrawler::HasNode(const std::string& room, bool withExits) const
{
    const RoomCrawlerNode* node = nodes.Find(room);
    return node && (!withExits || !node->exits.empty());
}

int32_t HOMRoomCrawler::GetExits(const std::string& room, std::vector<RoomStep>& out, bool ignoreSubgame) const
{
    std::vector<RoomStep> exits;
    if (const RoomCrawlerNode* node = nodes.Find(room))
        for (const RoomStep& exit : node->exits)
            if (ignoreSubgame || InSubgame(*exit.first))
                exits.push_back(exit);
    // Steps are equal only when room and item both match, so a room that out holds through another
    // item is appended again.
    return AppendNew(out, exits, [](const RoomStep& a, const RoomStep& b) { return a == b; });
}

int32_t HOMRoomCrawler::GetLinkedRoomNames(const std::string& room, std::vector<std::string>& out,
                                           bool ignoreSubgame) const
{
    // Starting from an empty list makes GetExits hand over each matching exit; the names are then
    // checked against out without regard to case.
    std::vector<RoomStep> exits;
    GetExits(room, exits, ignoreSubgame);
    std::vector<std::string> names;
    for (const RoomStep& exit : exits)
        names.push_back(exit.first->name);
    return AppendNew(out, names, [](const std::string& a, const std::string& b) { return util::EqualsNoCase(a, b); });
}

} // namespace hom
