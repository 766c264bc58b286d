/*
 * Matches the names of gathered pieces or groups against the rows of a recipe and runs the rows'
 * result and undo actions on the room or its items. Events change the gathered set and mark it
 * dirty; the next Tick evaluates it once, however many events came. For the placed and select
 * kinds, Evaluate passes the names to Match, which compares the matching rows with the applied
 * list and calls ApplyResult or ApplyUndo. The applied list keeps a result from running again
 * while its row still matches. The keep flag stops undoing, and the reset flag lets a result run
 * again for a piece that is already in the set.
 */
#include "hom/minigames/itemanim/recipes/hom_minigame_recipeanim.h"

#include <algorithm>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/itemanim/recipes/hom_recipe_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/recipe_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "recipe_anim";

std::vector<std::string> TargetNames(const std::string& text) { return util::Tokenize(text, ":,|"); }

// The flags are template parameters so that each pair gives a plain function taking only the
// minigame, the form the factory is given.
template <bool Keep, bool Reset> HOMMinigameItemAnim* MakePlaced(HOMMinigameBase* minigame)
{
    return new HOMMinigameRecipeAnim(minigame, Keep, Reset);
}

template <bool Keep, bool Reset> HOMMinigameItemAnim* MakeSelect(HOMMinigameBase* minigame)
{
    return new HOMMinigameRecipeSelectAnim(minigame, Keep, Reset);
}

} // namespace

void RegisterRecipeItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("recipe", &MakePlaced<false, false>, false);
    factory.Register("recipe_add", &MakePlaced<true, false>, false);
    factory.Register("recipe_reset", &MakePlaced<false, true>, false);
    factory.Register("recipe_sel", &MakeSelect<false, false>, false);
    factory.Register("recipe_sel_add", &MakeSelect<true, false>, false);
    factory.Register("recipe_sel_reset", &MakeSelect<false, true>, false);
    factory.Register("recipe_group", &MakeItemAnim<HOMMinigameRecipeGroupAnim>, false);
}

// --- Shared by every kind ------------------------------------------------------------

void HOMMinigameRecipeAnimBase::Start()
{
    HOMRoom* room = owner ? owner->room : nullptr;
    if (!room || params.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Recipe anim does not have any data to work with!!";
        finished = true;
        return;
    }
    const RecipeInfo* info = RecipeData::Get().Find(params);
    if (!info) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Recipe anim could not load data '" << params << "' !!";
        return;
    }
    // The keep kinds leave the targets as they are; the others reset every result target so that
    // play begins without earlier results.
    if (keep)
        return;
    for (const Recipe& row : info->recipes)
        for (const std::string& name : TargetNames(row.ResultTarget)) {
            if (HOMItem* item = FindItemByName(room->items, name))
                item->Reset();
            else
                LOG_MSG(util::MSG_BADDATA, kLog) << "Recipe could not find ResultTarget item '" << name << "' !!";
        }
}

// Rows are told apart by address, so two rows with equal contents count as different.
bool HOMMinigameRecipeAnimBase::Applied(const Recipe* row) const
{
    return std::find(applied.begin(), applied.end(), row) != applied.end();
}

void HOMMinigameRecipeAnimBase::Match(const std::vector<std::string>& names, bool undo)
{
    std::vector<std::string> present;
    for (const std::string& name : names)
        if (!name.empty())
            present.push_back(name);
    HOMRecipeItemRegistry& registry = GetRecipeItemRegistry();
    std::vector<const Recipe*> matching;
    registry.FindMatches(params, present, matching);
    for (const Recipe* row : matching)
        ApplyResult(row);
    // Every matching row is in applied by now. As long as matching lists a row once, applied holds
    // other rows only if it is longer: with two matching and three applied, one is left to check
    // for undo.
    if (!undo || matching.size() >= applied.size())
        return;
    // Runs backwards because ApplyUndo erases the row from applied, which would shift the rows
    // still to be visited. It also undoes the latest result first.
    for (size_t at = applied.size(); at-- > 0;) {
        const Recipe* row = applied[at];
        if (!registry.MatchesEntry(row, present, false))
            ApplyUndo(row);
    }
}

