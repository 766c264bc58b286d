#pragma once
// The timing rows of the fly animations ("infos/flyanim.lua", table
// "FlyAnim"), named by the animation's parameters. Built on first use.
#include <cstdint>
#include <string>

#include "hom/tables/design_table.h"

namespace hom {

struct FlyAnimInfo {
    std::string Name;
    float Duration = 0.5f;
    float Delay = 0.1f;
    bool PlayOnStart = false;
    bool PlayOnEnd = false;
    int32_t RotationCount = 1;
};

class FlyAnimData : public DesignTable<FlyAnimInfo, FlyAnimData> {
public:
    static constexpr const char* kFile = "infos/flyanim.lua";
    static constexpr const char* kTable = "FlyAnim";

    FlyAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
