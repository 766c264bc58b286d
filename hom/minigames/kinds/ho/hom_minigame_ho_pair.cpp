/*
 * Builds the pair scene's sets from the item list and lets clicks, hints and drawing work on one
 * shared state: pairSets holds the sets still to be found, and currentPair points at the one being
 * selected. Which objects are selected is not stored here but read back through IsSelected, so the
 * glow set by SetGlowing doubles as the selection. SetupItems or RestoreState has to fill pairSets
 * before a click can select an object. OnItemClick then opens a set, and FindCurrentPair marks its
 * entries found and erases it. RenderBack and RenderTop work as a couple around the drawing of a
 * dragged object.
 */
#include "hom/minigames/kinds/ho/hom_minigame_ho_pair.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/sys_opt/shown_popups.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ho_pair";

// Pair sets by the lower-case name of their CustomData.
using PairCollection = std::map<std::string, std::unique_ptr<HOMMinigameHOPair::HO_PAIRSET>>;

bool Contains(const std::vector<HOMItem*>& items, const HOMItem* item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Finds or makes the set for a CustomData. The key is lower-cased, so "Shoe" and "shoe" share a
// set, while name keeps the spelling of the first row. The set lives on the heap, so the reference
// stays good when the map grows or the owning pointer is moved out of it.
HOMMinigameHOPair::HO_PAIRSET& SetNamed(PairCollection& sets, const std::string& name)
{
    std::unique_ptr<HOMMinigameHOPair::HO_PAIRSET>& set = sets[util::ToLower(name)];
    if (!set)
        set.reset(new HOMMinigameHOPair::HO_PAIRSET{name, {}});
    return *set;
}

// Takes a set out of the collection at random.
std::unique_ptr<HOMMinigameHOPair::HO_PAIRSET> DrawSet(PairCollection& sets)
{
    // The collection must not be empty, or the remainder below divides by zero. A map has no
    // random access, so the iterator is stepped: with 3 sets and a random value of 7, 7 % 3 = 1
    // takes the second set in key order.
    auto at = sets.begin();
    std::advance(at, static_cast<size_t>(math::CrtRand()) % sets.size());
    // Moved out before the erase, which would otherwise destroy the set along with its map node.
    std::unique_ptr<HOMMinigameHOPair::HO_PAIRSET> set = std::move(at->second);
    sets.erase(at);
    return set;
}

} // namespace

void RegisterHOPair(HOMMinigameFactory& factory)
{
    factory.Register("ho_pair", &MakeMinigame<HOMMinigameHOPair>, false);
    factory.Register("ho_multipair", &MakeMinigame<HOMMinigameHOMultiPair>, false);
}

HOMMinigameHOPair::~HOMMinigameHOPair()
{
    // The room may have gone first: only its live items are touched.
    const HOMItemRegistry& registry = HOMItemRegistry::Get();
    // The flag gets back the value it had before HideForDrag, so an object that was already left
    // out of the drawing stays left out.
    if (hiddenForDrag_ && registry.Contains(hiddenForDrag_))
        hiddenForDrag_->renderSuppressed = suppressedBefore_;
    // The glow is cleared directly and not through SetSelected, so no deactivate sound plays while
    // the scene is torn down.
    if (currentPair)
        for (HOMItem* item : currentPair->items)
            if (registry.Contains(item) && IsSelected(item))
                item->SetGlowing(false, false, false, std::string());
}

void HOMMinigameHOPair::ReadSettings()
{
    HOMMinigameHO::ReadSettings();
    toggleSelection = GetCustomFlag("ToggleSelection");
    resetOnWrong = GetCustomFlag("ResetOnWrong");
    hintPair = GetCustomFlag("HintPair");
    clickDrag = GetCustomFlag("ClickDrag");
    dragPrimary = GetCustomFlag("DragPrimary");
    useActivateSound = GetCustomFlag("UseActivateSound");
    // Dragging follows the one object FirstSelected returns, but a larger set can have several
    // selected at once. DragPrimary may stay set, as it is read only together with clickDrag.
    if (clickDrag && IsMultiPair()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "ClickDrag and multipair behavior is not compatible!!";
        clickDrag = false;
    }
}

