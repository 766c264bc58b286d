/*
 * Implements three backdrops that share one cycle: OnStart prepares a picture, a capture or an
 * alpha, Tick advances it where needed and Render draws it. The drop shadow follows the overlay's
 * rectangle, while the other two cover the screen and ignore offset and zoom. The captured flag
 * and the fade's alpha also decide NeedsSceneBelow, which the overlay asks to learn whether the
 * scene beneath must still be drawn.
 */
#include "hom/overlays/backdrops/hom_shadow_kinds.h"

#include <algorithm>
#include <cmath>

#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/render/image_cache.h"
#include "hom/sys_opt/play_view.h"
#include "hom/overlays/anim/hom_overlay_capture_anims.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/room_transitions/hom_room_transition.h"

namespace hom {

namespace {

constexpr float kShadowMargin = 0.025f;

} // namespace

// --- Drop shadow -------------------------------------------------------------

void HOMDropShadow::OnStart()
{
    sprite.Create(params.empty() ? kPicture : params, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

void HOMDropShadow::Render(const math::Vec2& offset, float zoom)
{
    if (!sprite.HasImage())
        return;
    // The margin is added on both sides: at zoom 1 and no offset, a position of 0.2 and a scale of
    // 0.5 give a picture from 0.175 with an extent of 0.55.
    const math::Vec2 at = (overlay->pos - math::Vec2(kShadowMargin, kShadowMargin) - offset) * zoom;
    const math::Vec2 extent = (overlay->scale + math::Vec2(2.0f * kShadowMargin, 2.0f * kShadowMargin)) * zoom;
    sprite.SetTransform(at, extent, 0.0f, 0xFFFFFFFFu);
    sprite.Render();
}

// --- Frozen screen -----------------------------------------------------------

void HOMBackgroundCache::OnStart() { capture.Acquire(SceneCaptureDepth(), "HOMBackgroundCache::OnStart", __LINE__); }

void HOMBackgroundCache::Tick(float /*dt*/)
{
    PlayView& view = PlayView::Current();
    // BeginRender is tested last, so no failed test leaves a begun render without its EndRender.
    // Until all of them pass, captured stays false and the next tick tries again.
    if (captured || !capture.image || !view.ViewState() || !capture.image->BeginRender())
        return;
    // The overlay is marked invisible around the scene draw to keep it out of its own backdrop
    // picture.
    overlay->visible = false;
    view.DrawScene();
    overlay->visible = true;
    capture.image->EndRender();
    captured = true;
}

void HOMBackgroundCache::Render(const math::Vec2& /*offset*/, float /*zoom*/)
{
    if (captured)
        capture.Draw({0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
}

void HOMBackgroundCache::FadeOut()
{
    capture.Free();
    done = true;
}

bool HOMBackgroundCache::IsActive() const { return capture.image && capture.image->valid; }

// --- Fade to black -----------------------------------------------------------

void HOMFadeToBlack::OnStart()
{
    fadingIn = true;
    alpha = 0.0f;
}

void HOMFadeToBlack::Tick(float dt)
{
    if (!fadingIn) {
        alpha -= speed * dt * 3.0f;
        // Tested before the clamp below, which would lift a negative alpha back to 0 and hide the
        // end of the fade. From 0.67 at speed 1 the way out takes about 0.22 s.
        if (alpha < 0.0f)
            done = true;
    } else if (alpha < target) {
        alpha = std::min(alpha + speed * dt, target);
    }
    alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void HOMFadeToBlack::Render(const math::Vec2& /*offset*/, float /*zoom*/)
{
    gameflow::quads::Add({0.0f, 0.0f}, {1.0f, 1.0f}, WhiteWithAlpha(alpha) & 0xFF000000u);
    gameflow::quads::Flush();
}

// Compares with a tolerance because alpha is a sum of float steps.
bool HOMFadeToBlack::IsFadedIn() const { return std::fabs(alpha - target) <= 0.00001f; }

} // namespace hom
