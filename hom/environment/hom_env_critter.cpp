/*
 * Builds critters from their kind's table entry and moves them step by step. Spawn creates the
 * mover and behaviours through HOMEnvFXFactory; Tick then gathers their forces and the pushes of
 * others in one HOMEnvForceSum, integrates velocity and position, and turns the heading. The
 * sprite kinds add a picture, whose size sets the radius used by the on-screen test.
 * HOMEnvCritterFactory only constructs a critter, so Spawn has to follow before it has a kind or a
 * picture.
 */
#include "hom/environment/hom_env_critter.h"

#include <cmath>

#include "engine/math/crt_rand.h"
#include "hom/environment/hom_env_fx_factory.h"
#include "hom/environment/hom_environment.h"
#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/tables/critters/environment_tables.h"
#include "hom/tables/table_fields.h"

namespace hom {

namespace {

float LengthSq(const math::Vec2& v) { return v.x * v.x + v.y * v.y; }

// Reduces the angle to less than one turn before normalising, so 725 becomes 5; an infinite or NaN
// angle gives 0 and cannot stay in the heading.
float Wrapped(float angle)
{
    if (!std::isfinite(angle))
        return 0.0f;
    angle = std::fmod(angle, 360.0f);
    return math::NormalizeAngle(angle);
}

template <typename Kind> HOMEnvCritter* MakeCritter(HOMEnvironment* environment, HOMEnvCritterItem* item)
{
    return new Kind(environment, item);
}

} // namespace

HOMEnvCritter::HOMEnvCritter(HOMEnvironment* owner, HOMEnvCritterItem* holder) : environment(owner), item(holder) {}

HOMEnvCritter::~HOMEnvCritter() = default;

void HOMEnvCritter::Spawn(const EnvCritterInfo* kind, const math::Vec2& at)
{
    position = at;
    pushes.Clear();
    info = kind;
    // Without a kind Tick falls back to a mass and a speed of 1.
    if (!kind)
        return;
    const HOMEnvFXFactory& factory = HOMEnvFXFactory::Get();
    std::string key, params;
    if (!kind->Movement.empty()) {
        SplitSpec(kind->Movement, key, params);
        mover.reset(factory.CreateMover(key, this));
        if (mover)
            mover->ReadParams(params);
    }
    for (const std::string& spec : kind->Behaviors) {
        SplitSpec(spec, key, params);
        std::unique_ptr<HOMEnvCritterBehavior> behaviour(factory.CreateBehavior(key, this));
        if (!behaviour)
            continue;
        behaviour->ReadParams(params);
        behaviours.push_back(std::move(behaviour));
    }
    heading.speed = kind->RotateSpeed;
    firstStep = 1;
}

// Detaches the critter from its item and deletes nothing.
void HOMEnvCritter::Remove()
{
    if (item)
        item->ForgetCritter(this);
}

void HOMEnvCritter::Tick(float dt, const math::Vec2& wind, float gravity, float friction)
{
    const float mass = info ? info->Mass : 1.0f;
    const float inverseMass = mass > 0.0f ? 1.0f / mass : 1.0f;
    const float speed = info ? info->Speed : 1.0f;

    HOMEnvForceSum forces;
    // Taken and cleared before the behaviours run, so a push arriving later in this step is kept
    // for the next one.
    if (!pushes.empty) {
        forces = pushes;
        pushes.Clear();
    }
    bool ignoreWind = false, ignoreGravity = false, ignoreFriction = false, align = true, snap = false;
    float turn = 0.0f;
    if (mover) {
        math::Vec2 out;
        // Add takes out by reference, so it reads what Compute has just written.
        forces.Add(out, mover->Compute(dt, out, turn));
        ignoreWind = mover->IgnoresWind();
        ignoreGravity = mover->IgnoresGravity();
        ignoreFriction = mover->IgnoresFriction();
        snap = mover->SnapsHeading();
        align = mover->AlignsHeading();
    }
    for (const auto& behaviour : behaviours) {
        math::Vec2 out;
        const int32_t mode = behaviour->Compute(dt, out);
        forces.Add(out, mode);
        // One part is enough to switch an influence off, but alignment needs the mover and every
        // behaviour to agree.
        ignoreWind = ignoreWind || behaviour->IgnoresWind();
        ignoreGravity = ignoreGravity || behaviour->IgnoresGravity();
        ignoreFriction = ignoreFriction || behaviour->IgnoresFriction();
        align = align && behaviour->AlignsHeading();
    }
    if (!ignoreWind && LengthSq(wind) > 0.0f)
        velocity += wind * (std::sqrt(inverseMass) * dt);
    if (!ignoreGravity)
        velocity += math::Vec2(0.0f, gravity) * (mass * dt);
    const math::Vec2 force = forces.Get();
    velocity += force * dt;
    // The cap applies to the scaled speed: with Speed 2 and MaxSpeed 10, a velocity of length 8
    // would move at 16, so it is cut to length 5. At Speed 0 the scaled velocity is zero and the
    // division is not reached.
    if (info && info->MaxSpeed > 0.0f) {
        math::Vec2 v = velocity * speed;
        if (LengthSq(v) > info->MaxSpeed * info->MaxSpeed)
            velocity = v.Normalize() * (info->MaxSpeed / speed);
    }
    position += velocity * (speed * dt);
    if (!ignoreFriction && friction > 0.0f && LengthSq(velocity) > 0.0f) {
        // Friction is a share lost per sixtieth of a second: 0.1 takes a tenth at dt 1/60. The
        // clamp to 1 makes a long step stop the critter instead of reversing it.
        const float k = std::fmin(std::fmax(friction * 60.0f * dt, 0.0f), 1.0f);
        velocity -= velocity * k;
    }

    bool change = true;
    if (align) {
        // Expressed as a difference because the target is added back below, which leaves the
        // target at the force's angle. With no force the heading is kept.
        if (LengthSq(force) > 0.0f)
            turn = math::VectorToAngle(force) - heading.target;
        else
            change = false;
    }
    // The first step sets the heading at once, so a new critter does not visibly swing round from
    // its initial angle.
    if (firstStep) {
        heading.current = heading.target = Wrapped(turn);
    } else if (change) {
        if (snap)
            heading.current = heading.target = Wrapped(turn);
        else
            heading.target = Wrapped(heading.target + turn);
    }
    heading.Tick(dt);
    firstStep = 0;
}

bool HOMEnvCritter::IsWithinArea(float margin) const
{
    // Without an environment the area is the unit square; a margin of 0.1 then accepts -0.1 to 1.1
    // on both axes.
    math::Vec2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    if (environment)
        environment->GetArea(min, max);
    return position.x >= min.x - margin && position.x <= max.x + margin && position.y >= min.y - margin &&
           position.y <= max.y + margin;
}

bool HOMEnvCritter::IsOnScreen() { return IsWithinArea(2.0f * radius); }

void HOMEnvCritterSprite::Spawn(const EnvCritterInfo* kind, const math::Vec2& at)
{
    HOMEnvCritter::Spawn(kind, at);
    if (!kind)
        return;
    const std::vector<std::string> names = SplitNameList(kind->Image);
    if (names.empty()) {
        dead = 1;
        return;
    }
    // LoadImage is virtual, so a tail critter also sets up its head radius and draw offset here.
    const std::string& name = names[static_cast<size_t>(math::CrtRand()) % names.size()];
    if (!LoadImage(name))
        dead = 1;
}

bool HOMEnvCritterSprite::LoadImage(const std::string& name)
{
    sprite.Create(name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!sprite.HasImage())
        return false;
    const math::Vec2 size = sprite.GetScaledSize(1.0f);
    // A 6 by 8 picture gives a radius of 5.
    radius = std::sqrt(LengthSq(size)) * 0.5f;
    return true;
}

void HOMEnvCritterSprite::TickAnimation(float dt) { sprite.Tick(dt); }

void HOMEnvCritterSprite::Render(const math::Vec2& offset, float scale)
{
    const math::Vec2 size = sprite.GetScaledSize(1.0f);
    sprite.pos = (position + drawOffset - offset) * scale;
    sprite.size = size * scale;
    sprite.rotation = heading.current;
    sprite.colour = tint;
    sprite.RenderRotated();
}

bool HOMEnvCritterSpriteTail::LoadImage(const std::string& name)
{
    if (!HOMEnvCritterSprite::LoadImage(name))
        return false;
    const math::Vec2 size = sprite.GetScaledSize(1.0f);
    fullRadius = radius;
    // For a 4 by 10 picture the radius shrinks from about 5.4 to 2.8, that of a 4 by 4 square, and
    // the centre is drawn 3 lower. Unrotated, the picture then spans -2 to 8 around the position,
    // with the head centred on it.
    if (size.x < size.y) {
        radius = std::sqrt(2.0f * size.x * size.x) * 0.5f;
        drawOffset.y = (size.y - size.x) * 0.5f;
    }
    return true;
}

// The head's radius alone would count the critter as gone while its tail could still be showing.
bool HOMEnvCritterSpriteTail::IsOnScreen() { return IsWithinArea(2.0f * fullRadius); }

HOMEnvCritterFactory::HOMEnvCritterFactory()
{
    kinds_.Add("default", new Entry{&MakeCritter<HOMEnvCritterSprite>});
    kinds_.Add("sprite", new Entry{&MakeCritter<HOMEnvCritterSprite>});
    kinds_.Add("sprite_horz", new Entry{&MakeCritter<HOMEnvCritterSprite>});
    kinds_.Add("sprite_tail", new Entry{&MakeCritter<HOMEnvCritterSpriteTail>});
}

HOMEnvCritterFactory& HOMEnvCritterFactory::Get()
{
    static HOMEnvCritterFactory factory;
    return factory;
}

// Returns a newly allocated critter, not yet spawned, which the caller takes over.
HOMEnvCritter* HOMEnvCritterFactory::Make(const std::string& key, HOMEnvironment* environment,
                                          HOMEnvCritterItem* item) const
{
    const Entry* entry = kinds_.Find(key);
    if (!entry)
        entry = kinds_.Find("default");
    return entry ? entry->create(environment, item) : nullptr;
}

} // namespace hom
