#pragma once
// The one global wind that rooms switch on by name and that soft bodies
// (and later particles and critters) follow. Each started environment is an
// instance that plays the gust entries of its named environment in a cycle:
// one envelope wind at a time, then the entry's pause, then the next entry.
// Only the current instance is advanced; its summed force (the wind) and
// its gravity are what the users read, and a user may freeze both at values
// of its own. The hidden-object layer looks the named environment up in its table
// and hands it over. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"

namespace vfx {

class VFXEnvForce;
struct VFXUniEnvEntry;
struct VFXUniEnvSet;

struct EnvironmentInst {
    EnvironmentInst();
    ~EnvironmentInst();
    EnvironmentInst(const EnvironmentInst&) = delete;
    EnvironmentInst& operator=(const EnvironmentInst&) = delete;

    // Deletes the forces and forgets the environment.
    void Reset();
    // An envelope wind for the entry, started (dropped when it cannot run),
    // part-way into its course when midway; the entry's pause is drawn
    // when its bounds allow.
    void AddForce(const VFXUniEnvEntry& entry, bool midway);
    // Sums the running forces into Force and drops the done ones; with none
    // left and the pause over, the next entry starts (after the last, the
    // first).
    void Update(float dt);
    // The entry played last; null before the first.
    const VFXUniEnvEntry* CurrentEntry() const;

    std::string Name;
    math::Vec2 Force; // the wind: the sum of the running forces
    math::Vec2 Gravity{0.0f, 1.0f}; // changed only by an override
    bool Frozen = false;            // while set, Update does nothing
    std::vector<std::unique_ptr<VFXEnvForce>> Forces;
    const VFXUniEnvSet* Set = nullptr; // not owned
    int32_t Index = -1;               // of the entry started last
    math::Counter PauseTimer;
};

class VFXUnifiedEnvironment {
public:
    static VFXUnifiedEnvironment& Get();

    // Makes the instance of the name current, creating it for the
    // environment when there is none yet (an existing one keeps its state).
    // With randomStart a new instance starts at a random entry, part-way
    // into it. Null, and no current instance, for an empty name or a new
    // instance without an environment.
    EnvironmentInst* SetEnvironment(const std::string& instance, const VFXUniEnvSet* environment,
                                    bool randomStart);
    void RemoveEnvironment(const std::string& instance);
    // No current instance, and none kept.
    void ClearAll();
    // Advances the current instance unless it is frozen.
    void Update(float dt);
    EnvironmentInst* Current() const { return current_; }
    EnvironmentInst* Find(const std::string& instance) const { return instances_.Find(instance); }
    // The current instance's wind and gravity into the outputs that are
    // not null; false, leaving them alone, without a current instance.
    bool GetForces(math::Vec2* wind, math::Vec2* gravity) const;
    // Freezes (on) or thaws the current instance; freezing also sets the
    // wind and gravity given. The current instance, or null for none.
    EnvironmentInst* SetOverride(bool on, const math::Vec2* wind, const math::Vec2* gravity);

private:
    VFXUnifiedEnvironment() = default;

    num::NamedSet<EnvironmentInst*> instances_{true, true, true};
    EnvironmentInst* current_ = nullptr;
};

} // namespace vfx
