#pragma once
// The four families an ambient environment is configured with, each made by
// key through HOMEnvFXFactory: forces (the environment's wind), spawners
// (when and where critters come), movers (a critter's own propulsion) and
// behaviours (its reactions to neighbours, the mouse or items). Compute and
// GetForce answer the combine mode of HOMEnvForceSum.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/param_set.h"

namespace hom {

class HOMEnvCritter;
class HOMEnvironment;
struct EnvCritterInfo;

class HOMEnvForce {
public:
    explicit HOMEnvForce(HOMEnvironment* owner) : environment(owner) {}
    virtual ~HOMEnvForce() = default;
    // Parses the text into params.
    virtual void ReadParams(const std::string& text) { params.Parse(text, true); }
    virtual void Tick(float /*dt*/) {}
    virtual int32_t GetForce(math::Vec2& out) = 0;

    HOMEnvironment* environment;
    num::ParamSet params;
};

class HOMEnvSpawner {
public:
    HOMEnvSpawner(HOMEnvironment* owner, const std::string& critter) : environment(owner), critterName(critter) {}
    virtual ~HOMEnvSpawner() = default;
    virtual void ReadParams(const std::string& /*text*/) {}
    virtual void Tick(float dt) = 0;
    // One pending spawn taken; false when finished or none is pending.
    virtual bool TakePending();
    virtual void ClearPending() { pending = 0; }
    // A random place on the kind's edge, or its point.
    virtual math::Vec2 GetSpawnPos(const EnvCritterInfo* kind);

    HOMEnvironment* environment;
    std::string critterName;
    int32_t pending = 0;
    uint8_t activeLayerOnly = 0;
    uint8_t finished = 0;
};

// What movers and behaviours tell the critter's step about themselves.
class HOMEnvForceMod {
public:
    explicit HOMEnvForceMod(HOMEnvCritter* owner) : critter(owner) {}
    virtual bool IgnoresWind() { return false; }
    virtual bool IgnoresGravity() { return false; }
    virtual bool IgnoresFriction() { return false; }
    virtual bool AlignsHeading() { return true; }

    HOMEnvCritter* critter;
};

class HOMEnvCritterMover : public HOMEnvForceMod {
public:
    using HOMEnvForceMod::HOMEnvForceMod;
    virtual ~HOMEnvCritterMover() = default;
    virtual void ReadParams(const std::string& text) = 0;
    virtual int32_t Compute(float dt, math::Vec2& out, float& turn) = 0;
    virtual bool SnapsHeading() { return false; }
};

class HOMEnvCritterBehavior : public HOMEnvForceMod {
public:
    using HOMEnvForceMod::HOMEnvForceMod;
    virtual ~HOMEnvCritterBehavior() = default;
    virtual void ReadParams(const std::string& text) = 0;
    virtual int32_t Compute(float dt, math::Vec2& out) = 0;
};

// A key and the text between its first "[" (not at the start) and its last
// "]"; without both the whole text is the key.
void SplitSpec(const std::string& spec, std::string& key, std::string& params);
// A vector parameter with its two components in ascending order.
math::Vec2 SortedRange(const num::ParamSet& params, const char* name, float low, float high);

} // namespace hom
