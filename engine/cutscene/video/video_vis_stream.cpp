#include "engine/cutscene/video/video_vis_stream.h"

#include <utility>

#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/render/graphics.h"
#include "engine/render/theora_stream.h"
#include "engine/util/log.h"

namespace cutscene {

VideoVisStream::VideoVisStream(VidObjBase* object) : VideoVisBase(object) {}

VideoVisStream::~VideoVisStream() = default;

void VideoVisStream::Open()
{
    stream.reset();
    flushed_ = false;
    Graphics* graphics = Graphics::Get();
    if (name.empty() || !graphics)
        return;
    // The decoder's workers may write to the log.
    util::Log::Instance().EnableThreadSafety(true);
    stream.reset(graphics->CreateVideoImage(name));
    if (!stream || !stream->HoldsClip()) {
        stream.reset();
        LOG_MSG(util::MSG_ERROR, "video_vis") << "unable to open video stream " << name;
        return;
    }
    stream->WaitForFrames(kFirstFrameWaitMs, kFirstFrameTries);
    stream->IsReady();
    if (graphics->width == 0 || graphics->height == 0)
        return;
    const float pictureWidth = static_cast<float>(stream->width) * (stream->packedAlpha ? 0.5f : 1.0f);
    object->size = math::Vec2(pictureWidth / static_cast<float>(graphics->width),
                              static_cast<float>(stream->height) / static_cast<float>(graphics->height));
}

void VideoVisStream::Load(const std::string& resource)
{
    if (resource == name)
        return;
    VideoVisBase::Load(resource);
    Open();
}

void VideoVisStream::Flush()
{
    flushed_ = stream != nullptr;
    stream.reset();
}

void VideoVisStream::Renew()
{
    // A video unloaded and then used again would otherwise keep its
    // object empty: keys only load a name that differs.
    if (flushed_)
        Open();
}

void VideoVisStream::SetAnimTime(float seconds)
{
    if (stream)
        stream->Seek(seconds);
}

bool VideoVisStream::Update(float /*dt*/)
{
    if (!IsActive())
        return false;
    // A video stays in use while its clips are given back (a widget hidden
    // and shown again frees them): keys only load a name that differs, so
    // the clip opens again here, where the video stands.
    if (flushed_) {
        Open();
        if (stream && object->owner && object->owner->time > 0.0f)
            stream->Seek(object->owner->time);
    }
    if (!stream)
        return false;
    return stream->IsReady();
}

void VideoVisStream::Render(const math::Vec2& position, float scale)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !stream || !stream->HoldsClip() || !stream->HasFrame())
        return;
    const math::Vec2 factor = object->GetScale();
    const math::Vec2 centre = PlaceOnScreen(position, scale);
    const math::Vec2 size(object->size.x * scale * factor.x, object->size.y * scale * factor.y);
    math::Vec2 uv0(0.0f, 0.0f);
    math::Vec2 uv1(stream->uExtent, stream->vExtent);
    float rotation = object->rotation;
    if (DrawsFlipped()) {
        std::swap(uv0.x, uv1.x);
        rotation = -rotation;
    }
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t count = Graphics::BuildRotatedQuad(centre, size, rotation, uv0, uv1, object->colour, vertices);
    graphics->SetTexture(0, stream.get());
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    object->drawnMin = centre - size * 0.5f;
    object->drawnMax = centre + size * 0.5f;
}

} // namespace cutscene
