#pragma once
// The three tables of the ambient critter environments:
// "infos/environment.lua" ("Environment": wind, gravity, friction, forces
// and spawners of one environment), "infos/environment_critters.lua"
// ("EnvironmentCritters": critter kinds with their picture, mover and
// behaviours) and "infos/environment_layer.lua" ("EnvironmentLayer": which
// critter kinds prefer the items of a layer). Read once on first use; the
// developer command that reloads scripts leaves them as they are, since
// live environments point at their rows.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct EnvironmentInfo {
    std::string Name;
    float Gravity = 1.0f;
    // Velocity damping per 1/60 s, 0..1.
    float Friction = 0.0f;
    bool OverrideEnv = false;
    // Specifications "key[parameters]" and "key[critter:parameters]".
    std::vector<std::string> Forces;
    std::vector<std::string> Spawners;
};

// Where a critter kind enters the screen.
enum class EnvSpawnPos : int32_t { Bottom = 0, Top = 1, Left = 2, Right = 3, Point = 4 };

struct EnvCritterInfo {
    std::string Name;
    std::string Type;
    std::string Image;
    std::string Movement;
    EnvSpawnPos SpawnPos = EnvSpawnPos::Bottom;
    float MinSpawnPos = 0.0f;
    float MaxSpawnPos = 1.0f;
    float Mass = 1.0f;
    float Speed = 1.0f;
    float MaxSpeed = -1.0f;
    float RotateSpeed = 720.0f;
    int32_t GroupID = -1;
    bool CollideSelf = false;
    bool CollideOther = false;
    bool ActiveLayerOnly = false;
    std::vector<std::string> Behaviors;
};

struct EnvLayerInfo {
    std::string Name;
    std::string Environment;
    std::vector<std::string> Critters;
};

class EnvironmentData : public DesignTable<EnvironmentInfo, EnvironmentData> {
public:
    static constexpr const char* kFile = "infos/environment.lua";
    static constexpr const char* kTable = "Environment";
    EnvironmentData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

class EnvCritterData : public DesignTable<EnvCritterInfo, EnvCritterData> {
public:
    static constexpr const char* kFile = "infos/environment_critters.lua";
    static constexpr const char* kTable = "EnvironmentCritters";
    EnvCritterData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

class EnvLayerData : public DesignTable<EnvLayerInfo, EnvLayerData> {
public:
    static constexpr const char* kFile = "infos/environment_layer.lua";
    static constexpr const char* kTable = "EnvironmentLayer";
    EnvLayerData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
