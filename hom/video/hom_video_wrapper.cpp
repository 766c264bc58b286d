#include "hom/video/hom_video_wrapper.h"

#include <algorithm>
#include <cmath>

#include "engine/gameflow/cutscene_videos.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/video/hom_video_state.h"

namespace {

// Aspects closer than this count as equal: the picture fills the area.
constexpr float kAspectTolerance = 0.05f;

float Progress(float time, float duration) { return duration > 0.0f ? time / duration : 1.0f; }

template <bool Native> HOMVideoWrapper* MakeTheora(HOMVideoState* state)
{
    return new HOMTheoraVideoWrapper(state, Native);
}

HOMVideoWrapper* MakeCutscene(HOMVideoState* state) { return new HOMCutsceneVideoWrapper(state); }

} // namespace

HOMVideoWrapperFactory& HOMVideoWrapperFactory::Get()
{
    static HOMVideoWrapperFactory factory;
    static const bool registered = [] {
        factory.Register("default", &MakeTheora<false>);
        factory.Register("theora", &MakeTheora<false>);
        factory.Register("theora_s", &MakeTheora<true>);
        factory.Register("video", &MakeCutscene);
        return true;
    }();
    (void)registered;
    return factory;
}

// --- Theora streams -----------------------------------------------------------------------------

HOMTheoraVideoWrapper::HOMTheoraVideoWrapper(HOMVideoState* state, bool nativeSize)
    : HOMVideoWrapper(state)
    , nativeSize(nativeSize)
{
    // The stream is decoded on the video kit's threads, which may log.
    util::Log::Instance().EnableThreadSafety(true);
}

HOMTheoraVideoWrapper::~HOMTheoraVideoWrapper() { Close(); }

bool HOMTheoraVideoWrapper::Load(const std::string& name)
{
    Close();
    Graphics* graphics = Graphics::Get();
    stream = graphics ? graphics->CreateVideoImage(name) : nullptr;
    if (!stream)
        return false;
    uv1 = {stream->uExtent, stream->vExtent};
    if (nativeSize)
        stream->GetSize(size);
    else
        FitToArea();
    stream->SetLooping(false);
    return stream->HoldsClip() || !stream->pendingName.empty();
}

void HOMTheoraVideoWrapper::FitToArea()
{
    ui::UIWidget* area = state ? state->videoArea : nullptr;
    if (!area)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float screenW = static_cast<float>(screen.width);
    const float screenH = static_cast<float>(screen.height);
    // Widget rectangles are fractions of the screen already.
    position = area->GetPos();
    size = area->GetSize();
    math::Vec2 picture;
    stream->GetSize(picture);
    const float pixelW = picture.x * screenW;
    const float pixelH = picture.y * screenH;
    if (pixelW <= 0.0f || pixelH <= 0.0f || size.x <= 0.0f || size.y <= 0.0f)
        return;
    const float areaAspect = size.x / size.y * screenW / screenH;
    if (std::fabs(pixelW / pixelH - areaAspect) <= kAspectTolerance)
        return;
    // The width, in screen fractions, that keeps the picture's aspect at the area's height.
    const float fitted = (pixelW / screenW) * size.y / (pixelH / screenH);
    if (size.x > fitted) {
        position.x += (size.x - fitted) * 0.5f;
        size.x = fitted;
    } else {
        const float crop = (fitted - size.x) * (uv1.x / 2.0f) / fitted;
        uv0.x = std::clamp(uv0.x + crop, 0.0f, 1.0f);
        uv1.x = std::clamp(uv1.x - crop, 0.0f, 1.0f);
    }
}

void HOMTheoraVideoWrapper::Close()
{
    delete stream;
    stream = nullptr;
}

void HOMTheoraVideoWrapper::Tick(float /*dt*/)
{
    if (stream)
        stream->IsReady();
}

void HOMTheoraVideoWrapper::Render(const math::Vec2& offset, float zoom)
{
    Graphics* graphics = Graphics::Get();
    if (!stream || !graphics)
        return;
    ScreenVertex quad[Graphics::kQuadVertexCount];
    Graphics::BuildQuad((position - offset) * zoom, size * zoom, uv0, uv1, 0xFFFFFFFFu, quad);
    graphics->SetTexture(0, stream);
    graphics->DrawArray(quad, Graphics::kQuadVertexCount, 3);
}

bool HOMTheoraVideoWrapper::IsFinished() { return !stream || stream->IsDone(); }

float HOMTheoraVideoWrapper::GetTime(float& duration, float& progress)
{
    const float time = stream ? stream->position : 0.0f;
    duration = stream ? stream->duration : 0.0f;
    progress = Progress(time, duration);
    return time;
}

// --- Cutscene videos ----------------------------------------------------------------------------

bool HOMCutsceneVideoWrapper::Load(const std::string& name)
{
    std::string file = name;
    if (file.find('/') == std::string::npos)
        file = "cutscenes/" + file;
    if (file.find('.') == std::string::npos)
        file += ".lua";
    video = gameflow::CutsceneVideos::Current().GetVideo(file);
    time = 0.0f;
    return video != nullptr;
}

void HOMCutsceneVideoWrapper::Tick(float dt)
{
    if (!video)
        return;
    video->Advance(dt);
    time += dt;
}

void HOMCutsceneVideoWrapper::Render(const math::Vec2& offset, float zoom)
{
    if (video)
        video->Render((position - offset) * zoom);
}

bool HOMCutsceneVideoWrapper::IsFinished()
{
    if (!video)
        return true;
    const float frameTime = video->FrameTime();
    const int32_t frame = frameTime > 0.0f ? static_cast<int32_t>(std::ceil(time / frameTime)) : video->FrameCount();
    return frame >= video->FrameCount();
}

float HOMCutsceneVideoWrapper::GetTime(float& duration, float& progress)
{
    duration = video ? static_cast<float>(video->FrameCount()) * video->FrameTime() : 0.0f;
    progress = Progress(time, duration);
    return time;
}
