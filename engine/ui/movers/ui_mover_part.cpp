// The particle burst along a widget's outline.
#include "engine/ui/movers/ui_mover_part.h"

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/movers/particle_cache.h"
#include "engine/ui/ui_widget.h"

namespace ui {

namespace {

// The widget's extent in pixels.
math::Vec2 Pixels(const UIWidget& widget)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(widget.GetSize().x * static_cast<float>(screen.width),
                      widget.GetSize().y * static_cast<float>(screen.height));
}

// What the outline follows: the widget when it draws an image of its own,
// else its first child that does, else the widget.
UIWidget* OutlineSource(UIWidget* widget)
{
    if (widget->HasBackground())
        return widget;
    UIWidget* found = nullptr;
    widget->VisitChildren(false, [&](UIWidget* child) {
        if (child->HasBackground())
            found = child;
        return found != nullptr;
    });
    return found ? found : widget;
}

} // namespace

UIPart::UIPart(UIWidget* target, const std::string& particleSystemName, float delaySeconds, float durationSeconds)
    : UIMover(target, delaySeconds, durationSeconds)
{
    particles = ParticleCache::Current().Acquire(particleSystemName);
    if (particles)
        particleCount = particles->ParticleCount(0);
}

UIPart::~UIPart()
{
    if (particles)
        ParticleCache::Current().Release(particles);
}

void UIPart::Apply(float dt)
{
    if (!started) {
        Burst();
        started = true;
    }
    if (particles)
        particles->Update(dt);
}

void UIPart::BuildOutline()
{
    // Kept as a member because Burst needs the same widget's position to place the outline's
    // points.
    outlineWidget = OutlineSource(widget);
    // Compared in pixels, as the player sees the shape.
    const math::Vec2 extent = Pixels(*outlineWidget);
    // Equal screen fractions need not be equal in pixels: 0.1 by 0.1 on a 1920 by 1080 screen is
    // 192 by 108, and 192 > 1.5 * 108 = 162, so the shape counts as elongated. At 120 by 100
    // pixels neither test holds and rays are used.
    const bool elongated = extent.x > kElongated * extent.y || extent.y > kElongated * extent.x;
    outline.BuildFromWidget(*outlineWidget, kOutlineStep, 0.0f, true,
                            elongated ? math::ObjectEdge::kLineScan : math::ObjectEdge::kRadial);
    outlineBuilt = true;
}

void UIPart::Burst()
{
    if (!particles)
        return;
    if (!outlineBuilt)
        BuildOutline();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Positions are screen fractions, so the pixel distance is divided per axis: on a screen 1000
    // pixels wide, 5 pixels become 0.005.
    const math::Vec2 scatter(kScatterPixels / static_cast<float>(screen.width),
                             kScatterPixels / static_cast<float>(screen.height));
    math::Random& random = math::Random::Instance();
    const math::Vec2 origin = outlineWidget->GetPos();
    // Fills each group to its capacity in one go, every particle at its own random outline point.
    // The points are relative to the outlined widget, hence the added origin.
    for (int32_t group = 0; group < particles->GroupCount(); ++group) {
        const int32_t count = particles->ParticleCount(group);
        for (int32_t i = 0; i < count; ++i) {
            const math::Vec2 at = outline.GetRandomPoint() + origin;
            particles->EmitParticle(group, at + random.RangeVec2(-scatter, scatter));
        }
    }
}

void UIPart::Finish()
{
    // Once the duration has run out, Tick calls this again on each tick. Clearing done, which Tick
    // has just set, keeps the mover in the queue so that Apply can go on ageing the particles. The
    // first group's live count alone decides when the burst is over; with no particle system the
    // mover finishes at once.
    if (particles && (!started || particles->LiveCount(0) > 0)) {
        done = false;
        return;
    }
    UIMover::Finish();
}

void UIPart::PostRender()
{
    // Passes on the widget's own offset and scale, so the particles stay aligned with the widget
    // when it is drawn transformed.
    if (particles)
        particles->Render(widget->renderOffset, widget->renderScale);
}

UIMover* UIWidget::StartPart(UIWidget* widget, const std::string& particleSystemName, float delay, float duration)
{
    return widget ? UIMover::Queue(new UIPart(widget, particleSystemName, delay, duration)) : nullptr;
}

} // namespace ui
