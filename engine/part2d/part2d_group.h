#pragma once
// One emitter-and-pool of a particle system: a fixed array of particle
// slots, the parameters that shape each particle at birth, the forces
// applied every update, an optional death behaviour, a colour ramp over a
// particle's life and one picture (image or sprite-set animation) drawn for
// every particle, all in one batch with one blend. The file keys that fill
// the parameters are read and written here (part2d_group_file.cpp).
//
// Slots are allocated when the capacity changes; emitting, updating and
// drawing never allocate.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/part2d/part2d_force.h"
#include "engine/part2d/part2d_particle.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}

namespace part2d {

class Part2DSystem;
class PartDie;
struct Part2DRescale;

using Part2DCallback = void (*)(Part2DParticle* particle, void* userData);

class Part2DGroup {
public:
    // A file may not ask for more slots than this.
    static constexpr int32_t kMaxCapacity = 10000;
    static constexpr int32_t kMaxBlockers = 10;
    static constexpr int32_t kRampSize = 256;

    // Named "GROUP_%i" with the system's group count plus one.
    explicit Part2DGroup(Part2DSystem* system);
    ~Part2DGroup();
    Part2DGroup(const Part2DGroup&) = delete;
    Part2DGroup& operator=(const Part2DGroup&) = delete;

    // The keys of a group table of a particle file; absent keys take their
    // defaults. With a rescale, the horizontal sizes, speeds and offset and
    // the forces' coordinates are fitted to the screen. Always true.
    bool Read(const luaplus::Value& table, const Part2DRescale* rescale);
    bool Write(script::WriteLua& writer) const;
    // Parameters, picture, colour keys, death behaviour (bound to the
    // target's system) and forces into the target; not its callbacks,
    // blockers or live particles.
    void Clone(Part2DGroup& target) const;

    // The defaults of a group table without keys, with n slots.
    void InitDefault(int32_t n);
    // A new force of the kind (the force factory's key) at the end of the
    // list; null for a kind the factory does not know.
    P2DForce* AddForce(const std::string& type);
    // Frees the slots and allocates n empty ones (none for n <= 0).
    void SetCapacity(int32_t n);
    // The picture: a sprite-set instance of the name, else an image file.
    void LoadImage(const std::string& name);
    const std::string& GetImageName() const { return imageName; }
    void BuildColourRamp();

    // A particle at the point (plus Offset and the birth fuzz); null when
    // every slot is taken.
    Part2DParticle* EmitParticle(const math::Vec2& position);
    // Then moving with the velocity ((1, 1) normalised for none).
    Part2DParticle* EmitWithVelocity(const math::Vec2& position, const math::Vec2& velocity);
    // Exactly at the point, without offset or fuzz, with the velocity.
    Part2DParticle* EmitExact(const math::Vec2& position, const math::Vec2& velocity);
    // The generation-rate accumulator: every GenRate seconds gathered, one
    // particle at a random point of the box from..from + extent; without
    // all, one at most per call. True when any emission was tried.
    bool Generate(float dt, const math::Vec2& from, const math::Vec2& extent, bool all);
    // Forces, ageing, motion, deaths and blockers. False, doing nothing,
    // without live particles or a picture.
    bool Update(float dt);
    // Every live particle as a quad stretched along its motion, at
    // (position - view) x scale. False when nothing was drawn.
    bool Render(const math::Vec2& view, float scale);
    void RenderDebug(const math::Vec2& view, float scale) const;
    // Every slot free, without death behaviours or callbacks.
    void Clear();
    // A live particle's current rectangle holds the point (bounds
    // included); with kill that particle dies on the next update.
    bool HitTest(const math::Vec2& point, bool kill);
    math::Vec2 RandomInitialVelocity() const;
    // Adds dt and answers whether GenRate was passed (taking it off);
    // with peek only answers whether it would be.
    bool TickGenerator(float dt, bool peek);

    void AddBlocker(const math::Vec2& centre, float radius);
    void ClearBlockers() { blockerCount = 0; }

    bool HasPicture() const { return sprite.HasImage(); }
    int32_t Capacity() const { return capacity; }
    int32_t LiveCount() const { return liveCount; }
    const std::vector<Part2DParticle>& Slots() const { return slots; }
    const std::vector<std::unique_ptr<P2DForce>>& Forces() const { return forces; }
    const PartDie* Death() const { return death.get(); }
    uint32_t RampColour(int32_t index) const { return ramp[static_cast<size_t>(index)]; }

    Part2DCallback deathCallback = nullptr;
    void* deathUserData = nullptr;
    Part2DCallback birthCallback = nullptr;
    void* birthUserData = nullptr;

    math::Vec2 FuzzyBirth;
    math::Vec2 SizeFromMin;
    math::Vec2 SizeFromMax;
    math::Vec2 SizeToMin{0.1f, 0.01f};
    math::Vec2 SizeToMax{0.1f, 0.01f};
    math::Vec2 MinSpeed;
    math::Vec2 MaxSpeed;
    float MinSpeedMag = -1.0f;
    math::Vec2 Lifespan{0.4f, 1.0f};
    math::Vec2 Offset;
    bool Additive = false;
    bool LockRect = true;
    bool LockSize = false;
    bool RenderDebugOn = false; // the file's RenderDebug
    bool IsSecondary = false;
    bool FuzzyLife = false;
    int32_t TriggerIndex = -1;
    float StretchSpeed = 0.0f;
    float GenRate = 1.0f / 60.0f;
    float accumulator = 0.0f;
    std::vector<math::Vec4> colourKeys;
    std::string name;

private:
    struct Blocker {
        math::Vec2 centre;
        float radius = 0.0f;
        float radiusSq = 0.0f;
    };

    Part2DParticle* TakeFreeSlot();
    size_t IndexOf(const Part2DParticle& particle) const { return static_cast<size_t>(&particle - slots.data()); }
    void Kill(Part2DParticle& particle);
    void ApplyBlockers();
    void ReadForces(const luaplus::Value& list, const Part2DRescale* rescale);
    void ReadDeath(const luaplus::Value& table);

    Part2DSystem* system;
    std::vector<Part2DParticle> slots;
    // Slot i's alive flag again, set and cleared with it: the passes over
    // the pool read these few bytes and skip free slots without loading
    // them, which matters once the pool has fallen out of the cache.
    std::vector<uint8_t> live;
    int32_t capacity = 0;
    int32_t liveCount = 0;
    int32_t nextSlot = 0;
    // Every ramp entry is the same colour (no keys, or equal ones): the
    // draw then takes this copy of it instead of a line of the ramp per
    // particle, which is a cache miss for each once the groups are many.
    // Kept beside the counts the update reads, so that the draw finds it
    // in the cache too instead of fetching a line of the ramp per group.
    bool rampUniform = true;
    uint32_t uniformColour = 0xFFFFFFFFu;
    std::vector<std::unique_ptr<P2DForce>> forces;
    std::string imageName;
    ui::UISprite sprite;
    int32_t blockerCount = 0;
    std::unique_ptr<PartDie> death;
    // The big tables last, so that the fields every update and draw reads
    // share a few cache lines instead of lying on both sides of a
    // kilobyte of ramp.
    std::array<Blocker, kMaxBlockers> blockers;
    std::array<uint32_t, kRampSize> ramp;
};

} // namespace part2d
