#pragma once
// The effects that the effect item animations spawn per item event
// ("infos/itemanim_effects.lua", table "ItemAnimEffects"): one entry per
// name, each event's effect text ("effect" or "effect[params]"). Built on
// first use.
#include <cstdint>
#include <string>

#include "hom/tables/design_table.h"

namespace hom {

struct EffectAnimInfo {
    // The events, in the order of the texts below.
    enum Event : int32_t {
        kOnStart = 0,
        kOnEnd,
        kOnReveal,
        kOnRemove,
        kOnMove,
        kOnCorrect,
        kOnWrong,
        kOnSwap,
        kOnChange,
        kOnToggle,
        kOnRotate,
        kEventCount
    };
    // The key of each event, also its name in the effect-naming rule.
    static const char* const kEventNames[kEventCount];

    std::string Name;
    std::string texts[kEventCount];
};

class EffectAnimData : public DesignTable<EffectAnimInfo, EffectAnimData> {
public:
    static constexpr const char* kFile = "infos/itemanim_effects.lua";
    static constexpr const char* kTable = "ItemAnimEffects";

    EffectAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
