/*
 * Simulates and draws a soft body on behalf of a video object. Both drawing calls first copy the
 * object's current look and place into the body, while Update only steps the simulation. There is
 * no body before the first Load, which is why the other calls test for it.
 */
#include "engine/cutscene/video/video_vis_softbody.h"

#include "engine/cutscene/video/vidobj_base.h"
#include "engine/dd/dd_man.h"
#include "engine/util/log.h"
#include "engine/vfx/softbody/soft_body.h"

namespace cutscene {

namespace {
constexpr uint32_t kDebugColour = 0xFFFFFFFFu;
} // namespace

VideoVisSoftbody::VideoVisSoftbody(VidObjBase* object) : VideoVisBase(object) {}

// Defined here, where soft_body.h is included, because deleting the body needs its complete type.
VideoVisSoftbody::~VideoVisSoftbody() = default;

void VideoVisSoftbody::Apply()
{
    // Callers must have checked body. The x factor goes to both axes, so the body keeps its
    // proportions.
    const float factor = object->GetScale().x;
    body->colour = object->colour;
    body->additive = object->additive != 0;
    body->flipped = DrawsFlipped();
    body->position = object->GetScreenPos();
    body->scale = math::Vec2(factor, factor);
}

void VideoVisSoftbody::Render(const math::Vec2& position, float scale)
{
    if (!body)
        return;
    Apply();
    body->Render(position, scale);
}

void VideoVisSoftbody::RenderDebug(const math::Vec2& position, float scale)
{
    if (!body)
        return;
    Apply();
    const math::Vec2 origin = (body->position - position) * scale;
    dd::DdMan::Instance().AddBox2D(origin, origin + body->size * (body->scale.x * scale), kDebugColour);
    body->RenderDebug(position, scale);
}

bool VideoVisSoftbody::Update(float dt)
{
    // The simulation stands still while the object is disabled or hidden.
    if (!body || !IsActive())
        return false;
    body->Update(dt);
    return true;
}

void VideoVisSoftbody::Load(const std::string& resource)
{
    VideoVisBase::Load(resource);
    // Points relative to the object, settled from the soft-body cache.
    body = std::make_unique<vfx::SFXSoftbody>(true);
    if (resource.empty())
        return;
    // On failure the new, unloaded body stays in place and the object keeps its size.
    if (!body->Load(resource, true)) {
        LOG_MSG(util::MSG_ERROR, "video_vis") << "unable to load soft body " << resource;
        return;
    }
    object->size = body->size;
}

void VideoVisSoftbody::Flush()
{
    if (body)
        body->sprite.ReleaseImageData();
}

bool VideoVisSoftbody::HitTest(const math::Vec2& point) { return body && body->HitTest(point); }

} // namespace cutscene
