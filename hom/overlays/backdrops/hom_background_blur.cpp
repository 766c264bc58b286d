/*
 * Draws a blurred, tinted picture of the scene behind an overlay and coordinates the blurs of
 * stacked overlays. Blurs register themselves in a shared list in order of construction; on its
 * first working tick a blur takes or captures a picture and marks the others covered, which stops
 * their fading. Tick then moves the amount towards the strength, or to 0 after FadeOut, and Render
 * uses it as the tint's alpha. Destroying a blur uncovers the newest one left. The zoom variant
 * runs the base tick first and then sets the picture's zoom from its own counter.
 */
#include "hom/overlays/backdrops/hom_background_blur.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "hom/sys_opt/play_view.h"
#include "hom/overlays/anim/hom_overlay_capture_anims.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/sys_opt/scene_policy.h"

namespace hom {

namespace {

std::vector<HOMBackgroundBlur*>& LiveBlurs()
{
    static std::vector<HOMBackgroundBlur*> live;
    return live;
}

bool OpaqueRoomBlur()
{
    HOMScenePolicy* policy = HOMScenePolicy::Get();
    return !policy || policy->UsesOpaqueRoomBlur();
}

uint32_t ColourOf(const HOMBackgroundBlur::Tint& tint, float alpha)
{
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, or 0x80. Clamping first keeps a
    // value from spilling into the neighbouring channel.
    auto byte = [](float value) { return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(alpha) << 24 | byte(tint.red) << 16 | byte(tint.green) << 8 | byte(tint.blue);
}

} // namespace

bool HOMBackgroundBlur::capturingScene = false;

const std::vector<HOMBackgroundBlur*>& HOMBackgroundBlur::Live() { return LiveBlurs(); }

HOMBackgroundBlur::HOMBackgroundBlur(HOMOverlay* owner, float downscaleFactor, float targetStrength,
                                     int32_t passCount, Tint colour)
    : HOMShadowBase(owner), tint(colour), downscale(downscaleFactor), passes(passCount), shareBelow(OpaqueRoomBlur())
{
    // With sharing on, the requested strength is ignored and the blur goes to full. The policy is
    // read once, at construction, so a later change does not affect live blurs.
    strength = shareBelow ? 1.0f : targetStrength;
    LiveBlurs().push_back(this);
}

HOMBackgroundBlur::~HOMBackgroundBlur()
{
    std::vector<HOMBackgroundBlur*>& live = LiveBlurs();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The newest remaining blur takes over the screen; those beneath it stay covered.
    if (!live.empty())
        live.back()->covered = false;
    if (blur)
        blur->Release();
}

HOMBackgroundBlur* HOMBackgroundBlur::Below() const
{
    const std::vector<HOMBackgroundBlur*>& live = LiveBlurs();
    const auto at = std::find(live.begin(), live.end(), this);
    // Null for the oldest blur, and also for one that is not in the list.
    return at == live.end() || at == live.begin() ? nullptr : *(at - 1);
}

HOMBackgroundBlur* HOMBackgroundBlur::Above() const
{
    const std::vector<HOMBackgroundBlur*>& live = LiveBlurs();
    const auto at = std::find(live.begin(), live.end(), this);
    return at == live.end() || at + 1 == live.end() ? nullptr : *(at + 1);
}

void HOMBackgroundBlur::Tick(float dt)
{
    if (covered)
        return;
    const std::vector<HOMBackgroundBlur*>& live = LiveBlurs();
    if (started) {
        // A lone blur sits out its first tick after the start; with others alive it goes on at
        // once, so that it can take over from them.
        started = false;
        if (live.size() < 2)
            return;
    }
    if (!blur) {
        blur = std::make_unique<vfx::VFXBlur>();
        if (live.size() >= 2 && live.front()->blur)
            blur->Init(*live.front()->blur);
        // When there was no picture to copy, or the copy is not valid, the blur is set up from the
        // screen size and the scene is captured by force.
        if (!blur->Target() || !blur->Target()->valid) {
            blur->Release();
            const Graphics* graphics = Graphics::Get();
            blur->Init(graphics ? graphics->width : 0, graphics ? graphics->height : 0, 32, downscale, passes);
            Capture(true);
        }
        for (HOMBackgroundBlur* other : live)
            if (other != this)
                other->covered = true;
        HOMBackgroundBlur* below = Below();
        // Taking the highest amount of the others avoids a visible drop back to 0 when a blur
        // opens on top of another. When the blur below keeps showing, this one starts from its own
        // amount and fades in over it.
        if (!(shareBelow && below && below->IsActive()))
            for (const HOMBackgroundBlur* other : live)
                amount = std::max(amount, other->amount);
    }
    if (fadingOut) {
        // At the base speeds a strength of 1 takes 0.5 s to fade in and about 0.33 s to fade out.
        if (amount > 0.0f)
            amount -= dt * FadeOutSpeed();
        if (amount <= 0.0f)
            done = true;
    } else if (amount < strength) {
        amount += FadeInSpeed() * dt;
    }
    // The last step can overshoot either end, so the amount is brought back into range before it
    // is used as an alpha.
    amount = std::clamp(amount, 0.0f, strength);
    if (recapture || !blur->Target() || !blur->Target()->valid)
        Capture(false);
}

void HOMBackgroundBlur::Capture(bool forced)
{
    Graphics* graphics = Graphics::Get();
    // Drawing the scene may lead back here, so a capture in progress is not started a second time.
    // Returning early leaves recapture set, and the next tick tries again.
    if (!blur || !graphics || !graphics->IsDeviceUsable() || blur->IsCapturing())
        return;
    // A lost picture is restored from its backup if possible, which is cheaper than drawing the
    // scene; a requested recapture must not be answered with the old one.
    if (!forced && !recapture && blur->Restore())
        return;
    PlayView& view = PlayView::Current();
    if (!view.ViewState() || !blur->BeginCapture(0x00000000u))
        return;
    overlay->visible = false;
    const float zoom = view.ViewZoom();
    // The scene is drawn smaller to fit the reduced picture: a downscale of 0.25 draws it at a
    // quarter of its zoom. The zoom, filter and visibility changed here are all put back below.
    view.SetViewZoom(zoom * downscale);
    const bool filter = graphics->linearFilter;
    graphics->SetLinearFilter(true);
    // The flag is shared by all blurs and makes Render return, so no blur ends up inside the
    // captured scene.
    capturingScene = true;
    view.DrawScene();
    capturingScene = false;
    graphics->SetLinearFilter(filter);
    view.SetViewZoom(zoom);
    overlay->visible = true;
    blur->EndCapture();
    recapture = false;
    // The backup comes after EndCapture, when the picture is complete, and serves later Restore
    // calls.
    blur->Backup();
}

void HOMBackgroundBlur::Render(const math::Vec2& offset, float zoom)
{
    if (covered) {
        const std::vector<HOMBackgroundBlur*>& live = LiveBlurs();
        const HOMBackgroundBlur* last = live.empty() ? nullptr : live.back();
        // A covered blur still draws in one case: sharing is on, it lies directly below the newest
        // blur, and that one has not fully faded in.
        if (!shareBelow || !last || last->Below() != this || last->IsFadedIn() || !IsActive())
            return;
    }
    if (capturingScene || !blur || !blur->Target())
        return;
    if (!blur->Target()->valid && !blur->Restore())
        return;
    blur->colour = ColourOf(tint, amount);
    blur->Render(offset, zoom);
}

void HOMBackgroundBlur::FadeOut()
{
    const HOMBackgroundBlur* below = Below();
    // Fading out makes sense when this is the last blur, or when the one below shows through.
    // Otherwise it finishes at once and leaves the screen to the remaining blurs.
    if (amount > 0.0f && IsActive() &&
        (LiveBlurs().size() == 1 || (shareBelow && below && below->IsActive())))
        fadingOut = true;
    else
        done = true;
}

bool HOMBackgroundBlur::NeedsSceneBelow() const
{
    // The scene can be left out just when this uncovered blur is practically at full amount and
    // has a valid picture to hide it.
    if (amount < 0.99f || covered)
        return true;
    return !IsActive();
}

bool HOMBackgroundBlur::IsFadedIn() const { return std::fabs(amount - strength) <= 0.00001f; }

bool HOMBackgroundBlur::IsActive() const { return blur && blur->Target() && blur->Target()->valid; }

// --- Blur with zoom ----------------------------------------------------------

HOMBackgroundBlurZoom::HOMBackgroundBlurZoom(HOMOverlay* owner, Tint colour)
    : HOMBackgroundBlur(owner, 0.25f, 1.0f, 5, colour)
{
    zoomCounter.Start(kZoomSeconds);
}

void HOMBackgroundBlurZoom::OnStart()
{
    inheritedZoom = -1.0f;
    started = true;
    reevaluate = true;
}

void HOMBackgroundBlurZoom::FadeOut()
{
    HOMBackgroundBlur::FadeOut();
    // Clearing the inherited zoom lets the next tick decide afresh how to zoom for the closing.
    inheritedZoom = -1.0f;
    reevaluate = true;
}

// The amount is held until the zoom back has run out, and then falls at 4.5 per second.
float HOMBackgroundBlurZoom::FadeOutSpeed() const { return !zoomingIn && zoomCounter.remaining < 0.0f ? 4.5f : 0.0f; }

void HOMBackgroundBlurZoom::Tick(float dt)
{
    // The base tick has to run first, as it creates the blur and updates the amount that the zoom
    // waits for.
    HOMBackgroundBlur::Tick(dt);
    if (!blur)
        return;
    float zoom = blur->zoom;
    if (reevaluate) {
        reevaluate = false;
        if (!fadingOut) {
            const HOMBackgroundBlur* below = Below();
            if (below && below->IsActive()) {
                inheritedZoom = below->blur->zoom;
                // If the blur below is still short of the target, this one continues from there:
                // from 1.10 it zooms on to 1.15. At the target or beyond, its zoom is taken over
                // as it is.
                if (inheritedZoom < zoomTarget) {
                    zoomStart = inheritedZoom;
                    inheritedZoom = -1.0f;
                }
            }
        } else if (const HOMBackgroundBlur* above = Above(); above && above->IsActive()) {
            // With an active blur above, the current zoom is simply kept while this one closes.
            inheritedZoom = zoom;
            if (zoomingIn) {
                zoomingIn = false;
                zoomCounter.remaining = zoomCounter.duration;
            }
        }
    }
    if (inheritedZoom > 0.0f) {
        zoom = inheritedZoom;
        // An expired counter skips the zoom movement, and when closing it also lets the fade-out
        // start.
        zoomCounter.remaining = -1.0f;
        zoomingIn = !fadingOut;
    } else if (zoomingIn) {
        if (fadingOut) {
            zoomingIn = false;
            // The way back gets as long as the way in has taken: after 0.10 s of zooming in, 0.10
            // s remain. A completed zoom gets the full duration.
            zoomCounter.remaining = zoomCounter.IsExpired() ? zoomCounter.duration : zoomCounter.GetElapsed();
            zoom = zoomStart + zoomCounter.GetProgress() * (zoomTarget - zoomStart);
        } else if (zoomCounter.IsExpired()) {
            zoom = zoomTarget;
        } else {
            // Zooming waits until the picture has practically faded in, so the two movements
            // follow one another.
            if (amount > 0.99f)
                zoomCounter.Advance(dt);
            zoom = zoomStart + zoomCounter.GetProgress() * (zoomTarget - zoomStart);
        }
        // The largest zoom reached is remembered as the starting point for the way back.
        zoomReached = std::max(zoomReached, zoom);
    } else if (zoomCounter.IsExpired()) {
        zoom = zoomStart;
    } else {
        zoomCounter.Advance(dt);
        zoom = zoomReached + (zoomStart - zoomReached) * zoomCounter.GetProgress();
    }
    blur->zoom = zoom;
}

} // namespace hom
