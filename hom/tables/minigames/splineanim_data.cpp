/*
 * Turns each named row of the script table into a SplineAnimInfo. A field the row leaves out gets
 * the fallback given here, which repeats the struct's initialiser, so a default has to be changed
 * in both places.
 */
#include "hom/tables/minigames/splineanim_data.h"

#include "engine/script/lua_readers.h"
#include "hom/tables/table_fields.h"

namespace hom {

SplineAnimData::SplineAnimData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void SplineAnimData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = script::GetString(e, "Name", "");
    // Tested before the allocation, so a dropped row leaves nothing to free.
    if (name.empty())
        return;
    auto* row = new SplineAnimInfo;
    row->Name = name;
    row->Speed = script::GetFloat(e, "Speed", 0.05f);
    row->FoundSpeed = script::GetFloat(e, "FoundSpeed", 0.1f);
    row->UseLinks = GetFlag(e, "UseLinks", false);
    row->Rotate = GetFlag(e, "Rotate", false);
    row->WaypointType = script::GetInt(e, "WaypointType", -1);
    row->FoundRotationCount = script::GetInt(e, "FoundRotationCount", 1);
    row->RenderOverFX = GetFlag(e, "RenderOverFX", false);
    AddRecord(row->Name, row);
}

} // namespace hom
