#pragma once
// The particle mover kinds. UIPart sprays a burst of particles along the
// outline of what the widget draws and lets them die out; it does not
// block the widget's input. UIPartZoom draws the widget's image zooming in
// or out about its centre, with particles along the widget's edges, while
// the widget itself is neither drawn nor takes input. Both keep running
// after their duration until their particles have died out, and only then
// finish (once: script, listener, done). Without a particle system (the
// cache has none of that name) the rest still runs.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/movers/ui_mover.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/sprites/widget_outline.h"

namespace ui {

class ParticleSystem;

class UIPart : public UIMover {
public:
    // Outline settings: a point every 2 pixels, on the edge, interpolated;
    // objects more elongated than kElongated scan lines, others cast rays.
    static constexpr float kOutlineStep = 2.0f;
    static constexpr float kElongated = 1.5f;
    // Each particle lands up to this many pixels off the outline.
    static constexpr float kScatterPixels = 5.0f;

    UIPart(UIWidget* target, const std::string& particleSystemName, float delaySeconds, float durationSeconds);
    ~UIPart() override;

    void PostRender() override;
    bool BlocksInput() const override { return false; }
    // Runs on while the burst has not started or its particles live.
    void Finish() override;
    // The burst on the first call, then the particles move on.
    void Apply(float dt) override;

    ParticleSystem* particles = nullptr; // the cache's, given back when deleted
    int32_t particleCount = 0;           // the first group's capacity
    bool started = false;
    UIWidget* outlineWidget = nullptr;
    UIObjectEdge outline;
    bool outlineBuilt = false;

private:
    void BuildOutline();
    void Burst();
};

class UIPartZoom : public UIMover {
public:
    UIPartZoom(UIWidget* target, float delaySeconds, float durationSeconds, bool zoomingIn,
               const std::string& particleSystemName);
    // A zoom-out started by StartPartZoom hides the widget; otherwise the
    // widget takes input again.
    ~UIPartZoom() override;

    void PostRender() override;
    void Finish() override;
    void Apply(float dt) override;

    ParticleSystem* particles = nullptr; // the cache's, given back when deleted
    UISprite sprite;                     // the widget's image as it zooms
    int32_t rounds = 0;                  // emissions along the edges: the first group's capacity / 4
    math::Vec4 colour;                   // the widget's, (red, green, blue, alpha)
    math::Vec2 pos;
    math::Vec2 size;
    bool particlesStarted = false;
    bool zoomIn;
    bool hideWhenDeleted = false;

private:
    void StartParticles();
};

} // namespace ui
