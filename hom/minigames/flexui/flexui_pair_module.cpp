/*
 * Counts complete pairs in each item list report and shows the result as text. Each entry is
 * matched to its item-list row, rows are grouped by customData, and the totals go through
 * ShowStatus to FormatStatus.
 */
#include "hom/minigames/flexui/flexui_pair_module.h"

#include <algorithm>

#include "engine/ui/ui_widget.h"
#include "engine/util/utf.h"
#include "hom/items/ho_list_entry.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

// The first row of the minigame's item list that takes the name.
const ItemListEntry* RowOf(const HOMMinigameBase& minigame, const HOListEntry& entry)
{
    if (!minigame.itemList)
        return nullptr;
    for (const ItemListEntry& row : minigame.itemList->entries)
        if (row.Matches(entry.name, entry.kind == HOListEntry::kGroup))
            return &row;
    return nullptr;
}

} // namespace

void HOMFlexUIHOPairModule::Bind(ui::UIWidget* panel)
{
    if (panel)
        statusWidget = owner->RegisterWidget(FindStatusWidget(panel));
}

ui::UIWidget* HOMFlexUIHOPairModule::FindStatusWidget(ui::UIWidget* panel) { return panel->FindChild("status_hopair"); }

void HOMFlexUIHOPairModule::UpdateItemList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    HOMMinigameBase* minigame = Minigame();
    if (!minigame)
        return;
    // Only the counts restart; the pairs themselves are kept, so the total includes each pair met
    // in earlier reports.
    for (Pair& pair : pairs)
        pair.found = 0;
    int32_t complete = 0;
    for (int32_t i = 0; entries && i < count; ++i) {
        const ItemListEntry* row = RowOf(*minigame, entries[i]);
        if (!row || row->customData.empty())
            continue;
        const bool found = entries[i].found;
        auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.name == row->customData; });
        // The first member of a new pair can't complete it, so no check is needed here.
        if (pair == pairs.end()) {
            pairs.push_back(Pair{row->customData, found ? 1 : 0});
            continue;
        }
        // Testing for exactly 2 counts a pair once: a third found entry with the same customData
        // raises the count to 3 and adds nothing to complete.
        if (found && ++pair->found == 2)
            ++complete;
    }
    ShowStatus(complete, static_cast<int32_t>(pairs.size()));
}

void HOMFlexUIHOPairModule::ShowStatus(int32_t done, int32_t total)
{
    if (statusWidget)
        statusWidget->SetTextW(FormatStatus(done, total));
}

std::u16string HOMFlexUIHOPairModule::FormatStatus(int32_t done, int32_t total)
{
    return util::Utf8ToWide(std::to_string(done) + " / " + std::to_string(total));
}

} // namespace hom
