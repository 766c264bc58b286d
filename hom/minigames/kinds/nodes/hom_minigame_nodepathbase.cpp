/*
 * Runs the part of a minigame in which the player links items standing on a layout's waypoints,
 * while derived kinds decide which clicks are right and when a path is complete. Item list entries
 * become NodeData records, and SetupFromLayout matches them to waypoints and makes one Node for
 * each match. Clicks enter at OnItemClick, which toggles links off or reports a right or wrong
 * node, and a completed path sets either roundPending or finished. Tick acts on roundPending by
 * rebuilding the nodes for the next round, and IsRoundComplete acts on finished. Drawing goes
 * through a helper item in the room that calls back into RenderPaths. Links hold raw Node
 * pointers, so nodes and links have to be cleared together.
 */
#include "hom/minigames/kinds/nodes/hom_minigame_nodepathbase.h"

#include <algorithm>

#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_nodepathbase";

// A "type" or "uid" value: a range text, or else an integer taken when it
// is at least `minimum`. Every value passes through `shift`. Ranges wider
// than the span are cut, with a log line naming the entry.
void ReadIdList(const num::ParamSet& params, const char* key, int32_t minimum, int32_t shift,
                const ItemListEntry& entry, std::vector<int32_t>& out)
{
    const std::string text = params.GetString(key, std::string());
    if (text.empty()) {
        // A missing key yields -1, which is below both minimums in use (1 for "type", 0 for
        // "uid"), so the list stays empty. An empty list matters later, when waypoints are
        // matched.
        const int32_t value = params.GetInt(key, -1);
        if (value >= minimum)
            out.push_back(value + shift);
        return;
    }
    for (auto [from, to] : util::ParseRangeList(text)) {
        // The subtraction is done in 64 bits because the distance between two int32 ends can
        // exceed int32.
        if (static_cast<int64_t>(to) - from >= HOMMinigameNodepathBase::kMaxRangeSpan) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Itemlist entry '" << entry.item << "' " << key << " range " << from
                                             << "-" << to << " is wider than "
                                             << HOMMinigameNodepathBase::kMaxRangeSpan << ", cut";
            // Leaves exactly kMaxRangeSpan values. With a span of 100, for example, 5-500 would
            // become 5-104.
            to = from + HOMMinigameNodepathBase::kMaxRangeSpan - 1;
        }
        // The 64-bit counter lets the loop end even when `to` is the largest int32, where a 32-bit
        // counter would overflow on the last step.
        for (int64_t v = from; v <= to; ++v)
            out.push_back(static_cast<int32_t>(v + shift));
    }
}

bool Contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

math::Vec2 WaypointPos(const WaypointInfo* waypoint) { return waypoint->GetPos(); }

} // namespace

// --- The graph ----------------------------------------------------------------------------------

void HOMNodepathGraph::AdjacentStates(void* state, std::vector<micropather::Edge>& out)
{
    // GetNeighbours is the derived kind's rule for where a path may go next, asked here in its
    // filtered form. Each step costs 1, so the cheapest path is the one with the fewest links.
    std::vector<WaypointInfo*> neighbours;
    owner_->GetNeighbours(static_cast<WaypointInfo*>(state), neighbours, true);
    for (WaypointInfo* waypoint : neighbours)
        out.push_back({waypoint, 1.0f});
}

// Appends the whole path to `out`, both ends included, and does not clear `out` first. On failure
// `out` is left untouched. Equal ends count as failure, since there is no link to draw between
// them.
bool HOMNodepathGraph::FindPath(WaypointInfo* from, WaypointInfo* to, std::vector<WaypointInfo*>& out)
{
    if (!from || !to || from == to)
        return false;
    // The waypoint count sizes the solver's pool, because each waypoint can be one search state.
    // It is kept at 1 or more for a missing or empty layout.
    const size_t pool = owner_->layout ? owner_->layout->waypoints.Count() : 0;
    micropather::Pather solver(this, std::max<size_t>(pool, 1));
    std::vector<void*> states;
    float cost = 0.0f;
    const micropather::Pather::Result result = solver.Solve(from, to, states, cost);
    if (result != micropather::Pather::Result::kSolved || states.size() < 2 || states.front() != from ||
        states.back() != to)
        return false;
    for (void* state : states)
        out.push_back(static_cast<WaypointInfo*>(state));
    return true;
}