// The row is noted even if it has no action, since Match relies on finding it in applied.
void HOMMinigameRecipeAnimBase::ApplyResult(const Recipe* row)
{
    if (Applied(row))
        return;
    applied.push_back(row);
    RunOnTargets(row, row->ResultAction, row->ResultTarget, true);
}

// Once out of the list, the row can give its result again at a later match. Without an UndoTarget
// the undo goes to the result's targets, and if those are empty too, to the room.
void HOMMinigameRecipeAnimBase::ApplyUndo(const Recipe* row)
{
    const auto found = std::find(applied.begin(), applied.end(), row);
    if (found == applied.end())
        return;
    applied.erase(found);
    RunOnTargets(row, row->UndoAction, row->UndoTarget.empty() ? row->ResultTarget : row->UndoTarget, false);
}

void HOMMinigameRecipeAnimBase::RunOnTargets(const Recipe* row, const std::string& action, const std::string& targets,
                                             bool isResult)
{
    HOMRoom* room = owner ? owner->room : nullptr;
    if (action.empty() || !room)
        return;
    if (targets.empty()) {
        room->RunNamedActions(action, false, "", false);
        OnRoomResult(room, row, isResult);
        return;
    }
    for (const std::string& name : TargetNames(targets)) {
        HOMItem* item = FindItemByName(room->items, name);
        if (!item) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Recipe could not find ResultTarget item '" << name << "' to apply "
                                             << (isResult ? "Correct Recipe" : "Undo") << " result!!";
            continue;
        }
        item->TickActions(0.0f);
        item->RunAction(action);
        item->RefreshVisibility(true);
        // Comes after RunAction so that the item's busy state already reflects the new action when
        // TrackTarget looks at it.
        TrackTarget(item, row, isResult);
    }
}

// Forgets the rows that use the item without running their undo. If the row for A and B is applied
// and A is withdrawn, the next Match with both present runs the result action a second time.
void HOMMinigameRecipeAnimBase::Withdraw(const HOMItem* item)
{
    HOMRecipeItemRegistry& registry = GetRecipeItemRegistry();
    for (size_t at = applied.size(); at-- > 0;)
        if (registry.Contains(applied[at], item))
            applied.erase(applied.begin() + static_cast<std::ptrdiff_t>(at));
}

// --- The placed kinds ----------------------------------------------------------------

HOMMinigameRecipeAnim::Entry* HOMMinigameRecipeAnim::Find(const HOMItem* item)
{
    // The pointer is tried first, so that a living piece finds its own entry before one that
    // merely shares its name. The second pass looks only at entries whose item was forgotten and
    // matches them by name, ignoring case. The pointer returned is valid until current changes.
    for (Entry& entry : current)
        if (entry.item == item)
            return &entry;
    for (Entry& entry : current)
        if (!entry.item && util::EqualsNoCase(entry.name, item->name))
            return &entry;
    return nullptr;
}

// The result tells whether the piece is new, which callers use to decide if an evaluation is
// needed.
bool HOMMinigameRecipeAnim::Add(HOMItem* item)
{
    if (Find(item))
        return false;
    current.push_back({item, item->name});
    return true;
}

void HOMMinigameRecipeAnim::Remove(const HOMItem* item)
{
    if (Entry* entry = Find(item))
        current.erase(current.begin() + (entry - current.data()));
}

// For the keep kinds a piece that leaves still counts, so nothing changes and no evaluation is
// planned.
void HOMMinigameRecipeAnim::Leave(HOMItem* item)
{
    if (!item || keep)
        return;
    Remove(item);
    dirty = true;
}

// Results already applied stay as they are; no undo runs.
void HOMMinigameRecipeAnim::Stop() { current.clear(); }

