/*
 * Slides pieces through a network of links, changing from one link to the next at the slots, and
 * can also walk them to their targets unaided. Tick derives the drag direction, advances the walk,
 * lets the base tick run the drag and turns the pieces last, so that they follow the targets set
 * in the same frame. A piece changes node whenever it gets nearer to another slot, and its entry,
 * which names its target, goes with it. OnComplete starts the walk, TickWalk takes it one link at
 * a time, and FindPath supplies the routes for it and for ShowHint.
 */
#include "hom/minigames/kinds/links/hom_minigame_maze.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/input/mouse.h"
#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_maze.cpp";
constexpr float kStartPixels = 6.0f;
// A piece has reached a slot within ten pixels.
constexpr float kArrivalPixels = 10.0f;
// At a slot, a link qualifies when the pointer moves within this sine of its direction.
constexpr float kDirectionSine = 0.2f;
// A squared distance, so a piece counts as standing on its slot within about 0.032 of a screen
// width.
constexpr float kSolvedDistanceSquared = 0.001f;

float Squared(const math::Vec2& v) { return v.x * v.x + v.y * v.y; }

} // namespace

void RegisterLinkMaze(HOMMinigameFactory& factory)
{
    factory.Register("linkmaze", &MakeMinigame<HOMMinigameLinkMaze>, true);
}

HOMMinigameLinkMaze::~HOMMinigameLinkMaze() { DeleteRotators(); }

// The rotators are owned here through plain pointers; the items they point at are not.
void HOMMinigameLinkMaze::DeleteRotators()
{
    DeleteOwned(rotators);
}

void HOMMinigameLinkMaze::ClearAll()
{
    HOMMinigameLinkSlider::ClearAll();
    DeleteRotators();
    walking = nullptr;
    walkPath.clear();
    // Holds item pointers, which mean nothing for the next set of pieces.
    unreachable_.clear();
}

void HOMMinigameLinkMaze::ReadSettings()
{
    HOMMinigameLinkSlider::ReadSettings();
    dummyID = static_cast<int32_t>(std::clamp(GetCustomValue("DummyID", -1.0f), -1.0f, 2147483520.0f));
    noRotate = GetCustomFlag("NoRotate");
}

void HOMMinigameLinkMaze::SetupNodes(bool restored)
{
    HOMMinigameLinkSlider::SetupNodes(restored);
    // Without rotators RotatorOf returns null and the turning loop in Tick has nothing to do.
    if (noRotate)
        return;
    for (LINK_NODE* node : nodes)
        if (node->item) {
            auto* rotator = new MAZE_ROTATOR;
            // Tied to the item rather than the node, because pieces change nodes while they move.
            rotator->item = node->item;
            rotator->rotator.Init(kTurnSpeed, 0.0f);
            rotators.push_back(rotator);
        }
}

HOMMinigameLinkMaze::MAZE_ROTATOR* HOMMinigameLinkMaze::RotatorOf(const HOMItem* item)
{
    for (MAZE_ROTATOR* rotator : rotators)
        if (rotator->item == item)
            return rotator;
    return nullptr;
}

void HOMMinigameLinkMaze::SwapNodes(LINK_NODE* a, LINK_NODE* b)
{
    if (!a || !b || a == b)
        return;
    HOMMinigameLinkSlider::SwapNodes(a, b);
    // The entry holds the piece's target. Left behind, it would give that target to whichever
    // piece stood on the old slot.
    std::swap(a->entry, b->entry);
}

int32_t HOMMinigameLinkMaze::TargetOf(const ItemListEntry* entry)
{
    // A piece without an entry, parameters or "wp" has waypoint 0 as its target.
    if (!entry || entry->params.empty())
        return 0;
    num::ParamSet params;
    params.Parse(entry->params, true);
    return params.GetInt("wp", 0);
}

bool HOMMinigameLinkMaze::IsDummy(const LINK_NODE* node) const
{
    // Compares the Type of the home waypoint, not its UID, so one id can mark several pieces. A
    // negative dummyID marks none.
    return dummyID >= 0 && node->home && node->home->Type == dummyID;
}

// --- Movement ---------------------------------------------------------------------------------

