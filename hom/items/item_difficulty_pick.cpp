#include "hom/items/hom_item.h"
#include "hom/tables/items/difficulty_set.h"

namespace hom {

int32_t HOMDifficultySet::PickRandomItems(std::vector<HOMItem*>& out, const std::vector<HOMItem*>& candidates,
                                          int32_t count, int32_t level, const RoomItemFilter& filter)
{
    if (level < 0 || level >= kLevels)
        return 0;
    std::vector<const ItemInfo*> records(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        HOMItem* item = candidates[i];
        records[i] = item && item->info && filter(*item) ? item->info : nullptr;
    }
    std::vector<size_t> chosen;
    const int32_t picked = PickIndices(chosen, records, count, level);
    for (size_t i : chosen)
        out.push_back(candidates[i]);
    return picked;
}

} // namespace hom
