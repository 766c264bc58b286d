/*
 * Turns each named row of the tangram table into a TangramInfo stored under its name.
 */
#include "hom/minigames/kinds/tangram/tangram_data.h"

#include <memory>

#include "hom/tables/checked_row.h"

namespace hom {

// Build is called here because a virtual call from the base constructor would not reach this
// ReadEntry.
TangramData::TangramData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void TangramData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    const std::string name = row.String("Name", "");
    if (name.empty())
        return;
    auto info = std::make_unique<TangramInfo>();
    info->Name = name;
    info->File = row.String("File", "");
    info->BGScene = row.String("BGScene", "");
    info->Layer = row.Int("Layer", -1);
    info->OverlayImageSet = row.String("OverlayImageSet", "");
    info->ColorImageSet = row.String("ColorImageSet", "");
    // Ownership passes on only if the maker runs; otherwise the unique_ptr frees the record.
    FindOrAdd(name, [&info] { return info.release(); });
}

} // namespace hom
