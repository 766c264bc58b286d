/*
 * Runs a puzzle in which pieces change places until each stands on its own waypoint, turned back
 * upright where rotation is in play. A node's home is the waypoint its piece belongs to and its
 * slot the one the piece stands at, so the two being equal means the piece is right. Setup
 * shuffles by slides into empty nodes or by free exchanges; an exchange works out the new
 * positions first and swaps the nodes last. The solved flag is worked out again after a drop or a
 * hint, or from Tick once the item animation is idle.
 */
#include "hom/minigames/kinds/links/hom_minigame_linkpuzzle.h"

#include <algorithm>
#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

// The count must not be 0, as it is the divisor; callers check for an empty choice first.
size_t RandomIndex(size_t count) { return static_cast<size_t>(math::CrtRand()) % count; }

} // namespace

void RegisterLinkPuzzle(HOMMinigameFactory& factory)
{
    factory.Register("linkpuzzle", &MakeMinigame<HOMMinigameLinkPuzzle>, true);
}

void HOMMinigameLinkPuzzle::ReadSettings()
{
    HOMMinigameLinkSlider::ReadSettings();
    // Fewer than 2 angles means that pieces do not rotate.
    rotateAngles = GetCustomIntAtMost("RotateAngles", -1, kMaxRotateAngles, " steps");
    customType = GetCustomInt("CustomType", -1);
    dummyID = GetCustomInt("DummyID", -1);
    noShuffle = GetCustomFlag("NoShuffle");
    freeShuffle = GetCustomFlag("FreeShuffle");
}

bool HOMMinigameLinkPuzzle::IsDummy(const LINK_NODE* node) const
{
    // The default of -1 means there are no dummies. The test reads the home waypoint, not the
    // slot, so it does not depend on where the piece stands.
    return dummyID >= 0 && node->home && node->home->Type == dummyID;
}

HOMMinigameLinksBase::LINK_NODE* HOMMinigameLinkPuzzle::NodeWithHome(const WaypointInfo* home) const
{
    for (LINK_NODE* node : nodes)
        if (node->home == home)
            return node;
    return nullptr;
}

HOMMinigameLinksBase::LINK_NODE* HOMMinigameLinkPuzzle::NodeWithSlot(const WaypointInfo* slot) const
{
    for (LINK_NODE* node : nodes)
        if (node->slot == slot)
            return node;
    return nullptr;
}

// --- Set-up and shuffles --------------------------------------------------------------------------

void HOMMinigameLinkPuzzle::SetupNodes(bool restored)
{
    HOMMinigameLinkSlider::SetupNodes(restored);
    solved = false;
    checkPending = false;
    // Five passes for each node: 12 nodes ask for 60, unless kMinShuffles is larger.
    if (!noShuffle)
        Shuffle(std::max(kMinShuffles, 5 * static_cast<int32_t>(nodes.size())));
    if (!layout)
        return;
    for (size_t i = 0; i < nodes.size(); ++i) {
        LINK_NODE* node = nodes[i];
        if (!node->item || !node->entry || node->entry->params.empty())
            continue;
        num::ParamSet params;
        params.ParseStrings(node->entry->params, true);
        // A piece whose startwp names a waypoint of the layout has its rotation snapped and trades
        // with the node whose home is that waypoint. An empty or unknown name changes nothing.
        const std::string start = params.GetString("startwp", std::string());
        const WaypointInfo* waypoint = start.empty() ? nullptr : layout->FindWaypoint(start, true);
        if (!waypoint)
            continue;
        SnapRotation(node);
        LINK_NODE* other = NodeWithHome(waypoint);
        if (other && other != node)
            ExchangeAtOnce(node, other);
    }
}

