#pragma once
// Drops that travel one after another along a line from From to To,
// accelerating, and burst into a splash where they land: water from a
// gutter, sparks, falling leaves. A drop is drawn with the animated drop
// sprite while it falls and with the splash sprite after it lands; a trail
// particle system may follow falling drops and every landing bursts a
// splash particle system. Drops start every Frequency seconds plus a random
// extra delay, each on a line shifted sideways at random within WiggleZone.
//
// The definition is a Lua table (an element of a background file, or one
// entry of the collection "infos/vfx_drops.lua", global VFXDropCollection):
//
//   { VFXName = "gutter", DropSprite = "garden/drop.png", SplashSprite = "garden/splash.png",
//     DropPart = "effects/drop_trail.p2d", SplashPart = "effects/drop_splash.p2d",
//     From = { 0.5, 0.1 }, To = { 0.5, 0.7 }, Acceleration = 1.2, Frequency = 0.6,
//     RandomDelay = 0.3, WiggleZone = { 0.01, 0 } }
//
// Positions are screen fractions of the owner's space; Render offsets them
// by the view, and only sprite sizes and particles take the zoom. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/sfx_set.h"

namespace luaplus {
class Value;
}
namespace part2d {
class Part2DSystem;
}
namespace script {
class WriteLua;
}

namespace vfx {

struct DropRecord {
    math::Vec2 pos;
    math::Vec2 target;
    math::Vec2 direction;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float frameTime = 0.0f;
    std::unique_ptr<part2d::Part2DSystem> splash; // a copy of the prototype
    math::Counter lifetime;                        // the splash sprite's time
    bool landed = false;
    bool active = false;
};

class VFXDrops : public SFXSet {
public:
    // Records prepared whenever the resources are set.
    static constexpr size_t kPooledRecords = 10;
    // Drops in flight at most: a frame starts no more, and while they are
    // all in flight none starts.
    static constexpr size_t kMaxRecords = 1000;

    VFXDrops();
    ~VFXDrops() override;
    VFXDrops(const VFXDrops&) = delete;
    VFXDrops& operator=(const VFXDrops&) = delete;

    void Render(const math::Vec2& view, float zoom) override;
    void Update(float dt) override;

    // The definition's keys (see above), then SetResources and SetPath; the
    // file is named in the reports of bad values.
    void Load(const luaplus::Value& table, const std::string& file);
    void Save(script::WriteLua& writer) const;

    // Loads both sprites and both particle systems (an empty name: none),
    // restarts the timing and fills the record pool.
    void SetResources(const std::string& dropSprite, const std::string& splashSprite, const std::string& dropPart,
                      const std::string& splashPart);
    // Acceleration and frequency change only when above 0.
    void SetPath(const math::Vec2& from, const math::Vec2& to, float acceleration, float frequency);
    void CopyFrom(const VFXDrops& other);
    // The box of the line and its wiggle, widened by half the larger sprite.
    void GetBounds(math::Vec2& lo, math::Vec2& hi) const;
    // Every record stops at once.
    void ReleaseDrops();
    void RenderDebug(const math::Vec2& view) const;

    const std::vector<DropRecord>& Records() const { return drops; }
    int32_t ActiveCount() const { return activeCount; }

    math::Vec2 from{0.0f, 0.0f};
    math::Vec2 to{0.0f, 0.0f};
    math::Vec2 direction{0.0f, 1.0f};
    math::Vec2 wiggleZone{0.0f, 0.0f};
    float acceleration = 0.0f;
    float frequency = 0.0f;
    float elapsed = 0.0f;
    float randomDelay = 0.0f;
    float extraDelay = 0.0f;
    ui::UISprite dropSprite;
    ui::UISprite splashSprite;
    std::string dropPartName;
    std::string splashPartName;
    std::string name;
    std::unique_ptr<part2d::Part2DSystem> trail;
    std::unique_ptr<part2d::Part2DSystem> splashPrototype;
    math::Vec2 dropSize{0.0f, 0.0f};
    math::Vec2 splashSize{0.0f, 0.0f};

private:
    void StartDrop();
    void UpdateRecord(DropRecord& record, float dt);
    void Deactivate(DropRecord& record);

    std::vector<DropRecord> drops;
    int32_t activeCount = 0;
    bool stillWarned = false; // the one log line of an effect that cannot fall
    bool fullWarned = false;  // the one log line of a full pool
};

// Reads the collection file's VFXDropCollection into one effect per entry,
// in order. False, logged, when the file does not run.
bool LoadDropCollection(const std::string& path, std::vector<std::unique_ptr<VFXDrops>>& presets);

} // namespace vfx
