/*
 * Replaces the live drawing of an overlay, or of the whole screen, by pictures held in pooled
 * render targets while the overlay opens or closes. Start acquires the pictures, Tick advances the
 * time and may redraw them, Render shows them according to the counter's progress, and OnFinished
 * closes the overlay for the closing variants. If a picture cannot be acquired, Start calls
 * EndSoon, so the next tick goes through the normal ending and a closing overlay is still closed.
 * The screen and state captures depend on the interface panels and the overlay's visibility being
 * set before the scene is drawn.
 */
#include "hom/overlays/anim/hom_overlay_capture_anims.h"

#include <cstdlib>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/game_state.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/ui/ui_manager.h"
#include "engine/vfx/render_target_quad.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/room_transitions/hom_room_transition.h"
#include "hom/sys_opt/scene_policy.h"

namespace hom {

namespace {

// The interface panels are drawn and take input, or neither.
void ShowInterface(bool on) { ui::UIManager::Get().enabled = on; }

} // namespace

bool HOMScreenCapture::Acquire(uint32_t bits, const char* function, int32_t line)
{
    // A held picture is kept with its old size, so calling this again is cheap but does not follow
    // a changed screen size.
    if (image)
        return true;
    const Graphics* graphics = Graphics::Get();
    width = vfx::RenderTargetSide(graphics ? graphics->width : 0.0);
    height = vfx::RenderTargetSide(graphics ? graphics->height : 0.0);
    image.reset(Graphics::AcquireCacheImage(width, height, bits, __FILE__, function, line));
    return image != nullptr;
}

void HOMScreenCapture::Draw(const math::Vec2& position, const math::Vec2& size, float alpha) const
{
    const Graphics* graphics = Graphics::Get();
    // The zero checks protect the divisions below, and the valid check keeps a picture that has
    // not been drawn yet off the screen.
    if (!image || !image->valid || !graphics || width == 0 || height == 0)
        return;
    // The picture is usually larger than the screen, so just the used part is shown: 1280 by 720
    // pixels in a 2048 by 1024 picture gives shares of 0.625 and about 0.703.
    const math::Vec2 share(static_cast<float>(graphics->width) / static_cast<float>(width),
                           static_cast<float>(graphics->height) / static_cast<float>(height));
    vfx::DrawImageQuad(*image, position, size, {0.0f, 0.0f}, share, WhiteWithAlpha(alpha));
}

uint32_t SceneCaptureDepth()
{
    HOMScenePolicy* policy = HOMScenePolicy::Get();
    return static_cast<uint32_t>(policy ? policy->GetRenderTargetDepth() : 32);
}

void RenderCurrentScene()
{
    if (gameflow::GameState* state = gameflow::GameFlowManager::Get().GetCurrentState())
        state->RenderScene(true, true);
}

// --- Zoom-fade -------------------------------------------------------------

HOMOverlayZoomFade::HOMOverlayZoomFade(HOMOverlay* animated, Direction opening, bool zoom, bool fade)
    : HOMOverlayAnim(animated), fromTo(opening ? math::Vec2(0.0f, 1.0f) : math::Vec2(1.0f, 0.0f)), noZoom(!zoom),
      noFade(!fade), closes(!opening)
{
    counter.Start(kSeconds);
}

void HOMOverlayZoomFade::Start()
{
    if (!capture.Acquire(32, "HOMOverlayZoomFade::Start", __LINE__)) {
        EndSoon();
        return;
    }
    if (!params.empty()) {
        // Text that is not a number parses as 0 and so leaves the default duration in place.
        const float seconds = std::strtof(params.c_str(), nullptr);
        if (seconds > 0.0f)
            counter.Start(seconds);
    }
}

void HOMOverlayZoomFade::Tick(float dt)
{
    // The time comes first: after the end, the overlay may already be marked closed and is not
    // drawn again.
    if (Advance(dt) || !capture.image)
        return;
    // The picture is redrawn just when it holds nothing valid or the overlay reports a change,
    // which spares a full overlay render on quiet frames.
    if (capture.image->valid && !overlay->IsSceneDirty())
        return;
    // The overlay is drawn unmoved and unscaled, because Render applies the offset and zoom to the
    // finished picture.
    CaptureInto(capture.image.get(), [this] { overlay->Render({0.0f, 0.0f}, 1.0f); });
}

void HOMOverlayZoomFade::Render(const math::Vec2& offset, float zoom)
{
    const float p = counter.GetProgress();
    // At progress 0.25 an opening animation has alpha 0.25 and a closing one 0.75; the size below
    // follows the same direction.
    const float alpha = noFade ? 1.0f : fromTo.x + p * (fromTo.y - fromTo.x);
    const float grown = (fromTo.y > fromTo.x ? p : 1.0f - p) * zoom;
    const math::Vec2 size = noZoom ? math::Vec2(1.0f, 1.0f) : math::Vec2(grown, grown);
    // Subtracting half the size keeps the picture centred: size 0.5 starts at 0.25 and ends at
    // 0.75 of the screen.
    capture.Draw(math::Vec2(0.5f, 0.5f) - size * 0.5f - offset, size, alpha);
}

void HOMOverlayZoomFade::OnFinished()
{
    if (closes)
        CloseOverlay();
}

// --- State fade ------------------------------------------------------------

HOMOverlayStateFade::HOMOverlayStateFade(HOMOverlay* animated, bool fadeIn)
    : HOMOverlayAnim(animated), fromTo(fadeIn ? math::Vec2(0.0f, 1.0f) : math::Vec2(1.0f, 0.0f))
{
}

// A fade-in leaves the panels switched off, so they are restored here, which also covers an
// animation deleted before its end.
HOMOverlayStateFade::~HOMOverlayStateFade() { ShowInterface(true); }

void HOMOverlayStateFade::Start()
{
    if (!capture.Acquire(SceneCaptureDepth(), "HOMOverlayStateFade::Start", __LINE__)) {
        EndSoon();
        return;
    }
    if (!gameflow::GameFlowManager::Get().GetCurrentState())
        return;
    // The panels must be on during the capture to appear in the picture. Afterwards they stay on
    // for a fade-out and go off for a fade-in, where they would otherwise show at full strength
    // beside their fading image.
    ShowInterface(true);
    if (CaptureInto(capture.image.get(), [] { RenderCurrentScene(); }))
        ShowInterface(fromTo.y < fromTo.x);
}

void HOMOverlayStateFade::Render(const math::Vec2& /*offset*/, float /*zoom*/)
{
    capture.Draw({0.0f, 0.0f}, {1.0f, 1.0f}, fromTo.x + counter.GetProgress() * (fromTo.y - fromTo.x));
}

void HOMOverlayStateFade::OnFinished()
{
    // A falling alpha range marks the closing variant; there is no separate flag.
    if (fromTo.y < fromTo.x)
        CloseOverlay();
}

// --- Cross-fade ------------------------------------------------------------

HOMOverlayCrossfade::HOMOverlayCrossfade(HOMOverlay* animated, bool opens, float seconds)
    : HOMOverlayAnim(animated), opening(opens)
{
    counter.Start(seconds > 0.0f ? seconds : 1.0f);
}

void HOMOverlayCrossfade::Start()
{
    if (!opening) {
        // The flag stays set for the animation's whole life, since the closing path never reaches
        // CaptureInto, which would clear it.
        capturing = true; // the overlay keeps drawing itself
        return;
    }
    screenPicture.Acquire(32, "HOMOverlayCrossfade::Start", __LINE__);
    overlayPicture.Acquire(32, "HOMOverlayCrossfade::Start", __LINE__);
    if (!screenPicture.image || !overlayPicture.image) {
        EndSoon();
        return;
    }
    ShowInterface(true);
    // Hiding the overlay keeps it out of the screen picture. It is shown again whether or not the
    // capture worked.
    overlay->visible = false;
    CaptureInto(screenPicture.image.get(), [] { RenderCurrentScene(); });
    overlay->visible = true;
}

void HOMOverlayCrossfade::Tick(float dt)
{
    if (Advance(dt))
        return;
    if (!opening) {
        // Closing: the tick that follows the start ends it at the next one.
        if (!ticked_)
            EndSoon();
        ticked_ = true;
        return;
    }
    // Unlike the zoom-fade, the overlay is redrawn on every running tick, so it stays animated
    // while it fades in over the frozen screen.
    if (overlayPicture.image)
        CaptureInto(overlayPicture.image.get(), [this] { overlay->Render({0.0f, 0.0f}, 1.0f); });
}

void HOMOverlayCrossfade::Render(const math::Vec2& offset, float zoom)
{
    if (!opening) {
        overlay->Render(offset, zoom);
        return;
    }
    // The screen stays opaque underneath and just the overlay's alpha rises, so the background
    // does not darken halfway through.
    screenPicture.Draw({0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
    overlayPicture.Draw({0.0f, 0.0f}, {1.0f, 1.0f}, counter.GetProgress());
}

void HOMOverlayCrossfade::OnFinished()
{
    if (!opening)
        CloseOverlay();
}

} // namespace hom
