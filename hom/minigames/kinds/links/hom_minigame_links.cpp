/*
 * Turns the waypoints of a layout into nodes that hold items, joins the nodes with the layout's
 * links and draws those links through one links item. SetData prepares what lasts across rounds:
 * settings, links item, layout, arrival event and drag session. Open then calls SetupNodes, which
 * builds the nodes and links afresh. A move ends in DropNode, directly or through the item
 * animation's arrival event, and DropNode hands over to UpdateLinks so that the lines follow the
 * items. ClearAll is the counterpart of SetupNodes and leaves the links item itself in place.
 */
#include "hom/minigames/kinds/links/hom_minigame_links.h"

#include <algorithm>
#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/crt_rand.h"
#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/minigames/kinds/links/hom_item_links.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_links";

// An entry of the item list that may become a node, with the waypoint
// UIDs its CustomData allows (none listed: any waypoint).
struct Candidate {
    const ItemListEntry* entry;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    bool any;
};

// Both ends of a range belong to it: the range 3 to 5 accepts the UIDs 3, 4 and 5.
bool Matches(const Candidate& candidate, const WaypointInfo* waypoint)
{
    if (candidate.any)
        return true;
    for (const auto& [from, to] : candidate.ranges)
        if (waypoint->UID >= from && waypoint->UID <= to)
            return true;
    return false;
}

// Point k of count spread evenly from start to end, the last exactly on end.
math::Vec2 Spread(const math::Vec2& start, const math::Vec2& end, size_t k, size_t count)
{
    // The test for the last point comes first, so a count of 1 returns the end instead of dividing
    // by zero. With three points from 0 to 1, k = 1 gives 0.5 and k = 2 gives exactly 1, free of
    // rounding.
    return k + 1 == count ? end : start + (end - start) * (static_cast<float>(k) / static_cast<float>(count - 1));
}

// Into (-180, 180].
float WrapDegrees(float degrees)
{
    // fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction by a
    // whole turn is enough: 359.7 becomes -0.3, and -180 becomes 180.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f)
        wrapped -= 360.0f;
    else if (wrapped <= -180.0f)
        wrapped += 360.0f;
    return wrapped;
}

} // namespace

HOMMinigameLinksBase::HOMMinigameLinksBase(HOMRoom* playRoom) : HOMMinigameBase(playRoom) { familyCode = kFamily; }

HOMMinigameLinksBase::~HOMMinigameLinksBase()
{
    // The event was given this object as its self pointer, so it is detached before the object
    // goes away. After Close the flag is already false and this step is skipped.
    if (subscribedToAnim_ && itemAnim)
        if (num::NotifyEvent<HOMItem>* event = itemAnim->GetArrivalEvent(std::string()))
            event->Subscribe(this, nullptr, nullptr);
    if (dragSession)
        HOMDragSessionSet::Get().EndSession(dragSession);
    // In a destructor the virtual call reaches this class's ClearAll, not an override, so a
    // derived kind must release its own extras itself. It runs before the links item is removed
    // because it still clears the lines in that item.
    ClearAll();
    if (linksItem && room)
        room->RemoveItem(linksItem, true);
}

// --- Settings and set-up ----------------------------------------------------------------------

void HOMMinigameLinksBase::ReadSettings()
{
    HOMMinigameBase::ReadSettings();
    darkenIntersect = GetCustomFlag("DarkenIntersect");
    // UpdateLinks gets to the alternative image only when DarkenIntersect is set as well.
    altIntersectImage = GetCustomFlag("AltIntersectImage");
    swapItems = GetCustomFlag("SwapItems");
    dragClick = GetCustomFlag("DragClick");
}

