/*
 * Implements two puzzles in which the player draws a path by clicking nodes: one leads from a
 * start to an end waypoint along the layout's links, the other joins dots in UID order into a
 * closed loop. In both, CanSelectNode judges a node against the end of the drawn path and
 * ReportNodeResult adds the link. Hints and automatic completion work from the same path, so its
 * links must stay one unbroken chain. Completion queues clicks on the remaining nodes, which win
 * by the normal route, and marks the game finished directly only when no such clicks can be made.
 */
#include "hom/minigames/kinds/nodes/hom_minigame_nodepath.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_nodepath";
constexpr float kAutoClickInterval = 0.1f;
// Stands for a missing order. Two nodes without one compare -999 with -999, which is no step
// forward, so they cannot be linked while orders are in use.
constexpr int32_t kNoOrder = -999;

bool HintLocked() { return HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockHints); }

// The path a hint works on. None, with the hint's answer in refused, while
// an end effect runs or hints are locked (0), while a round is pending or
// over (swallowed) or without a current path (0).
HOMMinigameNodepathBase::Path* HintPath(HOMMinigameNodepathBase& game, int32_t& refused)
{
    refused = 0;
    if (game.IsEndEffectActive(false) || HintLocked())
        return nullptr;
    if (game.roundPending || game.finished) {
        refused = HOMMinigameBase::kClickSwallowed;
        return nullptr;
    }
    HOMMinigameNodepathBase::Path* path = game.GetCurrentPath();
    if (!path)
        LOG_MSG(util::MSG_FATAL, kLog) << "ShowHint: no current path";
    return path;
}

} // namespace

// --- Both kinds ---------------------------------------------------------------------------------

void HOMMinigameStartPathBase::ReadSettings()
{
    HOMMinigameNodepathBase::ReadSettings();
    StartID = GetCustomInt("StartID", -1);
    ResetOnWrong = GetCustomFlag("ResetOnWrong");
}

void HOMMinigameStartPathBase::OnAutomatorDone()
{
    // Waits until the last automator is gone. If its clicks did not win a skipped game, the game
    // is marked finished here so that it cannot stay open.
    if (skipped && automators.empty() && !finished) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Warning: automators have completed but minigame " << GetName()
                                         << " did not auto-complete!!";
        finished = true;
    }
}

void HOMMinigameStartPathBase::Reset(const MinigameResetItem* record)
{
    // The call is virtual, so each kind also drops its own path state, such as the wrong link or
    // the first dot.
    ClearAllLinks();
    HOMMinigameNodepathBase::Reset(record);
}

// --- Node path ----------------------------------------------------------------------------------

void HOMMinigameNodePath::ReadSettings()
{
    HOMMinigameStartPathBase::ReadSettings();
    EndID = GetCustomInt("EndID", -1);
    MaxOrder = GetCustomInt("MaxOrder", 0);
    DisableStartGlow = GetCustomFlag("DisableStartGlow");
    AllowWrongLink = GetCustomFlag("AllowWrongLink");
    DisableToggle = GetCustomFlag("DisableToggle");
}

int32_t HOMMinigameNodePath::OrderOf(const Node* node, int32_t fallback)
{
    return node && node->params ? node->params->GetInt("order", fallback) : fallback;
}

