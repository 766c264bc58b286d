/*
 * Emits one burst of particles along a widget's outline and runs it until the particles are gone.
 * OnStart reads the settings from params, finds the widget, builds its outline and acquires the
 * particle system from the cache. Tick waits until the widget is visible, emits once, then updates
 * the system and sets done when it is empty. The destructor gives the system back to the cache.
 */
#include "hom/overlays/backdrops/hom_shadow_part2d.h"

#include <cstdint>

#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_system.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/value_parsers.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_shadow";

// A whole number of pixels from -range to range.
// Counted in 64 bits: twice a large width is past 32.
float RandomPixels(int32_t range)
{
    // A range of 3 gives a span of 7: the remainder runs from 0 to 6 and the result from -3 to 3.
    // Zero and negative ranges skip the modulo.
    const int64_t span = 2 * int64_t{range} + 1;
    return range > 0 ? static_cast<float>(math::CrtRand() % span - range) : 0.0f;
}

} // namespace

HOMShadowPart2D::~HOMShadowPart2D()
{
    if (system)
        part2d::Part2DCache::Get().Release(system);
}

void HOMShadowPart2D::OnStart()
{
    // With no params, widget and system stay null and Tick does nothing.
    if (params.empty())
        return;
    settings.ParseStrings(params, true);
    const std::string widgetName = settings.GetString("widget", "");
    widget = ui::UIManager::Get().FindWidget(widgetName);
    if (!widget) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot find " << widgetName << " widget for part2 shadow!";
        return;
    }
    edge.BuildFromWidget(*widget, 2.0f, 0.0f, false, 2);
    const std::string file = settings.GetString("part2d", "");
    system = part2d::Part2DCache::Get().Acquire(file);
    if (!system)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot load " << file << " for part2 shadow!";
}

void HOMShadowPart2D::Tick(float dt)
{
    // While the widget is hidden this holds back the update as well as the burst, so particles
    // already emitted stand still until it shows again.
    if (!widget || !system || !widget->IsVisibleInTree())
        return;
    if (!emitted) {
        const int32_t width = util::ReadDecimalInt(settings.GetString("width", "0"));
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        for (uint32_t i = 0; i < system->GroupCount(); ++i) {
            part2d::Part2DGroup* group = system->GetGroup(i);
            if (!group || group->IsSecondary)
                continue;
            // Emits one particle for each slot of the group.
            for (size_t n = 0; n < group->Slots().size(); ++n) {
                // The jitter is drawn in pixels and scaled per axis: 10 pixels at an invWidth of
                // 0.001 become 0.01.
                const math::Vec2 jitter(RandomPixels(width) * screen.invWidth, RandomPixels(width) * screen.invHeight);
                group->EmitParticle(widget->GetPos() + edge.GetRandomPoint() + jitter);
            }
        }
        emitted = true;
    }
    // FadeOut may have set done already, in which case the system is not advanced further.
    if (done)
        return;
    system->Update(dt);
    if (!system->HasParticles())
        done = true;
}

void HOMShadowPart2D::Render(const math::Vec2& offset, float zoom)
{
    if (system)
        system->Render(offset, zoom);
}

} // namespace hom