// --- The render helper --------------------------------------------------------------------------

void HOMNodePathRenderHelper::RenderBody(const math::Vec2& /*topLeft*/, const math::Vec2& offset, float scale)
{
    // Close and the destructor set owner to null before they hand the helper back to the room, so
    // a late draw of the helper does nothing instead of reaching a minigame that is gone.
    if (owner)
        owner->RenderPaths(offset, scale);
}

// --- Settings and set-up ------------------------------------------------------------------------

HOMMinigameNodepathBase::HOMMinigameNodepathBase(HOMRoom* playRoom) : HOMMinigameBase(playRoom)
{
    familyCode = kFamily;
    // `this` comes back to the static OnItemRetired as its `self` argument, so the subscription
    // must not outlive the object. The destructor ends it first.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemRetired, nullptr);
}

HOMMinigameNodepathBase::~HOMMinigameNodepathBase()
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
    // Nodes are owned through raw pointers. ClearNodes deletes them too, but empties the vector
    // afterwards, so no node is deleted twice.
    DeleteOwned(nodes);
    if (renderHelper) {
        renderHelper->owner = nullptr;
        if (room)
            room->RemoveItem(renderHelper, true);
        renderHelper = nullptr;
    }
}

void HOMMinigameNodepathBase::ReadSettings()
{
    HOMMinigameBase::ReadSettings();
    PathSize = GetCustomValue("PathSize", -1.0f);
    PathLayer = GetCustomInt("PathLayer", kAutoLayer);
    PathOnTop = GetCustomFlag("PathOnTop");
    PathCount = UsesPathCount() ? GetCustomInt("PathCount", 1) : 1;
    if (PathCount < 1)
        PathCount = 1;
    // Every path keeps a sprite and possibly a line: the count stays small.
    constexpr int32_t kMaxPaths = 64;
    if (PathCount > kMaxPaths) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << " PathCount " << PathCount
                                         << " is above " << kMaxPaths << ", using " << kMaxPaths;
        PathCount = kMaxPaths;
    }
    // Zero or a negative PathSize counts as not given. The flag is kept apart from the value
    // because RenderPath overrides a textured line's own width only for a size that was given.
    pathSizeGiven = PathSize > 0.0f;
    if (!pathSizeGiven)
        PathSize = GetDefaultPathSize();
}

bool HOMMinigameNodepathBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    SetUpFromRow(true);
    CreatePaths();
    // The item list is turned into node records only when RestoreState returns false.
    if (itemList && !RestoreState(data))
        LoadItemListNodes();
    return unbounded;
}

