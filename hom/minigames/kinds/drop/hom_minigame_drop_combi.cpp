/*
 * Turns a drop into a recipe lookup and keeps track of what was made, where it lies and what may
 * not be made again. SetupItems lets the drop base create the records, gathers their recipes and
 * extra keys through ParseCustomData, then builds the surfaces and calls ResetItems. ApplyValue
 * fires recipes and, with AutoVerify, queues their results, which Tick passes to OnTargetClicked
 * once their animation ends. Confirming updates the surfaces' contents and used-up ids, which
 * AvailableResult reads before a recipe may fire. Keys, surfaces and queue point at the base's
 * records, so they must be emptied whenever those are deleted.
 */
#include "hom/minigames/kinds/drop/hom_minigame_drop_combi.h"

#include <algorithm>

#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_drop_combi";
constexpr float kMessageSeconds = 4.0f;

// A null item is ignored here and in Show, so callers pass a record's item untested; SetVisible
// runs only on a real change.
void Hide(HOMItem* item)
{
    if (item && item->Visible)
        item->SetVisible(false);
}

void Show(HOMItem* item)
{
    if (item && !item->Visible)
        item->SetVisible(true);
}

} // namespace

void RegisterDropCombi(HOMMinigameFactory& factory)
{
    factory.Register("drop_combi", &MakeMinigame<HOMMinigameDropCombi>, true);
}

void HOMMinigameDropCombi::ReadSettings()
{
    HOMMinigameColorDropper::ReadSettings();
    clearOnCorrect = GetCustomFlag("ClearOnCorrect");
    // Besides choosing how a click confirms, this flag makes fresh results inactive in ApplyValue,
    // and ShowHint gives no hint without it.
    surfaceCombi = GetCustomFlag("SurfaceCombi");
    wrongCombiTooltip = GetCustomFlag("WrongCombiTooltip");
    autoVerify = GetCustomFlag("AutoVerify");
}

// --- Entries, recipes and surfaces ---------------------------------------------------------------

void HOMMinigameDropCombi::ForgetRecords()
{
    // The records go with the drop base; nothing may point at them after.
    pending.clear();
    surfaces.Clear();
    recipes.clear();
    keys.clear();
}

void HOMMinigameDropCombi::SetupItems()
{
    // Must come first: the base call deletes the old records and, through ParseCustomData, fills
    // keys and recipes anew, so clearing after it would lose the new entries.
    ForgetRecords();
    HOMMinigameColorDropper::SetupItems();
    // Only the records the base kept: a refused one's keys go, and only a
    // kept static entry becomes a surface (the first of its name).
    std::map<const DROP_ITEMSET*, EntryKeys> kept;
    for (DROP_ITEMSET* record : records) {
        const auto found = keys.find(record);
        if (found == keys.end())
            continue;
        kept.insert(*found);
        if (!record->entry->isStatic || surfaces.Has(record->entry->item))
            continue;
        auto* surface = new DropSurface;
        surface->record = record;
        surface->singleActive = found->second.singleActive;
        surfaces.Add(record->entry->item, surface);
    }
    keys.swap(kept);
    // Runs last because it needs the final keys to tell which items start hidden, and the finished
    // surfaces to put them in their start state.
    ResetItems();
}

void HOMMinigameDropCombi::Close()
{
    // The base deletes the records; the pointers left in pending, surfaces and keys are dropped
    // before Close returns.
    HOMMinigameColorDropper::Close();
    ForgetRecords();
}

