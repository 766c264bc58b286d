/*
 * Turns a text such as "zoomfadein[0.3]" into an overlay animation and holds the running logic
 * that the concrete animations share. The factory splits the text, creates the object by its key
 * and then stores the parameters on it, so they can be read from Start on but not in a
 * constructor. While it runs, Tick passes the time to Advance, which calls OnFinished once the
 * counter drops below 0; closing animations use that hook to call CloseOverlay. CaptureInto
 * brackets drawing an overlay into an image and keeps the capturing flag right around it.
 */
#include "hom/overlays/anim/hom_overlay_anim.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/tokenizer.h"
#include "hom/overlays/anim/hom_cuberot_overlayanim.h"
#include "hom/overlays/anim/hom_minigame_overlayanim.h"
#include "hom/overlays/anim/hom_minigame_overlayanim_pageflip.h"
#include "hom/overlays/anim/hom_overlay_capture_anims.h"
#include "hom/overlays/hom_overlay.h"

namespace hom {

namespace {

constexpr uint32_t kTransparentBlack = 0x00000000u;

// The settings are template arguments, so every instance is a plain function with the same
// signature and can be registered by address. The parameter string is ignored here.
template <typename Kind, auto... settings> HOMOverlayAnim* Make(HOMOverlay* overlay, const std::string&)
{
    return new Kind(overlay, settings...);
}

// The duration is given in milliseconds: not every compiler we build with
// takes a float as a template argument.
template <bool opening, int32_t milliseconds> HOMOverlayAnim* Crossfade(HOMOverlay* overlay, const std::string&)
{
    // The division turns the template argument back into seconds: 1000 gives 1.0 and 10 gives
    // 0.01.
    return new HOMOverlayCrossfade(overlay, opening, static_cast<float>(milliseconds) / 1000.0f);
}

void RegisterBuiltIns(HOMOverlayAnimFactory& factory)
{
    using Zoom = HOMOverlayZoomFade;
    factory.Register("zoomfadein", &Make<Zoom, Zoom::kOpening, true, true>);
    factory.Register("zoomfadeout", &Make<Zoom, Zoom::kClosing, true, true>);
    factory.Register("fadein", &Make<Zoom, Zoom::kOpening, false, true>);
    factory.Register("fadeout", &Make<Zoom, Zoom::kClosing, false, true>);
    factory.Register("zoomin", &Make<Zoom, Zoom::kOpening, true, false>);
    factory.Register("zoomout", &Make<Zoom, Zoom::kClosing, true, false>);
    factory.Register("statefadein", &Make<HOMOverlayStateFade, true>);
    factory.Register("statefadeout", &Make<HOMOverlayStateFade, false>);
    factory.Register("crossfadein", &Crossfade<true, 1000>);
    factory.Register("crossfadeout", &Crossfade<false, 1000>);
    factory.Register("fastcrossfadein", &Crossfade<true, 10>);
    factory.Register("fastcrossfadeout", &Crossfade<false, 10>);
    factory.Register("gamestart", &Make<HOMMinigameOverlayAnim, true>);
    factory.Register("gameend", &Make<HOMMinigameOverlayAnim, false>);
    factory.Register("cubestart_l", &Make<HOMCubeRotOverlayAnim, false, true>);
    factory.Register("cubeend_l", &Make<HOMCubeRotOverlayAnim, false, false>);
    factory.Register("cubestart_r", &Make<HOMCubeRotOverlayAnim, true, true>);
    factory.Register("cubeend_r", &Make<HOMCubeRotOverlayAnim, true, false>);
    factory.Register("pageflipstart_f", &Make<HOMMinigameOverlayAnimPageflip, true, true>);
    factory.Register("pageflipend_f", &Make<HOMMinigameOverlayAnimPageflip, true, false>);
    factory.Register("pageflipstart_b", &Make<HOMMinigameOverlayAnimPageflip, false, true>);
    factory.Register("pageflipend_b", &Make<HOMMinigameOverlayAnimPageflip, false, false>);
}

} // namespace

// One second is the default; a subclass with its own duration starts the counter again in its
// constructor or in Start.
HOMOverlayAnim::HOMOverlayAnim(HOMOverlay* animated) : overlay(animated) { counter.Start(1.0f); }

bool HOMOverlayAnim::Advance(float dt)
{
    // With the default skip speed of 3, a frame of 0.1 s counts as 0.3 s once a click has set
    // skip.
    counter.Advance(skip ? dt * GetSkipSpeed() : dt);
    // Exactly 0 still counts as running. The end is not remembered, so ticking a finished
    // animation again would run OnFinished again; the owner has to drop it when its remaining time
    // is negative.
    if (counter.remaining >= 0.0f)
        return false;
    OnFinished();
    return true;
}

void HOMOverlayAnim::Tick(float dt) { Advance(dt); }

void ToRenderTargetPool::operator()(ImageCache* image) const { Graphics::FreeCacheImage(image); }

bool HOMOverlayAnim::CaptureInto(ImageCache* image, const std::function<void()>& draw)
{
    // On failure neither the draw function nor EndRender runs, and the flag stays as it was.
    if (!image || !image->BeginRender())
        return false;
    // The flag must be set before draw runs: an overlay that shows its animation in place of
    // itself would otherwise call back into the animation instead of drawing its own content.
    capturing = true;
    image->Clear(kTransparentBlack);
    draw();
    image->EndRender();
    capturing = false;
    return true;
}

void HOMOverlayAnim::CloseOverlay()
{
    if (overlay)
        overlay->closed = true;
}

HOMOverlayAnimFactory& HOMOverlayAnimFactory::Get()
{
    static HOMOverlayAnimFactory factory;
    // The factory is passed in because calling Get() from inside this initialiser would re-enter a
    // static that is still being set up. Declaring it after the factory ensures that the factory
    // is built before it is filled, and that this happens once.
    static const bool filled = (RegisterBuiltIns(factory), true);
    (void)filled;
    return factory;
}

HOMOverlayAnim* HOMOverlayAnimFactory::Make(const std::string& text, HOMOverlay* overlay) const
{
    if (text.empty())
        return nullptr;
    std::string name;
    std::string params;
    util::SplitBrackets(text, name, params, '[', ']');
    if (name.empty())
        return nullptr;
    HOMOverlayAnim* made = Create(name, overlay, params);
    // An unknown name leaves nothing to store the parameters on.
    if (made)
        made->params = params;
    return made;
}

} // namespace hom
