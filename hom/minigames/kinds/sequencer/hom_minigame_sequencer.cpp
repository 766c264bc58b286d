/*
 * Turns the minigame's item list into typed nodes and runs the cycle of input, check and round
 * change that the kinds fill in. SetData builds the nodes and Open applies the current round to
 * them. By default a trigger click or signal only raises checkPending; the next Tick runs
 * CheckSequence and stores the answer in roundSolved, which IsRoundComplete uses to start the next
 * round or solve the game. The sequence holds borrowed pointers to the nodes, so both have to be
 * emptied together.
 */
#include "hom/minigames/kinds/sequencer/hom_minigame_sequencer.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_sequencer";

} // namespace

HOMMinigameSequencerBase::HOMMinigameSequencerBase(HOMRoom* playRoom) : HOMMinigameBase(playRoom)
{
    familyCode = kFamily;
}

HOMMinigameSequencerBase::~HOMMinigameSequencerBase() { ClearNodes(); }

// The sequence points at the nodes freed here, so it is emptied first and never holds a dangling
// pointer.
void HOMMinigameSequencerBase::ClearNodes()
{
    sequence.clear();
    DeleteOwned(nodes);
}

// Brackets inside the data survive because the outermost pair is used: "node[a[1]]" gives "node"
// and "a[1]". Text that starts with "[" has no keyword in front, so it stays whole with empty
// data.
void HOMMinigameSequencerBase::SplitKeyword(const std::string& text, std::string& keyword, std::string& data)
{
    const size_t open = text.find('[');
    const size_t close = text.rfind(']');
    if (open == std::string::npos || open == 0 || close == std::string::npos || close < open) {
        keyword = text;
        data.clear();
        return;
    }
    keyword = text.substr(0, open);
    // For "node[ab]" open is 4 and close is 7, so two characters are taken from position 5.
    data = text.substr(open + 1, close - open - 1);
}

bool HOMMinigameSequencerBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    SetUpFromRow(true);
    if (!itemList)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Could not find itemlist " << data->ItemList
                                         << " for minigame " << data->Name << " !!!";
    // A successful RestoreValue has already read the item list, so it is read here only for a
    // fresh start; a second read would build all the nodes again.
    if (RestoreState(data))
        freshStart = false;
    else
        InitFromItemList();
    return unbounded;
}

// The range test comes before any change, so a refused value leaves nodes and round as they were.
// With three rounds in the data 0 to 2 pass; a round count of zero or less is treated as one, so
// only 0 passes.
bool HOMMinigameSequencerBase::RestoreValue(int32_t value)
{
    // The round comes from the player's profile: one the data no longer has
    // would leave the puzzle without a melody, password or nodes.
    const int32_t dataRounds = data ? data->Rounds : 1;
    if (value < 0 || value >= std::max(dataRounds, 1)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Stored round " << value << " of minigame " << GetName()
                                         << " is outside 0 to " << std::max(dataRounds, 1) - 1
                                         << "; the puzzle starts afresh";
        return false;
    }
    InitFromItemList();
    // Only the number is set. The nodes just built are inactive until Open hands this round to
    // SetupRound.
    round = value;
    return true;
}

// Reads the list from scratch, so a repeated call replaces the nodes and does not double them. An
// entry passes SkipEntry, the item test, HandleEntry and ParseNodeType in that order, and the
// first that takes or rejects it ends its turn.
void HOMMinigameSequencerBase::InitFromItemList()
{
    ClearNodes();
    rounds = data ? data->Rounds : 1;
    if (!itemList) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to init sequencer game due to missing ItemList data!!";
        return;
    }
    for (const ItemListEntry& entry : itemList->entries) {
        HOMItem* item = entry.item.empty() || !room ? nullptr : room->FindItem(entry.item, false, nullptr);
        std::string keyword;
        std::string text;
        SplitKeyword(entry.customData, keyword, text);
        // Asked before the item test, so a kind can take entries that name no room item without a
        // warning. The item may therefore be missing at this point, while HandleEntry gets one
        // that was found.
        if (SkipEntry(entry, keyword, text))
            continue;
        if (!item) {
            LOG_MSG(util::MSG_WARNING, kLog) << "Unable to find item " << entry.item << " in room!!";
            continue;
        }
        if (HandleEntry(item, entry, keyword, text))
            continue;
        const int32_t type = ParseNodeType(keyword);
        if (type < 0) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized type '" << entry.customData
                                             << "' for ItemList node '" << entry.item << "' !!";
            continue;
        }
        // The node keeps a pointer into itemList->entries, so that list must stay in place as long
        // as the nodes do.
        Node* node = NewNodeOf(type, item, &entry);
        node->data = text;
        AddNode(node);
    }
}