// Sorts the list's rows into sets by CustomData, then draws whole sets at random until ItemC of
// them are in play. Rows without CustomData, external or group rows and rows with no object in the
// room are logged and skipped.
void HOMMinigameHOPair::SetupItems()
{
    if (!data || !room || !itemList)
        return;
    groupsUsed = 0;
    groupRows = 0;
    // Cleared before the sets are destroyed, because it points at one of them.
    currentPair = nullptr;
    pairSets.clear();
    PairCollection statics;
    PairCollection randoms;
    for (const ItemListEntry& row : itemList->entries) {
        if (row.customData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Itemlist item " << row.item
                                             << " does not have any CustomData!!";
            continue;
        }
        if (row.isExternal || row.isGroup) {
            LOG_MSG(util::MSG_BADDATA, kLog)
                << "Warning: HO Pairs minigame does not support IsExternal or IsGroup for item " << row.item << " !!";
            continue;
        }
        HOMItem* item = FindItemByName(room->items, row.item);
        if (!item) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Could not find item " << row.item << " in room!!";
            continue;
        }
        // Static and random rows are gathered apart. Two rows with the same CustomData but a
        // different isStatic therefore land in two sets and do not pair up.
        HO_PAIRSET& set = SetNamed(row.isStatic ? statics : randoms, row.customData);
        if (set.items.size() >= 2 && !IsMultiPair()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Item pair " << set.name << " has more than 2 items!!";
            continue;
        }
        set.items.push_back(item);
    }
    // Draws until enough pairs are played or no set is left: a list with
    // fewer complete pairs than ItemC plays what it has.
    std::vector<HOMItem*> chosen;
    int32_t wanted = data->ItemC;
    // Each pass takes one set out, so the loop ends even when every set is incomplete. With ItemC
    // 3, two complete static sets and four random ones, both static sets are drawn first and then
    // one random set.
    while (wanted > 0 && !(statics.empty() && randoms.empty())) {
        std::unique_ptr<HO_PAIRSET> set = DrawSet(statics.empty() ? randoms : statics);
        // A set of one object is dropped without lowering wanted, so another set is drawn in its
        // place.
        if (set->items.size() < 2) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!! Item pair " << set->name << " is incomplete!!";
            continue;
        }
        // The members go in side by side and in the same order as pairSets.
        chosen.insert(chosen.end(), set->items.begin(), set->items.end());
        pairSets.push_back(std::move(set));
        --wanted;
    }
    // Also reached when ItemC is zero or less, as the loop then draws nothing.
    if (chosen.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No suitable items found for HO Pair game " << data->Name << " !!";
        items.clear();
        groups.clear();
        initFailed = true;
        return;
    }
    BuildItemList(chosen);
}

// Entries already found are skipped, so only sets still open come back. A selection is not
// restored: the player starts again with no current pair.
bool HOMMinigameHOPair::RestoreState(const MinigameInfo* row)
{
    if (!HOMMinigameHO::RestoreState(row))
        return false;
    currentPair = nullptr;
    pairSets.clear();
    PairCollection sets;
    std::vector<HO_PAIRSET*> order;
    for (const HO_ITEM& entry : items) {
        if (entry.found || !entry.item || !entry.info)
            continue;
        const ItemListEntry* listRow = nullptr;
        // The row is looked at only when the lookup succeeded; the order of the two tests matters,
        // as listRow is null otherwise.
        const bool known = FindListRow(entry.info->name, &listRow, false) && !listRow->customData.empty();
        HO_PAIRSET* set = known ? &SetNamed(sets, listRow->customData) : nullptr;
        if (!set || (!IsMultiPair() && set->items.size() >= 2)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Invalid item " << entry.item->name << " loaded for minigame "
                                             << row->Name << " !!";
            // The base restore has already succeeded here, so the room's objects are reset before
            // the failure is reported.
            if (room) {
                for (HOMItem* item : room->items)
                    item->Reset();
                room->RefreshItems();
            }
            return false;
        }
        // The map sorts by name, which would lose the order of the entries, so each set is noted
        // when its first object arrives. The noted pointers survive later insertions because the
        // sets are on the heap.
        if (set->items.empty())
            order.push_back(set);
        set->items.push_back(entry.item);
    }
    // In the order of the entries, as they were drawn.
    for (HO_PAIRSET* set : order)
        pairSets.push_back(std::move(sets[util::ToLower(set->name)]));
    return true;
}

bool HOMMinigameHOPair::IsSelected(const HOMItem* item) { return HOMItemRegistry::Get().IsHighlighted(item); }

void HOMMinigameHOPair::SetSelected(HOMItem* item, bool on)
{
    if (!item)
        return;
    // Has to come before SetGlowing, which changes what IsSelected answers. The deactivate sound
    // plays only for an object that really was selected.
    if (useActivateSound && (on || IsSelected(item)))
        GetItemServices().PlayItemEvent(item->info, on ? HOMAudioManager::kOnActivate : HOMAudioManager::kOnDeactivate,
                                        true);
    item->SetGlowing(on, on, false, std::string());
}