void HOMMinigameNodePath::SetupFromLayout(int32_t round)
{
    // The base setup comes first because the waypoint lookups below need the layout. A waypoint
    // that is not found stays null and is logged; without an end waypoint IsPathComplete cannot
    // become true.
    HOMMinigameNodepathBase::SetupFromLayout(round);
    startGlowToggled = false;
    wrongLinkIndex = -1;
    startWaypoint = endWaypoint = nullptr;
    if (!layout)
        return;
    startWaypoint = layout->FindWaypointByUID(StartID);
    endWaypoint = layout->FindWaypointByUID(EndID);
    if (layout->links.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find any links for nodepath game in layout " << layout->path
                                         << " !!";
    if (!startWaypoint)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find starting waypoint ID " << StartID << " !!";
    if (!endWaypoint)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find ending waypoint ID " << EndID << " !!";
}

void HOMMinigameNodePath::OnNodeCreated(Node* node)
{
    if (MaxOrder <= 0)
        return;
    if (!node->params) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Itemlist data '" << node->entry->item
                                         << "' does not contain any 'order' value!!";
        return;
    }
    // One node with order 0 is enough to make the orders run from 0 to MaxOrder - 1 instead of 1
    // to MaxOrder. The fallback of -1 keeps a missing order from counting as 0.
    if (!hasOrderZero && node->params->GetInt("order", -1) == 0)
        hasOrderZero = true;
}

// Orders repeat in a cycle. With MaxOrder 3 they go 1, 2, 3, 1, or 0, 1, 2, 0 when a node has
// order 0.
bool HOMMinigameNodePath::IsNextOrder(int32_t a, int32_t b) const
{
    if (b == a + 1)
        return true;
    return hasOrderZero ? (b == 0 && a == MaxOrder - 1) : (b == 1 && a == MaxOrder);
}

bool HOMMinigameNodePath::HasLayoutLink(Node* a, Node* b) const
{
    return a && b && a->waypoint && b->waypoint && layout && layout->FindLink(a->waypoint, b->waypoint);
}

// A link needs a connection in the layout and, when MaxOrder is set, the next order at its far
// end. Orders make it one-way: from 1 to 2 is allowed, from 2 to 1 is not unless the cycle wraps
// there.
bool HOMMinigameNodePath::CanLink(Node* from, Node* to) const
{
    if (!HasLayoutLink(from, to))
        return false;
    if (MaxOrder <= 0)
        return true;
    return from->params && to->params && IsNextOrder(OrderOf(from, kNoOrder), OrderOf(to, kNoOrder));
}

bool HOMMinigameNodePath::CanSelectNode(Node* node)
{
    if (!node || !node->waypoint) {
        LOG_MSG(util::MSG_FATAL, kLog) << "CanSelectNode: a node without a waypoint";
        return false;
    }
    // A wrong link on the path must be removed before another node counts as a valid choice.
    if (wrongLinkIndex >= 0)
        return false;
    Path* path = GetCurrentPath();
    if (!path)
        return false;
    // With nothing drawn, the player may click the start node itself or go straight to a node that
    // can follow it.
    if (path->links.empty()) {
        Node* start = FindNodeByWaypoint(startWaypoint);
        return node == start || (start && CanLink(start, node));
    }
    return CanLink(path->links.back().second, node);
}

void HOMMinigameNodePath::ReportNodeResult(Node* node, bool correct)
{
    HOMMinigameNodepathBase::ReportNodeResult(node, correct);
    if (!node)
        return;
    if (!correct) {
        // Reset has emptied the path, so going on would draw the wrong link into the fresh one.
        if (ResetOnWrong) {
            Reset(nullptr);
            return;
        }
        if (!AllowWrongLink)
            return;
    }
    Path* path = GetCurrentPath();
    if (!path)
        return;
    Node* origin = path->links.empty() ? FindNodeByWaypoint(startWaypoint) : path->links.back().second;
    if (!origin)
        return;
    // A click on the start node has nothing to connect yet. It only switches the glow, and only
    // where the start does not glow by itself.
    if (path->links.empty() && node == origin) {
        if (DisableStartGlow) {
            startGlowToggled = !startGlowToggled;
            glowRefreshPending = true;
        }
        return;
    }
    // Even a permitted wrong link must follow a connection of the layout; only its order or its
    // place in the path may be wrong.
    if (!correct && !HasLayoutLink(origin, node))
        return;
    const int32_t index = AddLink(origin, node);
    if (index < 0)
        return;
    // Only the first wrong link is remembered. Further ones can be drawn after it, and OnComplete
    // cuts the path back to before this index.
    if (!correct && wrongLinkIndex < 0)
        wrongLinkIndex = index;
    if (itemAnim)
        itemAnim->OnLink(origin->item, node->item);
}

