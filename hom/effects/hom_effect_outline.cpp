// Emitters along the outline of what the effect follows, or inside the
// shape of its item.
#include <algorithm>

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/part2d/part2d_system.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_object_edge.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

// Inside points lie on a grid of this many pixels.
constexpr float kInsideStepPixels = 10.0f;

} // namespace

HOMEffectPointEmitter::HOMEffectPointEmitter(const EffectInfo* record, bool trigger, bool inside)
    : HOMEffectPart2D(record, trigger, false, false), inside(inside)
{
}

// Fills points once, at the start, from the first source there is: the item, then the widget, then
// the plain rectangle. Later changes of the shape are not picked up.
void HOMEffectPointEmitter::BuildOutline()
{
    // The followed item may be gone by now, so the pointer is used only if the registry still
    // knows it.
    HOMItem* item = followedItem && HOMItemRegistry::Get().Contains(followedItem) ? followedItem : nullptr;
    HOMObjectEdge edge;
    float granularity = item ? 4.0f : 2.0f;
    float edgeOffset = 0.0f;
    bool interpolate = true;
    int kind = 0;
    if (!params.empty()) {
        num::ParamSet set(params);
        // Once there is any parameter text, a missing granularity falls back to 4 for widgets and
        // rectangles too, not to the 2 set above.
        granularity = set.GetFloat("granularity", 4.0f);
        edgeOffset = set.GetFloat("offset", 0.0f);
        interpolate = set.GetInt("interpolate", 1) != 0;
        kind = math::ObjectEdge::KindFromName(set.GetString("type", "line"));
    }
    if (item)
        edge.BuildForItem(item, granularity, edgeOffset, interpolate, kind);
    else if (widget)
        edge.BuildFromWidget(*widget, granularity, edgeOffset, interpolate, kind);
    else
        edge.BuildFromRect(position, size, granularity, edgeOffset, interpolate, kind);
    points = edge.Points();
}

void HOMEffectPointEmitter::Start()
{
    if (!record) {
        Abandon();
        return;
    }
    if (!inside)
        BuildOutline();
    // TakeSystem has already logged the failure and abandoned the effect when it returns false.
    if (!TakeSystem(true, "hom_effect"))
        return;
    // Tests the centres of grid cells against the shape. With a stepX of 0.01 and an extent of
    // 0.03 the columns lie at 0.005, 0.015 and 0.025. The test uses the origin, but the stored
    // points are relative to it, since position is added on emission.
    if (inside && followedItem && HOMItemRegistry::Get().Contains(followedItem)) {
        HOMObjEdgeItem shape(followedItem);
        const math::Vec2 origin = shape.GetOrigin();
        const math::Vec2 extent = shape.GetSize();
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const float stepX = kInsideStepPixels * screen.invWidth;
        const float stepY = kInsideStepPixels * screen.invHeight;
        for (float y = stepY * 0.5f; y < extent.y; y += stepY)
            for (float x = stepX * 0.5f; x < extent.x; x += stepX)
                if (shape.Contains(origin + math::Vec2(x, y)))
                    points.emplace_back(x, y);
    }
    // The burst emits everything here, so the points must be complete before it.
    if (trigger) {
        Burst([this] { return position + PickPoint(); });
    } else {
        if (record->Duration > 0.0f)
            life.Start(record->Duration);
        ReadMaxLife();
    }
    HOMEffect::Start();
}

math::Vec2 HOMEffectPointEmitter::PickPoint() const
{
    math::Random& random = math::Random::Instance();
    // An empty list, such as a shape too small to hold a grid point, falls back to the rectangle.
    // This also keeps the modulo below from dividing by zero.
    if (points.empty())
        return {random.NextFloat() * size.x, random.NextFloat() * size.y};
    return points[static_cast<size_t>(random.Next() % points.size())];
}

void HOMEffectPointEmitter::Stop()
{
    if (HasLiveParticles()) {
        HOMEffectManager& manager = HOMEffectManager::Get();
        // The first flag is fixed to true because Start takes the system from the cache in every
        // case. The pointer is then cleared so that the destructor does not release it as well.
        manager.AdoptParticles(system, manager.IsListed(this) ? 2 : 0, true, true);
        system = nullptr;
    }
    HOMEffect::Stop();
}

void HOMEffectPointEmitter::Tick(float dt)
{
    HOMEffect::Tick(dt);
    if (finished || !system)
        return;
    system->Update(dt);
    // A burst, or an emitter told to stop, only lets its particles run out; it ends when the last
    // one is dead.
    if (trigger || stopping) {
        if (!system->HasParticles()) {
            Stop();
            finished = true;
        }
        return;
    }
    // With a maxLife of 2, emission ends once 2 seconds remain, so the last particles can die
    // within the effect's time. The update above still runs.
    if (maxLife >= life.remaining)
        return;
    EmitAtPoints(*system, dt, [this] { return position + PickPoint(); });
}

} // namespace hom