void HOMMinigameLinkMaze::MoveNodeTo(LINK_NODE* node, const math::Vec2& position, bool drop)
{
    if (!node || !node->item)
        return;
    HOMItem* piece = node->item;
    const math::Vec2 size = piece->size;
    // TickDrag passes the pointer less the grab offset; adding the offset back gives the pointer
    // itself, which the link choice and the projection use.
    const math::Vec2 pointerAt = position + grabOffset;
    const math::Vec2 from = piece->GetPos(true);
    const float pixel = 1.0f / static_cast<float>(math::GetScreenMetrics().width);

    if (!slideLink) {
        if (std::sqrt(Squared(position - from)) < kStartPixels * pixel) {
            if (drop)
                HOMMinigameLinksBase::MoveNodeTo(node, position, true);
            return;
        }
        if (!BeginSlide(node, position, pointerAt, drop))
            return;
    }

    LINK_NODE* a = slideLink->a;
    LINK_NODE* b = slideLink->b;
    float toA = Squared(SlotPos(a, piece) - from);
    float toB = Squared(SlotPos(b, piece) - from);
    // Squared like the distances it is compared with: on a screen 1000 wide, ten pixels are 0.01
    // and the limit is 0.0001.
    const float arrival = kArrivalPixels * kArrivalPixels * pixel * pixel;
    LINK_NODE* arrived = nullptr;
    const bool finalDrop = drop && NoPushOnDrop();
    // A final drop has an arrival slot even in the middle of a link, namely the nearer end, and a
    // tie goes to b.
    if (toA < arrival)
        arrived = a;
    else if (toB < arrival)
        arrived = b;
    else if (finalDrop)
        arrived = toB <= toA ? b : a;

    if (arrived) {
        // Before the pointer has moved there is no direction, and each link the piece may use
        // stays a candidate.
        const bool directed = Squared(dragDirection) > 0.000001f;
        std::vector<LINK_PAIR*> options{slideLink};
        GetLinksOfNode(arrived, options);
        LINK_PAIR* next = nullptr;
        float best = 9999.0f;
        for (LINK_PAIR* link : options) {
            if (!CanSlideAlong(node, link) || link->points.size() < 2)
                continue;
            if (directed) {
                math::Vec2 along = link->points.back() - link->points.front();
                along.Normalize();
                // The cross product of two unit vectors is the sine of the angle between them.
                // With the link along (1, 0), a drag along (0.98, 0.17) passes and one along (0.8,
                // 0.6) fails. The absolute value allows both ways along the link.
                const float sine = along.x * dragDirection.y - along.y * dragDirection.x;
                if (std::fabs(sine) > kDirectionSine)
                    continue;
            }
            const float distance = math::DistanceToSegment(link->points.front(), link->points.back(), pointerAt);
            if (distance < best) {
                best = distance;
                next = link;
            }
        }
        if (next && next != slideLink) {
            // The ends and distances are read again for the new link, because the choice of the
            // nearer node at the end depends on them.
            slideLink = next;
            a = slideLink->a;
            b = slideLink->b;
            toA = Squared(SlotPos(a, piece) - from);
            toB = Squared(SlotPos(b, piece) - from);
        }
    }
    // A piece at a slot goes on along the link just chosen: were it held on
    // the slot it reached, it could never leave one. Only a final drop
    // places it on the slot.
    math::Vec2 target;
    if (arrived && finalDrop) {
        target = SlotPos(arrived, piece);
    } else {
        const math::Vec2 onLink =
            math::ClosestPointOnSegment(slideLink->points.front(), slideLink->points.back(), pointerAt, true);
        target = GetAlignedTopLeft(node->slot->Alignment, onLink, size);
    }

    // At most one screen width a second.
    const float step = util::FrameTimer::Instance().SmoothedDelta();
    const math::Vec2 way = target - from;
    // A frame of 0.016 seconds allows a step of 0.016 of the width, so a piece trails a fast
    // pointer. The final drop is exempt and lands on its slot at once.
    if (std::sqrt(Squared(way)) > step && !finalDrop) {
        math::Vec2 unit = way;
        unit.Normalize();
        target = from + unit * step;
    }
    HOMMinigameLinksBase::MoveNodeTo(node, target, drop);
    const math::Vec2 moved = piece->GetPos(true);
    // A piece that hardly moved keeps its heading, since so short a step gives no usable angle.
    if (Squared(moved - from) > 0.0000001f)
        if (MAZE_ROTATOR* rotator = RotatorOf(piece))
            rotator->rotator.SetTarget(math::VectorToAngle(from - moved));
    // toA and toB were measured before this move, so the node changes on the call after the piece
    // has passed the middle.
    LINK_NODE* nearer = toB <= toA ? b : a;
    if (nearer != node)
        SwapNodes(node, nearer);
}

// --- The tick and the walk ----------------------------------------------------------------------

void HOMMinigameLinkMaze::Tick(float dt)
{
    if (!input::Mouse::Instance().pointers[0].buttons[0].down) {
        // Follows the pointer while the button is up, so a new press does not take the way from
        // the last drag as its direction.
        lastPointer = pointer;
    } else if (Squared(pointer - lastPointer) > 0.00001f) {
        dragDirection = pointer - lastPointer;
        dragDirection.Normalize();
        lastPointer = pointer;
    }
    TickWalk();
    HOMMinigameLinkSlider::Tick(dt);
    for (MAZE_ROTATOR* rotator : rotators) {
        if (!rotator->item)
            continue;
        rotator->rotator.Tick(dt);
        rotator->item->SetRotation(rotator->rotator.current, false);
    }
}