bool HOMMinigameDropCombi::ParseCustomData(DROP_ITEMSET* record, const std::string& text)
{
    if (!record || !record->entry) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return false;
    }
    const ItemListEntry& entry = *record->entry;
    num::ParamSet params;
    // Params, when not empty, replaces the CustomData text completely; the two are not merged.
    params.ParseStrings(entry.params.empty() ? text : entry.params, true);
    if (params.Count() == 0) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot add " << entry.item << " CustomData or Params must contain data.";
        return false;
    }
    record->isSource = params.GetFlag("src", false);
    record->value = params.GetString("id", std::string());
    record->initial.clear();
    EntryKeys& own = keys[record];
    // The base deletes a refused record at once, so a later one may be allocated at the same
    // address and find the old keys; they are wiped before use.
    own = EntryKeys{};
    own.goal = params.GetFlag("correct", false);
    own.disable = params.GetString("disable", std::string());
    own.singleActive = params.GetFlag("single_active", false);
    // The mere presence of the key counts: an item whose combi text yields no usable recipe still
    // starts hidden.
    own.hasCombi = params.Find("combi") != nullptr;
    // On item X, "a+b,c+d" gives two recipes, {a, b} and {c, d}, both producing X.
    for (const std::string& piece : util::Tokenize(params.GetString("combi", std::string()), ",;|")) {
        std::vector<std::string> ids = util::Tokenize(piece, "+");
        if (ids.size() < 2) {
            LOG_MSG(util::MSG_ERROR, kLog)
                << "Cannot add " << entry.item << " combination: must contain more than one property.";
            // A bad piece costs only itself; the entry and its other recipes are kept.
            continue;
        }
        recipes.push_back({std::move(ids), entry.item});
    }
    // Whatever is not a goal counts as correct from the start, so OnComplete has only open goals
    // left to reveal.
    record->correct = !own.goal;
    return true;
}

bool HOMMinigameDropCombi::ResolveItem(DROP_ITEMSET* record)
{
    if (!record || !record->entry || !room)
        return false;
    record->item = room->FindItem(record->entry->item, false, nullptr);
    // Returning false makes the base's SetupItems delete the record, so each record it keeps
    // starts out with an item.
    if (!record->item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item " << record->entry->item << " in room!";
        return false;
    }
    return true;
}

void HOMMinigameDropCombi::ResetItems()
{
    pending.clear();
    for (DROP_ITEMSET* record : records) {
        if (!record->item)
            continue;
        // An item with a combi key is a product and starts hidden; the others start in view.
        const bool shown = !HasCombi(record);
        if (record->item->Visible != shown)
            record->item->SetVisible(shown);
        record->item->SetActive(true);
        record->correct = !IsGoal(record);
        if (itemAnim)
            itemAnim->ForgetItem(record->item, 0);
    }
    for (const auto& [key, surface] : surfaces) {
        surface->items.Clear();
        if (surface->record->item)
            surface->record->item->SetActive(true);
        // Lifts the block on used-up ids; ClearSurface leaves this list alone.
        surface->usedUp.clear();
    }
}

void HOMMinigameDropCombi::Reset(const MinigameResetItem* record)
{
    // During the end effect or while the game is busy the request is dropped whole, the base's
    // Reset included.
    if (IsEndEffectActive(false) || IsBusy())
        return;
    SelectSource(nullptr);
    ResetItems();
    HOMMinigameBase::Reset(record);
}

// --- Queries ---------------------------------------------------------------------------------------------

bool HOMMinigameDropCombi::IsGoal(const DROP_ITEMSET* record) const
{
    const auto found = keys.find(record);
    return found != keys.end() && found->second.goal;
}

bool HOMMinigameDropCombi::HasCombi(const DROP_ITEMSET* record) const
{
    const auto found = keys.find(record);
    return found != keys.end() && found->second.hasCombi;
}

HOMMinigameDropBase::DROP_ITEMSET* HOMMinigameDropCombi::RecordNamed(const std::string& itemName) const
{
    for (DROP_ITEMSET* record : records)
        if (record->entry && util::EqualsNoCase(record->entry->item, itemName))
            return record;
    return nullptr;
}

bool HOMMinigameDropCombi::IsUsedUp(const std::string& id)
{
    for (const auto& [key, surface] : surfaces)
        if (std::find(surface->usedUp.begin(), surface->usedUp.end(), id) != surface->usedUp.end())
            return true;
    return false;
}

HOMMinigameDropBase::DROP_ITEMSET* HOMMinigameDropCombi::AvailableResult(const Recipe& recipe)
{
    // Recipes of a refused entry stay in the list; unless another entry names the same item, no
    // record is found and they cannot fire.
    DROP_ITEMSET* result = RecordNamed(recipe.result);
    if (!result)
        return nullptr;
    // Two things block a result: being a goal already confirmed, or having its id used up on some
    // surface.
    if ((IsGoal(result) && result->correct) || IsUsedUp(result->value))
        return nullptr;
    return result;
}