// The order matters: the links item must exist before its width is set, and the animation before
// its event is subscribed to. The base's result is returned unchanged.
bool HOMMinigameLinksBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    ReadItemListAndRules();
    SetupLinkObjects();
    // The width is turned into a fraction of the screen width: 8 on a screen 1024 wide becomes
    // 0.0078125. A missing, zero or negative value leaves the item's own width alone.
    const float width = GetCustomValue("LineWidth", -1.0f);
    if (width > 0.0f && linksItem)
        linksItem->SetLineWidth(width / static_cast<float>(math::GetScreenMetrics().width));
    if (!data->Layout.empty())
        LoadLayout(data->Layout);
    if (!data->ItemAnim.empty()) {
        SetupItemAnim(data->ItemAnim);
        if (itemAnim)
            if (num::NotifyEvent<HOMItem>* event = itemAnim->GetArrivalEvent(std::string())) {
                // Passes this object as self, which OnItemArrived casts back. The flag is set only
                // when the event exists, and it tells Close and the destructor to detach.
                event->Subscribe(this, &OnItemArrived, nullptr);
                subscribedToAnim_ = true;
            }
    }
    // Swap mode exchanges nodes by clicks and needs no drag session. A session that is already
    // open is kept, and 0 stands for none.
    if (!swapItems && room && !dragSession)
        dragSession = HOMDragSessionSet::Get().BeginRoomSession(room, 0);
    CreateEndDelay(false);
    // After a successful restore Open passes restored = true to SetupNodes, so a kind can tell a
    // resumed game from a new one.
    if (itemList && RestoreState(data))
        freshStart = false;
    return unbounded;
}

// Without a room the result is null, and SetupLinkObjects then stops before it would add anything
// to the room.
HOMItemLinks* HOMMinigameLinksBase::CreateLinksItem() { return room ? new HOMItemLinks(room) : nullptr; }

void HOMMinigameLinksBase::SetupLinkObjects()
{
    // An existing links item is kept, so a repeated call does not add a second one to the room.
    if (linksItem || !data)
        return;
    linksItem = CreateLinksItem();
    if (!linksItem)
        return;
    // Rebuilt by the minigame each time: the profile keeps nothing of it.
    linksItem->RecordChanges = false;
    linksItem->RestoreFromSave = false;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The item spans the whole screen and takes its image from CustomData. With CustomData "rope"
    // the alternative image is "rope_alt".
    linksItem->Init(data->Name + "_linkobj", data->CustomData, 0, 0, static_cast<int32_t>(screen.width),
                    static_cast<int32_t>(screen.height), 0, std::string());
    if (altIntersectImage && !data->CustomData.empty())
        linksItem->SetAltImage(data->CustomData + "_alt");
    // A hidden links item is still added to the room, so the code that adds and updates links
    // works the same for kinds that show no lines.
    if (!ShowsLinksItem()) {
        linksItem->Visible = false;
        linksItem->RefreshVisibility(true);
    }
    room->AddItem(linksItem);
}

// Values outside 0 to 1 are clamped. The items on the layout's waypoints follow only on request;
// otherwise just the lines fade.
void HOMMinigameLinksBase::SetLinksAlpha(float value, bool withNodeItems)
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (linksItem)
        linksItem->alpha = value;
    if (!withNodeItems || !layout)
        return;
    std::vector<HOMItem*> items;
    layout->GetWaypointItems(items, -1);
    for (HOMItem* item : items)
        item->alpha = value;
}

void HOMMinigameLinksBase::Open()
{
    if (itemList) {
        SetupNodes(!freshStart);
        // ShowRoundItems counts rounds from zero, so round 1 goes in as 0.
        ShowRoundItems(GetRound() - 1);
    }
    CreateEndDelay(false);
    HOMMinigameBase::Open();
}

void HOMMinigameLinksBase::Close()
{
    if (dragSession)
        HOMDragSessionSet::Get().EndSession(dragSession);
    // Zeroed so that the destructor does not end the same session again.
    dragSession = 0;
    if (subscribedToAnim_ && itemAnim)
        if (num::NotifyEvent<HOMItem>* event = itemAnim->GetArrivalEvent(std::string()))
            event->Subscribe(this, nullptr, nullptr);
    subscribedToAnim_ = false;
    ClearAll();
    HOMMinigameBase::Close();
}

// --- Nodes ------------------------------------------------------------------------------------

