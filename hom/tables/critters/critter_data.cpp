/*
 * Turns each named row of the critter table into a shared, read-only record, so that a caller who
 * got one from FindRow keeps it valid through a later Reload.
 */
#include "hom/tables/critters/critter_data.h"

#include "engine/script/lua_readers.h"
#include "hom/tables/table_fields.h"

namespace hom {

HOMCritterData::HOMCritterData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

CritterRow HOMCritterData::FindRow(const std::string& name) const
{
    // The set stores pointers to shared pointers; copying the inner one gives the caller a hold of
    // its own on the row.
    const CritterRow* row = Find(name);
    return row ? *row : nullptr;
}

void HOMCritterData::Reload()
{
    LoadTable(kFile, kTable, true);
    ReleaseState();
}

void HOMCritterData::ReadEntry(const luaplus::Value& e)
{
    auto row = std::make_shared<CritterData>();
    CritterData& r = *row;
    r.Name = script::GetString(e, "Name", "");
    if (r.Name.empty())
        return;
    r.IsBiped = GetFlag(e, "IsBiped", false);
    r.IdleAnim = script::GetString(e, "IdleAnim", "");
    r.MoveAnim = script::GetString(e, "MoveAnim", "");
    r.MoveTime = script::GetFloat(e, "MoveTime", 1.0f);
    r.Movement = script::GetString(e, "Movement", "");
    r.StartPoint = script::GetInt(e, "StartPoint", -1);
    r.OnClick = script::GetString(e, "OnClick", "");
    r.MoveIdle = GetFlag(e, "MoveIdle", false);
    r.AlignPath = GetFlag(e, "AlignPath", false);
    // Holders see the row as const, so every field must be filled before this.
    AddRecord(r.Name, new CritterRow(std::move(row)));
}

} // namespace hom