bool HOMMinigameDropCombi::Matches(const Recipe& recipe, const std::vector<std::string>& ids)
{
    // Order is free but the counts must agree: a+b matches {b, a} but not {a, b, c}, so one stray
    // item on a surface spoils the match. Ids are compared exactly, case included.
    if (recipe.properties.size() != ids.size())
        return false;
    for (const std::string& id : recipe.properties)
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            return false;
    return true;
}

bool HOMMinigameDropCombi::CanCombine(DROP_ITEMSET* a, DROP_ITEMSET* b)
{
    if (!a || !b)
        return false;
    const std::vector<std::string> ids{a->value, b->value};
    // Applies the tests ApplyValue uses, so true means that dropping b's value on a would fire at
    // least one recipe.
    for (const Recipe& recipe : recipes)
        if (Matches(recipe, ids) && AvailableResult(recipe))
            return true;
    return false;
}

HOMMinigameDropCombi::DropSurface* HOMMinigameDropCombi::SurfaceHolding(const DROP_ITEMSET* record) const
{
    if (!record || !record->entry)
        return nullptr;
    // The lookup goes by item name, but the record itself is compared, since two entries may name
    // the same item.
    for (const auto& [key, surface] : surfaces)
        if (surface->items.Find(record->entry->item) == record)
            return surface;
    return nullptr;
}

HOMMinigameDropCombi::DropSurface* HOMMinigameDropCombi::SurfaceOf(const DROP_ITEMSET* record) const
{
    for (const auto& [key, surface] : surfaces)
        if (surface->record == record)
            return surface;
    return nullptr;
}

// --- Combining ---------------------------------------------------------------------------------------------

void HOMMinigameDropCombi::ApplyValue(DROP_ITEMSET* target, const std::string& value)
{
    if (!target)
        return;
    const std::vector<std::string> ids{target->value, value};
    // Every recipe of the pair fires, in recipe order.
    for (const Recipe& recipe : recipes) {
        if (!Matches(recipe, ids))
            continue;
        // Asked anew for each recipe, because an earlier one in this same drop may have used up
        // this result's id.
        DROP_ITEMSET* result = AvailableResult(recipe);
        if (!result || !result->entry)
            continue;
        DropSurface* surface = SurfaceOf(target);
        if (surface) {
            surface->items.Remove(result->entry->item, false);
            surface->items.Add(result->entry->item, result);
            // Stays inactive until ConfirmAlone has judged the product or ResetItems runs.
            if (surface->singleActive && surface->record->item)
                surface->record->item->SetActive(false);
        } else {
            // The target is an ordinary item here: if it lay on a surface the result takes its
            // place there, and either way the target goes out of view.
            surface = SurfaceHolding(target);
            if (surface) {
                surface->items.Remove(target->entry->item, false);
                surface->items.Remove(result->entry->item, false);
                surface->items.Add(result->entry->item, result);
            }
            // When OnRemove returns true the animation has taken the item over, and hiding it here
            // would cut that short; OnReveal below works the same way.
            if (target->item && !(itemAnim && itemAnim->OnRemove(target->item, 0)))
                Hide(target->item);
        }
        if (result->item) {
            if (!(itemAnim && itemAnim->OnReveal(result->item, 0)))
                Show(result->item);
            result->item->SetActive(!surfaceCombi);
        }
        if (surface) {
            // With disable "a|b" both ids are blocked from here on. A goal also blocks its own id
            // as soon as it is made, before it is confirmed. Without a surface there is no list to
            // write to, so nothing is used up.
            const auto found = keys.find(result);
            if (found != keys.end())
                for (const std::string& id : util::Tokenize(found->second.disable, "|,"))
                    surface->usedUp.push_back(id);
            if (IsGoal(result))
                surface->usedUp.push_back(result->value);
        }
        if (autoVerify && std::find(pending.begin(), pending.end(), result) == pending.end())
            pending.push_back(result);
    }
    // The held ingredient is let go even when no recipe fired.
    SelectSource(nullptr);
}

void HOMMinigameDropCombi::Tick(float dt)
{
    HOMMinigameColorDropper::Tick(dt);
    // From the end, so that a confirmation taken out leaves the rest in place.
    for (size_t i = pending.size(); i-- > 0;) {
        DROP_ITEMSET* record = pending[i];
        // With A, B and C queued and B still animating, C and then A are confirmed in this tick
        // and B waits for a later one.
        if (itemAnim && record->item && itemAnim->IsAnimatingItem(record->item, 0))
            continue;
        // Taken out before confirming, so that one queued result is judged only once.
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        OnTargetClicked(record);
    }
}

