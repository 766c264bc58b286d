/*
 * Reads one soft-body record per table row, with CheckedRow reporting keys of the wrong type.
 */
#include "hom/tables/effects/softbody_data.h"

#include "hom/tables/checked_row.h"

namespace hom {

SoftbodyData::SoftbodyData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void SoftbodyData::ReadEntry(const luaplus::Value& e)
{
    // Rows are reported by position, since the name is itself one of the keys being checked and
    // may be missing.
    const CheckedRow row(kFile, EntryPosition(), e);
    auto* info = new SoftbodyInfo;
    info->Name = row.String("Name", "");
    info->Softbody = row.String("Softbody", "");
    info->Type = row.String("Type", "");
    info->AlwaysUpdate = row.Bool("AlwaysUpdate", false);
    info->Params.Parse(row.String("Params", ""), true);
    AddRecord(info->Name, info);
}

} // namespace hom