void HOMMinigameLinkMaze::TickWalk()
{
    if (!walking)
        return;
    // An empty path means the piece has just been picked or has used up its route. A route of one
    // node means it already stands on its target; either that or no route at all hands the walk to
    // the next unsolved piece.
    if (walkPath.empty()) {
        if (!walking->item || !FindPath(walking, -1, walkPath) || walkPath.size() < 2) {
            if (walking->item && walkPath.empty() && walking->slot && walking->slot->UID != TargetOf(walking->entry)) {
                // No way to its target: the walk leaves it and goes on with the others.
                LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << ": no path for "
                                                 << walking->item->name << " to waypoint "
                                                 << TargetOf(walking->entry);
                // Remembered so that FirstUnsolvedNode passes over this piece; otherwise the walk
                // would pick it again without end.
                unreachable_.insert(walking->item);
            }
            walking = FirstUnsolvedNode();
            walkPath.clear();
            return;
        }
        // The route begins with the node the piece stands on: A, B, C becomes B, C.
        walkPath.erase(walkPath.begin());
    }
    // The next hop waits until the piece is no longer busy, so hops do not overlap.
    if (walkPath.empty() || !walking->item || IsItemBusy(walking->item, 3))
        return;
    LINK_NODE* next = walkPath.front();
    HOMItem* piece = walking->item;
    const math::Vec2 target = SlotPos(next, piece);
    // Without an animation the piece is put on the slot directly.
    if (!itemAnim || !itemAnim->OnMove(piece, target, nullptr, nullptr))
        piece->SetPos(target, true);
    if (MAZE_ROTATOR* rotator = RotatorOf(piece))
        rotator->rotator.SetTarget(math::AngleBetweenPoints(target, piece->GetPos(true)));
    SwapNodes(walking, next);
    // The swap moved the piece to the next node, so walking has to follow it to keep naming the
    // same piece.
    walking = next;
    walkPath.erase(walkPath.begin());
}

bool HOMMinigameLinkMaze::FindPath(LINK_NODE* node, int32_t target, std::vector<LINK_NODE*>& path)
{
    path.clear();
    if (!node)
        return false;
    if (!node->entry) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return false;
    }
    // -1 stands for the target named by the node's own entry.
    if (target == -1)
        target = TargetOf(node->entry);
    // A breadth-first search, so the route found uses the fewest links. The map serves as the list
    // of visited nodes too: emplace succeeds only on the first visit. The start maps to null,
    // which ends the walk back.
    std::map<LINK_NODE*, LINK_NODE*> cameFrom{{node, nullptr}};
    std::deque<LINK_NODE*> queue{node};
    LINK_NODE* found = nullptr;
    while (!queue.empty()) {
        LINK_NODE* current = queue.front();
        queue.pop_front();
        if (current->slot && current->slot->UID == target) {
            found = current;
            break;
        }
        for (LINK_PAIR* link : links) {
            if ((link->a != current && link->b != current) || !CanSlideAlong(current, link))
                continue;
            LINK_NODE* other = OtherEnd(link, current);
            if (cameFrom.emplace(other, current).second)
                queue.push_back(other);
        }
    }
    if (!found)
        return false;
    // Follows the map backwards and inserts at the front: C from B, B from A gives A, B, C.
    for (LINK_NODE* step = found; step; step = cameFrom[step])
        path.insert(path.begin(), step);
    return true;
}

HOMMinigameLinksBase::LINK_NODE* HOMMinigameLinkMaze::FirstUnsolvedNode()
{
    for (LINK_NODE* node : nodes)
        if (node->item && node->entry && node->slot && !IsDummy(node) &&
            node->slot->UID != TargetOf(node->entry) && !unreachable_.count(node->item))
            return node;
    return nullptr;
}

bool HOMMinigameLinkMaze::IsSolved()
{
    // Arrangements that arise during the walk do not end the game, even if they happen to fit.
    if (walking)
        return false;
    for (LINK_NODE* node : nodes) {
        if (!node->item || !node->entry || !node->slot || IsDummy(node))
            continue;
        // The right node is not enough: it changes as soon as a move starts, so the piece must
        // also have reached the slot's position.
        if (node->slot->UID != TargetOf(node->entry) ||
            Squared(node->item->GetPos(true) - SlotPos(node, node->item)) > kSolvedDistanceSquared)
            return false;
    }
    return true;
}

void HOMMinigameLinkMaze::OnComplete()
{
    if (IsEndEffectActive(false))
        return;
    // Pieces given up in an earlier walk are tried again, and the empty path makes TickWalk search
    // for a route first.
    unreachable_.clear();
    walkPath.clear();
    walking = FirstUnsolvedNode();
}

int32_t HOMMinigameLinkMaze::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false))
        return 0;
    LINK_NODE* node = FirstUnsolvedNode();
    std::vector<LINK_NODE*> path;
    if (!node || !FindPath(node, -1, path) || path.size() < 2)
        return 0;
    // path[0] is the slot the piece stands on, so path[1] is the next one; the size test above
    // guarantees that it exists.
    LINK_NODE* next = HintJumpsToTarget() ? path.back() : path[1];
    HOMItem* piece = node->item;
    const math::Vec2 target = SlotPos(next, piece);
    if (!itemAnim || !itemAnim->OnMove(piece, target, nullptr, nullptr))
        piece->SetPos(target, true);
    SwapNodes(node, next);
    if (room)
        room->HintItems({piece});
    return 2;
}

} // namespace hom