// Either node may be empty; then just the other's piece moves. The qualified calls run the links
// base's move directly, past any override, and SwapNodes comes last because SlotPos needs the
// nodes as they were.
void HOMMinigameLinkPuzzle::ExchangeAtOnce(LINK_NODE* a, LINK_NODE* b)
{
    if (!a || !b || a == b)
        return;
    HOMItem* pieceA = a->item;
    HOMItem* pieceB = b->item;
    if (pieceA)
        HOMMinigameLinksBase::MoveNodeTo(a, SlotPos(b, pieceA), true);
    if (pieceB)
        HOMMinigameLinksBase::MoveNodeTo(b, SlotPos(a, pieceB), true);
    SwapNodes(a, b);
}

void HOMMinigameLinkPuzzle::ExchangeAnimated(LINK_NODE* a, LINK_NODE* b)
{
    if (!a || !b || a == b)
        return;
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}})
        if (HOMItem* piece = from->item) {
            const math::Vec2 target = SlotPos(to, piece);
            // Without an item animation, or when it declines the move, the piece is put in place
            // at once. The nodes are swapped below without waiting for arrival, so the arrangement
            // can be checked straight away.
            if (!itemAnim || !itemAnim->OnMove(piece, target, nullptr, nullptr))
                piece->SetPos(target, true);
        }
    SwapNodes(a, b);
}

// Without rotation the piece is straightened; otherwise it turns to the nearest step.
void HOMMinigameLinkPuzzle::SnapRotation(LINK_NODE* node)
{
    if (!node || !node->item)
        return;
    float rotation = node->item->rotation;
    if (rotateAngles < 2) {
        if (std::fabs(rotation) > 0.000005f)
            node->item->SetRotation(0.0f, false);
        return;
    }
    const float step = 360.0f / static_cast<float>(rotateAngles);
    rotation = std::fmod(rotation, 360.0f);
    if (rotation < 0.0f)
        rotation += 360.0f;
    // With 4 angles the step is 90: a rotation of 100 gives step 1 and becomes 90, while 350 gives
    // step 4, which the remainder wraps to 0.
    const int32_t steps = static_cast<int32_t>(std::floor((rotation + step * 0.5f) / step)) % rotateAngles;
    node->item->SetRotation(static_cast<float>(steps) * step, false);
}

// Gathers slides in both directions of each link, from a node with a piece to an empty one,
// leaving out those that would bring a piece home.
void HOMMinigameLinkPuzzle::CollectShuffleMoves(std::vector<std::pair<LINK_NODE*, LINK_NODE*>>& out)
{
    out.clear();
    for (LINK_PAIR* link : links)
        for (auto [from, to] : {std::pair{link->a, link->b}, std::pair{link->b, link->a}})
            if (from->item && !to->item && to->slot != from->home && CanSlideAlong(from, link))
                out.emplace_back(from, to);
}

void HOMMinigameLinkPuzzle::Shuffle(int32_t count)
{
    const size_t n = nodes.size();
    for (int32_t i = 0; i < count; ++i) {
        if (freeShuffle) {
            // Two different nodes are needed: with none the random index would divide by 0, and
            // with one the fallback below would step under index 0.
            if (n < 2)
                return;
            const size_t first = RandomIndex(n);
            size_t second = RandomIndex(n);
            // A double pick takes the next node, or the previous one at the end: with 5 nodes, 4
            // and 4 become 4 and 3.
            if (second == first)
                second = first + 1 < n ? first + 1 : first - 1;
            LINK_NODE* a = nodes[first];
            LINK_NODE* b = nodes[second];
            // A trade that would bring either piece home is left out, though the pass still
            // counts.
            if (b->slot != a->home && b->home != a->slot)
                ExchangeAtOnce(a, b);
            continue;
        }
        std::vector<std::pair<LINK_NODE*, LINK_NODE*>> moves;
        // Gathered anew in each pass, because every slide moves the empty place.
        CollectShuffleMoves(moves);
        if (moves.empty())
            return;
        const auto [from, to] = moves[RandomIndex(moves.size())];
        HOMMinigameLinksBase::MoveNodeTo(from, SlotPos(to, from->item), true);
        SwapNodes(from, to);
    }
}

// --- Play -----------------------------------------------------------------------------------------

