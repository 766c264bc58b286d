#pragma once
// Visual presentation: special transitions between two rooms
// ("infos/transitions.lua", "Transitions"), named effects with random
// variants ("infos/effects.lua", "Effects"), snowfall ("infos/snow.lua",
// "Snow"), eyes that follow the pointer ("infos/eyes.lua", "Eyes") and
// particle effects of the pointer ("infos/cursorfx.lua", "CursorFX").
// Built on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/param_set.h"
#include "hom/tables/design_table.h"

namespace hom {

struct RoomTransitionInfo {
    std::string key;
    std::string CustomTransitionName, Sound, IntermediateSprite;
    float Duration = -1.0f;
    float SpeedUp = -1.0f;
    bool IsTwoWay = false;
    num::ParamSet params;
};

class RoomTransitionData : public DesignTable<RoomTransitionInfo, RoomTransitionData> {
public:
    static constexpr const char* kFile = "infos/transitions.lua";
    static constexpr const char* kTable = "Transitions";

    RoomTransitionData();

    // The transition from the room left to the room entered; null when the
    // change fades.
    const RoomTransitionInfo* Find(const std::string& from, const std::string& to) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct EffectInfo {
    std::string Name, Type, File;
    std::vector<std::string> items;
    float Duration = -1.0f;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    std::string DefaultParams;
    // Further records of the name, held by the group's first record.
    std::vector<std::unique_ptr<EffectInfo>> variants;
};

class EffectData : public DesignTable<EffectInfo, EffectData> {
public:
    static constexpr const char* kFile = "infos/effects.lua";
    static constexpr const char* kTable = "Effects";

    EffectData();

    // One record of the effect group drawn at random (the shared C-runtime
    // generator), each of the group's records about equally often; null
    // when there is no such effect.
    const EffectInfo* PickEffect(const std::string& name) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct SnowInfo {
    std::string Name;
    std::vector<std::string> sprites;
    math::Vec2 wind;
    int32_t Intensity = 0;
    float StartTime = 0.0f;
    float Speed = 0.1f;
};

class SnowData : public DesignTable<SnowInfo, SnowData> {
public:
    static constexpr const char* kFile = "infos/snow.lua";
    static constexpr const char* kTable = "Snow";

    SnowData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct EyesFXInfo {
    std::string Name, Background, Pupil, Foreground, Behavior;
    math::Vec2 MaxRangeH{-1.0f, 1.0f};
    math::Vec2 MaxRangeV{-1.0f, 1.0f};
    float Duration = 1.0f;
    bool UseMask = false;
    bool IsAdditive = false;
    std::vector<math::Vec2> offsets;
};

class EyesFXData : public DesignTable<EyesFXInfo, EyesFXData> {
public:
    static constexpr const char* kFile = "infos/eyes.lua";
    static constexpr const char* kTable = "Eyes";

    EyesFXData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct CursorFXInfo {
    std::string Name, IdlePart, MovePart, DragPart, MouseDownPart, MouseUpPart, BeginPart, EndPart;
    int32_t mouseDownCount = 0;
    int32_t mouseUpCount = 0;
    int32_t beginCount = 0;
    int32_t endCount = 0;
};

class CursorFXData : public DesignTable<CursorFXInfo, CursorFXData> {
public:
    static constexpr const char* kFile = "infos/cursorfx.lua";
    static constexpr const char* kTable = "CursorFX";

    CursorFXData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
