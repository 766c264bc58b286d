/*
 * Answers a room item's questions from the combination tables, the interaction manager and the
 * active game state. InstallItemServices makes one static instance the installed one, which keeps
 * the pointer valid for the rest of the run.
 */
#include "hom/hom_item_services.h"

#include "engine/util/string_utils.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/hom_game_state.h"
#include "hom/hom_interaction_manager.h"
#include "hom/hom_item_factory.h"
#include "hom/hom_room.h"
#include "hom/tables/combination_data.h"
#include "hom/tables/item_data.h"

namespace hom {

std::vector<ItemServices::ComboLink> HOMItemServices::CursorCombinations(const ItemInfo* record)
{
    std::vector<ComboLink> links;
    if (!record)
        return links;
    const CombosByItem* combos = CombinationData::Get().FindCombos(record->name);
    if (!combos)
        return links;
    for (const CombinationInfo* combo : combos->combos) {
        // A combination without a cursor of its own changes nothing on screen, so it gives no
        // link.
        if (combo->Cursor.empty())
            continue;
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
    // The search starts at the current room and follows the child links down, then climbs from its
    // parent, so the current room is compared once. Siblings hanging off a parent are not visited.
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
    const HOMGameState* state = HOMGameState::GetActive();
    // On false, zoom and offset keep the values the caller put in them.
    if (!state)
        return false;
    zoom = state->scale;
    offset = state->position;
    return true;
}

void InstallItemServices()
{
    static HOMItemServices services;
    SetItemServices(&services);
    HOMItemFactory::Get().SetChapterProgress(CurrentChapterProgress());
}

} // namespace hom