void HOMMinigameLinksBase::SetupNodes(bool /*restored*/)
{
    // Starting from nothing lets this run once per round. Entries are filtered first, then each
    // waypoint picks from the remaining candidates, and links come last because they look up
    // finished nodes.
    ClearAll();
    int32_t layer = -1;
    if (!layout) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Minigame " << GetName()
                                         << " requires a valid layout with links!!!";
    } else {
        std::vector<Candidate> candidates;
        if (itemList)
            for (const ItemListEntry& entry : itemList->entries) {
                // Background entries name items already in the room and never become nodes. They
                // skip the round test here because ShowRoundItems applies their range whenever the
                // round changes.
                if (util::EqualsNoCase(entry.customData, "background")) {
                    if (HOMItem* item = room ? room->FindItem(entry.item, false, nullptr) : nullptr)
                        backgroundItems.push_back(new LINK_BGITEM{item, entry.roundMin, entry.roundMax});
                    continue;
                }
                if (!IsRoundInRange(entry.roundMin, entry.roundMax) || SkipEntry(&entry))
                    continue;
                Candidate candidate{&entry, {}, entry.customData.empty()};
                if (!candidate.any) {
                    candidate.ranges = util::ParseRangeList(entry.customData);
                    if (candidate.ranges.empty()) {
                        // Matches no waypoint; said once, not once per waypoint.
                        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Itemlist item " << entry.item
                                                         << " does not contain valid CustomData!!!";
                        continue;
                    }
                }
                candidates.push_back(std::move(candidate));
            }

        std::vector<WaypointInfo*> waypoints;
        layout->GetWaypoints(waypoints, -1);
        for (WaypointInfo* waypoint : waypoints) {
            // Taken before the skip test, so skipped waypoints count too. Highest waypoint layer 5
            // gives layer 6, which puts the lines one layer above.
            layer = std::max(layer, waypoint->Layer + 1);
            if (SkipWaypoint(waypoint))
                continue;
            const ItemListEntry* chosen = nullptr;
            std::vector<const ItemListEntry*> pool;
            bool claimed = false;
            // A claimed entry leaves the candidates and its waypoint gets no node. The loop must
            // end after erase, which invalidates the iterator. A merely chosen entry stays and can
            // serve further waypoints. The first matching static entry ends the search and drops
            // the random pool gathered so far.
            for (auto it = candidates.begin(); it != candidates.end(); ++it) {
                if (ClaimsEntry(waypoint, it->entry)) {
                    candidates.erase(it);
                    claimed = true;
                    break;
                }
                if (!Matches(*it, waypoint))
                    continue;
                if (it->entry->isStatic) {
                    chosen = it->entry;
                    pool.clear();
                    break;
                }
                pool.push_back(it->entry);
            }
            if (claimed)
                continue;
            // The check for an empty pool also keeps the modulo from dividing by zero. A waypoint
            // without a match stays without a node.
            if (!chosen && !pool.empty())
                chosen = pool[static_cast<size_t>(math::CrtRand()) % pool.size()];
            if (chosen)
                CreateNode(chosen, waypoint);
        }

        if (layout->links.empty()) {
            if (RequiresLinks())
                LOG_MSG(util::MSG_BADDATA, kLog) << "No links were found in layout " << data->Layout << " !!!";
        }
        for (const auto& layoutLink : layout->links) {
            LINK_NODE* a = nullptr;
            LINK_NODE* b = nullptr;
            for (LINK_NODE* node : nodes) {
                if (!a && node->slot == layoutLink->from)
                    a = node;
                if (!b && node->slot == layoutLink->to)
                    b = node;
            }
            // A link is built only when both ends have a node, so the a and b of each pair made
            // here are set, and the link methods use them unchecked.
            if (!a || !b) {
                LOG_MSG(util::MSG_BADDATA, kLog)
                    << "Could not find items to link " << (layoutLink->from ? layoutLink->from->UID : -1) << ", "
                    << (layoutLink->to ? layoutLink->to->UID : -1) << " !!!";
                continue;
            }
            auto* link = new LINK_PAIR;
            link->a = a;
            link->b = b;
            links.push_back(link);
            InitLink(link);
        }
    }
    if (linksItem) {
        linksItem->SetLayer(layer, true);
        if (room)
            room->SortItems(false);
    }
    // Null refreshes every link and, with darkening on, colours the crossings of the starting
    // arrangement.
    UpdateLinks(nullptr);
}

