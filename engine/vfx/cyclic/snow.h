#pragma once
// Snow: layers of recycled flakes (bigger flakes brighter, faster and more
// drifting) under one gusting wind. Rooms show it as a room effect,
// cutscenes as a snow entry. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/vfx/cyclic/cyclic_fx.h"

namespace vfx {

// Gusts that rise over their first tenth, hold, and calm over their last
// tenth, each turned from the base direction by up to the spread.
class VFXSnowWind {
public:
    VFXSnowWind() { gust.remaining = -1.0f; }
    virtual ~VFXSnowWind() = default;

    virtual void Update(float dt);
    // Mean strength |v| (calm half of it, gusts vary by a fifth of it)
    // towards v; a new gust starts at the next Update.
    void SetWind(const math::Vec2& v);

    math::Counter gust;
    math::Vec2 baseDirection;
    float spread = 0.2f; // share of 180 degrees
    float gustPeriod = 8.0f;
    float calmStrength = 0.0f;
    float strength = 0.5f;
    float variation = 0.1f;
    math::Vec2 gustDirection;
    float gustStrength = 0.0f;
    math::Vec2 wind;
};

class VFXSnowPart : public CyclicFX {
public:
    // Count flakes of the picture, brightness from the size range.
    VFXSnowPart(const std::string& textureName, int32_t count);

    // Flakes that leave the view downwind or below come back at once while
    // the layer recycles, else they are gone.
    void Update(float dt) override;

    // Sizes held to 0.3..1 in order; the colour becomes the brightness
    // of the range's middle.
    void SetSizeRange(const math::Vec2& range);
    void SetIntensity(float value) { intensity = value; }
    // Every flake placed anywhere on the screen at once.
    void Fill();
    void Respawn(CyclicParticle& particle);

    std::string textureName;
    math::Vec2 sizeRange{1.0f, 1.0f};
    float intensity = 1.0f;
    VFXSnowWind* wind = nullptr; // not owned
    bool firstPlacement = true;
    bool recycle = true; // the snow's running flag
};

class VFXSnow {
public:
    virtual ~VFXSnow() = default;

    virtual void Update(float dt);
    virtual void Render(const math::Vec2& view, float scale);

    // A layer of count flakes (the default count below 1); nothing for an
    // empty name. With start-on-add it is filled at once.
    void AddLayer(const std::string& textureName, int32_t count, const math::Vec2& sizeRange);
    void RemoveLayer(size_t index);
    // Held to 0..1, passed to every layer.
    void SetIntensity(float value);
    void SetWind(const math::Vec2& v) { wind.SetWind(v); }
    // Once not running: no layer had live flakes in its last Update.
    bool IsFinished() const;

    std::vector<std::unique_ptr<VFXSnowPart>> layers;
    VFXSnowWind wind;
    int32_t defaultCount = 10;
    float intensity = 1.0f;
    bool running = true;
    bool startOnAdd = true;
};

} // namespace vfx
