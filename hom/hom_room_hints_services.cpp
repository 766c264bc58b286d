/*
 * Works out which items of a room the current checkpoint hints at, and whether two items can be
 * combined. The hint text comes from the checkpoint manager, is split into room terms and then
 * item names, and is matched against the room's items. Combination checks go to the combination
 * table or, for a carried record, to the item services.
 */
#include "hom/hom_room_hints_services.h"

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/hom_item.h"
#include "hom/hom_item_links.h"
#include "hom/hom_room.h"
#include "hom/tables/combination_data.h"
#include "hom/tables/item_data.h"
#include "hom/tables/keyword_test.h"

namespace hom {



std::string RoomHintServices::CurrentHintData()
{
    const checkpoint::CheckpointInfo* current = HOMCheckpointManager::Get().GetCurrentCheckpoint();
    return current ? current->HintData : std::string();
}

void RoomHintServices::CheckpointHintItems(HOMRoom* room, std::vector<HOMItem*>& out)
{
    if (!room)
        return;
    const std::string text = CurrentHintData();
    if (text.empty())
        return;
    constexpr const char* kSeparators = ",;|";
    ItemServices& services = GetItemServices();
    // Brackets keep a room's item list together.
    for (const std::string& term : util::Tokenize(text, kSeparators, true, "[]")) {
        std::string roomName;
        std::string itemNames;
        util::SplitBrackets(term, roomName, itemNames, '[', ']');
        if (!util::EqualsNoCase(util::Trim(roomName), room->name))
            continue;
        // Matches are appended in the order of the names in the text. The output is not cleared
        // first, and an item named twice is added twice.
        for (const std::string& itemName : util::Tokenize(itemNames, kSeparators))
            for (HOMItem* item : room->items)
                if (item->info && util::EqualsNoCase(item->info->name, itemName) && item->IsVisible() &&
                    item->Active && !(item->state && item->state->IsHintDisabled()) &&
                    services.CheckPrerequisites(item))
                    out.push_back(item);
    }
}

bool RoomHintServices::ItemsCombine(HOMRoom* /*room*/, HOMItem* used, HOMItem* target)
{
    // Combinations need the player's keywords: none without a save store.
    const KeywordTest* holds = GetKeywordTest();
    if (!holds || !used || !target || !used->info || !target->info)
        return false;
    const CombinationInfo* combo = CombinationData::Get().FindEitherWay(used->info->name, target->info->name);
    // A combination marked wrong does not count, and an empty prerequisite passes without a
    // keyword test.
    return combo && !combo->IsWrong && (combo->Prerequisite.empty() || (*holds)(combo->Prerequisite));
}

bool RoomHintServices::RecordCombines(HOMRoom* /*room*/, const ItemInfo* carried, HOMItem* target)
{
    return carried && target && GetItemServices().WouldCombine(carried, target);
}

} // namespace hom