// --- Confirming ----------------------------------------------------------------------------------------------

void HOMMinigameDropCombi::OnTargetClicked(DROP_ITEMSET* record)
{
    if (!record) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    if (surfaceCombi)
        ConfirmOnSurface(record);
    else
        ConfirmAlone(record);
}

void HOMMinigameDropCombi::ConfirmOnSurface(DROP_ITEMSET* record)
{
    // The record may lie on a surface or be the surface itself; if it is neither, the click has no
    // effect.
    DropSurface* surface = SurfaceHolding(record);
    if (!surface)
        surface = SurfaceOf(record);
    if (!surface)
        return;
    // An empty surface gives an empty list, which no recipe matches as each has at least two ids,
    // so clicking it counts as wrong.
    std::vector<std::string> ids;
    for (const auto& [key, lying] : surface->items)
        ids.push_back(lying->value);
    // Unlike a drop, a confirmation stops at the first available match.
    for (const Recipe& recipe : recipes) {
        if (!Matches(recipe, ids))
            continue;
        DROP_ITEMSET* result = AvailableResult(recipe);
        if (!result)
            continue;
        const bool goal = IsGoal(result);
        if (goal) {
            Show(result->item);
            result->correct = true;
            OnItemCorrectSimple(result->item, true);
            surface->usedUp.push_back(result->value);
        }
        if (!result->isSource && result->entry) {
            surface->items.Remove(result->entry->item, false);
            surface->items.Add(result->entry->item, result);
        }
        // The result added just above is hidden and taken off again together with its ingredients.
        if (goal && clearOnCorrect)
            ClearSurface(*surface);
        return;
    }
    // Nothing matched: the mistake is reported on the surface's own item, and everything lying
    // there is then lost.
    OnItemWrong(surface->record->item);
    if (wrongCombiTooltip && room && data)
        room->ShowMessageKey(GetName() + "_wrong_combi", kMessageSeconds, 0, 0);
    ClearSurface(*surface);
}

void HOMMinigameDropCombi::ConfirmAlone(DROP_ITEMSET* record)
{
    DropSurface* surface = SurfaceHolding(record);
    // Only goals are accepted; an intermediate product confirmed this way is rejected like any
    // other.
    if (IsGoal(record)) {
        if (surface && surface->singleActive && surface->record->item)
            surface->record->item->SetActive(true);
        record->correct = true;
        OnItemCorrectSimple(record->item, true);
        if (clearOnCorrect)
            Hide(record->item);
        return;
    }
    // Rejected: the result goes, and leaves its surface free.
    if (surface) {
        // SurfaceHolding finds no surface for a record without an entry, so entry is set here.
        surface->items.Remove(record->entry->item, false);
        if (surface->record->item)
            surface->record->item->SetActive(true);
    }
    Hide(record->item);
    OnItemWrong(record->item);
}

void HOMMinigameDropCombi::ClearSurface(DropSurface& surface)
{
    // Hides the lying items but not the surface's own; the set is emptied only after the walk over
    // it.
    for (const auto& [key, lying] : surface.items)
        if (lying->item && lying->item->Visible)
            lying->item->SetVisible(false);
    surface.items.Clear();
}

int32_t HOMMinigameDropCombi::OnItemWrong(HOMItem* item)
{
    // The colour dropper's "_onwrong" effect does not belong to crafting.
    const int32_t result = HOMMinigameDropBase::OnItemWrong(item);
    if (room)
        room->ShowMessageKey(GetName() + "_wrong", kMessageSeconds, 0, 0);
    return result;
}

// --- Skip and the click beside ------------------------------------------------------------------------

void HOMMinigameDropCombi::OnMisclick()
{
    if (rules)
        rules->OnMisclick();
    if (selected)
        SelectSource(nullptr);
}

void HOMMinigameDropCombi::OnComplete()
{
    // A call while the end effect is running only finishes that effect.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    SelectSource(nullptr);
    for (DROP_ITEMSET* record : records) {
        // What passes is a goal still open and out of view, which is then shown and marked correct
        // without the usual feedback calls.
        if (record->correct || !record->item || record->item->Visible)
            continue;
        record->correct = true;
        record->item->SetVisible(true);
    }
}

} // namespace hom
