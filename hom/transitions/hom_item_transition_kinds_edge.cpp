// The found kinds whose picture sparkles along its outline as it leaves.
#include "engine/math/colour.h"
#include "engine/math/crt_rand.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "engine/util/log.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_object_edge.h"
#include "hom/transitions/hom_item_transition_kinds.h"

namespace hom {

namespace {

constexpr const char* kEdgeFile = "effects/fx_found_edge.p2d";
constexpr float kEdgeGranularity = 4.0f;
constexpr int kEdgeKind = 2;
constexpr int32_t kAboveOrphan = 2;

} // namespace

// OnComplete sets system to null when it hands the sparks over, so a system that now belongs to
// the effect manager is not released here.
HOMItemTransitionFoundEdgeFX::~HOMItemTransitionFoundEdgeFX()
{
    part2d::Part2DCache::Get().Release(system);
}

void HOMItemTransitionFoundEdgeFX::OnStart()
{
    if (!item) {
        done = true;
        return;
    }
    bool isName = false;
    const std::string image = !params.empty() ? params : item->GetDisplayImage(false, isName);
    const math::Vec2 from = ItemCentreOrPointer(item);
    math::Vec2 to{0.0f, 0.0f};
    float flight = -1.0f;
    // Without a list entry, or with a flight time of 0 or less, the picture gets a pop phase only
    // and fades where it is.
    if (GetUITarget(to, flight))
        Setup(image, from, to, GetPopTime(), flight);
    else
        Setup(image, from, from, GetPopTime(), -1.0f);
    // The outline is read from the sprite, so Setup must have run. If the particle file is
    // missing, the picture still leaves, without sparks.
    if (sprite.HasImage()) {
        system = part2d::Part2DCache::Get().Acquire(kEdgeFile);
        if (!system) {
            LOG_MSG(util::MSG_WARNING, "hom_transition2") << "FoundEdgeFX failed to load particle file: " << kEdgeFile;
        } else {
            HOMObjectEdge edge;
            edge.BuildFromSprite(sprite, kEdgeGranularity, 0.0f, true, kEdgeKind);
            edgePoints = edge.Points();
        }
    }
    HideItem();
}

void HOMItemTransitionFoundEdgeFX::Tick(float dt)
{
    // This call can finish the transition, and OnComplete may then set system to null; the uses
    // below therefore test it again.
    HOMItemTransitionGenSprite::Tick(dt);
    EmitEdgeParticles(dt);
    if (system)
        system->Update(dt);
}

void HOMItemTransitionFoundEdgeFX::EmitEdgeParticles(float dt)
{
    // An empty outline must stop here, because the random index below is taken modulo the number
    // of points.
    if (!system || edgePoints.empty())
        return;
    math::Vec2 base = hasFlight ? start : start + (target - start) * delayTimer.GetProgress();
    // Moves from the picture's centre to its top-left corner, the origin of the edge points. A
    // centre of (0.5, 0.5) and a size of (0.2, 0.1) give (0.4, 0.45).
    base = base - sprite.size * 0.5f;
    EmitAtPoints(*system, dt,
                 [this, base] { return base + edgePoints[static_cast<size_t>(math::CrtRand()) % edgePoints.size()]; });
}

void HOMItemTransitionFoundEdgeFX::Render(const math::Vec2& offset, float scale)
{
    HOMItemTransitionGenSprite::Render(offset, scale);
    if (system)
        system->Render(offset, scale);
}

uint32_t HOMItemTransitionFoundEdgeFX::GetColor()
{
    // Tests whether a flight is planned, not whether it has begun, so a picture that will fly is
    // opaque during its pop as well. One that stays is at half opacity after 0.45 s of the 0.9 s
    // pop.
    return hasFlight ? 0xFFFFFFFFu : math::MakeARGB(1.0f, 1.0f, 1.0f, 1.0f - delayTimer.GetProgress());
}

void HOMItemTransitionFoundEdgeFX::OnComplete()
{
    // Sparks still alive move to the effect manager together with the system; a system without
    // particles stays here for the destructor to release.
    if (system && system->HasParticles()) {
        HOMEffectManager::Get().AdoptParticles(system, kAboveOrphan, true, true);
        system = nullptr;
    }
    HOMItemTransitionGenSprite::OnComplete();
}

bool HOMItemTransitionFoundEdgeFXUI::GetUITarget(math::Vec2& target, float& flight)
{
    if (!FindListEntry(room, item, GetRecord(), target))
        return false;
    flight = GetFlightTime();
    return flight > 0.0f;
}

} // namespace hom
