/*
 * Judges a round by the states, volumes and angles of the items behind its active nodes. A trigger
 * click only raises checkPending, and CheckSequence later gives the verdict. In an ordered round
 * the registry's events collect changed items in changedItems, and Tick passes them to CheckOrder
 * before the base class ticks. CheckOrder keeps the highest Order reached so far and sets
 * orderBroken, which makes CheckSequence fail until SetupRound clears it. The registry holds a raw
 * pointer to the puzzle, so each subscription must be ended by SetupRound, Close or the
 * destructor.
 */
#include "hom/minigames/kinds/sequencer/hom_minigame_itemstates.h"

#include <algorithm>
#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

// Only absorbs rounding, so a rotation must in effect equal CorrectAngle.
constexpr float kAngleTolerance = 0.00001f;
// The events after which an item's state or place may differ, and so its node may have become
// correct.
constexpr HOMItemRegistry::Channel kChangeChannels[] = {HOMItemRegistry::kMinigameItemPressed,
                                                        HOMItemRegistry::kDragEnded};
constexpr HOMItemRegistry::Channel kGoneChannels[] = {HOMItemRegistry::kRemoved, HOMItemRegistry::kDestroyed};


// The entry's "Order"; false when it has none.
bool EntryOrder(const ItemListEntry* entry, int32_t& order)
{
    if (!entry)
        return false;
    const num::ParamSet params(entry->params);
    // Asks for the key itself, so that an Order of 0 is told apart from no Order at all.
    if (!params.Find("Order"))
        return false;
    order = params.GetInt("Order", 0);
    return true;
}

} // namespace


HOMMinigameItemStates::~HOMMinigameItemStates() { Subscribe(false); }

void HOMMinigameItemStates::ReadSettings()
{
    alwaysReset = GetCustomFlag("AlwaysReset");
    alwaysVisible = GetCustomFlag("AlwaysVisible");
    lockCorrect = GetCustomFlag("LockCorrect");
    isOrdered = GetCustomFlag("IsOrdered");
}

void HOMMinigameItemStates::InitFromItemList()
{
    HOMMinigameSequencerBase::InitFromItemList();
    // Resets every item of the room, including those that belong to no node.
    if (alwaysReset && room)
        for (HOMItem* item : room->items)
            if (item)
                item->Reset();
}

// Each test applies only where the data asks for it. An item without a state machine skips the
// volume and state tests, and an entry without CorrectAngle skips the angle, so a node with
// neither counts as correct.
bool HOMMinigameItemStates::IsNodeCorrect(const Node* node)
{
    if (!node || !node->item)
        return false;
    if (const auto* machine = dynamic_cast<const HOMItemState*>(node->item->state)) {
        if (machine->HasCorrectVolume() && !machine->IsInCorrectVolume(false))
            return false;
        if (!machine->IsCorrect())
            return false;
    }
    if (node->entry) {
        const num::ParamSet params(node->entry->params);
        // Written so that an angle that is no number is never met.
        if (params.Find("CorrectAngle") &&
            !(std::fabs(node->item->rotation - params.GetFloat("CorrectAngle", 0.0f)) <= kAngleTolerance))
            return false;
    }
    return true;
}

bool HOMMinigameItemStates::CheckSequence()
{
    if (orderBroken)
        return false;
    // Nodes without an item are passed over here, since IsNodeCorrect would refuse them and the
    // round could never be won.
    for (Node* node : nodes)
        if (IsActiveNode(node) && node->item && !IsNodeCorrect(node))
            return false;
    return true;
}

int32_t HOMMinigameItemStates::OnNodeClicked(Node* node)
{
    // With LockCorrect a click on a node that is already right is swallowed, so the player cannot
    // click it out of its correct state.
    return lockCorrect && IsNodeCorrect(node) ? kClickSwallowed : 0;
}

int32_t HOMMinigameItemStates::OnTriggerClicked(Node* trigger)
{
    checkPending = true;
    // Kept until the verdict, because OnSequenceWrong runs the actions named in this trigger's
    // data.
    lastTrigger = trigger;
    return 1;
}

void HOMMinigameItemStates::OnSequenceWrong()
{
    // The action runs on the trigger's own item, or in the room when it has none. A check raised
    // by a broken order alone has no trigger and runs nothing.
    if (lastTrigger && !lastTrigger->data.empty()) {
        if (lastTrigger->item)
            lastTrigger->item->RunAction(lastTrigger->data);
        else if (room)
            room->RunNamedActions(lastTrigger->data, nullptr);
    }
    lastTrigger = nullptr;
}

void HOMMinigameItemStates::UpdateNodeVisibility(Node* node, bool instant)
{
    if (!alwaysVisible)
        HOMMinigameSequencerBase::UpdateNodeVisibility(node, instant);
}

void HOMMinigameItemStates::SetupRound(int32_t newRound)
{
    // Starts below 0 so that a node with Order 0 can be the first.
    highestOrder = -1;
    orderBroken = false;
    lastTrigger = nullptr;
    changedItems.clear();
    // The subscription is dropped while the base sets up the round, so item events fired by the
    // setup are not taken for the player's changes.
    Subscribe(false);
    HOMMinigameSequencerBase::SetupRound(newRound);
    if (isOrdered)
        Subscribe(true);
}

