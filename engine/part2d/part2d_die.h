#pragma once
// What a group does when one of its particles dies: another group of the
// same system (or the same one) emits where it died, with a probability.
// "part_rebirth" emits as the target group always does; "part_direction"
// reads the target's speed box in the dead particle's frame (x across its
// path, y backwards along it).
#include <cstdint>
#include <memory>
#include <string>

namespace part2d {

class Part2DGroup;
class Part2DSystem;
struct Part2DParticle;

class PartDie {
public:
    // 100 or more: always.
    PartDie(Part2DSystem* system, int32_t group, int32_t percentage)
        : system(system), group(group), percentage(percentage)
    {
    }
    virtual ~PartDie() = default;

    // The behaviour the type names (case ignored); null for an unknown one.
    static std::unique_ptr<PartDie> Create(const std::string& type, Part2DSystem* system, int32_t group,
                                           int32_t percentage);

    virtual void OnDeath(const Part2DParticle& dead);
    virtual const char* GetTypeName() const { return "part_rebirth"; }

    Part2DSystem* system; // not owned
    int32_t group;
    int32_t percentage;

protected:
    // The group that emits for this death: null when the draw says no or
    // the system has no such group.
    Part2DGroup* Target() const;
};

class PartDieDirection : public PartDie {
public:
    using PartDie::PartDie;
    void OnDeath(const Part2DParticle& dead) override;
    const char* GetTypeName() const override { return "part_direction"; }
};

} // namespace part2d