void HOMMinigameHOPair::DropSelection()
{
    if (currentPair)
        for (HOMItem* item : currentPair->items)
            if (IsSelected(item))
                SetSelected(item, false);
    currentPair = nullptr;
}

// Goes by the order within the set, not by the order of the clicks. In a plain pair at most one
// object is selected, since the second click completes the pair.
HOMItem* HOMMinigameHOPair::FirstSelected() const
{
    if (!currentPair)
        return nullptr;
    for (HOMItem* item : currentPair->items)
        if (IsSelected(item))
            return item;
    return nullptr;
}

// Half the rotated extent is taken off to centre the object on the pointer: a cursor at (400, 300)
// and an extent of (80, 60) give (360, 270) before the drag offset is added.
math::Vec2 HOMMinigameHOPair::DragPosition(HOMItem* item)
{
    return input::Mouse::Instance().GetCursorPos(0) - item->GetRotatedExtent() * 0.5f +
           HOMDragItem::Get().GetDragOffset();
}

// Null as well for an object whose set has been found, because FindCurrentPair erases such sets.
HOMMinigameHOPair::HO_PAIRSET* HOMMinigameHOPair::FindPairSet(const HOMItem* item) const
{
    for (const std::unique_ptr<HO_PAIRSET>& set : pairSets)
        if (Contains(set->items, item))
            return set.get();
    return nullptr;
}

// Needs a current pair; OnItemClick calls it when the click supplies the last unselected object.
void HOMMinigameHOPair::FindCurrentPair()
{
    // The dragged object is put down first: once the glow is cleared below, FirstSelected no
    // longer finds it.
    if (clickDrag)
        if (HOMItem* dragged = FirstSelected())
            dragged->SetPosUnsaved(DragPosition(dragged), true);
    // A copy, so the loop does not lean on the set while the calls below run.
    const std::vector<HOMItem*> found = currentPair->items;
    for (HOMItem* item : found) {
        // The selected glow goes; the found transition takes the object.
        item->SetGlowing(false, false, false, std::string());
        OnItemCorrect(item, 0, true);
        for (HO_ITEM& entry : items)
            if (entry.item == item)
                entry.found = true;
        PlayFoundTransition(item, nullptr);
        if (itemAnim)
            itemAnim->OnRemove(item, 0);
    }
    // Kept only to compare addresses. The erase destroys the set, so currentPair is cleared
    // beforehand and never points at a dead one.
    const HO_PAIRSET* done = currentPair;
    currentPair = nullptr;
    pairSets.erase(std::remove_if(pairSets.begin(), pairSets.end(),
                                  [done](const std::unique_ptr<HO_PAIRSET>& set) { return set.get() == done; }),
                   pairSets.end());
}

// The first click opens a set and selects the object; later clicks add to the selection, complete
// it, drop it or count as wrong. Paths that get past the readiness check refresh the list before
// they return.
int32_t HOMMinigameHOPair::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    if (const std::optional<int32_t> settled = SettleClick(item, {}))
        return *settled;
    // An object that belongs to no open entry is left to others with 0, and is not counted as
    // wrong.
    if (std::none_of(items.begin(), items.end(), [item](const HO_ITEM& e) { return !e.found && e.item == item; }))
        return 0;
    if (!IsItemReady(item))
        return kClickSwallowed;
    if (!currentPair) {
        HO_PAIRSET* set = FindPairSet(item);
        // With DragPrimary only the first object of a set can start it. Clicking its partner first
        // is swallowed without a penalty.
        if (!set || (clickDrag && dragPrimary && set->items.front() != item)) {
            UpdateProgress();
            return kClickSwallowed;
        }
        currentPair = set;
        SetSelected(item, true);
        UpdateProgress();
        return 1;
    }
    if (IsSelected(item)) {
        if (!toggleSelection) {
            UpdateProgress();
            return kClickSwallowed;
        }
        // The whole selection goes: no object stays selected without a
        // current pair.
        DropSelection();
        UpdateProgress();
        return 1;
    }
    // The selection survives a wrong object unless ResetOnWrong is set.
    if (!Contains(currentPair->items, item)) {
        OnItemWrong(item);
        if (resetOnWrong)
            DropSelection();
        UpdateProgress();
        return kClickSwallowed;
    }
    // Counted before the clicked object is selected, so 1 means that this click is the last one
    // needed. In a set of four with two selected the count is 2 and the object is only selected;
    // the next new member finds the set.
    const auto unselected = std::count_if(currentPair->items.begin(), currentPair->items.end(),
                                          [](const HOMItem* member) { return !IsSelected(member); });
    if (unselected == 1)
        FindCurrentPair();
    else
        SetSelected(item, true);
    UpdateProgress();
    return 1;
}

