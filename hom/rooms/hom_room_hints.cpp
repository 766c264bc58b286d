// The room's hints and glints: which item the hint button points at, the
// uses (combinations and target areas) that a hint may show instead, and
// the glint that draws attention to a random sparkling item.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/links/hom_room_hints_services.h"
#include "hom/rooms/links/room_state_links.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

// The hint effect lies far in front of the item, the glint just in front.
constexpr int32_t kHintFXLayerOffset = 9999;
constexpr int32_t kGlintLayerOffset = 1;

// One of count, drawn from the program's shared generator.
size_t Draw(size_t count) { return static_cast<size_t>(math::CrtRand()) % count; }

// A room item as a hint action row asks about it.
class SceneHintedItem : public HintedItem {
public:
    explicit SceneHintedItem(HOMItem* item) : item_(item) {}

    const std::string& Name() const override { return item_->name; }
    bool HasStateMachine() const override { return item_->state != nullptr; }
    std::string StateName() const override { return item_->state ? item_->state->GetStateName() : std::string(); }
    bool StateIsCorrect() const override { return RoomHintServices::Current().IsStateCorrect(item_); }
    bool InVolume(int32_t volume) const override { return RoomHintServices::Current().IsInVolume(item_, volume); }
    // A negative volume means the item has no correct one, so the answer is false without asking
    // for a position.
    bool InCorrectVolume() const override
    {
        RoomHintServices& services = RoomHintServices::Current();
        const int32_t volume = services.CorrectVolume(item_);
        return volume >= 0 && services.IsInVolume(item_, volume);
    }
    const HintedItem* FindInRoom(const std::string& name) const override
    {
        HOMItem* other = item_->room ? FindItemByName(item_->room->items, name) : nullptr;
        if (!other)
            return nullptr;
        // Callers keep the raw pointer. The wrapper lives on the heap, so its address holds when
        // the vector grows with later lookups.
        others_.push_back(std::make_unique<SceneHintedItem>(other));
        return others_.back().get();
    }

private:
    HOMItem* item_;
    // The room items handed out, alive as long as this one.
    mutable std::vector<std::unique_ptr<SceneHintedItem>> others_;
};

} // namespace

// Either the room's table row or the help policy can switch these hints on; with neither, ShowHint
// points at the item itself.
bool HOMRoom::UsesCombinationHints()
{
    if (info && info->enableCombiHints)
        return true;
    HOMHelpPolicy* opt = HOMHelpPolicy::Get();
    return opt && opt->UsesAlternateHintSearch(this);
}

// Picks a target in three stages: checkpoint items other than the one hinted last, then the room's
// items by priority, then the last checkpoint item again. The hint shown may be one of the
// target's uses, but it is the target that is remembered.
bool HOMRoom::ShowHint(int32_t mode)
{
    // The memory is kept per room name, so hints in one room don't affect the rotation in another.
    const auto found = lastHinted.find(name);
    const std::string last = found != lastHinted.end() ? found->second : std::string();

    std::vector<HOMItem*> checkpointItems;
    RoomHintServices::Current().CheckpointHintItems(this, checkpointItems);
    std::vector<HOMItem*> candidates;
    HOMItem* previous = nullptr;
    for (HOMItem* item : checkpointItems) {
        if (!item)
            continue;
        // The checkpoint item hinted last is set aside, and comes back only if the priority search
        // below finds nothing either.
        if (util::EqualsNoCase(item->name, last))
            previous = item;
        else
            candidates.push_back(item);
    }
    if (candidates.empty()) {
        // The item hinted last scores 0, so the hint moves on while anything
        // else is worth showing.
        int32_t best = std::numeric_limits<int32_t>::min();
        for (HOMItem* item : items) {
            if (!item->CanBeHinted(mode))
                continue;
            // If the last item has priority 80 and two others have 30, the scores are 0, 30 and
            // 30, and one of the two is drawn. An item with a negative priority still loses to the
            // last one's 0.
            const int32_t score = util::EqualsNoCase(item->name, last) ? 0 : item->GetHintPriority();
            // A higher score starts the list afresh and an equal one joins it, so the list ends up
            // holding just the items that share the best score.
            if (score > best) {
                best = score;
                candidates.clear();
            }
            if (score == best)
                candidates.push_back(item);
        }
    }
    if (candidates.empty() && previous)
        candidates.push_back(previous);
    // Nothing can be hinted. The remembered name stays as it was.
    if (candidates.empty()) {
        HintItem(nullptr, mode);
        return false;
    }
    HOMItem* target = candidates.size() == 1 ? candidates.front() : candidates[Draw(candidates.size())];
    // Copied now because the hint may run item actions; the name stored at the end then needs no
    // further look at the item.
    const std::string targetName = target->name;

    std::vector<UseRecord> uses;
    // CollectUsesOfItem returns true only when it has added a use, so Draw never divides by zero
    // here.
    if (UsesCombinationHints() && CollectUsesOfItem(target, &uses)) {
        const UseRecord& use = uses[Draw(uses.size())];
        if (use.second)
            HintPair(use.first, use.second);
        else
            HintItemAndArea(use.first, use.position, use.size);
    } else {
        HintItem(target, mode);
    }
    lastHinted[name] = targetName;
    return true;
}

