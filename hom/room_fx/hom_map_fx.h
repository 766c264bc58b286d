#pragma once
// Map effects: the travel map's view animated from one framing (centre and
// scale) to another over a third of a second, then a report through a
// callback. The map state (hom/map, above this folder) reaches them
// through the narrow host below.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace hom {

class HOMRoom;

// What a map effect needs of the map state that owns it (the map state
// implements it).
class HOMMapFXHost {
public:
    virtual ~HOMMapFXHost() = default;
    // The room the map shows; null without one.
    virtual HOMRoom* MapRoom() = 0;
    // True when the map scrolls its own view rather than moving its room.
    virtual bool UsesOwnView() { return false; }
    math::Vec2 position{0.0f, 0.0f};
    float scale = 1.0f;
};

class HOMMapFX {
public:
    static constexpr float kSeconds = 0.33f;
    using DoneCallback = void (*)(HOMMapFXHost* state, int32_t user);

    explicit HOMMapFX(HOMMapFXHost* state);
    virtual ~HOMMapFX() = default;

    virtual void Begin(HOMRoom* room) = 0;
    virtual void Update(HOMRoom* room, float dt, float progress) = 0;
    virtual void Finish(HOMRoom* room) = 0;

    // Scales below 0.000001 become 1; without a from-centre the room's
    // middle at the from-scale.
    void Start(const math::Vec2& toCentre, float toScale, DoneCallback done, int32_t user,
               std::optional<math::Vec2> fromCentre = std::nullopt, std::optional<float> fromScale = std::nullopt);
    void Tick(float dt);
    bool IsRunning() const { return timer.remaining >= 0.0f; }

    HOMMapFXHost* state;
    math::Counter timer;
    math::Vec2 fromCentre{0.0f, 0.0f};
    math::Vec2 toCentre{0.0f, 0.0f};
    float fromScale = 1.0f;
    float toScale = 1.0f;
    DoneCallback done = nullptr;
    int32_t user = 0;

protected:
    // The view placed so that the centre shows in the middle at the scale.
    void Frame(HOMRoom* room, const math::Vec2& centre, float scale);
};

class HOMMapZoomFX : public HOMMapFX {
public:
    using HOMMapFX::HOMMapFX;
    void Begin(HOMRoom* room) override { Frame(room, fromCentre, fromScale); }
    void Update(HOMRoom* room, float dt, float progress) override;
    void Finish(HOMRoom* room) override { Frame(room, toCentre, toScale); }
};

class HOMMapFXFactory {
public:
    using Creator = HOMMapFX* (*)(HOMMapFXHost* state);
    static HOMMapFXFactory& Get();
    // A key already present is kept.
    void Register(const std::string& key, Creator creator) { creators_.Register(key, creator); }
    // The key's effect, else the "default" one; null when that fails too.
    std::unique_ptr<HOMMapFX> Create(const std::string& key, HOMMapFXHost* state) const;

private:
    HOMMapFXFactory();
    num::MetaFactory1<HOMMapFX, HOMMapFXHost*> creators_;
};

} // namespace hom
