#pragma once
// A light particle effect that runs for as long as it is shown and recycles
// a fixed set of particles: every slot is offered once per cycle time, and
// a dead one is brought back by the respawn callback. Particles move with
// their velocity and the gravity's vertical part, turn, and take their
// colour from a curve over their life. The base of the snow layers and of
// the cutscene particle groups; the latter fall under a gravity of their own
// onto a floor (UpdateOnFloor). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/color_curve.h"

namespace vfx {

struct CyclicParticle {
    CyclicParticle() { life.remaining = -1.0f; }
    bool IsDead() const { return life.remaining < 0.0f; }
    // Share of its life gone, 0..1.
    float LifeFraction() const { return life.GetProgress(); }

    math::Vec2 position;
    math::Vec2 velocity;
    float birthTime = 0.0f; // the frame timer's running time
    float lifeTime = 0.0f;  // seconds
    float rotation = 0.0f;  // degrees
    float rotationSpeed = 0.0f;
    math::Counter life; // dead while its remaining time is below 0
    math::Vec2 size{1.0f, 1.0f};
};

class CyclicFX {
public:
    using RespawnCallback = void (*)(CyclicParticle& particle, CyclicFX& effect, void* user);

    // Capacity slots, all dead; the colour curve constant white.
    explicit CyclicFX(int32_t capacity);
    virtual ~CyclicFX() = default;
    CyclicFX(const CyclicFX&) = delete;
    CyclicFX& operator=(const CyclicFX&) = delete;

    // The picture or sprite set (uv 0..1); its size becomes the texture
    // size. A picture that does not load leaves the sprite empty.
    virtual void LoadTexture(const std::string& name);
    virtual void Start() {}
    // Ages, moves and turns the live particles.
    virtual void Update(float dt);
    // Update for kinds that keep their own gravity and floor: both gravity
    // components pull, and a particle that falls below the floor (a larger
    // y) is put on it, bouncing up slightly.
    void UpdateOnFloor(float dt, const math::Vec2& pull, float floor);
    // The live particles as rotated quads in their curve's colour, drawn
    // in batches.
    virtual void Render(const math::Vec2& view, float scale);
    virtual void OnEvent(int32_t /*a*/, int32_t /*b*/) {}
    virtual void SetOffset(const math::Vec2& offset) { offset_ = offset; }

    // New slots, all dead, when n differs.
    void SetCapacity(int32_t n);
    // Offers the slots in turn, one per cycle time / capacity of gathered
    // time; a dead one goes to the respawn callback.
    void Cycle(float dt);

    std::vector<CyclicParticle>& Particles() { return slots_; }
    const std::vector<CyclicParticle>& Particles() const { return slots_; }
    int32_t LiveCount() const { return liveCount_; }
    const math::Vec2& TextureSize() const { return textureSize_; }
    const math::Vec2& VisibleMin() const { return visibleMin_; }
    const math::Vec2& VisibleMax() const { return visibleMax_; }

    RespawnCallback respawn = nullptr;
    void* respawnUser = nullptr;
    bool additive = false;
    ui::UISprite sprite;
    ColorCurve colours;
    float nominalLife = 1.0f;
    float cycleTime = 1.0f;
    math::Vec2 gravity;

protected:
    std::vector<CyclicParticle> slots_;
    int32_t liveCount_ = 0;
    math::Vec2 textureSize_;
    math::Vec2 visibleMin_{0.0f, 0.0f};
    math::Vec2 visibleMax_{1.0f, 1.0f};

private:
    void Move(float dt, const math::Vec2& pull, const float* floor);

    math::Vec2 offset_;
    int32_t cursor_ = 0;
    float accumulator_ = 0.0f;
};

} // namespace vfx