// A nonzero mode limits the search to items the player can interact with. Unlike ShowHint, this
// leaves the remembered item alone.
bool HOMRoom::ShowRandomUseHint(int32_t mode, UseRecord* out)
{
    std::vector<UseRecord> records;
    if (!CollectUseRecords(records, mode != 0))
        return false;
    ApplyUseRecord(records[Draw(records.size())], out);
    return true;
}

void HOMRoom::ApplyUseRecord(const UseRecord& record, UseRecord* out)
{
    // A caller that passes out gets the record to handle itself, and no hint is shown.
    if (out) {
        *out = record;
        return;
    }
    if (!record.first)
        return;
    // A second item makes the record a pair; without one, the hint shows the first item and the
    // record's rectangle.
    if (record.second)
        HintPair(record.first, record.second);
    else
        HintItemAndArea(record.first, record.position, record.size);
}

// Gathers the uses of the room's qualifying items. A pair can be listed twice, once from each of
// its items, which makes it likelier to be drawn.
bool HOMRoom::CollectUseRecords(std::vector<UseRecord>& out, bool interactableOnly)
{
    ItemServices& services = GetItemServices();
    for (HOMItem* item : items) {
        const bool counts = interactableOnly ? item->CanInteract()
                                             : item->IsVisible() && item->Active && services.CheckPrerequisites(item);
        if (counts)
            CollectUsesOfItem(item, &out);
    }
    // Unlike CollectUses, this also counts records that were in the list before the call.
    return !out.empty();
}

// Shared by the two wrappers below, which pass either a record or a room item. With a null out it
// merely answers whether a use exists and stops at the first one found.
bool HOMRoom::CollectUses(const ItemInfo* source, HOMItem* item, std::vector<UseRecord>* out)
{
    if (!source && !item)
        return false;
    const std::string sourceName = item ? item->name : source->name;
    const size_t before = out ? out->size() : 0;
    RoomHintServices& hints = RoomHintServices::Current();
    ItemServices& services = GetItemServices();

    HOMInputPolicy* opt = HOMInputPolicy::Get();
    const CombosByItem* combos = CombinationData::Get().FindCombos(sourceName);
    // Combinations need a policy that allows them: without a policy this part is skipped, while
    // the target areas further down are still searched.
    if (opt && opt->AllowsCombination(1) && combos) {
        for (const CombinationInfo* combo : combos->combos) {
            HOMItem* other = FindItemByName(items, combo->PartnerOf(sourceName));
            // The partner has to be in this room and usable now; one that is killed, hidden,
            // inactive or short of its prerequisites gives no use.
            if (!other || other->Killed || !other->IsVisible() || !other->Active ||
                !services.CheckPrerequisites(other))
                continue;
            const bool combines = (item && hints.ItemsCombine(this, item, other)) ||
                                  (source && hints.RecordCombines(this, source, other));
            if (!combines)
                continue;
            if (!out)
                return true;
            // For a bare record the item is null, so second stays empty and source tells what the
            // partner goes with.
            UseRecord use{other, item, source};
            // The first of a pair is always the row's ItemB.
            if (item && util::EqualsNoCase(sourceName, combo->ItemB))
                std::swap(use.first, use.second);
            out->push_back(use);
        }
    }

    // Target areas exist only for room items in a room with a layout, and an item already inside
    // its correct volume has no use left there.
    if (layout && item) {
        const int32_t volume = hints.CorrectVolume(item);
        if (volume >= 0 && !hints.IsInVolume(item, volume)) {
            // Each rectangle of the volume becomes a use of its own. Corners (100, 50) and (180,
            // 90) give the position (100, 50) and the size (80, 40).
            for (const auto& [corner, farCorner] : hints.GetVolumes(this, volume)) {
                if (!out)
                    return true;
                out->push_back({item, nullptr, source, corner, farCorner - corner});
            }
        }
    }
    // With a null out, arriving here means that no use was found.
    return out && out->size() > before;
}