HOMItem* HOMMinigameLinksBase::CreateNode(const ItemListEntry* entry, WaypointInfo* waypoint)
{
    if (!entry || !waypoint || !layout)
        return nullptr;
    const std::string name =
        GetName() + "_node" + (NamesNodesByWaypoint() ? std::to_string(waypoint->UID) : entry->item);
    // The layout keeps the item and the node only points to it: ClearAll removes items through the
    // layout, and deleting a node leaves its item alone.
    HOMItem* item = layout->AddLayeredItem(name, entry->item, waypoint);
    if (!item)
        return nullptr;
    LINK_NODE* node = NewNode();
    node->item = item;
    node->entry = entry;
    node->slot = node->home = waypoint;
    item->SetActive(true);
    nodes.push_back(node);
    // Alignment depends on the item's size, so the position can be worked out only once the item
    // exists.
    item->SetPos(AlignedPos(waypoint, item->size), true);
    if (itemAnim)
        itemAnim->OnStart(item, false, 0);
    OnNodeCreated(node);
    return item;
}

math::Vec2 HOMMinigameLinksBase::AlignedPos(const WaypointInfo* waypoint, const math::Vec2& size)
{
    return waypoint ? GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), size) : math::Vec2(0.0f, 0.0f);
}

math::Vec2 HOMMinigameLinksBase::NodeCentre(const LINK_NODE* node)
{
    if (node->item)
        return node->item->GetPos(true) + node->item->size * 0.5f;
    return node->slot ? node->slot->GetPos() : math::Vec2(0.0f, 0.0f);
}

float HOMMinigameLinksBase::NodeRadius(const LINK_NODE* node)
{
    // Nodes collide as circles: an item of 0.2 by 0.1 has a radius of 0.05, so its longer side can
    // reach beyond the circle.
    return node->item ? std::min(node->item->size.x, node->item->size.y) * 0.5f : 0.0f;
}

HOMMinigameLinksBase::LINK_NODE* HOMMinigameLinksBase::NodeOf(const HOMItem* item) const
{
    return FindPieceByItem(nodes, item);
}

// Item and home travel together while the slots stay, so links, which join nodes, remain where
// they are. A held node is switched to the one that now has its item, which keeps the same piece
// in hand. Lines are not refreshed here; that is left to the caller.
void HOMMinigameLinksBase::SwapNodes(LINK_NODE* a, LINK_NODE* b)
{
    if (!a || !b || a == b)
        return;
    std::swap(a->item, b->item);
    std::swap(a->home, b->home);
    if (held == a)
        held = b;
    else if (held == b)
        held = a;
}

void HOMMinigameLinksBase::ClearAll()
{
    // Items go first, through the layout that holds them, so the layout must still be the one they
    // were created in. Hover and held are reset because they point into the deleted nodes.
    if (layout)
        layout->ClearLayeredItems();
    if (linksItem)
        linksItem->ClearLinks();
    DeleteOwned(links);
    DeleteOwned(nodes);
    DeleteOwned(backgroundItems);
    hover = held = nullptr;
}

// --- Moving nodes -----------------------------------------------------------------------------

void HOMMinigameLinksBase::MoveNodeTo(LINK_NODE* node, const math::Vec2& position, bool noPush)
{
    if (!node || !node->item)
        return;
    node->item->SetPos(position, true);
    KeepItemInBounds(node->item);
    if (!noPush && PushWhileDragging())
        PushNodeApart(node, true);
}

void HOMMinigameLinksBase::DropNode(LINK_NODE* node)
{
    if (!node)
        return;
    if (node->item) {
        math::Vec2 min;
        math::Vec2 max;
        GetPlayArea(min, max);
        math::Vec2 p = node->item->GetPos(true);
        // Keeps the whole item inside the area: with a right edge of 0.9 and a width of 0.2, x =
        // 0.85 becomes 0.7. An item wider than the area ends flush with the right edge; std::clamp
        // would not allow such reversed bounds.
        p.x = std::min(std::max(p.x, min.x), max.x - node->item->size.x);
        p.y = std::min(std::max(p.y, min.y), max.y - node->item->size.y);
        MoveNodeTo(node, p, NoPushOnDrop());
    }
    UpdateLinks(LinesFor(node));
}

// Circles that only touch do not overlap, and push is then left unwritten. Otherwise push points
// from a to b with the depth of the overlap: radii of 0.05 and centres at x = 0.50 and 0.56 give a
// push of 0.04 to the right.
bool HOMMinigameLinksBase::NodesOverlap(LINK_NODE* a, LINK_NODE* b, math::Vec2& push)
{
    const math::Vec2 ca = NodeCentre(a);
    const math::Vec2 cb = NodeCentre(b);
    const float reach = NodeRadius(a) + NodeRadius(b);
    const math::Vec2 d = cb - ca;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (reach <= distance)
        return false;
    math::Vec2 unit = d;
    unit.Normalize();
    push = unit * (reach - distance);
    return true;
}

