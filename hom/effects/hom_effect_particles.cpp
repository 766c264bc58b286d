/*
 * Drives particle systems through a common cycle: Start takes a system and either bursts or sets
 * the lifetime, Tick emits and updates, and Stop gives live particles to the manager. The base
 * class holds this cycle, and the derived kinds replace the steps where their emission differs.
 * The system pointer is the shared state: it is null after a failed load or a handover, so each
 * Tick checks it first. The maxLife value links the lifetime to the particles, as it decides when
 * emission must cease.
 */
#include "hom/effects/hom_effect_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "engine/util/log.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_effect";
constexpr int kPathNodes = 50;
constexpr float kHintStreamTurn = 60.0f;
// About a third of pi, or 60 degrees in radians, so six turns bring the oval streams once round.
constexpr float kHintOvalTurn = 1.047f;

math::Vec2 RandomIn(const math::Vec2& origin, const math::Vec2& extent)
{
    math::Random& random = math::Random::Instance();
    return {origin.x + random.NextFloat() * extent.x, origin.y + random.NextFloat() * extent.y};
}

// Squeezes y by q to make the ellipse a circle, turns, and stretches back. With q 0.5 a quarter
// turn takes (1, 0) to (0, 0.5), and the next one to (-1, 0). The ratio q must not be zero.
math::Vec2 RotateOnEllipse(const math::Vec2& v, float radians, float q)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y / q, q * s * v.x + c * v.y};
}

} // namespace

void EmitAtPoints(part2d::Part2DSystem& system, float dt, const std::function<math::Vec2()>& pick)
{
    // Each request after the first emits only what the first left.
    const int32_t most = system.GetMaxParticles(true);
    // The time is handed in once and then set to zero, or the same dt would be counted again for
    // each particle. The pick function also runs for the last request, which may emit nothing.
    float step = dt;
    for (int32_t n = 0; n < most && system.Generate(step, pick(), {0.0f, 0.0f}, false); ++n)
        step = 0.0f;
}

// --- Part2D --------------------------------------------------------------------------------

HOMEffectPart2D::HOMEffectPart2D(const EffectInfo* record, bool trigger, bool point, bool trail)
    : HOMEffect(record), trigger(trigger), point(point), trail(trail)
{
}

// Frees only what is still held; after a handover in Stop the pointer is null. The fromCache flag
// must match the way the system was obtained.
HOMEffectPart2D::~HOMEffectPart2D()
{
    if (fromCache)
        part2d::Part2DCache::Get().Release(system);
    else
        delete system;
}

// Needs a record, which callers check first. On false the effect is already abandoned and system
// is null, so the caller must return without touching it.
bool HOMEffectPart2D::TakeSystem(bool cached, const char* source)
{
    fromCache = cached;
    if (cached) {
        system = part2d::Part2DCache::Get().Acquire(record->File);
    } else {
        system = new part2d::Part2DSystem();
        if (!system->Load(record->File)) {
            delete system;
            system = nullptr;
        }
    }
    if (!system) {
        LOG_MSG(util::MSG_WARNING, source) << "Unable to load part2d effect " << record->File << " !!!";
        Abandon();
        return false;
    }
    // Images of the record replace those of the first groups. With three groups and two images,
    // the third group is left as loaded.
    const uint32_t images = std::min<uint32_t>(system->GroupCount(), static_cast<uint32_t>(record->items.size()));
    for (uint32_t i = 0; i < images; ++i)
        system->GetGroup(i)->LoadImage(record->items[i]);
    return true;
}

// Takes the largest upper lifespan of all groups, since the slowest one decides how long particles
// can outlast emission: 1.5 and 2 give 2.
void HOMEffectPart2D::ReadMaxLife()
{
    maxLife = 0.0f;
    for (uint32_t g = 0; g < system->GroupCount(); ++g)
        maxLife = std::max(maxLife, system->GetGroup(g)->Lifespan.y);
}

bool HOMEffectPart2D::HasLiveParticles() const { return system && system->HasParticles(); }

void HOMEffectPart2D::Start()
{
    if (!record) {
        Abandon();
        return;
    }
    if (!TakeSystem(UsesParticleCache(), kLog))
        return;
    if (trigger) {
        const math::Vec2 centre = position + size * 0.5f;
        Burst([&] { return point ? centre : RandomIn(position, size); });
    } else {
        // Only a positive duration starts the timer; a negative one makes IgnoresLifeTime true,
        // and the effect emits until it is stopped.
        if (record->Duration > 0.0f)
            life.Start(record->Duration);
        ReadMaxLife();
    }
    // The first trail stretch must begin here and not at the screen's origin.
    lastEmit = position;
    HOMEffect::Start();
}

void HOMEffectPart2D::Stop()
{
    if (HasLiveParticles()) {
        HOMEffectManager& manager = HOMEffectManager::Get();
        // Passing fromCache on lets the manager free the system the right way. Clearing the
        // pointer makes a second Stop harmless to it, as the manager calls Stop again for a
        // finished effect.
        manager.AdoptParticles(system, manager.IsListed(this) ? 2 : 0, fromCache, true);
        system = nullptr;
    }
    HOMEffect::Stop();
}

