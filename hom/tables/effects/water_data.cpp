/*
 * Loads the water rows and looks them up by name, trying the fallback row when the name is
 * unknown.
 */
#include "hom/tables/effects/water_data.h"

#include <memory>

#include "engine/script/lua_readers.h"
#include "hom/tables/table_fields.h"

namespace hom {

namespace {

// A channel given as 0..1, stored as 0..255.
float Channel(const luaplus::Value& e, const char* key)
{
    // A key of 0.2 becomes 51; a missing key becomes 0.5 * 255 = 127.5, the same middle value that
    // ClampOr is given as its fallback.
    return ClampOr(script::GetFloat(e, key, 0.5f) * 255.0f, 0.0f, 255.0f, 127.5f);
}

} // namespace

HOMWaterData::HOMWaterData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

const WaterInfo* HOMWaterData::FindOrFallback(const std::string& name) const
{
    if (const WaterInfo* row = Find(name))
        return row;
    // Null when the table has no fallback row either, so callers must still check the result.
    return Find(kFallback);
}

void HOMWaterData::ReadEntry(const luaplus::Value& e)
{
    auto water = std::make_unique<WaterInfo>();
    WaterInfo& r = *water;
    r.name = script::GetString(e, "Name", "");
    r.surface = script::GetString(e, "Surface", "");
    r.colorR = Channel(e, "ColorR");
    r.colorG = Channel(e, "ColorG");
    r.colorB = Channel(e, "ColorB");
    r.waveTime = script::GetFloat(e, "WaveTime", 0.25f);
    r.wavePowerPressed = script::GetFloat(e, "WavePowerPressed", 100.0f);
    r.wavePowerIdle = script::GetFloat(e, "WavePowerIdle", 10.0f);
    r.width = script::GetInt(e, "Width", 60);
    r.height = script::GetInt(e, "Height", 60);
    r.intervalMin = script::GetFloat(e, "IntervalMin", -1.0f);
    r.intervalMax = script::GetFloat(e, "IntervalMax", -1.0f);
    r.randomWave = GetFlag(e, "RandomWave", false);
    // A negative minimum above the maximum, such as -1 with -5, switches random waves off; the
    // defaults -1 and -1 are equal and leave the flag alone.
    if (r.intervalMin < 0.0f && r.intervalMin > r.intervalMax)
        r.randomWave = false;
    WaterInfo* record = water.release();
    AddRecord(record->name, record);
}

} // namespace hom
