/*
 * Gathers rows that share a Name into one entry, which holds common settings and a growing list of
 * indicators.
 */
#include "hom/tables/itemanim/indicator_anim_data.h"

#include <utility>

#include "engine/num/hash_string.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/checked_row.h"

namespace hom {

IndicatorAnimData::IndicatorAnimData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void IndicatorAnimData::ReadEntry(const luaplus::Value& entry)
{
    const CheckedRow row(kFile, EntryPosition(), entry);
    const std::string name = row.String("Name", "");
    if (name.empty())
        return;
    // The settings are read inside the lambda, so they are taken only when the entry is made;
    // those on later rows of the Name have no effect.
    IndicatorAnimInfo* info = FindOrAdd(name, [&] {
        auto* made = new IndicatorAnimInfo;
        made->Name = name;
        made->ShowDuration = row.Float("ShowDuration", 1.0f);
        made->HideDuration = row.Float("HideDuration", 1.0f);
        made->BlockAll = row.Bool("BlockAll", false);
        made->BlockItems = row.Bool("BlockItems", false);
        made->ProximityOnly = row.Bool("ProximityOnly", false);
        return made;
    });
    IndicatorAnimRow indicator;
    indicator.Item = row.String("Item", "");
    // Tested after FindOrAdd, so a row without an Item still makes the entry and can carry just
    // its settings.
    if (indicator.Item.empty())
        return;
    indicator.waypoints = util::Tokenize(row.String("WaypointSet", ""), ",|");
    indicator.items = util::Tokenize(row.String("ItemSet", ""), ",|");
    // Hashes are pushed in the order of items, so itemHashes[i] belongs to items[i].
    for (const std::string& item : indicator.items)
        indicator.itemHashes.push_back(num::HashString(item, true));
    info->indicators.push_back(std::move(indicator));
}

} // namespace hom