void HOMEffectPart2D::Expire()
{
    stopping = true;
    // Shortens the time left to one particle life but never extends it: with a maxLife of 2, 8
    // becomes 2 and 1 stays 1.
    life.remaining = std::min(life.remaining, maxLife);
}

void HOMEffectPart2D::Finish()
{
    // With no particles left, the next Tick finds the system empty and ends the effect, and Stop
    // has nothing to hand over.
    if (system)
        system->Reset();
    Expire();
}

bool HOMEffectPart2D::IgnoresLifeTime() { return trigger || (record && record->Duration < 0.0f); }

bool HOMEffectPart2D::Emit(float dt, const math::Vec2& origin, const math::Vec2& extent)
{
    return system && system->Generate(dt, origin, extent, true);
}

void HOMEffectPart2D::Tick(float dt)
{
    HOMEffect::Tick(dt);
    if (finished || !system)
        return;
    // Emission ceases one particle life before the end, unless the lifetime is ignored.
    if (!trigger && !stopping && (IgnoresLifeTime() || maxLife < life.remaining)) {
        const math::Vec2 zero{0.0f, 0.0f};
        if (trail) {
            // Picks a random point on the stretch covered since the last emission. The start of
            // the stretch moves only when a particle came out, so after three frames without one
            // the next may fall anywhere along all three.
            const float t = math::Random::Instance().NextFloat();
            if (Emit(dt, lastEmit + (position - lastEmit) * t + size * 0.5f, zero))
                lastEmit = position;
        } else if (point) {
            Emit(dt, position + size * 0.5f, zero);
        } else {
            Emit(dt, position, size);
        }
    }
    system->Update(dt);
    if ((stopping || trigger) && !system->HasParticles()) {
        Stop();
        finished = true;
    }
}

void HOMEffectPart2D::Render(const math::Vec2& viewOffset, float viewScale)
{
    if (system)
        system->Render(viewOffset + offset, viewScale);
}

// --- FuzzyPart2D ---------------------------------------------------------------------------

void HOMEffectFuzzyPart2D::Start()
{
    // The base emits nothing yet, as this kind is not a trigger, so the spread set below applies
    // from the first particle.
    HOMEffectPart2D::Start();
    if (!system)
        return;
    for (uint32_t g = 0; g < system->GroupCount(); ++g) {
        part2d::Part2DGroup* group = system->GetGroup(g);
        // Emission is at the centre, so half the size each way covers the rectangle. The changed
        // groups belong to a private system and are deleted with it, not returned to the cache.
        group->FuzzyBirth = size * 0.5f;
        group->FuzzyLife = true;
    }
}

// --- Hint ----------------------------------------------------------------------------------

HOMEffectHint::HOMEffectHint(const EffectInfo* record, bool disableEnterLeave, bool squareToSmallerSide, bool oval)
    : HOMEffectPart2D(record, false, true, false), disableEnterLeave(disableEnterLeave),
      squareToSmallerSide(squareToSmallerSide), oval(oval)
{
}

