#pragma once
// The effect kinds that drive a particle system (a .p2d file named by the
// record's File): bursts and emitters over a rectangle or at its centre,
// trails, the hint swirl, emitters along an outline or inside a shape,
// emitters along a path of the parameters, and one that travels between
// two points. Each stops emitting when asked (Expire) or one particle life
// before its end, and hands its live particles to the manager when it
// stops, so that they never vanish at once.
#include <functional>
#include <vector>

#include "engine/math/spline.h"
#include "engine/part2d/part2d_system.h"
#include "engine/ui/sprites/widget_outline.h"
#include "hom/effects/hom_effect.h"


namespace hom {

// Emits what is due for dt one particle at a time, each at the point pick
// gives. At most the system's largest capacity a call: a generation rate
// too fine for the frame would otherwise keep it emitting for good.
void EmitAtPoints(part2d::Part2DSystem& system, float dt, const std::function<math::Vec2()>& pick);

class HOMEffectPart2D : public HOMEffect {
public:
    HOMEffectPart2D(const EffectInfo* record, bool trigger, bool point, bool trail);
    ~HOMEffectPart2D() override;

    void Start() override;
    // Hands live particles to the manager.
    void Stop() override;
    void Expire() override;
    // Kills every particle, then Expire.
    void Finish() override;
    bool IgnoresLifeTime() override;
    bool HasLoop() override { return !trigger; }
    void Tick(float dt) override;
    void Render(const math::Vec2& viewOffset, float viewScale) override;

    // --- Added operations ----------------------------------------------
    // Every group emits what is due for dt over origin..origin + extent;
    // true when a particle was emitted.
    virtual bool Emit(float dt, const math::Vec2& origin, const math::Vec2& extent);
    virtual bool UsesParticleCache() { return true; }

    part2d::Part2DSystem* system = nullptr;
    math::Vec2 lastEmit{0.0f, 0.0f};
    float maxLife = 0.0f;
    bool trigger = false;
    bool point = false;
    bool trail = false;
    bool fromCache = true;

protected:
    // The system of File; logs and finishes without one.
    bool TakeSystem(bool cached, const char* source);
    // Every group that is not secondary emits its count at the points.
    template <typename Where> void Burst(Where where);
    void ReadMaxLife();
    bool HasLiveParticles() const;
};

template <typename Where> inline void HOMEffectPart2D::Burst(Where where)
{
    for (uint32_t g = 0; g < system->GroupCount(); ++g) {
        part2d::Part2DGroup* group = system->GetGroup(g);
        if (group->IsSecondary)
            continue;
        for (int32_t i = 0; i < group->Capacity(); ++i)
            group->EmitParticle(where());
    }
}

// "fuzzypart", "fuzzytrail": particles born spread over the rectangle
// around its centre; a private system.
class HOMEffectFuzzyPart2D : public HOMEffectPart2D {
public:
    HOMEffectFuzzyPart2D(const EffectInfo* record, bool trail) : HOMEffectPart2D(record, false, true, trail) {}
    void Start() override;
    bool UsesParticleCache() override { return false; }
};

// "hint", "hint2", "hint_oval": six particle streams orbiting the centre
// on a radius that closes in, wobbles, and widens away at the end.
class HOMEffectHint : public HOMEffectPart2D {
public:
    HOMEffectHint(const EffectInfo* record, bool disableEnterLeave, bool squareToSmallerSide, bool oval);
    void Start() override;
    void Tick(float dt) override;

    float radius = 1.0f;
    float targetRadius = 0.09f;
    float angle = 0.0f;
    float wobbleAngle = 0.0f;
    float speedFactor = 1.0f;
    float radiusFactor = 1.0f;
    float minTargetRadius = 0.09f;
    bool entering = true;
    bool disableEnterLeave = false;
    bool squareToSmallerSide = true;
    bool oval = false;
    math::Vec2 rectSize{0.0f, 0.0f};
};

// "line_move", "line", "line_loop", "line_trigger": emission along a path
// of points x0/y0, x1/y1 ... of the parameters, in order or at random
// points, once or repeating.
class HOMEffectPart2DLine : public HOMEffectPart2D {
public:
    HOMEffectPart2DLine(const EffectInfo* record, bool sequential, bool loops);
    void Start() override;
    bool IgnoresLifeTime() override { return true; }
    void Tick(float dt) override;

    math::Spline2D path;
    bool sequential = false;
    bool loops = false;
};

// Emission at points of a list around the effect's position: the outline
// of the followed item, widget or rectangle ("edge_trigger", "edge_part"),
// or points inside the item's shape ("inside_trigger", "inside_part").
class HOMEffectPointEmitter : public HOMEffectPart2D {
public:
    HOMEffectPointEmitter(const EffectInfo* record, bool trigger, bool inside);
    void Start() override;
    void Stop() override;
    void Finish() override { Expire(); }
    bool IgnoresLifeTime() override { return trigger; }
    void Tick(float dt) override;

    std::vector<math::Vec2> points;
    bool inside = false;

private:
    // A point of the list relative to the position, else of the rectangle.
    math::Vec2 PickPoint() const;
    void BuildOutline();
};

// Not made by the factory: emits along the way from one point to another
// over |to - from| / speed seconds.
class HOMEffectMove : public HOMEffectPart2D {
public:
    HOMEffectMove(const EffectInfo* record, const math::Vec2& from, const math::Vec2& to, float speed);
    void Start() override;
    void Stop() override { HOMEffect::Stop(); }
    void Expire() override { stopping = true; }
    bool IgnoresLifeTime() override { return false; }
    void Tick(float dt) override;

    math::Vec2 from;
    math::Vec2 to;
};

} // namespace hom