void HOMMinigameItemStates::Subscribe(bool on)
{
    // Makes repeated calls harmless: Close and the destructor may both unsubscribe, and no handler
    // is registered twice.
    if (on == subscribed)
        return;
    subscribed = on;
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    for (HOMItemRegistry::Channel channel : kChangeChannels) {
        if (on)
            registry.Event(channel).Subscribe(this, &OnItemChanged, nullptr);
        else
            registry.Event(channel).Unsubscribe(this);
    }
    for (HOMItemRegistry::Channel channel : kGoneChannels) {
        if (on)
            registry.Event(channel).Subscribe(this, &OnItemGone, nullptr);
        else
            registry.Event(channel).Unsubscribe(this);
    }
}

void HOMMinigameItemStates::OnItemChanged(HOMItem* item, void* self, void* /*user*/)
{
    auto* game = static_cast<HOMMinigameItemStates*>(self);
    if (!item || item->room != game->room)
        return;
    // An item is noted once however many events it sends before the next tick. It is only noted
    // here; CheckOrder judges it later.
    if (std::find(game->changedItems.begin(), game->changedItems.end(), item) == game->changedItems.end())
        game->changedItems.push_back(item);
}

void HOMMinigameItemStates::OnItemGone(HOMItem* item, void* self, void* /*user*/)
{
    auto* game = static_cast<HOMMinigameItemStates*>(self);
    if (game->lastTrigger && game->lastTrigger->item == item)
        game->lastTrigger = nullptr;
    // A changed item that goes must not be looked at on the next tick.
    game->changedItems.erase(std::remove(game->changedItems.begin(), game->changedItems.end(), item),
                             game->changedItems.end());
}

void HOMMinigameItemStates::Tick(float dt)
{
    if (isOrdered) {
        // The list is moved out first, so items noted while the loop runs wait for the next tick
        // instead of growing the vector being walked. The clear gives the moved-from vector a
        // known state.
        const std::vector<HOMItem*> changed = std::move(changedItems);
        changedItems.clear();
        for (HOMItem* item : changed)
            CheckOrder(item);
        if (orderBroken)
            checkPending = true;
    }
    HOMMinigameSequencerBase::Tick(dt);
}

void HOMMinigameItemStates::CheckOrder(HOMItem* item)
{
    if (orderBroken)
        return;
    for (Node* node : nodes) {
        if (node->item != item || !IsActiveNode(node))
            continue;
        int32_t order = 0;
        // A change that leaves the node incorrect, or a node without Order, neither counts as a
        // step nor breaks the order.
        if (!IsNodeCorrect(node) || !EntryOrder(node->entry, order))
            return;
        // With Orders 1, 2 and 3, solving 1 and then 3 raises highestOrder to 3, and solving 2
        // afterwards breaks the order. Nodes of equal Order may be solved in either sequence.
        if (order < highestOrder)
            orderBroken = true;
        else
            highestOrder = order;
        return;
    }
}

void HOMMinigameItemStates::ResetItemStates(bool activeOnly)
{
    for (Node* node : nodes)
        if (node->item && (!activeOnly || node->active))
            node->item->Reset();
}

void HOMMinigameItemStates::Reset(const MinigameResetItem* /*record*/)
{
    // The holder's reset items never ask for a full reset: the current
    // round's nodes go back to their first states.
    lastTrigger = nullptr;
    // Must come before SetupRound, which empties changedItems and so drops any changes noted while
    // the items go back.
    ResetItemStates(true);
    SetupRound(round);
}

void HOMMinigameItemStates::Close()
{
    lastTrigger = nullptr;
    changedItems.clear();
    Subscribe(false);
    HOMMinigameSequencerBase::Close();
}

int32_t HOMMinigameItemStates::ShowHint(int32_t /*value*/)
{
    std::vector<Node*> candidates;
    Node* ordered = nullptr;
    int32_t orderedValue = 0;
    for (Node* node : nodes) {
        if (!IsActiveNode(node) || !node->entry || !node->item || IsNodeCorrect(node))
            continue;
        int32_t order = 0;
        if (!isOrdered || !EntryOrder(node->entry, order)) {
            // Nodes free of any order can all be hinted; of the ordered ones only the next in line
            // is.
            candidates.push_back(node);
        } else if (order >= highestOrder && (!ordered || order < orderedValue)) {
            ordered = node;
            orderedValue = order;
        }
    }
    // With highestOrder 2 and wrong nodes of Orders 1, 3 and 5, the choice is 3: solving 1 now
    // would break the order, and 5 would put 3 out of reach. It then joins the unordered nodes in
    // the random draw.
    if (ordered)
        candidates.push_back(ordered);
    if (candidates.empty())
        return 0;
    Node* chosen = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    if (room)
        room->HintItem(chosen->item, 0);
    return 2;
}

} // namespace hom