int32_t HOMMinigameSequencerBase::ParseNodeType(const std::string& keyword)
{
    if (util::EqualsNoCase(keyword, "node"))
        return kNode;
    if (util::EqualsNoCase(keyword, "trigger"))
        return kTrigger;
    if (util::EqualsNoCase(keyword, "guide"))
        return kGuide;
    // A negative type makes InitFromItemList log the entry and leave it out, so a kind with
    // keywords of its own has to override this.
    return kUnset;
}

HOMMinigameSequencerBase::Node* HOMMinigameSequencerBase::NewNodeOf(int32_t type, HOMItem* item,
                                                                    const ItemListEntry* entry)
{
    Node* node = NewNode();
    node->type = type;
    node->item = item;
    node->entry = entry;
    return node;
}

void HOMMinigameSequencerBase::AddNode(Node* node)
{
    if (!node)
        return;
    // New nodes take no part in a round until SetupRound has compared their entry's range with it.
    node->active = false;
    nodes.push_back(node);
}

// Starts a round with an empty input. A node without an entry has no round range and stays
// inactive.
void HOMMinigameSequencerBase::SetupRound(int32_t newRound)
{
    sequence.clear();
    round = newRound;
    for (Node* node : nodes)
        node->active = node->entry && IsRoundInRange(node->entry->roundMin, node->entry->roundMax);
    // Round 0 sets visibility at once; any later round, a restored one included, goes through the
    // item animations where there are some.
    for (Node* node : nodes)
        if (node->item)
            UpdateNodeVisibility(node, round == 0);
}

// The range counts rounds from 1 while the member counts from 0: with round at 1, a range of 2 to
// 3 holds. A start of zero or less, or an end before the start, means no limit, and a game of one
// round ignores ranges.
bool HOMMinigameSequencerBase::IsRoundInRange(int32_t from, int32_t to)
{
    if (from <= 0 || to < from || rounds <= 1)
        return true;
    return round + 1 >= from && round + 1 <= to;
}

void HOMMinigameSequencerBase::UpdateNodeVisibility(Node* node, bool instant)
{
    HOMItem* item = node ? node->item : nullptr;
    if (!item)
        return;
    if (instant) {
        item->TempInvisible = !node->active;
        item->RefreshVisibility(true);
        return;
    }
    // An item already in the wanted state is left alone, so nodes that stay from one round to the
    // next do not animate again. Without itemAnim, or when it returns false, the item is switched
    // directly.
    const bool visible = item->IsVisible();
    if (node->active && !visible) {
        if (!itemAnim || !itemAnim->OnReveal(item, 0)) {
            item->TempInvisible = false;
            item->RefreshVisibility(true);
        }
    } else if (!node->active && visible) {
        if (!itemAnim || !itemAnim->OnRemove(item, 0)) {
            item->TempInvisible = true;
            item->RefreshVisibility(true);
        }
    }
}

void HOMMinigameSequencerBase::Open()
{
    SetupRound(round);
    CreateEndDelay(false);
    HOMMinigameBase::Open();
}

int32_t HOMMinigameSequencerBase::OnItemClick(HOMGameItem* clicked)
{
    // Holds the input still between the trigger and the check, and after a solved round until the
    // next one is set up.
    if (roundSolved || checkPending)
        return kClickSwallowed;
    if (done || closing || HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockItems))
        return 0;
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return kClickSwallowed;
    }
    HOMItem* item = GetGameItem(clicked);
    if (!item)
        return 0;
    if (item->IsBusy() || (rules && !rules->AllowItemClick(item)))
        return kClickSwallowed;
    if (rules && rules->HandleItemClick(item))
        return 1;
    Node* node = FindNodeByItem(item);
    if (!node)
        return 0;
    int32_t result = 0;
    if (node->type == kNode)
        result = OnNodeClicked(node);
    else if (node->type == kTrigger)
        result = OnTriggerClicked(node);
    else if (node->type == kGuide)
        result = OnGuideClicked(node);
    else if (node->type >= 3 && node->type <= 8)
        result = OnOtherNodeClicked(node);
    else
        return 0;
    // Reached for every node type handled above, whatever its handler returned; the earlier exits
    // leave progress untouched.
    UpdateProgress();
    return result;
}

int32_t HOMMinigameSequencerBase::OnNodeClicked(Node* /*node*/) { return kClickSwallowed; }

// Only asks for the check, so several presses before the next Tick lead to a single test. IsBusy
// reports true in the meantime.
int32_t HOMMinigameSequencerBase::OnTriggerClicked(Node* /*node*/)
{
    checkPending = true;
    return 1;
}