// Only the last node of the path may be unlinked, since taking one from the middle would break the
// chain.
bool HOMMinigameNodePath::CanUnlinkNode(Node* node)
{
    Path* path = GetCurrentPath();
    return !path || path->links.empty() || path->links.back().second == node;
}

void HOMMinigameNodePath::RemoveLinksOfNode(Node* node)
{
    HOMMinigameNodepathBase::RemoveLinksOfNode(node);
    Path* path = GetCurrentPath();
    // Links are dropped from the end, so the wrong one is gone once its index falls outside the
    // list. With the wrong link at index 2 of 3, removing the last leaves 2 links and clears the
    // mark.
    if (path && wrongLinkIndex >= static_cast<int32_t>(path->links.size()))
        wrongLinkIndex = -1;
}

int32_t HOMMinigameNodePath::ClearAllLinks()
{
    wrongLinkIndex = -1;
    return HOMMinigameNodepathBase::ClearAllLinks();
}

bool HOMMinigameNodePath::IsPathComplete()
{
    Path* path = GetCurrentPath();
    return path && !path->links.empty() && wrongLinkIndex < 0 && endWaypoint &&
           path->links.back().second == FindNodeByWaypoint(endWaypoint);
}

void HOMMinigameNodePath::RefreshNodeGlows()
{
    HOMMinigameNodepathBase::RefreshNodeGlows();
    Path* path = GetCurrentPath();
    // Once a link exists the base glow is enough. Before that the start node glows as an
    // invitation, or with DisableStartGlow only after a click on it has toggled the glow on.
    if (!startWaypoint || !path || !path->links.empty())
        return;
    if (Node* start = FindNodeByWaypoint(startWaypoint))
        SetGlow(start->item, !DisableStartGlow || startGlowToggled);
}

// Unfiltered, this lists every linked waypoint. Filtered, it lists the steps a solution may still
// take: the neighbour needs a node, a fitting order when MaxOrder is set, and a link that is not
// drawn yet. While solvingFromStart is set, drawn links count as free, because that search ignores
// what the player has done.
void HOMMinigameNodePath::GetNeighbours(WaypointInfo* waypoint, std::vector<WaypointInfo*>& out, bool filtered)
{
    if (!layout || !waypoint)
        return;
    std::vector<LinkInfo*> links;
    layout->GetLinksFrom(waypoint, links);
    Node* self = filtered ? FindNodeByWaypoint(waypoint) : nullptr;
    for (const LinkInfo* link : links) {
        WaypointInfo* other = link->from == waypoint ? link->to : link->from;
        if (!filtered) {
            out.push_back(other);
            continue;
        }
        Node* next = FindNodeByWaypoint(other);
        if (!self || !next)
            continue;
        if (!solvingFromStart && FindLinkIndex(self, next) >= 0)
            continue;
        if (MaxOrder > 0 &&
            !(self->params && next->params && IsNextOrder(OrderOf(self, kNoOrder), OrderOf(next, kNoOrder))))
            continue;
        out.push_back(other);
    }
}

bool HOMMinigameNodePath::GetStateFlags(int32_t& flags)
{
    const bool busy = HOMMinigameNodepathBase::GetStateFlags(flags);
    if (wrongLinkIndex >= 0)
        flags |= DisableToggle ? kFlagStuck : kFlagWrong;
    return busy;
}

