/*
 * Builds a two-level grouping from flat rows: sets by Name, pieces by Item, and under each piece
 * its contributions. Find then looks a piece up within one set.
 */
#include "hom/tables/itemanim/minigame_widget_item_data.h"

#include <utility>

#include "engine/util/string_utils.h"
#include "hom/tables/checked_row.h"

namespace hom {

const MinigameWidgetItem* MinigameWidgetItemSet::Find(const std::string& item) const
{
    // The result points into items, so adding a piece to the set may invalidate it.
    for (const MinigameWidgetItem& piece : items)
        if (util::EqualsNoCase(piece.Item, item))
            return &piece;
    return nullptr;
}

MinigameWidgetItemData::MinigameWidgetItemData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void MinigameWidgetItemData::ReadEntry(const luaplus::Value& entry)
{
    const CheckedRow row(kFile, EntryPosition(), entry);
    const std::string name = row.String("Name", "");
    const std::string item = row.String("Item", "");
    MinigameWidgetContribution value;
    value.Widget = row.String("Widget", "");
    // Checked before FindOrAdd, so an incomplete row leaves no empty set behind.
    if (name.empty() || item.empty() || value.Widget.empty())
        return;
    value.Value = row.Float("Value", 0.0f);
    value.OnSelection = row.Bool("OnSelection", false);
    value.OnCorrect = row.Bool("OnCorrect", false);
    value.OnWrong = row.Bool("OnWrong", false);
    MinigameWidgetItemSet* set = FindOrAdd(name, [&] {
        auto* made = new MinigameWidgetItemSet;
        made->Name = name;
        return made;
    });
    // Case is ignored, so rows for "Gear" and "gear" feed one piece, which keeps the spelling of
    // its first row.
    for (MinigameWidgetItem& piece : set->items)
        if (util::EqualsNoCase(piece.Item, item)) {
            piece.contributions.push_back(std::move(value));
            // The value has been moved from, so it must not reach the push_back below.
            return;
        }
    set->items.push_back({item, {std::move(value)}});
}

} // namespace hom