void HOMEffectHint::Start()
{
    HOMEffectPart2D::Start();
    if (disableEnterLeave)
        radius = targetRadius;
    if (!params.empty()) {
        num::ParamSet set(params);
        speedFactor = set.GetFloat("SpeedFactor", speedFactor);
        radiusFactor = set.GetFloat("RadiusFactor", radiusFactor);
        disableEnterLeave = set.GetFlag("DisableEnterLeave", disableEnterLeave);
        minTargetRadius = set.GetFloat("MinTargetRadius", minTargetRadius);
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float base = squareToSmallerSide ? std::min(size.x, size.y) : size.x;
    targetRadius = base * 0.6f;
    // The height is converted to width units for the comparison. A tall rectangle gets a smaller
    // minimum: a width of 0.04 against a converted height of 0.08 halves 0.09 to 0.045, which then
    // beats 0.6 * 0.04 = 0.024.
    const float h = size.y * screen.heightOverWidth;
    if (size.x > h)
        targetRadius = std::max(targetRadius, minTargetRadius);
    else if (h > 0.0f)
        targetRadius = std::max(targetRadius, size.x / h * minTargetRadius);
    rectSize = size;
}

void HOMEffectHint::Tick(float dt)
{
    // Skips the Tick of HOMEffectPart2D, so updating and emission are done here, once each.
    HOMEffect::Tick(dt);
    if (finished || !system)
        return;
    system->Update(dt);
    if (stopping) {
        if (disableEnterLeave)
            return;
        // The streams go on emitting while they widen; with enter and leave disabled they cease at
        // once.
        radius += dt * radiusFactor;
    } else {
        if (maxLife > life.remaining)
            Expire();
        if (!stopping) {
            // The radius changes by radiusFactor a second: from 1 to a target of 0.1 takes 0.9
            // seconds at factor 1. Arriving clears entering, which slows the orbit from 4 to 2.5.
            // The clamps prevent overshoot.
            const float step = dt * radiusFactor;
            if (radius > targetRadius) {
                radius = std::max(targetRadius, radius - step);
                if (radius <= targetRadius && !disableEnterLeave)
                    entering = false;
            } else {
                radius = std::min(targetRadius, radius + step);
            }
        }
    }
    angle += dt * speedFactor * (entering ? 4.0f : 2.5f);
    wobbleAngle += dt * speedFactor * 3.0f;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    float q = oval ? screen.widthOverHeight : 1.0f;
    // Makes the orbit as flat as the rectangle. For an oval the two screen ratios cancel, so a
    // rectangle of 0.2 by 0.1 gives 0.5. A zero width is skipped because it divides.
    if (!squareToSmallerSide && rectSize.x > 0.0f)
        q = rectSize.y / rectSize.x * screen.heightOverWidth * q;
    math::Vec2 dir{std::sin(angle), std::cos(angle)};
    dir.y *= q;
    // The wobble moves the radius by at most 0.01 either way.
    dir = dir * (std::sin(wobbleAngle) * 0.01f + radius);
    for (int i = 0; i < 6; ++i) {
        Emit(dt, position + dir + rectSize * 0.5f, {0.0f, 0.0f});
        if (oval)
            dir = RotateOnEllipse(dir, kHintOvalTurn, q);
        else
            dir.Rotate(kHintStreamTurn);
    }
}

// --- Part2DLine ----------------------------------------------------------------------------

HOMEffectPart2DLine::HOMEffectPart2DLine(const EffectInfo* record, bool sequential, bool loops)
    : HOMEffectPart2D(record, false, false, false), path(kPathNodes), sequential(sequential), loops(loops)
{
}

void HOMEffectPart2DLine::Start()
{
    if (!record || !TakeSystem(true, kLog)) {
        Abandon();
        return;
    }
    path.kind = math::Spline2D::kStraight;
    num::ParamSet set(params);
    // Reading ends at the first pair that is missing or negative, so a gap in the numbering drops
    // all later points.
    for (int i = 0;; ++i) {
        const float x = set.GetFloat("x" + std::to_string(i), -1.0f);
        const float y = set.GetFloat("y" + std::to_string(i), -1.0f);
        if (x < 0.0f || y < 0.0f)
            break;
        path.AddNode({x, y});
    }
    if (path.GetNodeCount() == 0) {
        Abandon();
        return;
    }
    // The floor keeps a zero or negative speed out of the division. A path of length 1 at speed
    // 0.5 takes 2 seconds.
    const float speed = std::max(set.GetFloat("speed", 0.5f), math::GetScreenMetrics().invWidth);
    life.Start(path.GetLength() / speed);
}

void HOMEffectPart2DLine::Tick(float dt)
{
    HOMEffect::Tick(dt);
    if (finished || !system)
        return;
    life.Advance(dt);
    if (life.remaining < 0.0f) {
        if (!loops) {
            // Stop is not called here; the manager does so when it sees finished, and live
            // particles are handed over then.
            finished = true;
            return;
        }
        life.Restart();
    }
    // Progress walks the path from start to end, while a random fraction spreads emission over its
    // whole length. The path points are used as they are, without adding position.
    const float t = sequential ? life.GetProgress() : math::Random::Instance().NextFloat();
    system->Generate(dt, path.GetPoint(t, math::Spline2D::kByFraction), {0.0f, 0.0f}, true);
    system->Update(dt);
    if (stopping && !system->HasParticles()) {
        Stop();
        finished = true;
    }
}

// --- Move ----------------------------------------------------------------------------------

HOMEffectMove::HOMEffectMove(const EffectInfo* record, const math::Vec2& from, const math::Vec2& to, float speed)
    : HOMEffectPart2D(record, false, true, false), from(from), to(to)
{
    // The travel time is fixed here because speed is not stored: from (0, 0) to (0.3, 0.4) at 0.25
    // takes 2 seconds. The lower bound avoids a division by zero.
    const math::Vec2 d = to - from;
    life.Start(std::sqrt(d.x * d.x + d.y * d.y) / std::max(speed, 0.00001f));
}

void HOMEffectMove::Start()
{
    if (!record || !TakeSystem(true, "hom_effect_move"))
        return;
    HOMEffect::Start();
}

void HOMEffectMove::Tick(float dt)
{
    HOMEffect::Tick(dt);
    if (finished || !system)
        return;
    // The emission point follows the share of the lifetime that has passed. Once stopping is set,
    // only the particles already out are carried on until they die.
    if (!stopping)
        system->Generate(dt, from + (to - from) * life.GetProgress(), {0.0f, 0.0f}, true);
    system->Update(dt);
    if (stopping && !system->HasParticles()) {
        Stop();
        finished = true;
    }
}

} // namespace hom