int32_t HOMMinigameNodePath::ShowHint(int32_t /*value*/)
{
    int32_t refused = 0;
    Path* path = HintPath(*this, refused);
    if (!path)
        return refused;
    // A wrong link comes before the solution: the hint points at the node where it begins, the
    // last one that was still right.
    if (wrongLinkIndex >= 0) {
        if (wrongLinkIndex >= static_cast<int32_t>(path->links.size())) {
            LOG_MSG(util::MSG_FATAL, kLog) << "ShowHint: wrong link index out of range";
            return 0;
        }
        return HintNode(path->links[static_cast<size_t>(wrongLinkIndex)].first);
    }
    if (!graph)
        return 0;
    std::vector<WaypointInfo*> solution;
    bool fromStart = false;
    Node* end = PathEnd();
    if (!end || !graph->FindPath(end->waypoint, endWaypoint, solution)) {
        solution.clear();
        // The flag must cover just this search; left on, later searches from the end of the path
        // would run back over drawn links.
        solvingFromStart = true;
        graph->FindPath(startWaypoint, endWaypoint, solution);
        solvingFromStart = false;
        fromStart = true;
    }
    if (solution.size() < 2)
        return 0;
    Node* hinted = nullptr;
    // Entry i of the solution matches the end of link i - 1, as entry 0 is the start. For a
    // solution S, A, B, E and a drawn path S, A, C, A agrees and C does not, so B is hinted.
    if (fromStart && !path->links.empty()) {
        // The first waypoint where the player's path leaves the solution.
        for (size_t i = 1; i < solution.size() && !hinted; ++i) {
            const Node* drawn = i - 1 < path->links.size() ? path->links[i - 1].second : nullptr;
            if (!drawn || drawn->waypoint != solution[i])
                hinted = FindNodeByWaypoint(solution[i]);
        }
    } else {
        // Entry 0 is the node the path already stands on, so entry 1 is the next step.
        hinted = FindNodeByWaypoint(solution[1]);
    }
    return HintNode(hinted);
}

void HOMMinigameNodePath::OnComplete()
{
    Path* path = GetCurrentPath();
    if (graph && startWaypoint && endWaypoint && PathCount == 1 && path) {
        if (wrongLinkIndex >= 0) {
            // Takes links off the end until the wrong one is gone. The loop ends because
            // RemoveLinksOfNode clears wrongLinkIndex once the list is that short.
            while (wrongLinkIndex >= 0 && wrongLinkIndex < static_cast<int32_t>(path->links.size()))
                RemoveLinksOfNode(path->links.back().second);
            wrongLinkIndex = -1;
        }
        std::vector<WaypointInfo*> solution;
        Node* end = PathEnd();
        // What the player has drawn is kept if the end can still be reached from it. Otherwise the
        // links are cleared first, because the search does not reuse drawn links.
        if (!end || !graph->FindPath(end->waypoint, endWaypoint, solution)) {
            solution.clear();
            ClearAllLinks();
            graph->FindPath(startWaypoint, endWaypoint, solution);
        }
        if (solution.size() >= 2) {
            std::vector<HOMItem*> items;
            // The first waypoint is skipped, since the path already stands there. One node without
            // an item voids the whole list, as the clicks after a gap could not connect.
            for (size_t i = 1; i < solution.size(); ++i) {
                Node* node = FindNodeByWaypoint(solution[i]);
                if (!node || !node->item) {
                    items.clear();
                    break;
                }
                items.push_back(node->item);
            }
            startGlowToggled = false;
            if (!items.empty()) {
                // The clicks draw the rest of the path and win with its last
                // step; marked won now, every click would be swallowed.
                AddAutomator(HOMMinigameAutomateClicks::Create(this, items, kAutoClickInterval, false));
                return;
            }
        }
    }
    // Reached when there is no path to click through; the game is then closed without drawing one.
    finished = true;
}

// --- Connect the dots ---------------------------------------------------------------------------

void HOMMinigameConnectTheDots::ReadSettings()
{
    HOMMinigameStartPathBase::ReadSettings();
    OneWay = GetCustomFlag("OneWay");
}

