#pragma once
// Smoke or mist in named states that cross-fade into each other, read from
// "effects/<name>.lua":
//
//   Smoke = { DefaultState = "thin", StartTime = 2,
//             States = { { Name = "thin", TextureSet = "smoke", SetC = 3, GenTime = 1.5,
//                          FadeMin = 2, FadeMax = 3, Color = { 1, 1, 1, 0.5 },
//                          MinSpeed = { -0.01, -0.05 }, MaxSpeed = { 0.01, -0.03 } }, ... } }
//
// A state is one puff generator. Switching states fades the running
// generator out (its puffs live a few more cycles, turning to the new
// state's colour and speed) while the new one starts; a request that comes
// during a cross-fade waits for its end, and only the last such request is
// kept. A state the file does not know fades the smoke out to nothing.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/vfx/env/smoke_generator.h"

namespace luaplus {
class Value;
}

namespace hom {

class HOMSmokeGenerator;

class HOMSmoke {
public:
    struct STATE_INFO {
        std::string Name;
        std::string TextureSet;
        int32_t SetC = 1;
        int32_t RebirthC = 3;
        int32_t XFadeBirthC = 3;
        float GenTime = 1.0f;
        float FadeMin = 2.0f;
        float FadeMax = 4.0f;
        float RotSpeed = 30.0f;
        math::Vec4 Color{1.0f, 1.0f, 1.0f, 1.0f};
        math::Vec2 MinSpeed{-0.05f, 0.0f};
        math::Vec2 MaxSpeed{0.05f, 0.0f};
        bool IsRotating = false;
        bool SpawnRotated = false;
        bool RandomBirthPos = false;

        // Reads one entry of States.
        void Read(const luaplus::Value& table);
        // A name and a picture series, at least one picture, and
        // 0 < FadeMin <= FadeMax.
        bool IsValid() const;
    };

    HOMSmoke();
    ~HOMSmoke();
    HOMSmoke(const HOMSmoke&) = delete;
    HOMSmoke& operator=(const HOMSmoke&) = delete;

    // Reads the states (each fault logged) and starts the default state.
    void Load(const std::string& path);
    // Cross-fades to the named state; queued while a cross-fade runs.
    void SetState(const std::string& name);
    void Tick(float dt);
    void Render(const math::Vec2& view, float scale);
    void SetPosition(const math::Vec2& position);
    void SetSize(const math::Vec2& size);
    // A running generator, or a fading one that still has puffs.
    bool IsAlive() const;

    HOMSmokeGenerator* Current() const { return current_.get(); }
    HOMSmokeGenerator* Incoming() const { return incoming_.get(); }
    const std::string& QueuedState() const { return queued_; }
    bool HasQueuedState() const { return hasQueued_; }
    const STATE_INFO* FindState(const std::string& name) const { return states_.Find(name); }

    std::string DefaultState;
    float StartTime = 0.0f;

private:
    std::unique_ptr<HOMSmokeGenerator> MakeGenerator(const STATE_INFO& state) const;

    std::unique_ptr<HOMSmokeGenerator> current_;
    std::unique_ptr<HOMSmokeGenerator> incoming_;
    math::Vec2 position_;
    math::Vec2 size_;
    std::string queued_;
    bool hasQueued_ = false;
    num::NamedSet<STATE_INFO*> states_{true, true, false};
};

// The puff generator of one state.
class HOMSmokeGenerator : public vfx::SmokeGenerator {
public:
    static constexpr int32_t kRunning = 0;
    static constexpr int32_t kIncoming = 1;
    static constexpr int32_t kFadingOut = -1;

    explicit HOMSmokeGenerator(const HOMSmoke::STATE_INFO& state);

    // Stops making puffs and fades to the target state, or to nothing
    // without one, over a time drawn from this state's fade range.
    void FadeOut(const HOMSmoke::STATE_INFO* target);
    // While fading out the puffs take on the target colour.
    void Update(float dt) override;
    vfx::Smoke* CreatePuff() override;

    const HOMSmoke::STATE_INFO& state;
    math::Counter transition;
    math::Vec4 targetColour;
    math::Vec2 targetMinSpeed;
    math::Vec2 targetMaxSpeed;
    int32_t phase = kRunning;
};

} // namespace hom
