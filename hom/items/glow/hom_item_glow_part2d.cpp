/*
 * Runs a particle system from the cache over the item's bounds. Init acquires it and the
 * destructor gives it back; without one, the object just follows its emitting flag. TurnOff ends
 * emission, but Tick clears the on state only when no particles remain.
 */
#include "hom/items/glow/hom_item_glow_part2d.h"

#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "hom/items/hom_item.h"

namespace hom {

HOMItemGlowPart2D::~HOMItemGlowPart2D()
{
    if (!system)
        return;
    // The callback holds a raw pointer to this object, so it must go before the system returns to
    // the cache.
    system->SetBirthCallback(nullptr, nullptr);
    part2d::Part2DCache::Get().Release(system);
}

void HOMItemGlowPart2D::OnBirth(part2d::Part2DParticle* particle, void* self)
{
    auto* glow = static_cast<HOMItemGlowPart2D*>(self);
    if (!glow->item->HitTest(particle->position))
        particle->dying = true;
}

void HOMItemGlowPart2D::Init()
{
    system = part2d::Part2DCache::Get().Acquire("effects/" + parameter + ".p2d");
    if (system && keepInside)
        system->SetBirthCallback(&OnBirth, this);
}

void HOMItemGlowPart2D::TurnOn()
{
    on = true;
    emitting = true;
}

void HOMItemGlowPart2D::TurnOff()
{
    emitting = false;
    if (system)
        system->Reset();
}

void HOMItemGlowPart2D::Tick(float dt)
{
    if (!system) {
        on = emitting;
        return;
    }
    if (emitting) {
        const math::Vec2 extent = item->GetRotatedExtent();
        // Centres the rotated bounds on the middle of the item.
        const math::Vec2 from = item->GetPos(true) + item->size * 0.5f - extent * 0.5f;
        system->Generate(dt, from, extent, true);
        system->EmitBurst(from, from + extent, false);
    }
    system->Update(dt);
    if (!emitting)
        on = system->HasParticles();
}

bool HOMItemGlowPart2D::RenderOver(const math::Vec2&, const math::Vec2& offset, float scale)
{
    if (system)
        system->Render(offset, scale);
    return true;
}

} // namespace hom