void HOMMinigameConnectTheDots::SetupFromLayout(int32_t round)
{
    HOMMinigameNodepathBase::SetupFromLayout(round);
    startWaypoint = nullptr;
    direction = 0;
    dots.clear();
    if (!layout)
        return;
    layout->GetWaypoints(dots, -1);
    // The position in this sorted list is the order around the loop. UIDs need not be consecutive:
    // 3, 7 and 12 are neighbours at positions 0, 1 and 2.
    std::stable_sort(dots.begin(), dots.end(),
                     [](const WaypointInfo* a, const WaypointInfo* b) { return a->UID < b->UID; });
    if (dots.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Layout file '" << layout->path << "' has no waypoints!!";
    // Without a StartID above 0 startWaypoint stays null and the player may begin at whichever dot
    // they like.
    if (StartID > 0) {
        startWaypoint = layout->FindWaypointByUID(StartID);
        if (!startWaypoint)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find starting waypoint UID " << StartID << " in layout '"
                                             << layout->path << "' !!";
    }
}

int32_t HOMMinigameConnectTheDots::IndexOfDot(const WaypointInfo* waypoint) const
{
    const auto it = std::find(dots.begin(), dots.end(), waypoint);
    return it == dots.end() ? -1 : static_cast<int32_t>(it - dots.begin());
}

// Returns 1 for the next dot up, -1 for the next one down and the plain difference for a jump; 0
// means the same or an unknown dot. The ends are joined: among 5 dots, 4 to 0 is 1 and 0 to 4 is
// -1, while 1 to 3 is 2.
int32_t HOMMinigameConnectTheDots::StepBetween(const Node* a, const Node* b) const
{
    if (!a || !b || !a->waypoint || !b->waypoint)
        return 0;
    const int32_t i = IndexOfDot(a->waypoint);
    const int32_t j = IndexOfDot(b->waypoint);
    const int32_t n = static_cast<int32_t>(dots.size());
    if (i < 0 || j < 0)
        return 0;
    if (i == 0 && j == n - 1)
        return -1;
    if (i == n - 1 && j == 0)
        return 1;
    return j - i;
}

bool HOMMinigameConnectTheDots::CanSelectNode(Node* node)
{
    Path* path = GetCurrentPath();
    if (!node || !node->waypoint || !path)
        return false;
    if (path->links.empty()) {
        // The second dot must be a neighbour of the first and decides the direction; OneWay allows
        // only the upward one.
        if (startNode) {
            const int32_t step = StepBetween(startNode, node);
            if (step < 0 && OneWay)
                return false;
            return step == 1 || step == -1;
        }
        return !startWaypoint || node->waypoint == startWaypoint;
    }
    // After the first link only the next dot in the chosen direction fits.
    return StepBetween(path->links.back().second, node) == direction;
}

void HOMMinigameConnectTheDots::ReportNodeResult(Node* node, bool correct)
{
    HOMMinigameNodepathBase::ReportNodeResult(node, correct);
    Path* path = GetCurrentPath();
    if (!node || !node->waypoint || !path)
        return;
    if (!correct) {
        // This also forgets the first dot, so the player starts over completely.
        if (ResetOnWrong)
            ClearAllLinks();
        return;
    }
    // The first correct click only marks a dot, as a link needs two. The direction is set back to
    // 0 until the second click fixes it.
    if (!startNode) {
        startNode = node;
        direction = 0;
        glowRefreshPending = true;
    } else if (path->links.empty()) {
        AddLink(startNode, node);
        direction = StepBetween(startNode, node);
    } else {
        AddLink(path->links.back().second, node);
        Node* first = path->links.front().first;
        // When the new dot lies one step before the first, the closing link is added without
        // another click. Among 5 dots, starting at 2 and going up through 3, 4 and 0, the click on
        // 1 also links 1 to 2.
        if (StepBetween(node, first) == direction)
            AddLink(node, first);
    }
}

bool HOMMinigameConnectTheDots::IsPathComplete()
{
    Path* path = GetCurrentPath();
    // A closed loop ends where its first link began. The minimum of 3 links rules out going to a
    // dot and straight back.
    return path && path->links.size() >= 3 && path->links.front().first == path->links.back().second;
}

void HOMMinigameConnectTheDots::RemoveLinksOfNode(Node* node)
{
    HOMMinigameNodepathBase::RemoveLinksOfNode(node);
    // Once the first dot has no link left it is given up, and the next click chooses a new one.
    if (startNode && FindLinkIndex(startNode, nullptr) < 0)
        startNode = nullptr;
}

int32_t HOMMinigameConnectTheDots::ClearAllLinks()
{
    const int32_t count = HOMMinigameNodepathBase::ClearAllLinks();
    // The direction is left as it was; choosing the next first dot sets it back to 0.
    startNode = nullptr;
    return count;
}

void HOMMinigameConnectTheDots::RefreshNodeGlows()
{
    HOMMinigameNodepathBase::RefreshNodeGlows();
    Path* path = GetCurrentPath();
    // The chosen first dot has no link yet to show that it was picked, so it is lit here.
    if (path && path->links.empty() && startNode && startNode->item)
        SetGlow(startNode->item, true);
}

int32_t HOMMinigameConnectTheDots::ShowHint(int32_t /*value*/)
{
    int32_t refused = 0;
    Path* path = HintPath(*this, refused);
    if (!path)
        return refused;
    if (dots.empty())
        return 0;
    WaypointInfo* hinted = nullptr;
    if (path->links.empty() && !startNode) {
        // Before the first click the hint is the prescribed start, or else the dot with the lowest
        // UID.
        hinted = startWaypoint ? startWaypoint : dots.front();
    } else {
        const Node* from = path->links.empty() ? startNode : path->links.back().second;
        const int32_t n = static_cast<int32_t>(dots.size());
        // Before the first step the direction is open: the next dot up.
        const int32_t step = direction != 0 ? direction : 1;
        // Adding n before the second remainder keeps the index from going negative: with 5 dots,
        // one step down from 0 gives -1 and then 4.
        hinted = dots[static_cast<size_t>(((IndexOfDot(from->waypoint) + step) % n + n) % n)];
    }
    return HintNode(FindNodeByWaypoint(hinted));
}

void HOMMinigameConnectTheDots::OnComplete()
{
    Path* path = GetCurrentPath();
    const int32_t n = static_cast<int32_t>(dots.size());
    std::vector<HOMItem*> items;
    if (n >= 3 && PathCount == 1 && path) {
        int32_t first = 0;
        // A direction that is not chosen yet counts as upward.
        int32_t step = direction < 0 ? -1 : 1;
        if (!path->links.empty())
            first = IndexOfDot(path->links.back().second->waypoint) + step;
        else if (startNode) {
            // Only the first dot is marked, so the clicks begin with its upper neighbour, which
            // OneWay also allows.
            first = IndexOfDot(startNode->waypoint) + 1;
            step = 1;
        } else if (startWaypoint)
            first = IndexOfDot(startWaypoint);
        // The clicks go on from where the player stands until the loop closes.
        // Every dot not yet visited, once; the last click closes the loop.
        const int32_t visited = path->links.empty() ? (startNode ? 1 : 0) : static_cast<int32_t>(path->links.size()) + 1;
        // With 5 dots and 2, 3, 4 joined by two links, 3 dots are visited and the clicks go to 0
        // and 1. The click on 1 then closes the loop in ReportNodeResult, so the first dot is not
        // clicked again.
        for (int32_t k = 0; k < n - visited; ++k) {
            Node* node = FindNodeByWaypoint(dots[static_cast<size_t>(((first + k * step) % n + n) % n)]);
            // A dot that cannot be clicked voids the whole list, because the following clicks
            // would no longer be neighbours of the path's end.
            if (!node || !node->item) {
                items.clear();
                break;
            }
            items.push_back(node->item);
        }
    }
    if (items.empty()) {
        finished = true;
        return;
    }
    AddAutomator(HOMMinigameAutomateClicks::Create(this, items, kAutoClickInterval, false));
}

} // namespace hom
