#include "hom/minigames/hom_piece_records.h"

#include <algorithm>

#include "engine/util/utf.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

// The minigame's records hold at least count entries; those kept are copied.
void Reserve(HOMMinigameBase& minigame, int32_t count)
{
    if (minigame.listEntries && minigame.listEntryCapacity >= count)
        return;
    auto* grown = new HOListEntry[static_cast<size_t>(count)];
    if (minigame.listEntries)
        std::copy(minigame.listEntries, minigame.listEntries + minigame.listEntryCapacity, grown);
    delete[] minigame.listEntries;
    minigame.listEntries = grown;
    minigame.listEntryCapacity = count;
}

} // namespace

int32_t BuildPieceAnimRecords(const std::vector<HOMItem*>& pieces, HOMMinigameBase& minigame,
                              const PieceRecordFilter& filter, const PieceRecordFill& fill)
{
    if (pieces.empty())
        return 0;
    Reserve(minigame, static_cast<int32_t>(pieces.size()));
    int32_t written = 0;
    for (size_t index = 0; index < pieces.size(); ++index) {
        HOMItem* item = pieces[index];
        if (!item || !item->info || (filter && !filter(static_cast<int32_t>(index), minigame)))
            continue;
        HOListEntry& record = minigame.listEntries[written++];
        record = HOListEntry();
        record.text = util::Utf8ToWide(item->name);
        record.name = item->info->name;
        record.kind = HOListEntry::kItem;
        record.source = item->info;
        if (fill)
            fill(static_cast<int32_t>(index), record, minigame);
    }
    return written;
}

void ShowPieceRecords(const std::vector<HOMItem*>& pieces, HOMMinigameBase& minigame, WithoutItemList without,
                      const PieceRecordFilter& filter, const PieceRecordFill& fill)
{
    HOMMinigameUIBase* panel = minigame.GetUI();
    if (!panel)
        return;
    if (!panel->HasItemList()) {
        if (without == WithoutItemList::kProgressChanged)
            panel->OnProgressChanged();
        else
            panel->UpdateItemList(nullptr, 0, false);
        return;
    }
    const int32_t count = BuildPieceAnimRecords(pieces, minigame, filter, fill);
    panel->UpdateItemList(minigame.listEntries, count, false);
}

} // namespace hom
