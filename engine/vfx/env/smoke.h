#pragma once
// One puff of smoke or mist: a picture drawn from a numbered series
// (base name "mist": mist_1, mist_2 ...) that drifts and turns, and every
// few seconds cross-fades to another picture of the series until its frame
// changes are used up; then it fades out and reports itself dead. Its
// generator (SmokeGenerator) owns it.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace vfx {

class Smoke {
public:
    // The fields' values below, then RandomizeDrift.
    Smoke();
    virtual ~Smoke() = default;
    Smoke(const Smoke&) = delete;
    Smoke& operator=(const Smoke&) = delete;

    virtual void Update(float dt);
    virtual void Render(const math::Vec2& view, float scale);
    virtual void RenderDebug(const math::Vec2& /*view*/, float /*scale*/) {}
    // drift.x from -0.05 .. 0.05; drift.y stays.
    virtual void RandomizeDrift();
    // Stores the name and shows the first frame at once (or finishes at
    // once when no frame change is left).
    virtual void SetBaseName(const std::string& name);

    // Starts the next frame: the current picture becomes the one fading
    // out, a new one (never the same number twice in a row when the series
    // has three or more) fades in, or, with the last change used up, only
    // the old one is left to fade. With no change left the puff is dead.
    void NextFrame();
    // A maximum above 0 turns rotation on and draws both speeds within
    // -maximum .. maximum; otherwise rotation is off.
    void SetRotationSpeed(float maximum);

    std::string baseName;
    math::Counter frameTimer;
    int32_t frameCount = 5; // frames are numbered 1 .. frameCount
    ui::UISprite current;   // fades in
    ui::UISprite previous;  // fades out
    math::Vec2 size;        // of the current picture at factor 1
    float puffScale = 1.0f;
    int32_t lastFrame = -1;
    float previousRotation = 0.0f; // degrees
    float rotation = 0.0f;
    bool rotating = true;
    bool randomStartRotation = true;
    float previousRotationSpeed = 0.0f; // degrees per second
    float rotationSpeed = 0.0f;
    math::Vec2 drift; // screen fractions per second
    float maxRotationSpeed = 30.0f;
    float frameIntervalMin = 2.0f; // seconds
    float frameIntervalMax = 4.0f;
    int32_t framesLeft = -1; // frame changes left; -1 is endless
    math::Vec2 position;     // scene coordinates
    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    float alphaFactor = 1.0f; // set by the generator
    bool dead = false;
    // The picture's centre is at the position; otherwise it is raised by
    // 0.4 of its drawn height.
    bool centred = false;

private:
    // The picture name of frame n: the sprite-set entry when there is one,
    // else the file under effects/.
    std::string FrameName(int32_t n) const;
};

} // namespace vfx
