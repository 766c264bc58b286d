/*
 * Scrambles a pile of grouped items and decides when each group lies together again. Setup makes
 * the records from the item list, the shuffle exchanges layers between them, and each move sets a
 * flag that lets the next solved check scan the pile. That scan reads the records as the stacking
 * order, so they have to be sorted by layer before it runs.
 */
#include "hom/minigames/kinds/layers/hom_minigame_layergroup.h"

#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_items_walk.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_layergroup";
// Group entries (expanded into their items), hide-if-unused entries, this round only.
constexpr int32_t kWalkFlags = kWalkGroups | kWalkHideIfUnused | kWalkExpandGroups | kWalkRoundRange;

// The string is returned by reference and CheckSolved keeps pointers to it, so the fallback is
// static and outlives the call.
const std::string& GroupOf(const HOMMinigameLayerBase::LayerRecord* record)
{
    static const std::string none;
    return record->entry ? record->entry->customData : none;
}

} // namespace

void RegisterLayerGroup(HOMMinigameFactory& factory)
{
    factory.Register("layergroup", &MakeMinigame<HOMMinigameLayerGroup>, true);
}

void HOMMinigameLayerGroup::SetupItems()
{
    DeleteRecords();
    if (!itemList)
        return;
    const auto take = [](const std::string& name, const ItemListEntry& entry, void* self) {
        auto* game = static_cast<HOMMinigameLayerGroup*>(self);
        if (name.empty())
            return;
        // An item without CustomData has no group to belong to, so it is logged and gets no
        // record.
        if (entry.customData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! layergroup minigame " << game->GetName()
                                             << " requires item " << name << " to have CustomData!!!";
            return;
        }
        game->AddRecord(name, &entry);
    };
    ForEachMinigameItem(this, itemList, take, this, kWalkFlags);
}

// A record still on its initial layer trades with a random later record on a different layer. With
// layers 1, 2, 3, a trade between the first and third gives 3, 2, 1; the second is still in place
// and trades with the third, giving 3, 1, 2.
void HOMMinigameLayerGroup::ShuffleLayers()
{
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        HOMItem* item = records[i]->item;
        if (!item || item->layer != records[i]->initialLayer)
            continue;
        std::vector<HOMItem*> others;
        for (size_t j = i + 1; j < records.size(); ++j)
            if (records[j]->item && records[j]->item->layer != item->layer)
                others.push_back(records[j]->item);
        if (others.empty())
            continue;
        HOMItem* other = others[static_cast<size_t>(math::CrtRand()) % others.size()];
        const int32_t mine = item->layer;
        SetSavedLayer(item, other->layer);
        SetSavedLayer(other, mine);
    }
}

bool HOMMinigameLayerGroup::IsLayerCorrect(LayerRecord* record)
{
    return record && record->item && record->item->layer == record->initialLayer;
}

void HOMMinigameLayerGroup::MoveToLayer(LayerRecord* record, int32_t target)
{
    HOMMinigameLayerBase::MoveToLayer(record, target);
    changed = true;
}

bool HOMMinigameLayerGroup::CheckSolved()
{
    if (!changed)
        return false;
    changed = false;
    // A group is closed once the scan has moved past its run. Groups A, A, B, A fail at the last
    // A, because A was closed when B began.
    std::vector<const std::string*> closed;
    const std::string* current = nullptr;
    for (const LayerRecord* record : records) {
        if (!record->item)
            continue;
        const std::string& group = GroupOf(record);
        if (current && util::EqualsNoCase(*current, group))
            continue;
        for (const std::string* seen : closed)
            if (util::EqualsNoCase(*seen, group))
                return false;
        if (current)
            closed.push_back(current);
        current = &group;
    }
    return true;
}

void HOMMinigameLayerGroup::OnComplete()
{
    for (LayerRecord* record : records)
        if (record->item)
            SetSavedLayer(record->item, record->initialLayer);
    if (room)
        room->SortItems(true);
    // The records must follow the restored layers, and the flag lets the next CheckSolved scan
    // them.
    SortRecords();
    changed = true;
}

} // namespace hom
