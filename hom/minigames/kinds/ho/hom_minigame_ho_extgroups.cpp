/*
 * Builds a hidden-object scene purely from group rows, in place of the base's draw of items.
 * Set-up turns each usable row into one group entry holding its found and needed counts. When the
 * list is built, its slots are matched back to those entries by name, and what is still needed is
 * compared with what remains visible in the room. Both steps count room items under the same
 * multigroup setting, so an item belongs to the same groups in each.
 */
#include "hom/minigames/kinds/ho/hom_minigame_ho_extgroups.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/ho_list_entry.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/ho_list_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ho_extgroups";

} // namespace

void RegisterHOExtGroups(HOMMinigameFactory& factory)
{
    factory.Register("ho_extgroups", &MakeMinigame<HOMMinigameHOExtGroups>, false);
}

void HOMMinigameHOExtGroups::SetupItems()
{
    if (!data || !room || !itemList)
        return;
    items.clear();
    groups.clear();
    // groupsUsed and groupRows are references into this array, so this also restarts them at zero
    // before the loop counts them up.
    counters = {};
    int32_t total = 0;
    for (const ItemListEntry& row : itemList->entries) {
        if (!row.isGroup) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Non-group entry " << row.item
                                             << " found in itemlist for ho_extgroups variant!!! Ignoring...";
            continue;
        }
        const ItemGroupInfo* group = ItemGroupData::Get().Find(row.item);
        if (!group) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: group " << row.item << " does not exist in groups data!!!";
            continue;
        }
        // A group needing nothing would count as complete from the start, since 0 found already
        // reaches 0 needed.
        if (row.groupC <= 0) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: must specify GroupC for group " << row.item << " !!!";
            continue;
        }
        // The group is external: its items need not stand in the room yet.
        const int32_t inRoom = room->FindItemsMatching(group->name, nullptr, false, !multigroup, false);
        // The counters are found, needed, and the larger of needed and present. With GroupC 5,
        // three items in the room give 0, 5, 5 and eight give 0, 5, 8.
        groups.push_back({group, {0, row.groupC, std::max(row.groupC, inRoom)}, {}, {}, {}});
        total += row.groupC;
        ++groupsUsed;
        ++groupRows;
        if (row.hideIfUnused)
            LOG_MSG(util::MSG_COMMENT, kLog) << "Note: ho_extgroups ignores HideIfUnused for " << row.item
                                             << " and assumes unbound groups.";
    }
    // A mismatch is only logged; the entries keep the counts of their rows. Rows of 5 and 3 make 8
    // even if ItemC says 10.
    if (total != data->ItemC)
        LOG_MSG(util::MSG_COMMENT, kLog) << "Note: Minigame " << data->Name << " wants to find " << data->ItemC
                                         << " items, but its ItemList provides " << total << " items";
}

void HOMMinigameHOExtGroups::OnListBuilt(int32_t& count)
{
    if (!listEntries)
        return;
    HOMHOListPolicy* policy = HOMHOListPolicy::Get();
    // An open slave scene's room is counted instead of this scene's own, but only if the policy
    // asks for colouring.
    HOMRoom* slaveRoom = policy && policy->ColorUnavailableEntries() ? FindOpenSlaveRoom() : nullptr;
    const HOMRoom* counted = slaveRoom ? slaveRoom : room;
    for (int32_t i = 0; i < count; ++i) {
        HOListEntry& slot = listEntries[i];
        const auto entry = std::find_if(groups.begin(), groups.end(), [&slot](const HO_GROUP& g) {
            return g.group && util::EqualsNoCase(g.group->name, slot.name);
        });
        if (entry == groups.end())
            continue;
        const int32_t stillNeeded = entry->counters[1] - entry->counters[0];
        const int32_t left =
            counted ? counted->FindItemsMatching(entry->group->name, nullptr, true, !multigroup, false) : 0;
        // With 5 needed and 2 found, 3 are still needed: 2 left colours the entry by default,
        // while a variant colouring only empty groups waits until 0 are left. A completed group is
        // never coloured.
        const bool unavailable = ColorsOnlyEmptyGroups() ? stillNeeded > 0 && left == 0 : left < stillNeeded;
        // The colour is written in both cases, so an entry loses its mark once enough items are
        // visible again.
        slot.colour = unavailable ? kUnavailableColour : -1;
    }
}

} // namespace hom
