/*
 * Simulates one group of recycled particles whose emission settings come from keyed tracks.
 * ApplyFrame copies the tracks' values at a frame into plain fields; Spawn, called back by the
 * base effect when Update cycles the slots, reads those fields to start a particle, and Update
 * then moves the live ones. Advance turns elapsed time into whole frames apart from Update, so
 * particles fly on while the timeline stands. Write and Read carry settings, tracks and source to
 * and from a Lua table. Offsets count from the position of the owning system, which must outlive
 * the group.
 */
#include "engine/cutscene/effects/particle_cutscene_group.h"

#include <algorithm>
#include <vector>
#include <array>
#include <cmath>

#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/vfx_entry.h"
#include "engine/dd/dd_man.h"
#include "engine/math/angles.h"
#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/frame_timer.h"

namespace cutscene {

namespace {

// The group's tracks, hashed once for the whole program.
struct TrackNames {
    util::HashedName pos{"Pos"};
    util::HashedName texture{"Texture"};
    util::HashedName size{"Size"};
    util::HashedName lifespan{"Lifespan"};
    util::HashedName colorStart{"ColorStart"};
    util::HashedName colorMid{"ColorMid"};
    util::HashedName colorEnd{"ColorEnd"};
    util::HashedName partSize{"PartSize"};
    util::HashedName gravity{"Gravity"};
    util::HashedName direction{"Direction"};
    util::HashedName initialForce{"InitialForce"};
    util::HashedName dirRandom{"DirRandom"};
};

const TrackNames& Names()
{
    static const TrackNames names;
    return names;
}

constexpr uint32_t kFanColour = 0xFFFF0000u;
constexpr uint32_t kFanFill = 0x28FFFFFFu;
constexpr uint32_t kPathColour = 0xFF00FF00u;
constexpr uint32_t kBandColour = 0xFF009B00u;
constexpr int32_t kPathFrames = 100;
// Lifetimes from data beyond this are cut to it.
constexpr float kMaxLifespan = 3600.0f;
constexpr const char* kCycleLengthKey = "CycleLength";
constexpr float kDefaultCycleLength = 1.0f;
// Frames gathered in one Advance beyond this are counted by division.
constexpr float kCountedFrames = 1000.0f;
// Far past the last frame a key can lie on.
constexpr float kMaxFrameStep = 1.0e9f;

// Writes the words true and false because Lua counts the number 0 as true: uniformSize off becomes
// "UniformSize = false,".
void WriteBool(script::WriteLua& writer, const char* name, bool value)
{
    writer.WriteLine(std::string(name) + " = " + (value ? "true" : "false") + ",");
}

} // namespace

ParticleCutsceneGroup::ParticleCutsceneGroup(ParticleSystem* system)
    : vfx::CyclicFX(kDefaultParticles), source_(CreateParticleSource("sphere", this)), system_(system)
{
    // The base is given the group's own address for its calls to Spawn, so a group must stay at
    // one address; holding it by unique_ptr ensures that.
    respawn = &Spawn;
    respawnUser = this;
    nominalLife = lifespan.y;
    const TrackNames& n = Names();
    // The key class of a track must fit the getter that reads it, and RenderDebug casts Pos and
    // Size to TimelineVec2Key. A new track needs a name in TrackNames, a line here and a read in
    // ApplyFrame or RebuildColorRamp.
    timeline_.AddTimeline(n.pos.name, new TimelineVec2Key, 0xFFFFFF00u);
    timeline_.AddTimeline(n.texture.name, new TimelineStringKey, 0xFFFFFF00u);
    timeline_.AddTimeline(n.size.name, new TimelineVec2Key, 0xFFFF0000u);
    timeline_.AddTimeline(n.lifespan.name, new TimelineVec2Key, 0xFFFF00FFu);
    timeline_.AddTimeline(n.colorStart.name, new TimelineVec4Key, 0xFFFFFFFFu);
    timeline_.AddTimeline(n.colorMid.name, new TimelineVec4Key, 0xFFFFFFFFu);
    timeline_.AddTimeline(n.colorEnd.name, new TimelineVec4Key, 0xFFFFFFFFu);
    timeline_.AddTimeline(n.partSize.name, new TimelineVec2Key, 0xFFFF00FFu);
    timeline_.AddTimeline(n.gravity.name, new TimelineVec2Key, 0xFFFF64FFu);
    timeline_.AddTimeline(n.direction.name, new TimelineFloatKey, 0xFFFF00FFu);
    timeline_.AddTimeline(n.initialForce.name, new TimelineFloatKey, 0xFFFF8080u);
    timeline_.AddTimeline(n.dirRandom.name, new TimelineFloatKey, 0xFF80F4FFu);
}

ParticleCutsceneGroup::~ParticleCutsceneGroup() = default;

math::Vec2 ParticleCutsceneGroup::GetEmitterPosition() const { return emitterOffset + system_->position; }

// The inverse of GetEmitterPosition: with the system at (0.5, 0.5) the point (0.6, 0.5) gives the
// offset (0.1, 0).
void ParticleCutsceneGroup::SetOffset(const math::Vec2& point) { emitterOffset = point - system_->position; }

// --- Simulation -------------------------------------------------------------------------------

void ParticleCutsceneGroup::Spawn(vfx::CyclicParticle& particle, vfx::CyclicFX& effect, void* user)
{
    auto& group = *static_cast<ParticleCutsceneGroup*>(user);
    (void)effect;
    // Without a source nothing is emitted: the slot stays dead.
    if (!group.source_)
        return;
    math::Random& random = math::Random::Instance();
    particle.birthTime = util::FrameTimer::Instance().Total();
    particle.size = math::Vec2(group.particleSizeRange.x, group.particleSizeRange.x);
    // With direction 90 and a spread of 20 the angle falls between 70 and 110 degrees; an
    // initialForce of 0.2 gives speeds from 0.16 to 0.24.
    const float angle = group.direction + random.RangeFloat(-group.directionSpread, group.directionSpread);
    const float speed = random.RangeFloat(0.8f * group.initialForce, 1.2f * group.initialForce);
    particle.velocity = math::AngleToDirection(angle) * speed;
    particle.lifeTime = random.RangeFloat(group.lifespan.x, group.lifespan.y);
    if (group.rotating) {
        particle.rotationSpeed = random.RangeFloat(group.rotationSpeedRange.x, group.rotationSpeedRange.y);
    } else {
        // The slot is reused, so a group that doesn't rotate must clear the angle its previous
        // particle left behind.
        particle.rotation = 0.0f;
        particle.rotationSpeed = 0.0f;
    }
    particle.life.Start(particle.lifeTime);
    group.source_->Emit(particle, group.emitterOffset, group.emitterSize);
    // Comes after Emit so that the width follows whatever height the source left.
    if (group.squareSize)
        particle.size.x = particle.size.y;
}

void ParticleCutsceneGroup::Update(float dt)
{
    if (slots_.empty())
        return;
    // The base's version is needed here: the group's own SetOffset would set emitterOffset to the
    // position less itself, which is zero, and wipe the keyed offset.
    vfx::CyclicFX::SetOffset(system_->position);
    // Emission comes before the loop, so a particle born in this tick is also aged and moved by
    // the full dt.
    Cycle(dt);
    sprite.Tick(dt);
    liveCount_ = 0;
    for (vfx::CyclicParticle& particle : slots_) {
        if (particle.IsDead())
            continue;
        ++liveCount_;
        particle.life.Advance(dt);
        const float p = particle.LifeFraction();
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.rotationSpeed * dt;
        if (!uniformSize) {
            // Linear from birth to death size: a range of 1 to 3 gives 1.5 at a quarter of the
            // life. Both sides get the same value, replacing what Spawn set, so squareSize matters
            // past birth only when uniformSize is on.
            const float size = particleSizeRange.x + (particleSizeRange.y - particleSizeRange.x) * p;
            particle.size = math::Vec2(size, size);
        }
    }
}

// --- Timeline ---------------------------------------------------------------------------------

void ParticleCutsceneGroup::Advance(float dt)
{
    frameAccumulator_ += dt;
    // A NaN would fail the comparisons below and stay NaN after every addition, freezing the
    // timeline for good.
    if (!std::isfinite(frameAccumulator_))
        frameAccumulator_ = 0.0f;
    if (frameAccumulator_ > kFrameDuration) {
        // 64 bits wide so that adding currentFrame_ can't overflow before the sum is cut to 1.0e9,
        // which fits int32_t.
        int64_t frames = 0;
        // For 2500.5 frames the division takes 2500 and fmod leaves half a frame, so the loop
        // below adds nothing. The cap comes before the cast because a float too large for int64_t
        // has no defined conversion.
        if (frameAccumulator_ / kFrameDuration > kCountedFrames) {
            // Subtracting a frame at a time from a huge time would never end.
            frames = static_cast<int64_t>(std::min(std::floor(frameAccumulator_ / kFrameDuration), kMaxFrameStep));
            frameAccumulator_ = std::fmod(frameAccumulator_, kFrameDuration);
        }
        while (frameAccumulator_ > kFrameDuration) {
            frameAccumulator_ -= kFrameDuration;
            ++frames;
        }
        // The frame stays clear of overflow however long the group plays.
        ApplyFrame(static_cast<int32_t>(std::min(currentFrame_ + frames, static_cast<int64_t>(kMaxFrameStep))));
    }
    sprite.Tick(dt);
}

void ParticleCutsceneGroup::Restart(int32_t frame)
{
    frameAccumulator_ = 0.0f;
    ApplyFrame(frame);
}

void ParticleCutsceneGroup::ApplyFrame(int32_t frame)
{
    // Must be set before RebuildColorRamp, which reads the colour tracks at currentFrame_.
    currentFrame_ = frame;
    const TrackNames& n = Names();
    // Lifespan, direction and force take effect through Spawn, so a new value reaches only later
    // births. Gravity, and the size range unless uniformSize is set, also act on flying particles
    // at the next Update.
    timeline_.GetVec2(n.pos, frame, emitterOffset);
    timeline_.GetVec2(n.size, frame, emitterSize);
    timeline_.GetVec2(n.lifespan, frame, lifespan);
    timeline_.GetVec2(n.partSize, frame, particleSizeRange);
    timeline_.GetFloat(n.direction, frame, direction);
    timeline_.GetFloat(n.initialForce, frame, initialForce);
    timeline_.GetFloat(n.dirRandom, frame, directionSpread);
    timeline_.GetVec2(n.gravity, frame, gravity);
    // The load hangs on GetString's answer, so frames without a Texture key keep the texture they
    // have.
    if (timeline_.GetString(n.texture, frame, textureName))
        LoadTexture(textureName);
    RebuildColorRamp();
}

void ParticleCutsceneGroup::SetColourRamp(const math::Vec4& start, const math::Vec4& middle, const math::Vec4& end)
{
    const std::array<math::Vec4, 3> ramp{start, middle, end};
    const auto same = [](const math::Vec4& a, const math::Vec4& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    };
    // Saves a bake on each applied frame while the colours stand. rampSet_ lets the first call
    // through, when ramp_ holds no baked colours yet.
    if (rampSet_ && same(ramp[0], ramp_[0]) && same(ramp[1], ramp_[1]) && same(ramp[2], ramp_[2]))
        return;
    rampSet_ = true;
    ramp_ = ramp;
    // Baked from keys at 0, 0.5 and 1: the three-key table of the colour
    // curve reaches the end colour at half the life and runs on past it,
    // wrapping the colour bytes over the second half.
    colours.Clear();
    const float times[3] = {0.0f, 0.5f, 1.0f};
    for (size_t i = 0; i < 3; ++i)
        colours.AddKey(ramp[i].x, ramp[i].y, ramp[i].z, ramp[i].w, times[i], 0);
    colours.Bake();
}

// --- Editor operations ------------------------------------------------------------------------

void ParticleCutsceneGroup::SetCapacity(int32_t count)
{
    // Always a fresh array, and the emitter back at slot 0: the base keeps
    // an array of the same size and its place in it otherwise.
    vfx::CyclicFX::SetCapacity(0);
    // Counts below 0 become 0 and 20000 becomes 10000. The particles in flight are lost, whatever
    // the new count.
    vfx::CyclicFX::SetCapacity(std::clamp(count, 0, kMaxParticles));
}

void ParticleCutsceneGroup::SetLifespan(float rate, const math::Vec2& range)
{
    lifespan = math::Vec2(std::min(range.x, range.y), std::max(range.x, range.y));
    nominalLife = lifespan.y;
    // A range of (2, 0.5) at rate 50 becomes (0.5, 2) and 100 particles. The count is compared as
    // a float before the cast, so 10000 or more, infinity included, gives kMaxParticles, and a
    // negative or NaN count gives 0.
    const float count = lifespan.y * rate;
    SetCapacity(count >= 0.0f && count < static_cast<float>(kMaxParticles) ? static_cast<int32_t>(count)
                                                                           : (count > 0.0f ? kMaxParticles : 0));
}

void ParticleCutsceneGroup::SetTexture(const std::string& name)
{
    textureName = name;
    LoadTexture(name);
}

void ParticleCutsceneGroup::RebuildColorRamp()
{
    // Particles are born in the start colour, are in the middle one at half
    // their life and die in the end one.
    const TrackNames& n = Names();
    const math::Vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
    math::Vec4 start = white, middle = white, end = white;
    timeline_.GetVec4(n.colorStart, currentFrame_, start);
    timeline_.GetVec4(n.colorMid, currentFrame_, middle);
    timeline_.GetVec4(n.colorEnd, currentFrame_, end);
    SetColourRamp(start, middle, end);
}

// Deletes the old source with its settings, so pointers from GetSource end here. An unknown kind
// leaves source_ null, and Spawn then emits nothing.
void ParticleCutsceneGroup::SetSource(const std::string& kind) { source_.reset(CreateParticleSource(kind, this)); }

// --- Debug drawing ----------------------------------------------------------------------------

void ParticleCutsceneGroup::RenderDebug(const math::Vec2& position, float scale, int32_t flags)
{
    if ((flags & 1) && source_)
        source_->RenderDebug(position, scale, emitterSize);
    dd::DdMan& dd = dd::DdMan::Instance();
    // The fan's radius is the middle speed at birth, so it reaches as far as such a particle flies
    // in one second without gravity.
    dd.AddFan2D((GetEmitterPosition() - position) * scale, initialForce * scale, direction - directionSpread,
                direction + directionSpread, kFanColour, true, kFanFill);

    auto* pos = dynamic_cast<TimelineVec2Key*>(timeline_.FindTimeline(Names().pos));
    if (!pos || pos->IsEmpty())
        return;
    auto* size = dynamic_cast<TimelineVec2Key*>(timeline_.FindTimeline(Names().size));
    // Turns the x part of a size, counted in screen heights, into a fraction of the width. At 1366
    // by 768 the factor is about 0.56.
    const float k = math::GetScreenMetrics().heightOverWidth;
    const math::Vec2 origin = system_->position;
    const auto screen = [&](const math::Vec2& p) { return (p + origin - position) * scale; };
    // The band's two edges at frame i: the path's side direction stretched
    // by the emitter size there.
    const auto edges = [&](int32_t i, math::Vec2& left, math::Vec2& right) {
        const math::Vec2 a = pos->GetValue(i);
        const math::Vec2 b = pos->GetValue(i + 1);
        const math::Vec2 s = size && !size->IsEmpty() ? size->GetValue(i) : emitterSize;
        // The step from a to b turned by a quarter: a move of (0.1, 0) gives (0, 0.1), normalized
        // to (0, 1), so the edges lie s.y to either side of the path.
        math::Vec2 d(-(b.y - a.y), b.x - a.x);
        d.Normalize();
        left = math::Vec2(a.x - d.x * s.x * k, a.y - d.y * s.y);
        right = math::Vec2(a.x + d.x * s.x * k, a.y + d.y * s.y);
    };
    math::Vec2 lastLeft, lastRight;
    edges(0, lastLeft, lastRight);
    for (int32_t i = 1; i < kPathFrames; ++i) {
        dd.AddLine2D(screen(pos->GetValue(i - 1)), screen(pos->GetValue(i)), kPathColour);
        math::Vec2 left, right;
        edges(i, left, right);
        dd.AddLine2D(screen(lastLeft), screen(left), kBandColour);
        dd.AddLine2D(screen(lastRight), screen(right), kBandColour);
        lastLeft = left;
        lastRight = right;
    }
}

// --- File -------------------------------------------------------------------------------------

bool ParticleCutsceneGroup::Write(script::WriteLua& writer, const TimelineFile& file)
{
    writer.BeginTable("");
    writer.WriteString("Name", Name);
    writer.WriteInt("MaxC", static_cast<int32_t>(slots_.size()));
    writer.WriteVec2("Lifespan", lifespan);
    // The time in which every particle slot is offered once: the editor
    // ties it to the longer life, so the group keeps its rate when read.
    writer.WriteFloat(kCycleLengthKey, cycleTime);
    WriteBool(writer, "UniformSize", uniformSize);
    WriteBool(writer, "SquareSize", squareSize);
    WriteBool(writer, "IsAdditive", additive);
    WriteBool(writer, "Rotating", rotating);
    // What the group holds outside its keys goes into the file as keys;
    // the group's own tracks stay as they were (a save is no edit).
    const TrackNames& n = Names();
    // Remembers just the tracks that were empty before the save, so the clearing after
    // timeline_.Write can't wipe keys that were there already.
    std::vector<TimelineAbstractBase*> filled;
    const auto fill = [&](const util::HashedName& name, bool wanted, auto set) {
        TimelineAbstractBase* track = timeline_.FindTimeline(name);
        if (track && track->IsEmpty() && wanted) {
            set();
            filled.push_back(track);
        }
    };
    fill(n.pos, true, [&] { timeline_.SetVec2(n.pos, 0, emitterOffset); });
    fill(n.size, true, [&] { timeline_.SetVec2(n.size, 0, emitterSize); });
    fill(n.texture, !textureName.empty(), [&] { timeline_.SetString(n.texture, 0, textureName); });
    writer.BeginTable("Timeline");
    timeline_.Write(writer, file);
    writer.EndTable(true);
    for (TimelineAbstractBase* track : filled)
        track->ClearKeys();
    if (source_)
        source_->Write(writer);
    return writer.EndTable(true);
}

bool ParticleCutsceneGroup::Read(const luaplus::Value& table, const TimelineFile& file, const std::string& row)
{
    const util::DataRow where{file.name, row};
    Name = script::GetString(table, "Name", "");
    SetCapacity(util::BoundDataInt(where, "MaxC", script::GetInt(table, "MaxC", kDefaultParticles), 0,
                                   kMaxParticles));
    const math::Vec2 life = script::GetVec2(table, "Lifespan", math::Vec2(0.5f, 1.0f));
    lifespan = math::Vec2(util::BoundDataFloat(where, "Lifespan", life.x, 0.0f, kMaxLifespan, 0.5f),
                          util::BoundDataFloat(where, "Lifespan", life.y, 0.0f, kMaxLifespan, 1.0f));
    // Files without the key cycle once a second, as they always did.
    cycleTime = util::BoundDataFloat(where, kCycleLengthKey,
                                     script::GetFloat(table, kCycleLengthKey, kDefaultCycleLength), 0.0f,
                                     kMaxLifespan, kDefaultCycleLength);
    uniformSize = script::GetBool(table, "UniformSize", false);
    squareSize = script::GetBool(table, "SquareSize", false);
    additive = script::GetBool(table, "IsAdditive", false);
    rotating = script::GetBool(table, "Rotating", true);

    timeline_.Read(script::GetField(table, "Timeline"), file);
    // The particles would otherwise live and move forever as NaN.
    timeline_.ZeroNonFiniteKeys(file.name, row);

    const luaplus::Value source = script::GetField(table, "Source");
    // Without a Source table the sphere from the constructor stays; an unknown type inside one
    // leaves the group without a source.
    if (source.IsTable()) {
        source_.reset(CreateParticleSource(script::GetString(source, "Type", ""), this));
        if (source_)
            source_->Read(source);
    }
    const TrackNames& n = Names();
    // Only texture and emitter size are taken from frame 0 here; the other tracks reach the fields
    // when ParticleSystem::Read calls Restart(0) after reading the groups.
    timeline_.GetString(n.texture, 0, textureName);
    timeline_.GetVec2(n.size, 0, emitterSize);
    LoadTexture(textureName);
    return true;
}

} // namespace cutscene