void HOMMinigameRecipeAnim::Tick(float)
{
    for (size_t at = busyTargets.size(); at-- > 0;)
        if (!busyTargets[at].first->IsBusy())
            busyTargets.erase(busyTargets.begin() + static_cast<std::ptrdiff_t>(at));
    if (!dirty)
        return;
    // Cleared before Evaluate so that a change reported while the actions are started is kept for
    // the next tick.
    dirty = false;
    Evaluate();
}

// A running target holds itself and also the items that its row uses.
bool HOMMinigameRecipeAnim::IsAnimatingItem(HOMItem* item, int32_t)
{
    HOMRecipeItemRegistry& registry = GetRecipeItemRegistry();
    for (const auto& [target, row] : busyTargets)
        if (target == item || registry.Contains(row, item))
            return true;
    return false;
}

bool HOMMinigameRecipeAnim::OnStart(HOMItem* item, bool inPlace, int32_t)
{
    if (!HearsPlacement() || !item)
        return false;
    if (inPlace) {
        if (!Add(item))
            return true;
    } else {
        // Uses Remove and not Leave, so the piece goes even for the keep kinds. Their results
        // stand all the same, because Evaluate then matches without undo.
        Remove(item);
    }
    dirty = true;
    return true;
}

bool HOMMinigameRecipeAnim::OnRemove(HOMItem* item, int32_t)
{
    Leave(item);
    return false;
}

bool HOMMinigameRecipeAnim::OnWrong(HOMItem* item, int32_t)
{
    Leave(item);
    return false;
}

void HOMMinigameRecipeAnim::OnDeselect(HOMItem* item, int32_t) { Leave(item); }

bool HOMMinigameRecipeAnim::OnCorrect(HOMItem* item, int32_t)
{
    if (!HearsPlacement() || !item)
        return false;
    if (Add(item)) {
        dirty = true;
    } else if (reset && !applied.empty()) {
        Withdraw(item);
        dirty = true;
    }
    return false;
}

bool HOMMinigameRecipeAnim::OnSwap(HOMItem* a, HOMItem* b, bool inPlaceA, bool inPlaceB, math::Vec2, math::Vec2,
                                   int32_t, int32_t)
{
    if (!HearsPlacement())
        return false;
    if (a) {
        // Add has to stand before the "or": the other way round, a dirty flag already set would
        // skip the call and lose the piece. The test of b against a below keeps one piece from
        // being handled twice.
        if (inPlaceA)
            dirty = Add(a) || dirty;
        else
            Leave(a);
    }
    if (b && b != a) {
        if (inPlaceB)
            dirty = Add(b) || dirty;
        else
            Leave(b);
    }
    return false;
}

void HOMMinigameRecipeAnim::ForgetItem(HOMItem* item, int32_t)
{
    if (!item)
        return;
    // The entry keeps its name, so a recipe that needs the piece goes on matching after the item
    // is gone. Only the pointer is cleared, and Find can later match a new item by that name.
    for (Entry& entry : current)
        if (entry.item == item)
            entry.item = nullptr;
    HOMRecipeItemRegistry& registry = GetRecipeItemRegistry();
    std::erase_if(busyTargets,
                  [&](const auto& pair) { return pair.first == item || registry.Contains(pair.second, item); });
}

void HOMMinigameRecipeAnim::Evaluate()
{
    std::vector<std::string> names;
    for (const Entry& entry : current)
        names.push_back(entry.name);
    Match(names, !keep);
}

void HOMMinigameRecipeAnim::TrackTarget(HOMItem* item, const Recipe* row, bool isResult)
{
    // An undo is tracked whenever the item is busy, a result only if the owner counts the item as
    // busy too.
    if (item->IsBusy() && (!isResult || (owner && owner->IsItemBusy(item, 3))))
        busyTargets.emplace_back(item, row);
}

// --- The select kinds ----------------------------------------------------------------