// Deals with the first overlapping node only. With apply false it is a pure test. The push is
// subtracted because it points towards the other node, so in the example above the node moves from
// 0.50 to 0.46.
bool HOMMinigameLinksBase::PushNodeApart(LINK_NODE* node, bool apply)
{
    if (!node || !node->item)
        return false;
    for (LINK_NODE* other : nodes) {
        if (other == node || !other->item)
            continue;
        math::Vec2 push;
        if (!NodesOverlap(node, other, push))
            continue;
        if (apply)
            node->item->SetPos(node->item->GetPos(true) - push, true);
        return true;
    }
    return false;
}

// Exchanges the items' places on screen, not the node records, which SwapNodes handles. When
// OnSwap accepts the moves, each node is dropped on arrival through OnItemArrived; otherwise both
// are placed and dropped here. Both positions are read before either item moves.
void HOMMinigameLinksBase::SwapNodePositions(LINK_NODE* a, LINK_NODE* b)
{
    if (!a || !b || a == b || !a->item || !b->item)
        return;
    const math::Vec2 pa = a->item->GetPos(true);
    const math::Vec2 pb = b->item->GetPos(true);
    if (!itemAnim || !itemAnim->OnSwap(a->item, b->item, false, false, pb, pa, 0, 0)) {
        a->item->SetPos(pb, true);
        b->item->SetPos(pa, true);
        DropNode(a);
        DropNode(b);
    }
    GlowOff(a);
    GlowOff(b);
    UpdateProgress();
}

// Arrivals of items that belong to no node are ignored. DropNode is virtual, so a kind's own
// reaction to a drop runs for animated moves too.
void HOMMinigameLinksBase::OnItemArrived(HOMItem* item, void* self, void* /*user*/)
{
    auto* game = static_cast<HOMMinigameLinksBase*>(self);
    if (LINK_NODE* node = game->NodeOf(item))
        game->DropNode(node);
}

// --- Links ------------------------------------------------------------------------------------

HOMMinigameLinksBase::LINK_PAIR* HOMMinigameLinksBase::FindLink(const LINK_NODE* a, const LINK_NODE* b) const
{
    for (LINK_PAIR* link : links)
        if ((link->a == a && link->b == b) || (link->a == b && link->b == a))
            return link;
    return nullptr;
}

int32_t HOMMinigameLinksBase::GetLinksOfNode(const LINK_NODE* node, std::vector<LINK_PAIR*>& out) const
{
    int32_t count = 0;
    for (LINK_PAIR* link : links)
        if (link->a == node || link->b == node) {
            out.push_back(link);
            ++count;
        }
    return count;
}

void HOMMinigameLinksBase::InitLink(LINK_PAIR* link)
{
    const math::Vec2 start = NodeCentre(link->a);
    const math::Vec2 end = NodeCentre(link->b);
    // At least two points are made even if a kind asks for fewer, since UpdateLinkPoints and
    // LinksCross ignore shorter links.
    const size_t n = static_cast<size_t>(std::max(2, GetLinkPointCount()));
    link->points.clear();
    for (size_t k = 0; k < n; ++k)
        link->points.push_back(Spread(start, end, k, n));
    if (linksItem)
        link->lineId = linksItem->AddLink(link->points, GetLinkFlag() ? 1 : 0, kLineColour, false);
}

// Keeps the number of points chosen in InitLink and lays them out straight again, so a kind with
// bent lines has to override this.
void HOMMinigameLinksBase::UpdateLinkPoints(LINK_PAIR* link)
{
    const math::Vec2 start = NodeCentre(link->a);
    const math::Vec2 end = NodeCentre(link->b);
    const size_t count = link->points.size();
    if (count < 2)
        return;
    for (size_t k = 0; k < count; ++k)
        link->points[k] = Spread(start, end, k, count);
    if (linksItem)
        linksItem->UpdateLink(link->lineId, &link->points, kLineColour, false);
}

