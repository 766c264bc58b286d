#pragma once
// Forces of the unified environment. The envelope wind plays one gust
// entry: its strength rises over the attack, holds over the sustain and
// falls over the decay, each phase of a random length between its bounds
// (a phase without a positive maximum not below its minimum is skipped);
// then it is done.
#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace vfx {

struct VFXUniEnvEntry;

class VFXEnvForce {
public:
    virtual ~VFXEnvForce() = default;
    // Whether the force can run.
    virtual bool Start() = 0;
    virtual void Update(float dt) = 0;
    virtual void GetForce(math::Vec2& out) const = 0;
    // Jumps part-way into the force's course.
    virtual void RandomizePhase() {}
    // True: the environment takes this force instead of adding it.
    virtual bool ReplacesForce() const { return false; }

    bool Done = false; // the environment drops it
};

class VFXEnvForceWind : public VFXEnvForce {
public:
    // The entry is not owned and must outlive the force.
    explicit VFXEnvForceWind(const VFXUniEnvEntry* entry) : Entry(entry) {}

    // Draws the three phase lengths; false without an entry.
    bool Start() override;
    // The first phase that has not run out advances and sets the force;
    // with all three over the force is done.
    void Update(float dt) override;
    void GetForce(math::Vec2& out) const override { out = Current; }
    // On an even draw of the C library generator the gust starts at a random
    // point of its rise; otherwise the rise is skipped and it starts at a
    // random point of its hold. Then an update of 0.
    void RandomizePhase() override;

    const VFXUniEnvEntry* Entry;
    math::Vec2 Current;
    math::Counter Attack;
    math::Counter Sustain;
    math::Counter Decay;
};

} // namespace vfx
