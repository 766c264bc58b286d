/*
 * Plays one vertex animation as the picture of an object. Each drawing first copies the object's
 * colour, blending, place, scale and mirroring onto the animation, so that is where changes to the
 * object are picked up. Time moves on through Update or is set outright by SetAnimTime.
 */
#include "engine/cutscene/video/video_vis_vanim.h"

#include <cmath>

#include "engine/cutscene/video/vidobj_base.h"
#include "engine/dd/dd_man.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {
constexpr uint32_t kDebugColour = 0xFFFFFFFFu;
} // namespace

void VideoVisVAnim::Apply(float rotation)
{
    for (const std::unique_ptr<bones::VAnimEntry>& entry : anim.Entries())
        entry->colour = object->colour;
    anim.additive = object->additive != 0;
    anim.position = object->GetScreenPos();
    anim.scale = object->GetScale();
    // The animation mirrors its pieces after turning them.
    anim.facing = DrawsFlipped();
    anim.SetRotation(rotation);
}

void VideoVisVAnim::Render(const math::Vec2& position, float scale)
{
    Apply(object->rotation);
    anim.Render(position, scale);
}

void VideoVisVAnim::RenderDebug(const math::Vec2& /*position*/, float /*scale*/)
{
    Apply(DrawsFlipped() ? -object->rotation : object->rotation);
    dd::DdMan& debug = dd::DdMan::Instance();
    // A piece whose box has its minimum above its maximum on either axis is left out.
    for (const std::unique_ptr<bones::VAnimEntry>& entry : anim.Entries())
        if (entry->screenMin.x <= entry->screenMax.x && entry->screenMin.y <= entry->screenMax.y)
            debug.AddBox2D(entry->screenMin, entry->screenMax, kDebugColour);
}

bool VideoVisVAnim::Update(float dt)
{
    if (!IsActive())
        return false;
    return anim.Update(dt);
}

void VideoVisVAnim::Load(const std::string& resource)
{
    VideoVisBase::Load(resource);
    anim.SetAnimation(resource);
    // An empty name is passed on like any other but is not logged as missing.
    if (!anim.GetAnimation() && !resource.empty())
        LOG_MSG(util::MSG_ERROR, "video_vis") << "unable to find vertex animation " << resource;
}

void VideoVisVAnim::SetAnimTime(float seconds)
{
    anim.ResetTime();
    const bones::VAnimData* data = anim.GetAnimation();
    if (!data)
        return;
    // At speed 2, a looping clip of 40 frames of 0.1 seconds asked for 3 seconds gives t = 6,
    // which wraps to 2.
    float t = seconds * anim.speed;
    const float total = static_cast<float>(data->frameCount) * data->frameTime;
    // One update wraps a looping animation once only.
    if (anim.loop && total > 0.0f && t >= total)
        t = std::fmod(t, total);
    const float speed = anim.speed;
    // The speed is already in t, so the step runs at 1 and the speed is put back afterwards.
    anim.speed = 1.0f;
    anim.Update(t);
    anim.speed = speed;
}

} // namespace cutscene
