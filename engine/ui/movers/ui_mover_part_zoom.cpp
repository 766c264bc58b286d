// The widget's image zooming in or out about its centre, with particles
// along its edges.
#include "engine/math/colour.h"
#include "engine/ui/movers/particle_cache.h"
#include "engine/ui/movers/ui_mover_part.h"
#include "engine/ui/ui_widget.h"

namespace ui {

UIPartZoom::UIPartZoom(UIWidget* target, float delaySeconds, float durationSeconds, bool zoomingIn,
                       const std::string& particleSystemName)
    : UIMover(target, delaySeconds, durationSeconds), zoomIn(zoomingIn)
{
    particles = ParticleCache::Current().Acquire(particleSystemName);
    // Each round emits along four edges, so a capacity of 100 gives 25 rounds and 100 emissions. A
    // capacity below 4 gives none.
    if (particles)
        rounds = particles->ParticleCount(0) / 4;
    if (!widget) {
        Stop();
        return;
    }
    colour = math::ToRGBA(widget->color);
    pos = widget->GetPos();
    size = widget->GetSize();
    sprite.Create(widget->stateSprites[UIWidget::kSpriteOff].name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f),
                  false);
    sprite.SetTransform(pos, size, 0.0f,
                        math::MakeARGB(colour.x, colour.y, colour.z, zoomIn ? 0.0f : colour.w));
    // The zoom stands in for the widget until it ends.
    drawWidgetContent = false;
    drawWidgetImage = false;
    // Happens on construction, so the widget is already inactive while the mover waits in the
    // queue or runs out its delay.
    widget->SetActive(false);
}

UIPartZoom::~UIPartZoom()
{
    // Hiding waits for the deletion, which leaves the widget's visibility alone while the last
    // particles play out.
    if (widget) {
        if (!zoomIn && hideWhenDeleted)
            widget->SetVisible(false);
        else
            widget->SetActive(true);
    }
    if (particles)
        ParticleCache::Current().Release(particles);
}

void UIPartZoom::StartParticles()
{
    particlesStarted = true;
    if (!particles)
        return;
    const math::Vec2 topRight(pos.x + size.x, pos.y);
    const math::Vec2 bottomRight = pos + size;
    const math::Vec2 bottomLeft(pos.x, pos.y + size.y);
    for (int32_t i = 0; i < rounds; ++i) {
        particles->EmitAlongLine(pos, topRight);
        particles->EmitAlongLine(topRight, bottomRight);
        particles->EmitAlongLine(bottomRight, bottomLeft);
        particles->EmitAlongLine(bottomLeft, pos);
    }
}

void UIPartZoom::Apply(float dt)
{
    if (!widget)
        return;
    // The position is read afresh so the zoom follows a widget that moves; the size stays the one
    // taken at construction.
    pos = widget->GetPos();
    const float progress = duration.GetProgress();
    const float s = zoomIn ? progress : 1.0f - progress;
    // Scaled about the centre.
    sprite.size = size * s;
    // With x 0.2, width 0.4 and s 0.25, the sprite is 0.1 wide and starts at 0.2 + 0.2 - 0.05 =
    // 0.35, so its centre stays at 0.4.
    sprite.pos = pos + size * 0.5f - sprite.size * 0.5f;
    sprite.colour = math::MakeARGB(colour.x, colour.y, colour.z, colour.w * s);
    // A zoom-out emits as it begins, when the image has its full size; a zoom-in waits for Finish,
    // when it has reached it.
    if (!zoomIn && !particlesStarted)
        StartParticles();
    if (particles)
        particles->Update(dt);
}

void UIPartZoom::Finish()
{
    // Tick may call this many times while particles live, so these settings must bear repeating. A
    // mover built without a widget is stopped, which keeps the null pointer from being used here.
    if (!stopped) {
        if (zoomIn) {
            widget->SetActive(true);
            drawWidgetContent = true;
            drawWidgetImage = true;
        } else {
            widget->SetActive(false);
        }
    }
    // The first call after a zoom-in only emits and clears done, so later ticks can move the
    // particles. Setting particlesStarted lets the next call pass, even without a particle system.
    if (zoomIn && !particlesStarted) {
        StartParticles();
        done = false;
        return;
    }
    if (particles && particles->LiveCount(0) > 0) {
        done = false;
        return;
    }
    UIMover::Finish();
}

void UIPartZoom::PostRender()
{
    if (!duration.IsExpired() && sprite.HasImage()) {
        // Through the widget's render transform.
        const math::Vec2 at = sprite.pos;
        const math::Vec2 extent = sprite.size;
        // The sprite is changed just for this draw and then restored; otherwise a second draw
        // before the next Apply would transform it twice. With offset 0.1 and scale 2, a
        // coordinate of 0.5 is drawn at 0.8.
        sprite.pos = (at - widget->renderOffset) * widget->renderScale;
        sprite.size = extent * widget->renderScale;
        sprite.Render();
        sprite.pos = at;
        sprite.size = extent;
    }
    if (particles)
        particles->Render(widget->renderOffset, widget->renderScale);
}

UIMover* UIWidget::StartPartZoom(UIWidget* widget, float delay, float duration, bool zoomIn,
                                 const std::string& particleSystemName)
{
    if (!widget)
        return nullptr;
    auto* mover = new UIPartZoom(widget, delay, duration, zoomIn, particleSystemName);
    mover->hideWhenDeleted = true;
    return UIMover::Queue(mover);
}

} // namespace ui
