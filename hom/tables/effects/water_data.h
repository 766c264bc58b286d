#pragma once
// The water table ("infos/water.lua", "Water"): how a room's water surface
// looks and ripples. The row "old_style" serves rooms whose row is missing.
// Built on first use, read once.
#include <cstdint>
#include <string>

#include "hom/tables/design_table.h"

namespace hom {

struct WaterInfo {
    std::string name;
    // The picture under the ripples, and the plain picture drawn instead
    // where the renderer has no render targets.
    std::string surface;
    // Channel values 0..255 (the file gives them as 0..1).
    float colorR = 127.5f;
    float colorG = 127.5f;
    float colorB = 127.5f;
    // Kept with the row; the surface does not use it.
    float waveTime = 0.25f;
    float wavePowerPressed = 100.0f;
    float wavePowerIdle = 10.0f;
    // Grid columns and rows of the water effect.
    int32_t width = 60;
    int32_t height = 60;
    // Seconds between random idle ripples.
    float intervalMin = -1.0f;
    float intervalMax = -1.0f;
    bool randomWave = false;
};

class HOMWaterData : public DesignTable<WaterInfo, HOMWaterData> {
public:
    static constexpr const char* kFile = "infos/water.lua";
    static constexpr const char* kTable = "Water";
    // The row a room without one of its own uses.
    static constexpr const char* kFallback = "old_style";

    HOMWaterData();

    // The named row, else the fallback row, else null.
    const WaterInfo* FindOrFallback(const std::string& name) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