// Returns true for every "trigger" signal, even one that names a wrong item, so the caller sees it
// as handled. Without an argument the check is requested directly; with one it goes through
// OnTriggerClicked, where a kind may act differently.
bool HOMMinigameSequencerBase::OnSignal(const std::string& name, const std::string& argument, HOMItem* /*item*/)
{
    // Other names go on to the base's signal handling ("close", "reset").
    if (!util::EqualsNoCase(name, "trigger"))
        return false;
    if (argument.empty()) {
        checkPending = true;
        return true;
    }
    Node* node = FindNodeByItemName(argument);
    if (!node) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No trigger item '" << argument << "' found!!";
        return true;
    }
    if (node->type != kTrigger) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Item '" << argument << "' is not a trigger!!";
        return true;
    }
    OnTriggerClicked(node);
    return true;
}

void HOMMinigameSequencerBase::Tick(float dt)
{
    if (checkPending) {
        // Lowered before the kind's code runs, so a check requested from inside these calls is
        // kept for the next tick.
        checkPending = false;
        roundSolved = CheckSequence();
        if (roundSolved) {
            OnSequenceCorrect();
        } else {
            OnSequenceWrong();
            // ResetInput gets the first chance to clear; the sequence is emptied here only if it
            // returns false. A kind whose ClearsOnWrong is false keeps the wrong input.
            if (ClearsOnWrong() && !ResetInput())
                sequence.clear();
        }
    }
    HOMMinigameBase::Tick(dt);
}

// Drives the rounds as well as answering: a call may set up the next round or solve the game.
bool HOMMinigameSequencerBase::IsRoundComplete()
{
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!done) {
        if (!roundSolved || !CanFinishRound())
            return false;
        // With three rounds, 0 and 1 move on and 2 falls through to the end. A skipped game does
        // not play the remaining rounds.
        if (!skipped && round < rounds - 1) {
            ++round;
            // Clearing this lets clicks through again and stops the next call from advancing a
            // second time.
            roundSolved = false;
            SetupRound(round);
            return false;
        }
        // roundSolved stays set when the kind is not ready, so the next call asks again.
        if (!IsComplete())
            return false;
        Solve();
    }
    return EndWonRound([this] {
        for (Node* node : nodes)
            if (node->active && node->type == kNode)
                PlayEndAnimation(node->item);
    });
}

void HOMMinigameSequencerBase::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    // A check left pending would let the next Tick overwrite roundSolved with the result of the
    // player's unfinished input.
    checkPending = false;
    roundSolved = true;
}

bool HOMMinigameSequencerBase::IsBusy() { return checkPending || HOMMinigameBase::IsBusy(); }

// Adds to the caller's flags and keeps those already set. Guides and displays have types above
// kTrigger and are left out.
bool HOMMinigameSequencerBase::GetItemState(HOMItem* item, int32_t& flags)
{
    const Node* node = FindNodeByItem(item);
    if (!node)
        return false;
    if (node->type > kTrigger)
        flags |= kItemLeftOut;
    else
        flags |= kItemClickable;
    return true;
}

int32_t HOMMinigameSequencerBase::IndexOf(const Node* node, bool inSequence) const
{
    const std::vector<Node*>& list = inSequence ? sequence : nodes;
    const auto found = std::find(list.begin(), list.end(), node);
    return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

HOMMinigameSequencerBase::Node* HOMMinigameSequencerBase::FindNodeByItemName(const std::string& name) const
{
    for (Node* node : nodes)
        if (node->item && util::EqualsNoCase(node->item->name, name))
            return node;
    return nullptr;
}

// The item is tested for null because nodes may have no item, and a null search would otherwise
// match one of them.
HOMMinigameSequencerBase::Node* HOMMinigameSequencerBase::FindNodeByItem(const HOMItem* item) const
{
    for (Node* node : nodes)
        if (item && node->item == item)
            return node;
    return nullptr;
}

bool HOMMinigameSequencerBase::AddToSequence(Node* node)
{
    if (!node || (!AllowsRepeat() && IndexOf(node, true) >= 0))
        return false;
    sequence.push_back(node);
    return true;
}

// From A, B, C index 1 leaves A, C, while index 3 drops C.
bool HOMMinigameSequencerBase::RemoveFromSequence(int32_t index)
{
    if (sequence.empty())
        return false;
    if (index < 0 || index >= static_cast<int32_t>(sequence.size()))
        sequence.pop_back();
    else
        sequence.erase(sequence.begin() + index);
    return true;
}

// Appends to the list without emptying it, so the count covers only the nodes added by this call.
int32_t HOMMinigameSequencerBase::CollectNodesOfType(std::vector<Node*>& list, int32_t type, bool activeOnly) const
{
    int32_t count = 0;
    for (Node* node : nodes)
        if (node->type == type && (!activeOnly || node->active)) {
            list.push_back(node);
            ++count;
        }
    return count;
}

} // namespace hom
