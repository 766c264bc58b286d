/*
 * Runs a particle system for a video object, borrowed from the shared particle cache. Update tints
 * and advances the system and then emits new particles, while Render only draws; both do nothing
 * when no system is held.
 */
#include "engine/cutscene/video/video_vis_p2d.h"

#include "engine/cutscene/video/vidobj_base.h"
#include "engine/math/colour.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"

namespace cutscene {

VideoVisP2D::~VideoVisP2D() { ReleaseSystem(); }

void VideoVisP2D::ReleaseSystem()
{
    if (system)
        part2d::Part2DCache::Get().Release(system);
    // Cleared so that a later Load or the destructor does not release the same system twice.
    system = nullptr;
}

void VideoVisP2D::Render(const math::Vec2& position, float scale)
{
    if (system)
        system->Render(position, scale);
}

bool VideoVisP2D::Update(float dt)
{
    if (!system)
        return false;
    system->SetColour(math::ToRGBA(object->colour));
    const bool alive = system->Update(dt);
    // The object's box, centred on it as its hit test is.
    const math::Vec2 factor = object->GetScale();
    const math::Vec2 extent(object->size.x * factor.x, object->size.y * factor.y);
    // Centre 0.5 with extent 0.2 covers 0.4 to 0.6 on that axis.
    const math::Vec2 from = object->GetScreenPos() - extent * 0.5f;
    if (object->visible) {
        system->Generate(dt, from, extent, true);
        object->drawnMin = from;
        object->drawnMax = from + extent;
    }
    return alive;
}

void VideoVisP2D::Load(const std::string& resource)
{
    VideoVisBase::Load(resource);
    // The old system goes back first, so an empty name simply leaves the visual without one.
    ReleaseSystem();
    // A file that does not load is reported by the cache.
    if (!resource.empty())
        system = part2d::Part2DCache::Get().Acquire(resource);
}

void VideoVisP2D::Renew()
{
    if (system)
        system->Reset();
}

} // namespace cutscene
