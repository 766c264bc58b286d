/*
 * Runs a fixed pool of particles: a birth takes a free slot and rolls size, life and velocity from
 * the group's parameters, Update ages and moves the live ones, and blockers push them out last. A
 * slot is in use while its byte in live is set, and liveCount counts those bytes, so births, Kill,
 * Clear and SetCapacity must keep flag, byte and count in step. Nothing can be born until
 * SetCapacity has made slots. Changed colour keys or a changed system tint show only after
 * BuildColourRamp.
 */
#include "engine/part2d/part2d_group.h"

#include <algorithm>
#include <cmath>

#include "engine/math/colour.h"
#include "engine/math/random.h"
#include "engine/part2d/part2d_die.h"
#include "engine/part2d/part2d_system.h"

namespace part2d {

namespace {

// A velocity this small has no direction of its own.
constexpr float kStill = 0.001f;
// Normalised this becomes (0.6, 0.8), since the length of (1, 4/3) is 5/3.
const math::Vec2 kStillDirection(1.0f, 1.3333334f);
// Closer than this to a blocker's centre, a particle is put behind its
// own motion instead.
constexpr float kBlockerCentreSq = 0.0001f;

float Length(const math::Vec2& v) { return std::sqrt(math::Dot(v, v)); }

math::Vec4 Tinted(const math::Vec4& key, const math::Vec4& tint)
{
    return math::Vec4(key.x * tint.x, key.y * tint.y, key.z * tint.z, key.w * tint.w);
}

uint32_t Pack(const math::Vec4& c) { return math::MakeARGB(c.x, c.y, c.z, c.w); }

// Sends a new particle off with the velocity; with stillDiagonal one
// without a velocity heads down and right.
void Aim(Part2DParticle& particle, const math::Vec2& velocity, bool stillDiagonal)
{
    particle.direction = velocity;
    // The length is taken before Normalize below, which would otherwise leave every speed at 1.
    particle.speed = Length(velocity);
    if (stillDiagonal && !(particle.speed > 0.0f))
        particle.direction = math::Vec2(1.0f, 1.0f);
    particle.direction.Normalize();
}

} // namespace

Part2DGroup::Part2DGroup(Part2DSystem* owner) : system(owner)
{
    name = "GROUP_" + std::to_string((owner ? owner->GroupCount() : 0) + 1);
    ramp.fill(0xFFFFFFFFu);
}

// Defined here because the header only declares PartDie, and the unique_ptr holding one needs the
// complete type to delete it.
Part2DGroup::~Part2DGroup() = default;

void Part2DGroup::SetCapacity(int32_t n)
{
    capacity = n > 0 ? n : 0;
    // Live particles vanish here without death behaviours or callbacks, and pointers handed out by
    // the emit methods no longer hold.
    slots.assign(static_cast<size_t>(capacity), Part2DParticle());
    live.assign(static_cast<size_t>(capacity), 0);
    liveCount = 0;
    nextSlot = 0;
}

void Part2DGroup::BuildColourRamp()
{
    const math::Vec4 tint = system ? system->GetColour() : math::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
    if (colourKeys.empty()) {
        uniformColour = Pack(tint);
        ramp.fill(uniformColour);
        rampUniform = true;
        return;
    }
    // Each key owns an equal run of entries and blends towards the next; the last key's run stays
    // flat. Three keys give runs of 85 starting at 0, 85 and 170, and entry 255 is left for the
    // fill below. With more than 256 keys the step is 0 and the whole ramp takes the last key.
    const int32_t n = static_cast<int32_t>(colourKeys.size());
    const int32_t step = kRampSize / n;
    for (int32_t k = 0; k < n && step > 0; ++k) {
        const math::Vec4 c0 = Tinted(colourKeys[static_cast<size_t>(k)], tint);
        const math::Vec4 c1 = k + 1 < n ? Tinted(colourKeys[static_cast<size_t>(k + 1)], tint) : c0;
        for (int32_t j = 0; j < step; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(step);
            ramp[static_cast<size_t>(k * step + j)] =
                Pack(math::Vec4(c0.x + (c1.x - c0.x) * t, c0.y + (c1.y - c0.y) * t, c0.z + (c1.z - c0.z) * t,
                                c0.w + (c1.w - c0.w) * t));
        }
    }
    const uint32_t last = Pack(Tinted(colourKeys.back(), tint));
    for (int32_t i = n * step; i < kRampSize; ++i)
        ramp[static_cast<size_t>(i)] = last;
    rampUniform = std::all_of(ramp.begin(), ramp.end(), [&](uint32_t c) { return c == ramp[0]; });
    uniformColour = ramp[0];
}

Part2DParticle* Part2DGroup::TakeFreeSlot()
{
    if (liveCount >= capacity)
        return nullptr;
    // The search starts at the slot found last time and wraps: with four slots and nextSlot 3 it
    // looks at 3, 0, 1, 2. The caller has to mark the slot live, or the next search returns it
    // again.
    for (int32_t i = 0; i < capacity; ++i) {
        const int32_t at = (nextSlot + i) % capacity;
        if (!live[static_cast<size_t>(at)]) {
            nextSlot = at;
            return &slots[static_cast<size_t>(at)];
        }
    }
    return nullptr;
}

Part2DParticle* Part2DGroup::EmitParticle(const math::Vec2& position)
{
    Part2DParticle* particle = TakeFreeSlot();
    if (!particle)
        return nullptr;
    math::Random& random = math::Random::Instance();
    const math::Vec2 fuzz = random.RangeVec2(-FuzzyBirth, FuzzyBirth);
    particle->position = position + Offset + fuzz;
    particle->birthSize = random.RangeVec2(SizeFromMin, SizeFromMax);
    // The change is stored as target minus birth size, so that size at any age is birthSize plus
    // sizeChange times the life's progress; LockSize makes it zero.
    particle->sizeChange = LockSize ? math::Vec2() : random.RangeVec2(SizeToMin, SizeToMax) - particle->birthSize;
    particle->alive = true;
    live[IndexOf(*particle)] = 1;
    particle->dying = false;
    particle->animTime = 0.0f;

    // With FuzzyLife, a particle born at the centre lives longest and one at the far corner
    // shortest. For FuzzyBirth (3, 4) the reach is 5, so a fuzz of (1.5, 2) with Lifespan 0.4 to 1
    // gives 1 - 0.5 * 0.6 = 0.7 seconds. A zero reach would divide by zero, so it falls back to a
    // random life.
    const float fuzzReach = Length(FuzzyBirth);
    const float life = FuzzyLife && fuzzReach != 0.0f
                           ? Lifespan.y - Length(fuzz) / fuzzReach * (Lifespan.y - Lifespan.x)
                           : random.RangeFloat(Lifespan.x, Lifespan.y);
    particle->life.Start(life);

    const math::Vec2 velocity = random.RangeVec2(MinSpeed, MaxSpeed);
    particle->direction = velocity;
    particle->speed = Length(velocity);
    // A floor on the speed alone. A roll of zero velocity with MinSpeedMag 0.5 therefore still
    // moves at 0.5, along kStillDirection.
    if (MinSpeedMag > 0.0f && particle->speed <= MinSpeedMag)
        particle->speed = MinSpeedMag;
    if (Length(velocity) <= kStill)
        particle->direction = kStillDirection;
    particle->direction.Normalize();

    // Width is copied over height in both size and change, so the particle stays square for its
    // whole life.
    if (LockRect) {
        particle->birthSize.y = particle->birthSize.x;
        particle->sizeChange.y = particle->sizeChange.x;
    }
    ++liveCount;
    if (birthCallback)
        birthCallback(particle, birthUserData);
    return particle;
}

Part2DParticle* Part2DGroup::EmitWithVelocity(const math::Vec2& position, const math::Vec2& velocity)
{
    // The birth callback has already run inside EmitParticle and saw the rolled velocity. Aim then
    // replaces it, so the MinSpeedMag floor does not apply here.
    Part2DParticle* particle = EmitParticle(position);
    if (particle)
        Aim(*particle, velocity, true);
    return particle;
}

Part2DParticle* Part2DGroup::EmitExact(const math::Vec2& position, const math::Vec2& velocity)
{
    Part2DParticle* particle = EmitParticle(position);
    if (!particle)
        return nullptr;
    particle->position = position;
    Aim(*particle, velocity, false);
    return particle;
}

bool Part2DGroup::Generate(float dt, const math::Vec2& from, const math::Vec2& extent, bool all)
{
    if (capacity <= 0 || !HasPicture() || !(GenRate > 0.0f))
        return false;
    // Time gathers only once the checks above pass, and TickGenerator draws on the same
    // accumulator. With GenRate 0.25, an empty accumulator and dt 0.6, two births are due and 0.1
    // is carried over; without all, one birth leaves 0.35 for the next call.
    accumulator += dt;
    bool emitted = false;
    math::Random& random = math::Random::Instance();
    for (int32_t due = 0; accumulator > GenRate; ++due) {
        // No more births than the pool holds are due at once: the rest of
        // the time is dropped. A step below the accumulator's precision
        // would never bring it down.
        if (due == capacity) {
            accumulator = std::fmod(accumulator, GenRate);
            break;
        }
        accumulator -= GenRate;
        EmitParticle(random.RangeVec2(from, from + extent));
        emitted = true;
        if (!all)
            break;
    }
    return emitted;
}

bool Part2DGroup::TickGenerator(float dt, bool peek)
{
    if (!(GenRate > 0.0f))
        return false;
    if (peek)
        return accumulator + dt > GenRate;
    accumulator += dt;
    if (!(accumulator > GenRate))
        return false;
    // One period is taken off per call, so a long step is answered over several calls.
    accumulator -= GenRate;
    return true;
}

void Part2DGroup::Kill(Part2DParticle& particle)
{
    particle.alive = false;
    // The slot is freed before the behaviour, trigger and callback below, so a birth they cause
    // can succeed even if the pool was full.
    live[IndexOf(particle)] = 0;
    --liveCount;
    if (death)
        death->OnDeath(particle);
    if (TriggerIndex >= 0 && system) {
        Part2DGroup* target = system->GetGroup(static_cast<uint32_t>(TriggerIndex));
        // The direction is passed without the speed, so the new particle starts at the direction's
        // length, which is 1 while it is normalised.
        if (target && target != this)
            target->EmitWithVelocity(particle.position, particle.direction);
    }
    if (deathCallback)
        deathCallback(&particle, deathUserData);
}

bool Part2DGroup::Update(float dt)
{
    if (liveCount <= 0 || capacity <= 0 || !HasPicture())
        return false;
    const math::Vec2 origin = system ? system->position : math::Vec2();
    // Forces act before the motion, so what they change counts in this same step.
    for (const std::unique_ptr<P2DForce>& force : forces)
        force->Apply(origin, slots, dt);
    const bool animated = sprite.instance != nullptr;
    const float cycle = animated ? sprite.GetDuration() : 0.0f;
    // The pool held in registers between deaths; a death's behaviour and
    // callback run outside, so it is read again after each.
    Part2DParticle* pool = slots.data();
    const uint8_t* alive = live.data();
    size_t count = slots.size();
    for (size_t i = 0; i < count; ++i) {
        if (!alive[i])
            continue;
        Part2DParticle& particle = pool[i];
        // The counter is held by value, so its Advance is this subtraction;
        // written out, the pass makes no call per particle.
        particle.life.remaining -= dt;
        // A life that is not a number ends too.
        if (!(particle.life.remaining >= 0.0f))
            particle.dying = true;
        particle.position += particle.direction * (particle.speed * dt);
        if (animated) {
            particle.animTime += dt;
            if (cycle > 0.0f && particle.animTime >= cycle)
                particle.animTime = std::fmod(particle.animTime, cycle);
        }
        // A particle marked by HitTest or out of life still makes this step's move, so it dies at
        // its new position. A birth caused by Kill in a later slot is still updated in this pass;
        // one in an earlier slot waits for the next.
        if (particle.dying) {
            Kill(particle);
            pool = slots.data();
            alive = live.data();
            count = slots.size();
        }
    }
    ApplyBlockers();
    return true;
}

void Part2DGroup::AddBlocker(const math::Vec2& centre, float radius)
{
    if (blockerCount >= kMaxBlockers)
        return;
    blockers[static_cast<size_t>(blockerCount++)] = {centre, radius, radius * radius};
}

void Part2DGroup::ApplyBlockers()
{
    for (int32_t b = 0; b < blockerCount; ++b) {
        const Blocker& blocker = blockers[static_cast<size_t>(b)];
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!live[i])
                continue;
            Part2DParticle& particle = slots[i];
            // The particle moves along the line from the centre to the rim: with the centre at (0,
            // 0), radius 2 and a particle at (1, 0), d is (-1, 0) and it lands on (2, 0). Its
            // direction and speed stay as they were. Blockers act in order, so a later one has the
            // last word where they overlap.
            math::Vec2 d = blocker.centre - particle.position;
            const float distanceSq = math::Dot(d, d);
            if (!(distanceSq < blocker.radiusSq))
                continue;
            if (distanceSq < kBlockerCentreSq)
                d = particle.direction;
            particle.position = blocker.centre - d.Normalize() * blocker.radius;
        }
    }
}

void Part2DGroup::Clear()
{
    for (Part2DParticle& particle : slots)
        particle.alive = false;
    std::fill(live.begin(), live.end(), uint8_t{0});
    liveCount = 0;
    nextSlot = 0;
}

bool Part2DGroup::HitTest(const math::Vec2& point, bool kill)
{
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!live[i])
            continue;
        Part2DParticle& particle = slots[i];
        // Position is the rectangle's centre, hence half the current size to each side. The first
        // hit in slot order ends the search, so one call marks one particle at most.
        const math::Vec2 half = (particle.birthSize + particle.sizeChange * particle.life.GetProgress()) * 0.5f;
        if (point.x >= particle.position.x - half.x && point.x <= particle.position.x + half.x &&
            point.y >= particle.position.y - half.y && point.y <= particle.position.y + half.y) {
            if (kill)
                particle.dying = true;
            return true;
        }
    }
    return false;
}

math::Vec2 Part2DGroup::RandomInitialVelocity() const
{
    return math::Random::Instance().RangeVec2(MinSpeed, MaxSpeed);
}

} // namespace part2d
