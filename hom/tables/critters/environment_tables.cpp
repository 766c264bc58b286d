/*
 * Fills the three tables of ambient critters, each from its own script file, through a ReadEntry
 * that builds one record per entry. A record stays in a unique_ptr while its required fields are
 * checked, so an early return frees it, and release() gives it up to AddRecord at the end. Layers
 * refer to environments and critter kinds by name only, and those names are not looked up while
 * reading.
 */
#include "hom/tables/critters/environment_tables.h"

#include <memory>

#include "engine/script/lua_readers.h"
#include "engine/util/string_utils.h"
#include "hom/tables/table_fields.h"

namespace hom {

namespace {

// The position in kNames is the enum value: "LEFT" matches index 2 and gives EnvSpawnPos::Left.
// Names, loop bound and enum must therefore change together; unknown text falls back to Bottom.
EnvSpawnPos ReadSpawnPos(const std::string& text)
{
    static const char* const kNames[] = {"bottom", "top", "left", "right", "point"};
    for (int32_t i = 0; i < 5; ++i)
        if (util::EqualsNoCase(text, kNames[i]))
            return static_cast<EnvSpawnPos>(i);
    return EnvSpawnPos::Bottom;
}

} // namespace

EnvironmentData::EnvironmentData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void EnvironmentData::ReadEntry(const luaplus::Value& e)
{
    auto row = std::make_unique<EnvironmentInfo>();
    row->Name = script::GetString(e, "Name", "");
    if (row->Name.empty())
        return;
    row->Gravity = script::GetFloat(e, "Gravity", 1.0f);
    row->Friction = ClampOr(script::GetFloat(e, "Friction", 0.0f), 0.0f, 1.0f, 0.0f);
    row->OverrideEnv = GetFlag(e, "OverrideEnv", false);
    row->Forces = ReadNumberedKeys(e, "Force");
    row->Spawners = ReadNumberedKeys(e, "Spawner");
    // Argument evaluation order is not fixed: with row->Name in the call itself, release() could
    // run first and leave row null.
    const std::string name = row->Name;
    AddRecord(name, row.release());
}

EnvCritterData::EnvCritterData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void EnvCritterData::ReadEntry(const luaplus::Value& e)
{
    auto row = std::make_unique<EnvCritterInfo>();
    EnvCritterInfo& r = *row;
    r.Name = script::GetString(e, "Name", "");
    r.Type = script::GetString(e, "Type", "");
    r.Image = script::GetString(e, "Image", "");
    // A kind needs all three; a row with Name and Type but no Image is dropped.
    if (r.Name.empty() || r.Type.empty() || r.Image.empty())
        return;
    r.Movement = script::GetString(e, "Movement", "");
    r.SpawnPos = ReadSpawnPos(script::GetString(e, "SpawnPos", "bottom"));
    r.MinSpawnPos = script::GetFloat(e, "MinSpawnPos", 0.0f);
    r.MaxSpawnPos = script::GetFloat(e, "MaxSpawnPos", 1.0f);
    r.Mass = script::GetFloat(e, "Mass", 1.0f);
    r.Speed = script::GetFloat(e, "Speed", 1.0f);
    r.MaxSpeed = script::GetFloat(e, "MaxSpeed", -1.0f);
    r.RotateSpeed = script::GetFloat(e, "RotateSpeed", 720.0f);
    r.GroupID = script::GetInt(e, "GroupID", -1);
    r.CollideSelf = GetFlag(e, "CollideSelf", false);
    r.CollideOther = GetFlag(e, "CollideOther", false);
    r.ActiveLayerOnly = GetFlag(e, "ActiveLayerOnly", false);
    r.Behaviors = ReadNumberedKeys(e, "Behavior");
    const std::string name = r.Name;
    AddRecord(name, row.release());
}

EnvLayerData::EnvLayerData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void EnvLayerData::ReadEntry(const luaplus::Value& e)
{
    auto row = std::make_unique<EnvLayerInfo>();
    row->Name = script::GetString(e, "Name", "");
    row->Environment = script::GetString(e, "Environment", "");
    if (row->Name.empty() || row->Environment.empty())
        return;
    row->Critters = ReadList(e, "Critters");
    const std::string name = row->Name;
    AddRecord(name, row.release());
}

} // namespace hom
