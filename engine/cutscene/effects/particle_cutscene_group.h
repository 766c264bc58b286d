#pragma once
// One group of a particle cutscene: a fixed set of recycled particles (a
// cyclic effect) whose emitter, emission shape, lifetimes, sizes, colours,
// gravity, direction and texture are keyed frame by frame on its own
// timeline. The timeline moves only through Advance, Restart and
// ApplyFrame; the particles move on every Update, so they fly on while the
// timeline stands.
//
// A group's table in the particle cutscene file:
//
//   {
//      Name = "sparks", MaxC = 100, Lifespan = { 0.5, 1.0 },
//      UniformSize = false, SquareSize = false, IsAdditive = true, Rotating = true,
//      Timeline = { { Name = "Pos", Values = { { Frame = 0, Value = { 0.1, 0 } } } }, ... },
//      Source = { Type = "sphere" },
//   }
//
// The tracks are Pos, Texture, Size, Lifespan, ColorStart, ColorMid,
// ColorEnd, PartSize, Gravity, Direction, InitialForce and DirRandom; the
// Vec2 ones are read at the file's native size (cutscene_timeline_key.h).
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/cutscene_timeline.h"
#include "engine/cutscene/effects/particle_source.h"
#include "engine/math/vector.h"
#include "engine/vfx/cyclic/cyclic_fx.h"
#include "platform/luaplus/lua_value.h"

namespace script {
class WriteLua;
}

namespace cutscene {

class ParticleSystem;

class ParticleCutsceneGroup : public vfx::CyclicFX {
public:
    // Particles a group keeps, from a file or the editor: more are cut to it.
    static constexpr int32_t kMaxParticles = 10000;
    static constexpr int32_t kDefaultParticles = 100;

    explicit ParticleCutsceneGroup(ParticleSystem* system);
    ~ParticleCutsceneGroup() override;

    // Emits, ages and moves the particles; sizes them over their life
    // unless uniform size is set.
    void Update(float dt) override;
    // The emitter offset becomes the point less the system's position.
    void SetOffset(const math::Vec2& point) override;
    // With bit 0 of flags the source's outline; the emission fan; the
    // emitter's path over the first 100 frames when Pos is keyed.
    virtual void RenderDebug(const math::Vec2& position, float scale, int32_t flags);
    // One unnamed table into the open Particles table. Empty Pos, Size and
    // Texture tracks first get a key at frame 0 holding what the group has.
    virtual bool Write(script::WriteLua& writer, const TimelineFile& file);
    // Reads the group's table; row names it in the log lines of bad values.
    virtual bool Read(const luaplus::Value& table, const TimelineFile& file, const std::string& row);

    // --- The timeline ------------------------------------------------------
    // Whole frames of the gathered time; only the last frame reached is
    // applied.
    void Advance(float dt);
    void Restart(int32_t frame);
    // The keyed values at the frame; a Texture key on it loads the texture.
    void ApplyFrame(int32_t frame);
    int32_t GetCurrentFrame() const { return currentFrame_; }
    CutsceneTimeline& GetTimeline() { return timeline_; }
    const CutsceneTimeline& GetTimeline() const { return timeline_; }

    // The emitter in screen fractions: the offset plus the system's position.
    math::Vec2 GetEmitterPosition() const;

    // --- For the editor ----------------------------------------------------
    // A new particle array of count dead particles, emission restarting at
    // its first slot.
    void SetCapacity(int32_t count);
    // The range in order; the particle count becomes the longest life
    // times the rate, so that the group emits rate particles a second.
    void SetLifespan(float rate, const math::Vec2& range);
    void SetUniformSize(bool on) { uniformSize = on; }
    void SetSquareSize(bool on) { squareSize = on; }
    void SetTexture(const std::string& name);
    // The colour ramp again from the colour keys at the current frame.
    void RebuildColorRamp();
    // A new source of the kind; none for an unknown kind (logged).
    void SetSource(const std::string& kind);
    ParticleSource* GetSource() const { return source_.get(); }
    ParticleSystem* GetSystem() const { return system_; }

    std::string Name;
    std::string textureName;
    math::Vec2 emitterOffset{0.0f, 0.0f};
    bool uniformSize = false;
    bool squareSize = false;
    bool rotating = true;
    float direction = 0.0f;        // degrees: 0 up the screen, 90 left
    float directionSpread = 20.0f; // degrees either side
    float initialForce = 0.2f;     // speed at birth, give or take a fifth
    math::Vec2 rotationSpeedRange{0.0f, 100.0f}; // degrees a second
    math::Vec2 lifespan{0.5f, 1.0f};              // seconds
    math::Vec2 emitterSize{0.2f, 0.2f};
    math::Vec2 particleSizeRange{1.0f, 1.0f}; // at birth, at death

private:
    static void Spawn(vfx::CyclicParticle& particle, vfx::CyclicFX& effect, void* user);
    // The start colour at birth, the middle one at half the life and the
    // end one at death, linearly in between; baked only when they change.
    void SetColourRamp(const math::Vec4& start, const math::Vec4& middle, const math::Vec4& end);

    std::unique_ptr<ParticleSource> source_;
    ParticleSystem* system_;
    CutsceneTimeline timeline_;
    float frameAccumulator_ = 0.0f;
    int32_t currentFrame_ = 0;
    std::array<math::Vec4, 3> ramp_;
    bool rampSet_ = false;
};

} // namespace cutscene
