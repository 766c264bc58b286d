#pragma once
// A critter's reactions: keeping away from (or closing in on) neighbours,
// fleeing (or coming to) the mouse, pushing (or pulling) neighbours, and
// dying on touching chosen room items. The neighbour and mouse kinds act
// within twice the critter's radius.
#include <vector>

#include "hom/environment/hom_env_interfaces.h"

namespace hom {

class HOMItem;
class HOMRoom;

// The neighbour, mouse and pusher kinds read their text as one number,
// the strength (1 by default).
class HOMEnvStrengthBehavior : public HOMEnvCritterBehavior {
public:
    HOMEnvStrengthBehavior(HOMEnvCritter* owner, bool mode) : HOMEnvCritterBehavior(owner), mode(mode) {}
    void ReadParams(const std::string& text) override;

    float strength = 1.0f;
    // Attract, repel or pull, by kind.
    bool mode;

protected:
    // The force along the unit direction u toward something length away:
    // with mode a pull, harder the closer; without, a push away, harder
    // the farther; range is where the two are equal to the strength.
    math::Vec2 Pull(const math::Vec2& u, float length, float range) const;
};

// Pushed away from neighbours, harder the farther they are; with attract,
// pulled toward them, harder the closer.
class HOMEnvCritterBehaviorAvoider : public HOMEnvStrengthBehavior {
public:
    using HOMEnvStrengthBehavior::HOMEnvStrengthBehavior;
    int32_t Compute(float dt, math::Vec2& out) override;
};

// With repel, pushed away from the mouse; without, pulled toward it.
class HOMEnvCritterBehaviorAvoidMouse : public HOMEnvStrengthBehavior {
public:
    using HOMEnvStrengthBehavior::HOMEnvStrengthBehavior;
    int32_t Compute(float dt, math::Vec2& out) override;
};

// Pushes neighbours away, or with pull draws them in, through their pushes.
class HOMEnvCritterBehaviorPusher : public HOMEnvStrengthBehavior {
public:
    using HOMEnvStrengthBehavior::HOMEnvStrengthBehavior;
    int32_t Compute(float dt, math::Vec2& out) override;
};

class HOMEnvCritterBehaviorImpact : public HOMEnvCritterBehavior {
public:
    using HOMEnvCritterBehavior::HOMEnvCritterBehavior;
    // "items" of the owner item's room, "effect" left where one dies,
    // "hitchance" 1.
    void ReadParams(const std::string& text) override;
    // Kills the critter on touching a target, at most 60 times a second.
    int32_t Compute(float dt, math::Vec2& out) override;

    HOMRoom* room = nullptr;
    std::vector<HOMItem*> targets;
    std::string effect;
    float hitChance = 1.0f;
    float elapsed = 0.0f;
};

} // namespace hom
