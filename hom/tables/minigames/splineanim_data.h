#pragma once
// How the spline movement wanders and flies ("infos/splineanim.lua", table
// "SplineAnim"), named by the animation's parameters. Built on first use;
// a row without a Name is dropped.
#include <cstdint>
#include <string>

#include "hom/tables/design_table.h"

namespace hom {

struct SplineAnimInfo {
    std::string Name;
    float Speed = 0.05f;      // wandering, screen fractions per second
    float FoundSpeed = 0.1f;  // found movements
    bool UseLinks = false;
    bool Rotate = false;
    int32_t WaypointType = -1; // -1: every type
    int32_t FoundRotationCount = 1;
    bool RenderOverFX = false;
};

class SplineAnimData : public DesignTable<SplineAnimInfo, SplineAnimData> {
public:
    static constexpr const char* kFile = "infos/splineanim.lua";
    static constexpr const char* kTable = "SplineAnim";

    SplineAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
