/*
 * Judges switches by comparing pictures across a grid instead of by a fixed solution alone. Set-up
 * fits a grid around the switches and the fixed cells, the shuffle fills it with hashed picture
 * names, and each later check of a switch rewrites that switch's cell before asking whether it is
 * unique. The grid pointer is null when no grid fits, and the methods that use it test for that.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi_unique.h"

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs_path.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_combi_unique";

} // namespace

void RegisterCombiUnique(HOMMinigameFactory& factory)
{
    factory.Register("combi_unique", &MakeMinigame<HOMMinigameCombiUnique>, true);
}

HOMMinigameCombiUnique::~HOMMinigameCombiUnique() = default;

int32_t HOMMinigameCombiUnique::ItemValue(const HOMItem* item)
{
    if (!item || item->image.empty())
        return 0;
    // Only the base name counts, so pictures of the same name in different folders are equal on
    // the grid.
    return static_cast<int32_t>(num::HashString(vfs::GetBaseName(item->image), true));
}

void HOMMinigameCombiUnique::ReadSettings()
{
    HOMMinigameCombi::ReadSettings();
    // With -1 the size is left open; once a grid fits, SetupSwitches overwrites both values with
    // its real size.
    gridWidth = GetCustomInt("GridW", -1);
    gridHeight = GetCustomInt("GridH", -1);
    globalRefresh = GetCustomFlag("GlobalRefresh");
    combinationLock = false;
    // A switch that is right now can become wrong when another in its row or column changes, so it
    // must stay movable.
    lockCorrect = false;
}

bool HOMMinigameCombiUnique::ParseKindEntry(const ItemListEntry& entry)
{
    // Returning false leaves an entry with two or more variations to become a switch.
    if (entry.variationC >= 2)
        return false;
    HOMItem* item = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
    if (!item && room)
        item = room->FindItem(IndexedName(entry.item, 1), false, nullptr);
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find minigame item '" << entry.item << "' in room!!";
        // The entry is used up even though its item is missing, so it doesn't end up as a switch.
        return true;
    }
    // CustomData is hashed the same way as a picture name: the text "sun" clashes with a switch
    // whose picture has the base name "Sun".
    const int32_t value = entry.customData.empty() ? ItemValue(item)
                                                   : static_cast<int32_t>(num::HashString(entry.customData, true));
    fixedCells.emplace_back(item, value);
    return true;
}

void HOMMinigameCombiUnique::SetupSwitches()
{
    // Clearing has to come before the base set-up, which refills the list through ParseKindEntry.
    fixedCells.clear();
    HOMMinigameCombi::SetupSwitches();
    if (switches.empty())
        return;
    std::vector<HOMItem*> items;
    for (const auto& info : switches)
        if (info->item)
            items.push_back(info->item);
    for (const auto& cell : fixedCells)
        items.push_back(cell.first);
    grid = std::make_unique<HOMCombiGridset>();
    if (grid->FitToItems(items, gridWidth, gridHeight, false)) {
        gridWidth = grid->Width;
        gridHeight = grid->Height;
    } else {
        LOG_MSG(util::MSG_ERROR, kLog) << "Failed to initialize grid for minigame '" << GetName() << "' !!";
        grid.reset();
    }
}

void HOMMinigameCombiUnique::ShuffleSwitches()
{
    // The base shuffle must run first, since the values are taken from the pictures it leaves on
    // the items.
    HOMMinigameCombi::ShuffleSwitches();
    if (!grid)
        return;
    for (const auto& info : switches)
        if (info->item)
            grid->SetItemValue(ItemValue(info->item), info->item, false);
    for (const auto& cell : fixedCells)
        grid->SetItemValue(cell.second, cell.first, true);
}

bool HOMMinigameCombiUnique::IsSwitchCorrect(CombiSwitchInfo* info)
{
    if (!info || !info->item)
        return false;
    // Without a grid (logged at set-up) the lock is a plain one: a switch is
    // right on its first variation, so the lock can still be solved.
    if (!grid)
        return info->current == info->correct;
    // The switch may have changed since its cell was last written, so the value is renewed before
    // the question is asked.
    grid->SetItemValue(ItemValue(info->item), info->item, false);
    return info->current == info->correct || grid->IsItemUnique(info->item);
}

bool HOMMinigameCombiUnique::AllSwitchesCorrect()
{
    // Either solution is enough: the base check on the single switches, or a grid without repeats.
    return HOMMinigameCombi::AllSwitchesCorrect() || (grid && grid->AllLinesUnique());
}

void HOMMinigameCombiUnique::RefreshAllStates(HOMItem* item, bool playSound)
{
    if (!grid)
        return;
    for (const auto& info : switches) {
        int32_t column = 0;
        int32_t row = 0;
        if (!info->item || !grid->GetItemCell(info->item, column, row))
            continue;
        // This reads the values already stored in the grid. The events are raised on the base
        // class by name, because this class's own handlers would call RefreshAllStates again
        // without end.
        if (grid->IsCellUnique(column, row))
            HOMMinigameCombi::OnItemCorrect(info->item, 0, playSound && info->item == item);
        else
            HOMMinigameCombi::OnItemWrong(info->item);
    }
}

void HOMMinigameCombiUnique::OnItemCorrect(HOMItem* item, int32_t value, bool playSound)
{
    if (globalRefresh)
        RefreshAllStates(item, playSound);
    else
        HOMMinigameCombi::OnItemCorrect(item, value, playSound);
}

int32_t HOMMinigameCombiUnique::OnItemWrong(HOMItem* item)
{
    // One changed cell can alter the state of others in its row and column, so with GlobalRefresh
    // the whole grid is judged again.
    if (globalRefresh) {
        RefreshAllStates(item, true);
        return 0;
    }
    return HOMMinigameCombi::OnItemWrong(item);
}

int32_t HOMMinigameCombiUnique::RenderOverlay(const math::Vec2& offset, float scale)
{
    const int32_t result = HOMMinigameCombi::RenderOverlay(offset, scale);
    if (grid && PlayView::Current().DrawsDebug())
        grid->RenderDebug(offset, scale);
    return result;
}

} // namespace hom
