#pragma once
// The show and hide animations that draw an overlay (or the whole screen)
// into a render target from the renderer's pool and show that picture
// instead: growing or shrinking from the screen centre while fading
// (zoom-fade), a frozen picture of the whole screen fading (state fade),
// and the overlay fading in over a picture of the screen without it
// (cross-fade). Without a picture they end at their first tick; a closing
// one still closes its overlay.
#include <cstdint>

#include "hom/overlays/anim/hom_overlay_anim.h"

namespace hom {

// A picture of the whole screen in a render target from the renderer's
// pool, its sides the screen's pixel sizes rounded up to powers of two;
// given back to the pool when it goes.
class HOMScreenCapture {
public:
    // Takes a picture of that depth unless one is held; false when the pool
    // has none.
    bool Acquire(uint32_t bits, const char* function, int32_t line);
    void Free() { image.reset(); }
    // The screen's share of the picture at the position and size, white
    // with the alpha; nothing unless it holds a finished picture.
    void Draw(const math::Vec2& position, const math::Vec2& size, float alpha) const;

    PooledImage image;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The render-target depth the scene policy asks for captures of the scene.
uint32_t SceneCaptureDepth();

// "zoomfadein", "fadeout", "zoomin" ...: the overlay's picture, centred on
// the screen, grows from nothing or shrinks to nothing, fading in or out.
// The parameter is the duration in seconds (0.5 s when none or not above 0).
class HOMOverlayZoomFade : public HOMOverlayAnim {
public:
    enum Direction : bool { kClosing = false, kOpening = true };
    static constexpr float kSeconds = 0.5f;

    HOMOverlayZoomFade(HOMOverlay* animated, Direction opening, bool zoom, bool fade);
    void Start() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    void OnFinished() override;

    HOMScreenCapture capture;
    math::Vec2 fromTo;
    bool noZoom;
    bool noFade;
    bool closes;
};

// "statefadein" and "statefadeout": the whole screen, captured once at the
// start with the overlay open, fades in or out. While a fade-in runs the
// interface panels are not drawn.
class HOMOverlayStateFade : public HOMOverlayAnim {
public:
    HOMOverlayStateFade(HOMOverlay* animated, bool fadeIn);
    ~HOMOverlayStateFade() override;
    void Start() override;
    void Render(const math::Vec2& offset, float zoom) override;
    void OnFinished() override;

    HOMScreenCapture capture;
    math::Vec2 fromTo;
};

// "crossfadein": the overlay fades in over a picture of the screen taken
// without it. "crossfadeout": the overlay keeps drawing itself and closes
// at the tick after its start, whatever its duration.
class HOMOverlayCrossfade : public HOMOverlayAnim {
public:
    HOMOverlayCrossfade(HOMOverlay* animated, bool opens, float seconds);
    void Start() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    void OnFinished() override;

    HOMScreenCapture screenPicture;
    HOMScreenCapture overlayPicture;
    bool opening;

private:
    bool ticked_ = false;
};

// Draws the current game flow state's scene and its interface panels.
void RenderCurrentScene();

} // namespace hom
