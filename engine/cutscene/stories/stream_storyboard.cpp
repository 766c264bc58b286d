/*
 * Plays one video clip per storyboard page and draws it as a single quad with a fading alpha.
 * PlayVideo opens the clip, works out where the quad sits and leaves the clip paused; UpdateMedia
 * then lets it run and copies its position into time, from which GetAlpha gets the fade that
 * Render draws with. The stream is the clock here, so the frame time passed in goes unused.
 */
#include "engine/cutscene/stories/stream_storyboard.h"

#include <algorithm>

#include "engine/cutscene/stories/cutscene_subtitle.h"
#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/theora_stream.h"
#include "engine/util/log.h"

namespace cutscene {

StreamStoryboard::StreamStoryboard()
{
    // The clips are decoded on the video kit's threads, which may log.
    util::Log::Instance().EnableThreadSafety(true);
}

// Only the address is kept, so the table must outlive the storyboard.
StreamStoryboard::StreamStoryboard(const StreamStoryboardData& data) : StreamStoryboard() { data_ = &data; }

StreamStoryboard::~StreamStoryboard() = default;

const StoryboardPage* StreamStoryboard::FindPage(const std::string& name) const
{
    return (data_ ? *data_ : StreamStoryboardData::Get()).Find(name);
}

bool StreamStoryboard::PlayVideo(const std::string& name)
{
    time = 0.0f;
    stream.reset();
    Graphics* graphics = Graphics::Get();
    stream.reset(graphics ? graphics->CreateVideoImage(name) : nullptr);
    // A stream without a clip is kept while it has a pending name; with neither there is nothing
    // to play, and the caller gets false.
    if (stream && !stream->HoldsClip() && stream->pendingName.empty())
        stream.reset();
    if (!stream)
        return false;
    textureExtent = {stream->uExtent, stream->vExtent};
    duration = stream->duration;

    const StreamStoryboardPage* page = GetPage();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const bool sized = stream->width > 0 && stream->height > 0 && screen.width > 0 && screen.height > 0;
    if ((page && page->FitToScreen) || !sized) {
        offset = {0.0f, 0.0f};
        size = {1.0f, 1.0f};
    } else {
        // A 512x256 clip on a 1024x768 screen gives 0.5 by 0.333; the larger factor, 3, makes that
        // 1.5 by 1, and the offset becomes -0.25 by 0, so a quarter of the screen's width hangs
        // over on either side.
        size = {static_cast<float>(stream->width) / static_cast<float>(screen.width),
                static_cast<float>(stream->height) / static_cast<float>(screen.height)};
        // Smaller both ways: scaled up until it covers the screen, the other
        // side overflowing.
        if (size.x < 1.0f && size.y < 1.0f)
            size = size * std::max(1.0f / size.x, 1.0f / size.y);
        offset = (math::Vec2(1.0f, 1.0f) - size) * 0.5f;
    }

    stream->SetLooping(false);
    stream->IsReady();
    stream->SetPaused(true);
    return true;
}

bool StreamStoryboard::UpdateMedia(float /*dt*/)
{
    if (!stream)
        return false;
    stream->IsReady();
    // The texture, and with it the used share, exists once a frame came.
    textureExtent = {stream->uExtent, stream->vExtent};
    stream->SetPaused(paused);
    time = stream->position;
    // NextPage can replace the stream, so the subtitles are not updated with the old clip's time
    // in that tick.
    if (stream->IsDone() && !voiceOver.IsPlaying())
        NextPage();
    else if (subtitles)
        subtitles->Update(time);
    return true;
}

float StreamStoryboard::GetAlpha() const
{
    const StreamStoryboardPage* page = GetPage();
    if (!page || !(page->FadeTime > 0.0f))
        return 1.0f;
    float alpha = 1.0f;
    if (page->FadeIn && time < page->FadeTime)
        alpha = time / page->FadeTime;
    // With FadeTime 2 and a clip of 10 seconds, time 9 gives 0.5. Where the two fades overlap in a
    // short clip, this one wins. A time past the duration comes out negative, which the clamp
    // turns into 0.
    if (page->FadeOut && duration > 0.0f && time > duration - page->FadeTime)
        alpha = (duration - time) / page->FadeTime;
    return std::clamp(alpha, 0.0f, 1.0f);
}

void StreamStoryboard::Render(const math::Vec2& origin, float viewScale)
{
    Graphics* graphics = Graphics::Get();
    if (!currentPage || !stream || !graphics)
        return;
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t colour = math::MakeARGB(1.0f, 1.0f, 1.0f, GetAlpha());
    const uint32_t built = Graphics::BuildQuad((offset - origin) * viewScale, size * viewScale, math::Vec2(0.0f, 0.0f),
                                               textureExtent, colour, vertices);
    if (built == 0)
        return;
    graphics->SetTexture(0, stream.get());
    graphics->DrawArray(vertices, built, 3);
}

} // namespace cutscene