void HOMMinigameNodepathBase::LoadItemListNodes()
{
    // Each record points into itemList->entries, and each node later points to its record's
    // params. The item list must therefore outlive the records, and the records must outlive the
    // nodes made from them.
    nodeData.clear();
    if (itemList)
        for (const ItemListEntry& entry : itemList->entries) {
            if (SkipItemListEntry(&entry))
                continue;
            auto record = std::make_unique<NodeData>();
            record->entry = &entry;
            if (!entry.customData.empty()) {
                record->params = std::make_unique<num::ParamSet>(entry.customData);
                // Types are written from 1 in the data but compared with a waypoint Type that
                // starts at 0, hence the shift of -1: "type" 3 is stored as 2. UIDs are stored as
                // written.
                ReadIdList(*record->params, "type", 1, -1, entry, record->types);
                ReadIdList(*record->params, "uid", 0, 0, entry, record->uids);
            }
            if (KeepNodeData(record.get()))
                nodeData.push_back(std::move(record));
        }
    if (nodeData.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: No itemlist data loaded into minigame " << GetName() << " !!";
}

std::string HOMMinigameNodepathBase::PathImageName(int32_t path) const
{
    const std::string text = data ? data->CustomData : std::string();
    return PathCount > 2 ? text + std::to_string(path + 1) : text;
}

void HOMMinigameNodepathBase::CreatePaths()
{
    // Dropping the old Path objects also drops their links, lines and sprites, so a second call
    // starts from empty paths.
    paths.clear();
    for (int32_t i = 0; i < PathCount; ++i)
        paths.push_back(std::make_unique<Path>());
    currentPath = 0;
    if (UsesTexturedLines())
        InitPathTexture();
    if (itemList)
        CreatePathImages();
}

void HOMMinigameNodepathBase::InitPathTexture()
{
    if (!data || data->CustomData.empty())
        return;
    for (int32_t i = 0; i < static_cast<int32_t>(paths.size()); ++i) {
        // Lines are numbered from two paths on.
        const std::string image = PathCount > 1 ? data->CustomData + std::to_string(i + 1) : data->CustomData;
        auto line = std::make_unique<vfx::VFXTexturedLine>();
        // When loading fails the line stays null. Sprites are not loaded for kinds with textured
        // lines, so RenderPath then skips this path.
        if (line->Load(image, vfx::VFXTexturedLine::kEqualTiles, 0.0f))
            paths[static_cast<size_t>(i)]->line = std::move(line);
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to initialize textured line with image '" << image << "' !!";
    }
}

void HOMMinigameNodepathBase::CreatePathImages()
{
    if (!UsesPathImages() || !room || !layout || !data)
        return;
    pathLayerUsed = PathLayer;
    // The automatic layer puts the paths just outside the layers the waypoints use. With waypoints
    // on layers 3, 5 and 8, PathOnTop gives 2 and otherwise the result is 9. A layout without
    // waypoints gives 0.
    if (PathLayer == kAutoLayer) {
        std::vector<WaypointInfo*> waypoints;
        layout->GetWaypoints(waypoints, -1);
        if (waypoints.empty()) {
            pathLayerUsed = 0;
        } else {
            int32_t low = waypoints.front()->Layer;
            int32_t high = low;
            for (const WaypointInfo* waypoint : waypoints) {
                low = std::min(low, waypoint->Layer);
                high = std::max(high, waypoint->Layer);
            }
            pathLayerUsed = PathOnTop ? low - 1 : high + 1;
        }
    }
    if (!UsesTexturedLines())
        for (int32_t i = 0; i < static_cast<int32_t>(paths.size()); ++i) {
            ui::UISprite& sprite = paths[static_cast<size_t>(i)]->sprite;
            const std::string image = PathImageName(i);
            if (!image.empty())
                sprite.LoadFromPath(image, false, false);
            if (!sprite.HasImage()) {
                sprite.LoadFromPath("framework/blue.png", false, false);
                if (i == 0)
                    LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to load path image for minigame " << GetName()
                                                     << " !!";
            }
        }
    // An existing helper is kept as it is, so a later call reloads the sprites but does not add a
    // second helper to the room.
    if (renderHelper)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    renderHelper = new HOMNodePathRenderHelper(room, this);
    // The bounds are fractions of the screen, while the item takes whole pixels: a left edge of
    // 0.25 on a screen 1024 wide becomes 256.
    renderHelper->Init("__nodepath_render_helper", std::string(), static_cast<int32_t>(boundsMin.x * screen.width),
                       static_cast<int32_t>(boundsMin.y * screen.height),
                       static_cast<int32_t>((boundsMax.x - boundsMin.x) * screen.width),
                       static_cast<int32_t>((boundsMax.y - boundsMin.y) * screen.height), pathLayerUsed,
                       std::string());
    // Rebuilt by the minigame each time: the profile keeps nothing of it.
    renderHelper->RecordChanges = false;
    renderHelper->RestoreFromSave = false;
    room->AddItem(renderHelper);
    room->SortItems(true);
}

void HOMMinigameNodepathBase::Open()
{
    CreateEndDelay(false);
    // The nodes of the first round are in place before the base class opens the minigame.
    SetupFromLayout(0);
    HOMMinigameBase::Open();
}

void HOMMinigameNodepathBase::Close()
{
    HOMMinigameBase::Close();
    if (renderHelper) {
        // The pointer is set to null after removal, so the destructor does not remove the helper a
        // second time when Close has already run.
        renderHelper->owner = nullptr;
        if (room)
            room->RemoveItem(renderHelper, true);
        renderHelper = nullptr;
    }
}

// --- Nodes --------------------------------------------------------------------------------------

void HOMMinigameNodepathBase::SetupFromLayout(int32_t round)
{
    // Serves both the first round from Open and later rounds from Tick. It only adds nodes, so
    // Tick calls ClearNodes before it for a new round.
    roundPending = false;
    glowRefreshPending = UsesPathGlow();
    layout = GetRoundLayout(round);
    if (!layout)
        return;
    std::vector<WaypointInfo*> waypoints;
    layout->GetWaypoints(waypoints, -1);
    if (waypoints.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No waypoints found in layout file " << layout->path << " !!";
    } else {
        for (WaypointInfo* waypoint : waypoints)
            SetupWaypointNode(waypoint);
        if (nodes.empty())
            LOG_MSG(util::MSG_BADDATA, kLog) << "No items were added to minigame " << GetName() << " !!";
    }
    graph.reset();
    if (UsesGraph())
        graph = std::make_unique<HOMNodepathGraph>(this);
    UpdateProgress();
}

void HOMMinigameNodepathBase::SetupWaypointNode(WaypointInfo* waypoint)
{
    if (!waypoint || !layout)
        return;
    std::vector<NodeData*> candidates;
    for (const auto& record : nodeData) {
        if (UsesRounds() && !IsRoundInRange(record->entry->roundMin, record->entry->roundMax))
            continue;
        // A UID match is enough whatever the type. Otherwise a record with types must list this
        // waypoint's type, and a record without types fits only if it has no UIDs either. So an
        // entry with neither fits every waypoint, while one with only uid 7 does not fit waypoint
        // 3.
        const bool matches = Contains(record->uids, waypoint->UID) ||
                             (record->types.empty() ? record->uids.empty() : Contains(record->types, waypoint->Type));
        if (matches)
            candidates.push_back(record.get());
    }
    if (candidates.empty()) {
        // The type is logged with 1 added, so that it reads as it is written in the item list.
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid itemlist data found, unable to setup waypoint UID "
                                         << waypoint->UID << ", type " << waypoint->Type + 1 << " !!";
        return;
    }
    // When several entries fit, one is picked at random for each waypoint, so the same entry can
    // be used on many waypoints.
    NodeData* chosen = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    // The UID keeps names apart when one entry serves several waypoints: item "gem" on waypoint 7
    // becomes "gem_7".
    const std::string name = chosen->entry->item + "_" + std::to_string(waypoint->UID);
    HOMItem* item = layout->AddLayeredItem(name, chosen->entry->item, waypoint);
    if (!item)
        return;
    Node* node = NewNode();
    node->item = item;
    node->entry = chosen->entry;
    node->waypoint = waypoint;
    node->params = chosen->params.get();
    // Items are created anew from the layout for each round, so the saved profile is kept out of
    // them.
    item->RecordChanges = false;
    item->RestoreFromSave = false;
    if (!CreatesNodesInactive())
        item->SetActive(true);
    item->name = name;
    if (itemAnim)
        itemAnim->OnStart(item, false, 0);
    nodes.push_back(node);
    OnNodeCreated(node);
}

void HOMMinigameNodepathBase::ClearNodes()
{
    if (!layout)
        return;
    for (Node* node : nodes) {
        // The hook runs while the node still has its item and waypoint. The animator then forgets
        // the item before the layout removes it, so it holds no pointer to a removed item.
        OnNodeRemoved(node);
        if (node->item && node->waypoint) {
            if (itemAnim)
                itemAnim->ForgetItem(node->item, 0);
            layout->RemoveLayeredItem(node->waypoint, true);
        }
        delete node;
    }
    // The links still point to the nodes just deleted, so they have to go before anything searches
    // or draws a path.
    for (auto& path : paths)
        path->links.clear();
    nodes.clear();
    layout->ClearLayeredItems();
}

HOMMinigameNodepathBase::Node* HOMMinigameNodepathBase::FindNodeByWaypoint(const WaypointInfo* waypoint) const
{
    if (!waypoint)
        return nullptr;
    for (Node* node : nodes)
        if (node->waypoint == waypoint)
            return node;
    return nullptr;
}

HOMMinigameNodepathBase::Node* HOMMinigameNodepathBase::FindNodeByItem(const HOMItem* item) const
{
    if (!item)
        return nullptr;
    for (Node* node : nodes)
        if (node->item == item)
            return node;
    return nullptr;
}

// --- Paths and links ----------------------------------------------------------------------------

HOMMinigameNodepathBase::Path* HOMMinigameNodepathBase::GetCurrentPath()
{
    if (paths.empty())
        return nullptr;
    // An index outside the range is clamped to the nearest path, so callers need to check for null
    // only when there are no paths.
    return paths[static_cast<size_t>(std::clamp(currentPath, 0, static_cast<int32_t>(paths.size()) - 1))].get();
}

HOMMinigameNodepathBase::Node* HOMMinigameNodepathBase::PathEnd()
{
    Path* path = GetCurrentPath();
    // Links are kept in the order they were added. For the links A-B and B-C the end is C and
    // PathStart gives A, provided each link was added from the old end to the new node.
    return path && !path->links.empty() ? path->links.back().second : nullptr;
}

HOMMinigameNodepathBase::Node* HOMMinigameNodepathBase::PathStart()
{
    Path* path = GetCurrentPath();
    return path && !path->links.empty() ? path->links.front().first : nullptr;
}

int32_t HOMMinigameNodepathBase::FindLinkIndex(const Node* a, const Node* b)
{
    Path* path = GetCurrentPath();
    if (!a || !path)
        return -1;
    for (size_t i = 0; i < path->links.size(); ++i) {
        const Link& link = path->links[i];
        // Direction does not matter, and a null `b` accepts any link that touches `a`. With the
        // links A-B and B-C, the pair (C, B) gives 1, while B alone gives 0, the first match.
        if ((link.first == a || link.second == a) && (!b || link.first == b || link.second == b))
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool HOMMinigameNodepathBase::IsNodeLinked(Node* node) { return FindLinkIndex(node, nullptr) >= 0; }

bool HOMMinigameNodepathBase::IsNodeOnAnyPath(const Node* node)
{
    // FindLinkIndex looks only at the current path, so currentPath is moved through all paths for
    // the search and then put back. Code called in between would see the wrong current path.
    const int32_t kept = currentPath;
    bool found = false;
    for (int32_t i = 0; i < static_cast<int32_t>(paths.size()) && !found; ++i) {
        currentPath = i;
        found = FindLinkIndex(node, nullptr) >= 0;
    }
    currentPath = kept;
    return found;
}

int32_t HOMMinigameNodepathBase::AddLink(Node* a, Node* b)
{
    Path* path = GetCurrentPath();
    // Refuses a node linked to itself and a pair already linked in either direction. Only the
    // current path is checked, so the same pair may also be linked on another path.
    if (!a || !b || a == b || !path || FindLinkIndex(a, b) >= 0)
        return -1;
    path->links.emplace_back(a, b);
    glowRefreshPending = UsesPathGlow();
    return static_cast<int32_t>(path->links.size()) - 1;
}

void HOMMinigameNodepathBase::RemoveLinksOfNode(Node* node)
{
    Path* path = GetCurrentPath();
    if (!path || !node)
        return;
    const bool hadLinks = !path->links.empty();
    // Walking backwards keeps the remaining indices right while links are erased.
    for (size_t i = path->links.size(); i-- > 0;) {
        // The link is copied because erase would leave a reference pointing at the next link or
        // past the end, and the nodes are still needed for OnUnlink.
        const Link link = path->links[i];
        if (link.first != node && link.second != node)
            continue;
        path->links.erase(path->links.begin() + static_cast<std::ptrdiff_t>(i));
        if (itemAnim)
            itemAnim->OnUnlink(link.first->item, link.second->item);
        glowRefreshPending = UsesPathGlow();
    }
    if (hadLinks && itemAnim)
        itemAnim->OnItemEvent(0, node->item, 0);
}

int32_t HOMMinigameNodepathBase::ClearAllLinks()
{
    for (auto& path : paths) {
        for (size_t i = path->links.size(); i-- > 0;)
            if (itemAnim)
                itemAnim->OnUnlink(path->links[i].first->item, path->links[i].second->item);
        path->links.clear();
        glowRefreshPending = UsesPathGlow();
    }
    if (itemAnim)
        for (Node* node : nodes)
            itemAnim->OnItemEvent(0, node->item, 0);
    // The result is the number of paths, not of links removed, so it is above zero even when
    // nothing was linked.
    return static_cast<int32_t>(paths.size());
}

void HOMMinigameNodepathBase::ClearPathEffects()
{
    Path* path = GetCurrentPath();
    if (!path || !itemAnim)
        return;
    // Only the animator is told here. The links themselves stay, and nodes that are still on a
    // path do not get the item event.
    for (const Link& link : path->links)
        itemAnim->OnUnlink(link.first->item, link.second->item);
    for (Node* node : nodes)
        if (!IsNodeOnAnyPath(node))
            itemAnim->OnItemEvent(0, node->item, 0);
}

// --- Glows --------------------------------------------------------------------------------------

void HOMMinigameNodepathBase::OnItemRetired(HOMItem* item, void* self, void* /*user*/)
{
    auto* game = static_cast<HOMMinigameNodepathBase*>(self);
    // Only effects in this minigame's own room matter. The flag leaves the work to the next Tick
    // instead of changing glows in the middle of the item's removal.
    if (item && game->UsesPathGlow() && item->room == game->room && util::EqualsNoCase(item->GetKindName(), "effect"))
        game->glowRefreshPending = true;
}

void HOMMinigameNodepathBase::SetGlow(HOMItem* item, bool on)
{
    // Items already in the wanted state are skipped, so RefreshNodeGlows can run on many ticks in
    // a row without restarting a glow.
    if (item && item->glowForced != on)
        item->SetGlowing(on, false, true, std::string());
}

void HOMMinigameNodepathBase::RefreshNodeGlows()
{
    bool leftAlone = false;
    for (Node* node : nodes) {
        if (!node->item)
            continue;
        // A running action (a fade, a wobble) keeps its look until it ends.
        if (!node->item->actions.Empty()) {
            leftAlone = true;
            continue;
        }
        SetGlow(node->item, IsNodeOnAnyPath(node));
    }
    // As long as one item was skipped the flag stays up, and Tick tries again until every node
    // item has been handled in a single pass.
    if (!leftAlone)
        glowRefreshPending = false;
}

// --- Clicks -------------------------------------------------------------------------------------

int32_t HOMMinigameNodepathBase::ClickPrelude(HOMItem* item)
{
    return HOMMinigameBase::ClickPrelude(item, {.refuseWhileClosing = true});
}

int32_t HOMMinigameNodepathBase::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // A negative answer means the click may go on. Anything else is the final result and is passed
    // straight back.
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    if (roundPending || finished)
        return kClickSwallowed;
    Node* node = FindNodeByItem(item);
    if (!node)
        return 0;
    // With toggling allowed, a click on a linked node is used up here even if CanUnlinkNode
    // refuses, so it does not count as a right or wrong choice.
    if (AllowsToggle() && IsNodeLinked(node)) {
        if (CanUnlinkNode(node))
            RemoveLinksOfNode(node);
        UpdateProgress();
        return 1;
    }
    if (CanSelectNode(node)) {
        // The result is reported before completion is tested, so that a link added by an override
        // of ReportNodeResult is already counted by IsPathComplete.
        ReportNodeResult(node, true);
        if (IsPathComplete())
            OnPathComplete();
    } else {
        ReportNodeResult(node, false);
    }
    UpdateProgress();
    return 1;
}

void HOMMinigameNodepathBase::ReportNodeResult(Node* node, bool correct)
{
    if (!node) {
        LOG_MSG(util::MSG_FATAL, kLog) << "ReportNodeResult: no node";
        return;
    }
    if (correct)
        OnItemCorrect(node->item, 0, true);
    else
        OnItemWrong(node->item);
}

// --- Rounds and completion ----------------------------------------------------------------------

void HOMMinigameNodepathBase::OnPathComplete()
{
    const int32_t rounds = UsesRounds() && data ? data->Rounds : 1;
    // With 3 rounds, a roundCounter of 0 or 1 leads to another round and 2 finishes the game. A
    // game that is already solved skips the rounds that are left.
    if (roundCounter < rounds - 1 && !solved) {
        if (itemAnim)
            for (Node* node : nodes)
                itemAnim->OnEnd(node->item, true, 0);
        roundPending = true;
        OnRoundSolved(false, true);
    } else {
        finished = true;
    }
}

void HOMMinigameNodepathBase::Tick(float dt)
{
    bool itemsBusy = false;
    for (const Node* node : nodes)
        itemsBusy = itemsBusy || (node->item && node->item->IsBusy());
    // The switch waits until the minigame and all node items are idle, because ClearNodes removes
    // those items and would cut their animations short.
    if (roundPending && !IsBusy() && !itemsBusy) {
        roundPending = false;
        // ClearNodes has to come first: it removes the items from the current layout, and
        // SetupFromLayout then replaces that layout.
        ClearNodes();
        ++roundCounter;
        SetupFromLayout(roundCounter);
    } else if (glowRefreshPending) {
        RefreshNodeGlows();
    }
    HOMMinigameBase::Tick(dt);
}

bool HOMMinigameNodepathBase::IsRoundComplete()
{
    // A running end effect decides the answer alone. Before that the result is false until
    // OnPathComplete has set finished, after which the win is recorded and the end of the round is
    // started.
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!finished)
        return false;
    // This can be asked again after the win, and `done` keeps Solve from being repeated.
    if (!done)
        Solve();
    return EndWonRound([this] {
        for (Node* node : nodes)
            PlayEndAnimation(node->item);
    });
}

int32_t HOMMinigameNodepathBase::HintNode(Node* node)
{
    // Returns 0 when there is nothing to point at, and 2 once the node was accepted for a hint.
    if (!node || !node->item)
        return 0;
    if (room)
        room->HintItems({node->item});
    return 2;
}

// --- Drawing ------------------------------------------------------------------------------------

void HOMMinigameNodepathBase::RenderPaths(const math::Vec2& origin, float scale)
{
    for (auto& path : paths)
        RenderPath(path.get(), origin, scale);
}

void HOMMinigameNodepathBase::RenderPath(Path* path, const math::Vec2& origin, float scale)
{
    if (!path || (!path->line && !path->sprite.HasImage()) || path->links.empty())
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // PathSize is in pixels and positions are fractions of the screen width, so 8 on a screen 1024
    // wide becomes about 0.0078.
    const float thickness = PathSize * screen.invWidth;
    const float alpha = std::clamp(renderHelper ? renderHelper->alpha : 1.0f, 0.0f, 1.0f);
    // White with the helper's alpha in the top byte, rounded to the nearest step: an alpha of 0.5
    // gives 128, so the colour is 0x80FFFFFF. The paths thus fade together with the helper item.
    const uint32_t colour = (static_cast<uint32_t>(alpha * 255.0f + 0.5f) << 24) | 0x00FFFFFFu;
    if (path->line && pathSizeGiven)
        path->line->halfWidth = thickness;
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    uint32_t count = 0;
    for (const Link& link : path->links) {
        if (!link.first || !link.second) {
            LOG_MSG(util::MSG_FATAL, kLog) << "RenderPath: a link without a node";
            continue;
        }
        if (!link.first->waypoint || !link.second->waypoint) {
            LOG_MSG(util::MSG_FATAL, kLog) << "RenderPath: a node without a waypoint";
            continue;
        }
        const math::Vec2 a = WaypointPos(link.first->waypoint);
        const math::Vec2 b = WaypointPos(link.second->waypoint);
        if (path->line) {
            // A textured line takes plain waypoint positions, since Render applies origin and
            // scale itself. The sprite branch has to apply both by hand.
            path->line->SetEnds(a, b);
            path->line->colour = colour;
            // Textured lines are drawn one by one, while sprite links are gathered in one vertex
            // buffer and drawn in a single call after the loop. Links that no longer fit in the
            // buffer are left out of the drawing.
            path->line->Render(origin, scale);
        } else if (count + Graphics::kQuadVertexCount <= Graphics::kQuadVertexCapacity) {
            count += Graphics::BuildLine((a - origin) * scale, (b - origin) * scale, thickness, colour, colour,
                                         vertices + count);
        }
    }
    Graphics* graphics = Graphics::Get();
    if (count > 0 && graphics) {
        path->sprite.BindTexture();
        graphics->DrawArray(vertices, count, kPrimTriangleList);
    }
}

} // namespace hom
