/*
 * Runs a fixed ring of particle slots: Cycle hands dead ones to the respawn callback at a steady
 * rate, a move step ages and shifts the live ones, and Render batches them into quads. Both update
 * methods go through Move, which also recounts the live particles. Render draws nothing while that
 * count is zero, so the first particles to come back show only after a move step has counted them.
 */
#include "engine/vfx/cyclic/cyclic_fx.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/vfx/vfx_batch.h"

namespace vfx {

namespace {

constexpr float kShortestPeriod = 0.0001f;
constexpr uint32_t kQuadHeadroom = 12;
// The vertical velocity of a particle put back on the floor.
constexpr float kFloorBounce = -0.1f;

} // namespace

CyclicFX::CyclicFX(int32_t capacity)
{
    const math::Vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
    colours.SetThree(white, white, white);
    SetCapacity(capacity);
}

void CyclicFX::SetCapacity(int32_t n)
{
    n = std::max(n, 0);
    if (static_cast<size_t>(n) == slots_.size())
        return;
    // Replacing the slots drops every particle, and the cursor restarts because its old place may
    // lie past the end of a shorter list.
    slots_.assign(static_cast<size_t>(n), CyclicParticle());
    cursor_ = 0;
}

void CyclicFX::LoadTexture(const std::string& name)
{
    sprite.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), additive);
    textureSize_ = sprite.size;
}

void CyclicFX::Cycle(float dt)
{
    if (slots_.empty())
        return;
    accumulator_ += dt;
    // With a cycle time of 1 and 10 slots the period is 0.1, so a step of 0.25 offers two slots
    // and keeps 0.05 for later. The lower bound lets the loop end when the cycle time is 0.
    const float period = std::max(cycleTime / static_cast<float>(slots_.size()), kShortestPeriod);
    while (accumulator_ > period) {
        accumulator_ -= period;
        CyclicParticle& particle = slots_[static_cast<size_t>(cursor_)];
        cursor_ = (cursor_ + 1) % static_cast<int32_t>(slots_.size());
        if (particle.IsDead() && respawn)
            respawn(particle, *this, respawnUser);
    }
}

void CyclicFX::Update(float dt) { Move(dt, math::Vec2(0.0f, gravity.y), nullptr); }

void CyclicFX::UpdateOnFloor(float dt, const math::Vec2& pull, float floor) { Move(dt, pull, &floor); }

void CyclicFX::Move(float dt, const math::Vec2& pull, const float* floor)
{
    liveCount_ = 0;
    for (CyclicParticle& particle : slots_) {
        if (particle.IsDead())
            continue;
        particle.life.Advance(dt);
        ++liveCount_;
        particle.velocity += pull * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.rotationSpeed * dt;
        // A null floor means none. On contact the fall speed is replaced, not reflected, so each
        // bounce is equally small however fast the particle came down.
        if (floor && particle.position.y > *floor) {
            particle.position.y = *floor;
            particle.velocity.y = kFloorBounce;
        }
    }
}

void CyclicFX::Render(const math::Vec2& view, float scale)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || slots_.empty() || liveCount_ == 0)
        return;
    visibleMin_ = view;
    // A scale of 2 shows an area 0.5 wide and high. The bounds are kept for code that tests
    // whether particles have left the view.
    visibleMax_ = view + math::Vec2(1.0f / scale, 1.0f / scale);
    if (additive)
        graphics->SetAdditive(true);
    ScreenVertex* vertices = GetBatchVertices();
    uint32_t count = 0;
    const auto flush = [&] {
        if (count == 0)
            return;
        sprite.BindTexture();
        graphics->DrawArray(vertices, count, kPrimTriangleList);
        count = 0;
    };
    for (CyclicParticle& particle : slots_) {
        if (particle.IsDead())
            continue;
        const float p = particle.LifeFraction();
        const math::Vec2 centre = (offset_ + particle.position - view) * scale;
        const math::Vec2 size(particle.size.x * textureSize_.x * scale, particle.size.y * textureSize_.y * scale);
        math::Vec2 uv0(0.0f, 0.0f), uv1(1.0f, 1.0f);
        if (sprite.instance) {
            // The frame the particle has reached in its life.
            sprite.SetAnimTime(p * particle.lifeTime);
            sprite.GetUV(uv0, uv1);
        } else {
            uv0 = sprite.uvMin;
            uv1 = sprite.uvMax;
        }
        count += Graphics::BuildRotatedQuad(centre, size, particle.rotation, uv0, uv1, colours.Sample(p),
                                            vertices + count);
        // Testing after each quad means the next one starts with more than kQuadHeadroom vertices
        // free.
        if (count + kQuadHeadroom >= kBatchVertexCapacity)
            flush();
    }
    flush();
    if (additive)
        graphics->SetAdditive(false);
}

} // namespace vfx