HOMMinigameRecipeSelectAnim::HOMMinigameRecipeSelectAnim(HOMMinigameBase* minigame, bool keep, bool reset)
    : HOMMinigameRecipeAnim(minigame, keep, reset)
{
    // The event holds a raw pointer to this object, so it must be unsubscribed before the object
    // dies; the destructor sees to that if Stop did not.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kMinigameItemPressed).Subscribe(
        this, [](HOMItem* item, void* self, void*) { static_cast<HOMMinigameRecipeSelectAnim*>(self)->OnItemPressed(item); },
        nullptr);
    subscribed_ = true;
}

HOMMinigameRecipeSelectAnim::~HOMMinigameRecipeSelectAnim() { Unsubscribe(); }

// The flag makes a second call harmless, as when the destructor follows Stop.
void HOMMinigameRecipeSelectAnim::Unsubscribe()
{
    if (subscribed_)
        HOMItemRegistry::Get().Event(HOMItemRegistry::kMinigameItemPressed).Unsubscribe(this);
    subscribed_ = false;
}

void HOMMinigameRecipeSelectAnim::Stop()
{
    Unsubscribe();
    current.clear();
}

void HOMMinigameRecipeSelectAnim::OnItemPressed(HOMItem* item)
{
    if (!item || !owner || !owner->room)
        return;
    // The name is kept instead of the pointer because the item may be gone by the next tick. Its
    // selected state is also read only then, in Evaluate.
    pressedNames.push_back(item->name);
    dirty = true;
}

void HOMMinigameRecipeSelectAnim::Evaluate()
{
    HOMRoom* room = owner ? owner->room : nullptr;
    for (const std::string& name : pressedNames) {
        HOMItem* item = room ? FindItemByName(room->items, name) : nullptr;
        int32_t state = 0;
        // Without a room no item is found, so owner is used only when it is not null. A press on
        // an item that has vanished or has no state is dropped.
        if (!item || !owner->GetItemState(item, state))
            continue;
        // The state is the one at evaluation, not at the press. With reset, two presses of a piece
        // that ends up selected add it first and then withdraw its applied rows, so their results
        // run again.
        if (state & HOMMinigameBase::kItemSelected) {
            if (!Add(item) && reset)
                Withdraw(item);
        } else if (!keep) {
            Remove(item);
        }
    }
    pressedNames.clear();
    HOMMinigameRecipeAnim::Evaluate();
}

// --- The group kind ------------------------------------------------------------------

void HOMMinigameRecipeGroupAnim::Tick(float)
{
    if (!dirty)
        return;
    dirty = false;
    Evaluate();
}

// State 0 takes the group out, any other state puts it in once; an empty name is never added.
// Dirty is set only on a real change, so repeated reports cost no evaluation. The kind ignores
// case, the group's name does not.
bool HOMMinigameRecipeGroupAnim::OnGroupChanged(const std::string& kind, const std::string& name, int32_t state,
                                                int32_t)
{
    if (!util::EqualsNoCase(kind, "group"))
        return false;
    const auto found = std::find(groupNames.begin(), groupNames.end(), name);
    if (!state) {
        if (found != groupNames.end()) {
            groupNames.erase(found);
            dirty = true;
        }
    } else if (!name.empty() && found == groupNames.end()) {
        groupNames.push_back(name);
        dirty = true;
    }
    return true;
}

bool HOMMinigameRecipeGroupAnim::OnGroupsChanged(const std::string& kind, const std::string& nameA,
                                                 const std::string& nameB, int32_t stateA, int32_t stateB,
                                                 int32_t valueA, int32_t valueB)
{
    // Both names share one kind, so the first answer holds for the second as well. They are
    // handled in order: if both are the same group, stateB decides.
    if (!OnGroupChanged(kind, nameA, stateA, valueA))
        return false;
    OnGroupChanged(kind, nameB, stateB, valueB);
    return true;
}

} // namespace hom