bool HOMRoom::CollectUsesOfRecord(const ItemInfo* source, std::vector<UseRecord>* out)
{
    return CollectUses(source, nullptr, out);
}

bool HOMRoom::CollectUsesOfItem(HOMItem* item, std::vector<UseRecord>* out) { return CollectUses(nullptr, item, out); }

// Plays the item's hint event, then its hint action row, then the effect. A null item is ignored,
// so callers may pass one.
void HOMRoom::HintItem(HOMItem* item, int32_t /*mode*/)
{
    if (!item)
        return;
    GetItemServices().PlayItemEvent(item->info, ItemEvents::kOnHint, true);
    const SceneHintedItem hinted(item);
    // GetHintAction takes this by reference, so the action row can suppress the effect that would
    // follow.
    bool disableHintFX = false;
    const std::string actions = HintActionData::Get().GetHintAction(&hinted, disableHintFX);
    if (!actions.empty())
        item->RunAction(actions);
    if (!disableHintFX && item->info && !item->info->hintFX.empty())
        RoomHintServices::Current().SpawnEffectOnItem(this, item->info->hintFX, item, kHintFXLayerOffset);
}

void HOMRoom::HintItems(const std::vector<HOMItem*>& list)
{
    // A hint action may add items to the list handed in (the room's own).
    const std::vector<HOMItem*> walk = list;
    for (HOMItem* item : walk)
        if (item)
            HintItem(item, 0);
}

void HOMRoom::HintItemAndArea(HOMItem* item, const math::Vec2& position, const math::Vec2& size)
{
    if (item)
        HintItem(item, 0);
    // The area is marked even when there is no item to hint.
    HintArea(position, size, 0);
}

void HOMRoom::HintPair(HOMItem* first, HOMItem* second)
{
    if (first)
        HintItem(first, 0);
    HintSingleItem(second);
}

void HOMRoom::HintItemAlt(HOMItem* item)
{
    if (item)
        HintItem(item, 0);
}

void HOMRoom::HintSingleItem(HOMItem* item)
{
    if (item)
        HintItems({item});
}

void HOMRoom::ShowHintText(const std::string& key, const std::string& item, float seconds, int32_t priority,
                           int32_t mode)
{
    // The text is looked up for this room's name, and the table is also told whether a hint is in
    // progress.
    const std::string text = HintData::Get().GetHintText(key, name, RoomStateLinks::Current().IsHintInProgress());
    RoomHintServices::Current().ShowHintText(this, text, item, seconds, priority, mode);
}

bool HOMRoom::IsItemGlintable(HOMItem* item)
{
    // A killed item stays in the list until the next tick; it glints no more.
    return item && item->info && item->Sparkle && !item->Killed && item->IsVisible() && item->Active &&
           GetItemServices().CheckPrerequisites(item);
}

// Draws among items that can glint and whose interaction isn't blocked. An empty list must not
// reach Draw, which takes a remainder by the count.
void HOMRoom::GlintRandomItem()
{
    ItemServices& services = GetItemServices();
    std::vector<HOMItem*> candidates;
    for (HOMItem* item : items)
        if (IsItemGlintable(item) && !services.InteractionBlocked(item))
            candidates.push_back(item);
    if (!candidates.empty())
        GlintItem(candidates[Draw(candidates.size())]);
}

void HOMRoom::GlintItem(HOMItem* item)
{
    // An item drawn without a sparkleFX shows nothing, and no other is drawn in its place.
    if (item && item->info && !item->info->sparkleFX.empty())
        RoomHintServices::Current().SpawnEffectOnItem(this, item->info->sparkleFX, item, kGlintLayerOffset);
}

} // namespace hom
