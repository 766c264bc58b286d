/*
 * Turns a list of item entries into a series of callback calls. Each entry first passes the flag
 * filter, then takes one of three ways: a group spread into its room items, a single name, or a
 * run of numbered names. The entry itself goes along with every name, so the callback can read its
 * other fields.
 */
#include "hom/minigames/hom_minigame_items_walk.h"

#include <vector>

#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

bool Passes(HOMMinigameBase* minigame, const ItemListEntry& entry, int32_t flags)
{
    // Expansion alone does not admit groups: with kWalkExpandGroups but not kWalkGroups, a group
    // entry is dropped here.
    if (entry.isGroup && !(flags & kWalkGroups))
        return false;
    if (entry.isExternal && !(flags & kWalkExternals))
        return false;
    if (entry.hideIfUnused && !(flags & kWalkHideIfUnused))
        return false;
    return !(flags & kWalkRoundRange) || !minigame || minigame->IsRoundInRange(entry.roundMin, entry.roundMax);
}

} // namespace

void ForEachMinigameItem(HOMMinigameBase* minigame, const ItemListInfo* list, MinigameItemCallback callback,
                         void* context, int32_t flags)
{
    if (!list || !callback)
        return;
    for (const ItemListEntry& entry : list->entries) {
        if (!Passes(minigame, entry, flags))
            continue;
        if (entry.isGroup && (flags & kWalkExpandGroups)) {
            std::vector<HOMItem*> members;
            // Without a room the vector stays empty, so the group yields no call, not even its own
            // name.
            if (minigame && minigame->room)
                minigame->room->FindItemsMatching(entry.item, &members, true, false, false);
            for (HOMItem* member : members)
                callback(member->name, entry, context);
            continue;
        }
        // Counts of 0 and 1 both give the bare name once; a group that is not expanded comes this
        // way too.
        if (entry.variationC < 2) {
            callback(entry.item, entry, context);
            continue;
        }
        // Numbers run from 1 to variationC inclusive: 3 gives three calls, for variants 1, 2 and
        // 3. The name is a temporary here, so a callback that keeps it must copy it.
        for (int32_t variant = 1; variant <= entry.variationC; ++variant)
            callback(IndexedName(entry.item, -1, variant), entry, context);
    }
}

} // namespace hom
