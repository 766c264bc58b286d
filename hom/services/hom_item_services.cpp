/*
 * Answers what room items ask of audio, inventory, combinations, prerequisites, drag sessions and
 * the active game state. It stores nothing itself: each question goes to the current singleton or
 * to the item's own room, and a null item, missing room or missing game state gives a neutral
 * answer where the code tests for it. The combination questions run the combination engine in
 * query mode. InstallItemServices makes the single static instance the one that items use.
 */
#include "hom/services/hom_item_services.h"

#include "engine/util/string_utils.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/glow/hom_item_glow.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_combination.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/prerequisite_data.h"

namespace hom {

// Each call allocates a fresh state and keeps no pointer to it here.
ItemStateMachine* HOMItemServices::CreateState(HOMItem* item) { return new HOMItemState(item); }

ItemHighlight* HOMItemServices::CreateHighlight(const std::string& name, HOMItem* item)
{
    return HOMItemGlowFactory::Get().Create(name, item);
}

void HOMItemServices::PlayItemEvent(const ItemInfo* record, int32_t event, bool genericFallback)
{
    // The audio manager's flag has the opposite sense, so allowing the generic fallback, true, is
    // passed on as false.
    HOMAudioManager::Get().PlayItemInfoEvent(record, event, !genericFallback);
}

void HOMItemServices::PlaySound(const std::string& name) { HOMAudioManager::Get().PlaySoundAtVolume(name, 1.0f); }

void HOMItemServices::RefreshInventory() { HOMInventory::Current().UpdateSlots(false, true); }

math::Vec2 HOMItemServices::DragRenderOffset(const HOMItem* item)
{
    // Stays at zero unless the drag sessions write an offset for this item.
    math::Vec2 offset{0.0f, 0.0f};
    HOMDragSessionSet::Get().GetDragRenderOffset(item, offset);
    return offset;
}

bool HOMItemServices::CheckPrerequisites(const HOMItem* item)
{
    // Without feedback the check changes nothing on the item.
    return PrerequisiteData::CheckItem(const_cast<HOMItem*>(item), nullptr, false, false);
}

bool HOMItemServices::CheckRecordPrerequisites(const ItemInfo* record) { return PrerequisiteData::CheckInfo(record); }

bool HOMItemServices::WouldCombine(const ItemInfo* carried, HOMItem* item)
{
    // The item is tested first because its room is read for the call.
    return item && CombineWithItem(carried, item, item->room, kCombineQuery);
}

bool HOMItemServices::InventoryCombinesWith(HOMItem* item)
{
    HOMInventory& inventory = HOMInventory::Current();
    // A null item keeps the loop from running at all, so the answer is false.
    for (int32_t i = 0; item && i < inventory.GetEntryCount(); ++i) {
        const InventoryEntry* entry = inventory.GetEntry(i);
        // Entries without a record or with a count of 0 are passed over, and the first one that
        // combines ends the search.
        if (entry->item && entry->count > 0 && CombineWithItem(entry->item, item, item->room, kCombineQuery))
            return true;
    }
    return false;
}

std::vector<ItemServices::ComboLink> HOMItemServices::CursorCombinations(const ItemInfo* record)
{
    std::vector<ComboLink> links;
    if (!record)
        return links;
    const CombosByItem* combos = CombinationData::Get().FindCombos(record->name);
    if (!combos)
        return links;
    for (const CombinationInfo* combo : combos->combos) {
        // Combinations that name no cursor are left out, so the list can be empty even though the
        // record has combinations.
        if (combo->Cursor.empty())
            continue;
        // The link holds the other side of the combination, looked up by its name, not the record
        // that was asked about.
        links.push_back({ItemData::Get().Find(combo->PartnerOf(record->name)), combo->Cursor});
    }
    return links;
}

bool HOMItemServices::InteractionBlocked(const HOMItem* item)
{
    return HOMInteractionManager::Get().IsItemLocked(item, false);
}

HOMRoom* HOMItemServices::FindLoadedRoom(const std::string& name)
{
    HOMGameState* state = HOMGameState::GetActive();
    if (!state || !state->currentRoom)
        return nullptr;
    // Searches the current room and its chain of children first, then the chain of parents. With
    // parent A, current room B and child C the order is B, C, A, and the first name that matches,
    // ignoring case, wins. Other children of a parent are not visited.
    for (HOMRoom* room = state->currentRoom; room; room = room->childRoom)
        if (util::EqualsNoCase(room->name, name))
            return room;
    for (HOMRoom* room = state->currentRoom->parentRoom; room; room = room->parentRoom)
        if (util::EqualsNoCase(room->name, name))
            return room;
    return nullptr;
}

bool HOMItemServices::GameStateView(float& zoom, math::Vec2& offset)
{
    // Without an active state, zoom and offset are left untouched and the caller must go by the
    // false answer.
    const HOMGameState* state = HOMGameState::GetActive();
    if (!state)
        return false;
    zoom = state->scale;
    offset = state->position;
    return true;
}

void HOMItemServices::StartSparkle(HOMItem* item)
{
    if (item && item->room)
        item->room->GlintItem(item);
}

void HOMItemServices::StopSparkle(HOMItem* item, const std::string& effect)
{
    if (item && item->room)
        item->room->StopItemEffects(effect, item, false);
}

void InstallItemServices()
{
    // Static, so the pointer handed to SetItemServices stays valid after this function returns.
    static HOMItemServices services;
    SetItemServices(&services);
    // The chapter progress is fetched once, at this call, and not again by this code.
    HOMItemFactory::Get().SetChapterProgress(CurrentChapterProgress());
}

} // namespace hom
