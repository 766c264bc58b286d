/*
 * Picks random items of one difficulty level through PickClassed, offering the record of each
 * candidate that passes the filter and null for the others; a level out of range picks none.
 */
#include "hom/items/hom_item.h"
#include "hom/tables/items/difficulty_set.h"

namespace hom {

int32_t HOMDifficultySet::PickRandomItems(std::vector<HOMItem*>& out, const std::vector<HOMItem*>& candidates,
                                          int32_t count, int32_t level, const RoomItemFilter& filter)
{
    if (level < 0 || level >= kLevels)
        return 0;
    return PickClassed(out, candidates, count, level, [&filter](HOMItem* item) -> const ItemInfo* {
        return item && item->info && filter(*item) ? item->info : nullptr;
    });
}

} // namespace hom