void HOMMinigameHOPair::OnMisclick()
{
    if (currentPair && resetOnWrong) {
        DropSelection();
        UpdateProgress();
    }
    HOMMinigameHO::OnMisclick();
}

// Returns 2 when a hint was given here and 0 when none could be. While a pair is open the hint is
// about that pair alone; otherwise it picks a set or falls back to the base scene's hints.
int32_t HOMMinigameHOPair::ShowHint(int32_t value)
{
    if (!room || IsEndEffectActive(false) || HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockHints))
        return 0;
    if (currentPair) {
        std::vector<HOMItem*> unselected;
        std::vector<HOMItem*> selected;
        for (HOMItem* item : currentPair->items)
            (IsSelected(item) ? selected : unselected).push_back(item);
        if (unselected.empty())
            return 0;
        // Without HintPair a single random partner is shown. With it, a multi-pair set is shown
        // whole, a plain pair is shown as two linked objects, and with ClickDrag only the partner
        // is shown, since the selected object is at the pointer.
        if (!hintPair) {
            room->HintItem(unselected[static_cast<size_t>(math::CrtRand()) % unselected.size()], 0);
        } else if (selected.empty() || IsMultiPair()) {
            if (!clickDrag)
                unselected.insert(unselected.end(), selected.begin(), selected.end());
            room->HintItems(unselected);
        } else if (!clickDrag) {
            room->HintPair(unselected.front(), selected.front());
        } else {
            room->HintItem(unselected.front(), 0);
        }
        return 2;
    }
    const bool primaryOnly = clickDrag && dragPrimary;
    if (!hintPair && !primaryOnly)
        return HOMMinigameHO::ShowHint(value);
    std::vector<HO_PAIRSET*> candidates;
    for (const std::unique_ptr<HO_PAIRSET>& set : pairSets) {
        // A set is worth hinting only with two objects ready, and with DragPrimary its first
        // object must be one of the ready ones, as no other could start it.
        const auto ready = std::count_if(set->items.begin(), set->items.end(),
                                         [this](HOMItem* member) { return IsItemReady(member); });
        if (ready >= 2 && (!primaryOnly || IsItemReady(set->items.front())))
            candidates.push_back(set.get());
    }
    if (candidates.empty())
        return HOMMinigameHO::ShowHint(value);
    const HO_PAIRSET* set = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    if (primaryOnly)
        room->HintItem(set->items.front(), 0);
    else if (set->items.size() > 2 || IsMultiPair())
        room->HintItems(set->items);
    else
        room->HintPair(set->items[0], set->items[1]);
    return 2;
}

// Skipping marks the entries directly, without the correct-item calls and transitions of a normal
// find. When the end effect is already running, the skip finishes that instead.
void HOMMinigameHOPair::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    for (HO_ITEM& entry : items)
        entry.found = true;
    CompleteGroups();
    if (currentPair)
        for (HOMItem* item : currentPair->items)
            item->SetGlowing(false, false, false, std::string());
    UpdateProgress();
}

// At most one object is left out at a time: the previous one gets its flag back before the next
// one's flag is saved.
void HOMMinigameHOPair::HideForDrag(HOMItem* item)
{
    if (hiddenForDrag_ == item)
        return;
    if (hiddenForDrag_)
        hiddenForDrag_->renderSuppressed = suppressedBefore_;
    hiddenForDrag_ = item;
    if (!item)
        return;
    // Another owner (a zoom lens) may be leaving it out already.
    suppressedBefore_ = item->renderSuppressed;
    item->renderSuppressed = true;
}

void HOMMinigameHOPair::RenderBack(const math::Vec2& offset, float scale)
{
    // The object is hidden only after the base pass, and RenderTop has to follow in the same frame
    // to bring it back.
    HOMMinigameHO::RenderBack(offset, scale);
    HideForDrag(clickDrag ? FirstSelected() : nullptr);
}

void HOMMinigameHOPair::RenderTop(const math::Vec2& offset, float scale)
{
    HOMMinigameHO::RenderTop(offset, scale);
    HOMItem* dragged = clickDrag ? FirstSelected() : nullptr;
    // The object is left out of the room only between the two passes.
    HideForDrag(nullptr);
    // While a modal popup is shown the object is drawn neither in the room nor at the pointer.
    if (dragged && !ShownPopups::Current().ModalPopupShown())
        dragged->RenderBody(DragPosition(dragged), offset, scale);
}

} // namespace hom
