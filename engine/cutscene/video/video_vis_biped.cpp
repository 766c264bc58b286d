/*
 * Draws skeletal characters either straight to the screen or by way of an off-screen picture. Both
 * ways go through DrawPlaced, which copies the object's state into the biped before drawing and
 * reads back the box it covered. The picture way has two passes: RenderOffscreen fills the target
 * and records box, position and scale, then Render shows that region as one tinted quad. Render
 * depends on those records, so the off-screen pass has to run first; without a usable target the
 * biped is drawn directly.
 */
#include "engine/cutscene/video/video_vis_biped.h"

#include <cmath>

#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"
#include "engine/vfx/render_target_quad.h"

namespace cutscene {

namespace {
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
} // namespace

// --- Biped --------------------------------------------------------------------------------

void VideoVisBiped::DrawPlaced(const math::Vec2& position, float scale, uint32_t colour, bool additive,
                               math::Vec2& min, math::Vec2& max)
{
    biped.position = PlaceOnScreen(position, scale);
    // The biped takes a single scale, so the object's x factor serves both axes and its y factor
    // has no effect.
    biped.scale = scale * object->GetScale().x;
    biped.colour = colour;
    biped.additive = additive;
    biped.SetFlipped(DrawsFlipped());
    // Has to be on before the draw, because the box is read back right after it.
    biped.trackBounds = true;
    biped.Render({0.0f, 0.0f});
    min = biped.drawnMin;
    max = biped.drawnMax;
}

void VideoVisBiped::Render(const math::Vec2& position, float scale)
{
    DrawPlaced(position, scale, object->colour, object->additive != 0, object->drawnMin, object->drawnMax);
}

void VideoVisBiped::RenderDebug(const math::Vec2& position, float scale)
{
    if (!mask)
        return;
    // The box goes into locals, so debug drawing leaves the object's drawn box alone.
    math::Vec2 min, max;
    DrawPlaced(position, scale, kMaskDebugColour, false, min, max);
}

bool VideoVisBiped::Update(float dt)
{
    if (!IsActive())
        return false;
    return biped.Update(dt);
}

void VideoVisBiped::LoadBiped(const std::string& resource)
{
    VideoVisBase::Load(resource);
    biped.Clear();
    if (!biped.SetAnimation(resource, false)) {
        if (!resource.empty())
            LOG_MSG(util::MSG_ERROR, "video_vis") << "unable to find biped animation " << resource;
        return;
    }
    biped.LoadPartImages();
}

void VideoVisBiped::Load(const std::string& resource)
{
    LoadBiped(resource);
    // After a failed load the object keeps its former size and box.
    if (!biped.GetAnimation())
        return;
    math::Vec2 min, max;
    biped.GetAnimationBounds(min, max);
    // The bounds are relative to the object's place: min (-0.1, -0.2) and max (0.1, 0.1) give size
    // (0.2, 0.3), and at (0.5, 0.5) a box from (0.4, 0.3) to (0.6, 0.6).
    object->size = max - min;
    object->drawnMin = object->GetScreenPos() + min;
    object->drawnMax = object->GetScreenPos() + max;
}

bool VideoVisBiped::HitTest(const math::Vec2& point) { return biped.HitTest(point, 0.0f) != nullptr; }

// --- Alpha biped ----------------------------------------------------------------------------

VideoVisAlphaBiped::VideoVisAlphaBiped(VidObjBase* object) : VideoVisBiped(object) { Renew(); }

VideoVisAlphaBiped::~VideoVisAlphaBiped() { FreeTarget(); }

void VideoVisAlphaBiped::FreeTarget()
{
    if (target)
        Graphics::FreeCacheImage(target);
    // Null marks the target as returned: the destructor can follow Unload without freeing twice,
    // and Renew knows to take a new one.
    target = nullptr;
}

void VideoVisAlphaBiped::Renew()
{
    const Graphics* graphics = Graphics::Get();
    // A target already held is kept, so repeated calls do not take a second one.
    if (target || !graphics)
        return;
    targetWidth = vfx::RenderTargetSide(graphics->width);
    targetHeight = vfx::RenderTargetSide(graphics->height);
    target = Graphics::AcquireCacheImage(targetWidth, targetHeight, 32, "video_vis.cpp",
                                         "cutscene::VideoVisAlphaBiped::Renew", 225);
}

void VideoVisAlphaBiped::Unload()
{
    FreeTarget();
    VideoVisBiped::Unload();
}

void VideoVisAlphaBiped::SetVisible(bool shown)
{
    // Hiding also disconnects the voice, through the base Unload; showing again brings back the
    // target but not the voice.
    if (shown)
        Renew();
    else
        Unload();
}

void VideoVisAlphaBiped::DrawBiped(const math::Vec2& position, float scale, bool intoTarget)
{
    // In the target the biped is drawn untinted and opaque: the picture's
    // quad carries the object's colour, so the whole fades at once.
    DrawPlaced(position, scale, intoTarget ? kOpaqueWhite : object->colour, !intoTarget && object->additive != 0,
               boxMin, boxMax);
    drawnPosition = position;
    drawnScale = scale;
}

bool VideoVisAlphaBiped::RenderOffscreen(float /*dt*/)
{
    if (!target || !target->BeginRender())
        return true;
    // Starts from full transparency, so the picture holds nothing but the biped.
    target->Clear(0);
    const VFXEntry* video = object->owner;
    // Using the video's own render place lets a Render at that same place show the picture
    // unmoved.
    DrawBiped(video ? video->renderPosition : math::Vec2(0.0f, 0.0f), video ? video->renderScale : 1.0f, true);
    target->EndRender();
    object->drawnMin = boxMin;
    object->drawnMax = boxMax;
    return true;
}

void VideoVisAlphaBiped::Render(const math::Vec2& position, float scale)
{
    Graphics* graphics = Graphics::Get();
    // Written as a negated comparison so that a NaN scale also lands here; past this point
    // drawnScale is safe to divide by.
    if (!target || !target->valid || !(drawnScale > 0.00001f) || !graphics || graphics->width == 0 ||
        graphics->height == 0) {
        DrawBiped(position, scale, false);
        object->drawnMin = boxMin;
        object->drawnMax = boxMax;
        return;
    }
    // An empty box means the last drawing covered nothing, so there is no region to show.
    if (!(boxMax.x > boxMin.x && boxMax.y > boxMin.y))
        return;
    // The biped's box starts at the pixels its corners fall in: one pixel
    // more takes in the far edges' pixels.
    const math::Vec2 pixel(1.0f / static_cast<float>(graphics->width), 1.0f / static_cast<float>(graphics->height));
    // Screen coordinates run from 0 to 1, so one pixel is 1/width by 1/height.
    const math::Vec2 last = boxMax + pixel;
    math::Vec2 at = boxMin;
    math::Vec2 size = last - boxMin;
    if (position.x != drawnPosition.x || position.y != drawnPosition.y || std::fabs(scale - drawnScale) > 0.00001f) {
        // Back to video coordinates, then out again at the new place.
        at = (boxMin / drawnScale + drawnPosition - position) * scale;
        size = size * (scale / drawnScale);
    }
    // The target may be larger than the screen, so screen fractions become texture fractions: at
    // width 800 in a target of 1024 the factor is 0.78125, and x 0.5 samples at 0.390625.
    const math::Vec2 toTarget(static_cast<float>(graphics->width) / static_cast<float>(targetWidth),
                              static_cast<float>(graphics->height) / static_cast<float>(targetHeight));
    const bool additive = object->additive != 0;
    if (additive)
        graphics->SetAdditive(true);
    // The source region stays the recorded box even when the quad is moved or resized.
    vfx::DrawImageQuad(*target, at, size, {boxMin.x * toTarget.x, boxMin.y * toTarget.y},
                       {last.x * toTarget.x, last.y * toTarget.y}, object->colour);
    if (additive)
        graphics->SetAdditive(false);
}

} // namespace cutscene
