#include "hom/hom_room_hints_services.h"

#include "hom/hom_item.h"
#include "hom/hom_item_links.h"
#include "hom/tables/combination_data.h"
#include "hom/tables/item_data.h"
#include "hom/tables/keyword_test.h"

namespace hom {

namespace {

RoomHintServices*& Installed()
{
    static RoomHintServices* installed = nullptr;
    return installed;
}

} // namespace

RoomHintServices& RoomHintServices::Current()
{
    static RoomHintServices fallback;
    RoomHintServices* installed = Installed();
    return installed ? *installed : fallback;
}

void RoomHintServices::Install(RoomHintServices* services) { Installed() = services; }

bool RoomHintServices::ItemsCombine(HOMRoom* /*room*/, HOMItem* used, HOMItem* target)
{
    // Combinations need the player's keywords: none without a save store.
    const KeywordTest* holds = GetKeywordTest();
    if (!holds || !used || !target || !used->info || !target->info)
        return false;
    const CombinationInfo* combo = CombinationData::Get().FindEitherWay(used->info->name, target->info->name);
    return combo && !combo->IsWrong && (combo->Prerequisite.empty() || (*holds)(combo->Prerequisite));
}

bool RoomHintServices::RecordCombines(HOMRoom* /*room*/, const ItemInfo* carried, HOMItem* target)
{
    return carried && target && GetItemServices().WouldCombine(carried, target);
}

} // namespace hom
