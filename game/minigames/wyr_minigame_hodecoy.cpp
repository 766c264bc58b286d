/*
 * Keeps marked item-list rows off the list and remembers their room items as decoys. SkipListRow
 * collects them as rows are passed over, Open collects them if none are known yet, and Open then
 * announces them before the base scene opens. During a click, clickedDecoy tells OnItemWrong what
 * OnItemClick knew about the item, because OnItemWrong may be given no item.
 */
#include "game/minigames/wyr_minigame_hodecoy.h"

#include <algorithm>

#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

void WyrMinigameHODecoy::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, kSaveKind, &hom::MakeMinigame<WyrMinigameHODecoy>, true);
}

WyrMinigameHODecoy::~WyrMinigameHODecoy() = default;

bool WyrMinigameHODecoy::IsDecoyRow(const hom::ItemListEntry& row)
{
    return util::EqualsNoCase(row.appData, kDecoyMark);
}

void WyrMinigameHODecoy::CollectDecoys(const hom::ItemListEntry& row)
{
    if (!room)
        return;
    std::vector<hom::HOMItem*> found;
    if (row.isGroup) {
        room->FindItemsMatching(row.item, &found, false, !multigroup, false);
    } else if (hom::HOMItem* item = hom::FindItemByName(room->items, row.item)) {
        found.push_back(item);
    }
    // Two group rows can match the same item, so each one is looked up before it is added; a
    // double entry would make Open announce it twice.
    for (hom::HOMItem* item : found)
        if (std::find(decoys.begin(), decoys.end(), item) == decoys.end())
            decoys.push_back(item);
}

bool WyrMinigameHODecoy::SkipListRow(const hom::ItemListEntry* row)
{
    if (!row || !IsDecoyRow(*row))
        return false;
    CollectDecoys(*row);
    return true;
}

void WyrMinigameHODecoy::Open()
{
    // A scene restored from its save record skipped the list set-up that
    // names the decoys: they are read from the item list here instead.
    if (decoys.empty() && itemList)
        for (const hom::ItemListEntry& row : itemList->entries)
            if (IsDecoyRow(row))
                CollectDecoys(row);
    if (itemAnim)
        for (hom::HOMItem* item : decoys)
            itemAnim->OnStart(item, false, 0);
    HOMMinigameHO::Open();
}

bool WyrMinigameHODecoy::IsDecoy(const hom::HOMItem* item) const
{
    return item && std::find(decoys.begin(), decoys.end(), item) != decoys.end();
}

int32_t WyrMinigameHODecoy::OnItemClick(hom::HOMGameItem* clicked)
{
    // Set before the base call, which may reach OnItemWrong, and cleared after it so that a wrong
    // item reported outside a click is not taken for a decoy.
    clickedDecoy = IsDecoy(hom::GetGameItem(clicked));
    const int32_t result = HOMMinigameHO::OnItemClick(clicked);
    clickedDecoy = false;
    return result;
}

int32_t WyrMinigameHODecoy::OnItemWrong(hom::HOMItem* item)
{
    // The plain scene tells a click on an unlisted item without naming it.
    if (!item && clickedDecoy) {
        // Cleared first, so one click counts as one miss even if this is reached again.
        clickedDecoy = false;
        OnMisclick();
    }
    return HOMMinigameHO::OnItemWrong(item);
}