void HOMMinigameLinksBase::UpdateLinks(LINK_NODE* node)
{
    for (LINK_PAIR* link : links)
        if (!node || link->a == node || link->b == node)
            UpdateLinkPoints(link);
    if (!darkenIntersect || !linksItem || links.size() < 2)
        return;
    // Crossings are collected over all pairs before any line is coloured, so a later pair without
    // a crossing cannot undo an earlier mark. Each pair is tested once: four links take six tests.
    // Lines that no longer cross get the plain look back.
    std::vector<bool> crossing(links.size(), false);
    for (size_t i = 0; i < links.size(); ++i)
        for (size_t j = i + 1; j < links.size(); ++j)
            if (LinksCross(links[i], links[j], nullptr))
                crossing[i] = crossing[j] = true;
    for (size_t i = 0; i < links.size(); ++i) {
        if (!crossing[i])
            linksItem->UpdateLink(links[i]->lineId, nullptr, kLineColour, false);
        else if (altIntersectImage)
            linksItem->UpdateLink(links[i]->lineId, nullptr, kLineColour, true);
        else
            linksItem->UpdateLink(links[i]->lineId, nullptr, kDarkColour, false);
    }
}

// Only the first and last points count, so a link is treated as a straight segment. The crossing
// point is written only for links without a common node.
bool HOMMinigameLinksBase::LinksCross(LINK_PAIR* first, LINK_PAIR* second, math::Vec2* point)
{
    if (!first || !second || first->points.size() < 2 || second->points.size() < 2)
        return false;
    const math::Vec2 a1 = first->points.front();
    const math::Vec2 b1 = first->points.back();
    const math::Vec2 a2 = second->points.front();
    const math::Vec2 b2 = second->points.back();
    const bool shared = first->a == second->a || first->a == second->b || first->b == second->a ||
                        first->b == second->b;
    // Links with a common node meet there anyway, so an intersection test would report each such
    // pair. They count as crossing only when they leave that node in nearly the same direction and
    // lie on each other.
    if (!shared) {
        math::Vec2 at;
        if (!math::IntersectSegments(a1, b1, a2, b2, at))
            return false;
        if (point)
            *point = at;
        return true;
    }
    // s is the common end, p1 and p2 the far ends of the first and second link.
    math::Vec2 s;
    math::Vec2 p1;
    math::Vec2 p2;
    if (first->a == second->a) {
        s = a1;
        p1 = b1;
        p2 = b2;
    } else if (first->a == second->b) {
        s = a1;
        p1 = b1;
        p2 = a2;
    } else if (first->b == second->a) {
        s = b1;
        p1 = a1;
        p2 = b2;
    } else {
        s = b1;
        p1 = a1;
        p2 = a2;
    }
    math::Vec2 d1 = p1 - s;
    math::Vec2 d2 = p2 - s;
    // A link of zero length has no direction to compare.
    if (d1.x * d1.x + d1.y * d1.y <= 0.0f || d2.x * d2.x + d2.y * d2.y <= 0.0f)
        return false;
    d1.Normalize();
    d2.Normalize();
    // Wrapped, so that directions either side of the 180-degree seam compare as close.
    const float angle = WrapDegrees(math::AngleBetweenVectors(d1, d2));
    return angle >= -kSharedNodeDegrees && angle <= kSharedNodeDegrees;
}

// --- Rounds -----------------------------------------------------------------------------------

void HOMMinigameLinksBase::ShowRoundItems(int32_t round)
{
    // The round counts from zero and the record's range from one: a range of 2 to 3 shows the item
    // for round 1 and 2. A roundMax of 0 or less shows it in every round.
    for (LINK_BGITEM* record : backgroundItems) {
        HOMItem* item = record->item;
        if (!item)
            continue;
        const bool show = record->roundMax <= 0 || (round + 1 >= record->roundMin && round + 1 <= record->roundMax);
        if (item->IsVisible() == show)
            continue;
        // The first round sets the visibility at once, whatever the animation answers below. In
        // later rounds it changes here only without an animation or when the animation call
        // returns true.
        if (round == 0) {
            item->TempInvisible = !show;
            item->RefreshVisibility(true);
        }
        if (show) {
            if (!itemAnim || itemAnim->OnReveal(item, 0)) {
                item->TempInvisible = false;
                item->RefreshVisibility(true);
            }
        } else if (!itemAnim || itemAnim->OnRemove(item, 0)) {
            item->TempInvisible = true;
            item->RefreshVisibility(true);
        }
    }
}

} // namespace hom