void HOMMinigameLinkPuzzle::DropNode(LINK_NODE* node)
{
    HOMMinigameLinkSlider::DropNode(node);
    if (!node)
        return;
    HOMItem* piece = node->item;
    if (piece && customType > 0 && rotateAngles > 1 && node->slot && node->slot->CustomType == customType) {
        // A drop on a slot of the set custom type turns the piece one step on and reports it
        // neither right nor wrong. With 4 angles, 270 becomes 360 and wraps to 0.
        float rotation = static_cast<float>(static_cast<int32_t>(piece->rotation) + 360 / rotateAngles);
        if (rotation >= 360.0f)
            rotation -= 360.0f;
        piece->SetRotation(rotation, false);
        return;
    }
    // After a slide into another slot this node is empty: nothing to report,
    // but the arrangement may be complete now.
    if (piece) {
        if (node->home == node->slot)
            OnItemCorrectSimple(piece, true);
        else
            OnItemWrong(piece);
    }
    solved = IsArranged();
}

bool HOMMinigameLinkPuzzle::IsArranged()
{
    const int32_t step = rotateAngles >= 2 ? 360 / rotateAngles : 0;
    for (const LINK_NODE* node : nodes) {
        // Empty nodes and dummies do not count, so they may end up anywhere.
        if (!node->item || IsDummy(node))
            continue;
        if (node->home != node->slot)
            return false;
        // Whole-number division passes a rotation of less than one step: with 4 angles 89 passes
        // and 90 fails.
        if (step > 0 && static_cast<int32_t>(node->item->rotation) / step != 0)
            return false;
    }
    return true;
}

void HOMMinigameLinkPuzzle::SwapNodePositions(LINK_NODE* a, LINK_NODE* b)
{
    HOMMinigameLinkSlider::SwapNodePositions(a, b);
    // The pieces may still be moving, so the check is left to Tick.
    if (itemAnim && !solved)
        checkPending = true;
}

void HOMMinigameLinkPuzzle::Tick(float dt)
{
    HOMMinigameLinkSlider::Tick(dt);
    if (checkPending && !(itemAnim && itemAnim->IsBusy())) {
        checkPending = false;
        solved = IsArranged();
    }
}

void HOMMinigameLinkPuzzle::OnComplete()
{
    // Set before the exchanges, since SwapNodePositions asks for no new check while the puzzle is
    // solved.
    solved = true;
    for (LINK_NODE* node : nodes) {
        if (node->home == node->slot)
            continue;
        // Each exchange brings the right piece to this node, so one pass is enough. Homes 2, 3, 1
        // in slots 1, 2, 3 become 1, 3, 2 and then 1, 2, 3.
        LINK_NODE* owner = NodeWithHome(node->slot);
        if (owner && owner != node)
            ExchangeAnimated(node, owner);
    }
}

// Sends one random misplaced piece home, trading with whatever stands there. It returns 0 when
// nothing was done: outside free shuffle, during the end effect, or with no piece to move.
int32_t HOMMinigameLinkPuzzle::ShowHint(int32_t /*value*/)
{
    if (!freeShuffle || IsEndEffectActive(false))
        return 0;
    std::vector<LINK_NODE*> candidates;
    for (LINK_NODE* node : nodes)
        if (node->item && !IsDummy(node) && node->home != node->slot)
            candidates.push_back(node);
    if (candidates.empty())
        return 0;
    LINK_NODE* node = candidates[RandomIndex(candidates.size())];
    LINK_NODE* target = NodeWithSlot(node->home);
    if (!target)
        return 0;
    // Both pieces are read before the exchange, after which the nodes no longer hold them; the
    // second is null when the target was empty.
    HOMItem* first = node->item;
    HOMItem* second = target->item;
    ExchangeAnimated(node, target);
    solved = IsArranged();
    if (room) {
        if (second)
            room->HintPair(first, second);
        else
            room->HintItems({first});
    }
    return 2;
}

} // namespace hom
