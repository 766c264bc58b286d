#include "hom/minigames/itemanim/fly_anim_data.h"

#include "engine/script/lua_readers.h"
#include "hom/tables/table_fields.h"

namespace hom {

FlyAnimData::FlyAnimData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void FlyAnimData::ReadEntry(const luaplus::Value& e)
{
    auto* row = new FlyAnimInfo;
    row->Name = script::GetString(e, "Name", "");
    row->Duration = script::GetFloat(e, "Duration", 0.5f);
    row->Delay = script::GetFloat(e, "Delay", 0.1f);
    row->PlayOnStart = GetFlag(e, "PlayOnStart", false);
    row->PlayOnEnd = GetFlag(e, "PlayOnEnd", false);
    row->RotationCount = script::GetInt(e, "RotationCount", 1);
    AddRecord(row->Name, row);
}

} // namespace hom
