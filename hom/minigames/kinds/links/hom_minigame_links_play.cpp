// The links base at play: the tick with its drag session, clicks in swap
// mode, hover, the round test and completion, progress and item states.
#include "hom/drag/hom_drag_session.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/minigames/kinds/links/hom_minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

// Null and nodes without an item are both accepted, so callers can pass held or hover without
// testing them first.
void HOMMinigameLinksBase::GlowOff(LINK_NODE* node)
{
    if (node && node->item)
        node->item->SetGlowing(false, false, false, std::string());
}

bool HOMMinigameLinksBase::IsIdle() { return !IsDragging() && HOMMinigameBase::IsIdle(); }

// While a node is held, the click outside is not handed to the base, so the held node stays picked
// up.
bool HOMMinigameLinksBase::OnClickOutside() { return held ? false : HOMMinigameBase::OnClickOutside(); }

// Bits are only added to flags, and an item without a node leaves them untouched and returns
// false. A held node that can also be selected gets both bits.
bool HOMMinigameLinksBase::GetItemState(HOMItem* item, int32_t& flags)
{
    LINK_NODE* node = NodeOf(item);
    if (!node)
        return false;
    if (CanSelectNode(node))
        flags |= kItemClickable;
    if (node == held)
        flags |= kItemSelected;
    return true;
}

void HOMMinigameLinksBase::UpdateProgress()
{
    ShowPieceRecords(nodes, *this, WithoutItemList::kEmptyList, PieceRecordFilter(), PieceRecordFill());
}

// --- The tick ---------------------------------------------------------------------------------

void HOMMinigameLinksBase::Tick(float dt)
{
    // The two branches exclude each other: during an exchange the lines are redrawn while hover
    // and drag rest. The base tick runs in either case, after them.
    const bool effect = IsEndEffectActive(false);
    if (!effect && swapItems && itemAnim && itemAnim->IsBusy()) {
        // Exchanges in flight: the lines follow the moving nodes.
        UpdateLinks(LinesFor(held));
    } else if (!effect && !IsBusy() && IsInteractive()) {
        UpdateHover();
        if (dragSession)
            TickDrag();
    }
    HOMMinigameBase::Tick(dt);
}

// Called back by the drag session, with self being the pointer TickDrag passed as this. Both sides
// must use the same class, because a void pointer can only be cast back to the type it came from.
bool HOMMinigameLinksBase::CanDragItem(HOMItem* item, void* self)
{
    auto* game = static_cast<HOMMinigameLinksBase*>(self);
    LINK_NODE* node = game->NodeOf(item);
    return node && game->CanSelectNode(node);
}

void HOMMinigameLinksBase::TickDrag()
{
    HOMItem* item = nullptr;
    const uint32_t flags = HOMDragSessionSet::kOutWorldPointer | (dragClick ? HOMDragSessionSet::kClickMode : 0u);
    const int32_t state =
        HOMDragSessionSet::Get().UpdateSession(dragSession, &pointer, &item, flags, &CanDragItem, this, 0);
    // The session may report no item, which leaves node null. That is why press, which reads item,
    // runs only behind a node test.
    LINK_NODE* node = NodeOf(item);
    const auto press = [&] {
        // Keeps the pointer's distance from the piece's top-left corner, so the piece does not
        // jump when the drag begins. Grabbed at x 0.50 with the piece at 0.45, the offset is 0.05;
        // a pointer at 0.60 then puts the piece at 0.55.
        grabOffset = pointer - item->GetPos(true);
        GlowOff(hover);
        hover = nullptr;
        if (room)
            room->SortItems(false);
        UpdateProgress();
    };
    switch (state) {
    case HOMDragSessionSet::kHolding:
        if (node)
            press();
        return;
    case HOMDragSessionSet::kDragStarted:
        if (!node)
            return;
        if (dragClick) {
            press();
            held = node;
            UpdateProgress();
        }
        // The state that starts the drag also makes its first move, in the same tick.
        [[fallthrough]];
    case HOMDragSessionSet::kDragging:
        if (!node)
            return;
        held = node;
        MoveNodeTo(held, pointer - grabOffset, false);
        UpdateLinks(LinesFor(held));
        return;
    case HOMDragSessionSet::kDragEnded:
    case HOMDragSessionSet::kClicked:
        // In swap mode held is the node picked by the first click and has to outlast the session's
        // end; OnItemClick clears it there. Otherwise DropNode runs while held is still set, and
        // progress is updated once it is null.
        if (held && !swapItems) {
            LINK_NODE* dropped = held;
            GlowOff(dropped);
            DropNode(dropped);
            held = nullptr;
            UpdateProgress();
        }
        return;
    default:
        return;
    }
}

// --- Clicks and hover ---------------------------------------------------------------------------

int32_t HOMMinigameLinksBase::ClickPrelude(HOMItem* item)
{
    return HOMMinigameBase::ClickPrelude(item, {.refuseWhileClosing = true, .endEffectAfterRules = true});
}

int32_t HOMMinigameLinksBase::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // A result of 0 or more is the final answer to the click; a negative one lets the swap logic
    // go on.
    const int32_t early = ClickPrelude(item);
    if (early >= 0)
        return early;
    if (swapItems && IsInteractive()) {
        // A second click on the held piece lets it go. Tested before the swap below, which would
        // otherwise exchange the node with itself.
        if (held && item == held->item) {
            GlowOff(held);
            GlowOff(hover);
            held = hover = nullptr;
            UpdateProgress();
            return 1;
        }
        LINK_NODE* node = NodeOf(item);
        if (node && CanSelectNode(node)) {
            if (!held) {
                held = node;
                node->item->SetGlowing(true, true, false, std::string());
                // Only another node's glow is put out here: the clicked node has just received its
                // glow as the held one.
                if (hover && hover != node)
                    GlowOff(hover);
                hover = nullptr;
            } else {
                GlowOff(held);
                GlowOff(node);
                SwapNodePositions(held, node);
                hover = held = nullptr;
            }
            UpdateProgress();
            return 1;
        }
    }
    return (hover && item == hover->item) || (held && item == held->item) ? 1 : 0;
}

void HOMMinigameLinksBase::UpdateHover()
{
    HOMItem* under = room ? room->GetHoveredItem() : nullptr;
    LINK_NODE* candidate = nullptr;
    if (under)
        for (LINK_NODE* node : nodes)
            if (node->item == under && CanSelectNode(node)) {
                candidate = node;
                break;
            }
    // An unchanged hover returns before any glow is touched.
    if (candidate == hover && (!hover || hover->item))
        return;
    const HOMItemRegistry& registry = HOMItemRegistry::Get();
    if (hover && hover->item && !registry.IsHighlighted(hover->item))
        GlowOff(hover);
    hover = candidate;
    if (!hover)
        return;
    // A highlighted item is not taken as hover, so its glow is left as it is. With hover back at
    // null, the next tick compares again and takes the item once the highlight is gone.
    if (registry.IsHighlighted(hover->item))
        hover = nullptr;
    else
        hover->item->SetGlowing(true, false, false, std::string());
}

// --- Rounds and completion -----------------------------------------------------------------------

bool HOMMinigameLinksBase::IsRoundComplete()
{
    if (!data)
        return true;
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    // Solve may leave done unset, hence the second test: the round ends only after done has really
    // been set.
    if (!done) {
        if (IsSolved())
            Solve();
        if (!done)
            return false;
    }
    return EndWonRound([this] {
        for (LINK_NODE* node : nodes)
            PlayEndAnimation(node->item);
    });
}

} // namespace hom
