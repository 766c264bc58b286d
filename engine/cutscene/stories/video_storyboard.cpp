/*
 * Runs a storyboard page as a cutscene video with a fade at either end. PlayVideo borrows the
 * video from the cache and OnPageShown starts the counters from the page's times; UpdateMedia then
 * goes through fade-in, playback and the fade-out counter in turn and calls NextPage when the last
 * has run out. GetBrightness turns the counters into a grey level, which reaches the screen as the
 * video's colour. A borrowed video goes back through ReleaseVideo, which also clears the pointer
 * so that it is not returned twice.
 */
#include "engine/cutscene/stories/video_storyboard.h"

#include "engine/cutscene/stories/cutscene_subtitle.h"
#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/video/video.h"
#include "engine/render/graphics.h"

namespace cutscene {

VideoStoryboard::VideoStoryboard()
{
    // These lengths hold until OnPageShown starts both counters with the page's own.
    fadeIn.Start(2.0f);
    fadeOut.Start(2.0f);
}

VideoStoryboard::VideoStoryboard(const StoryboardData& data) : VideoStoryboard() { data_ = &data; }

VideoStoryboard::~VideoStoryboard() { ReleaseVideo(); }

void VideoStoryboard::ReleaseVideo()
{
    if (video)
        VideoCache::Get().ReleaseVideo(video);
    video = nullptr;
}

void VideoStoryboard::StopVideoSounds()
{
    if (video)
        video->StopSounds();
}

float VideoStoryboard::GetTime() const { return video ? video->time : 0.0f; }

const StoryboardPage* VideoStoryboard::FindPage(const std::string& name) const
{
    return (data_ ? *data_ : StoryboardData::Get()).Find(name);
}

bool VideoStoryboard::PlayVideo(const std::string& name)
{
    ReleaseVideo();
    VFXEntry* entry = VideoCache::Get().GetVideo(name);
    video = dynamic_cast<Video*>(entry);
    if (!video) {
        // An entry of another kind was borrowed all the same, so it is given back through entry,
        // video being null here.
        if (entry)
            VideoCache::Get().ReleaseVideo(entry);
        return false;
    }
    // Its long trigger sounds then end with it.
    video->containAudio = 1;
    return true;
}

void VideoStoryboard::OnPageShown()
{
    const VideoStoryboardPage* page = GetPage();
    if (!page)
        return;
    fadeIn.Start(page->FadeIn);
    fadeOut.Start(page->FadeOut);
    if (page->Duration > 0.0f)
        pageDuration.Start(page->Duration);
    else
        pageDuration.remaining = -1.0f;
    if (!video)
        return;
    if (page->FadeIn > 0.0f)
        video->SetColour(math::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    video->SetLooping(false);
}

bool VideoStoryboard::UpdateMedia(float dt)
{
    if (!video)
        return false;
    const float t = paused ? 0.0f : dt;
    fadeIn.Tick(t);
    // The objects take the video's colour when they are applied, so the
    // fade's level is set before the tick rather than one frame late.
    const float grey = GetBrightness();
    video->SetColour(math::Vec4(grey, grey, grey, 1.0f));
    if (!fadeIn.IsExpired()) {
        // Held at its first state: the objects are applied, time stands.
        video->Tick(0.0f, true);
        return true;
    }
    video->Tick(t, false);
    const VideoStoryboardPage* page = GetPage();
    if (!page || page->AutoAdvance) {
        bool ended = false;
        // The duration counts only after the fade-in, and the fade-out counter only after that:
        // FadeIn 0.5, Duration 5 and FadeOut 0.5 keep the page for about 6 seconds, longer if the
        // voice-over is still playing.
        if (page && page->Duration > 0.0f) {
            pageDuration.Tick(t);
            ended = pageDuration.IsExpired();
        } else {
            ended = video->IsAtEnd();
        }
        if (ended && !voiceOver.IsPlaying()) {
            fadeOut.Tick(t);
            if (fadeOut.IsExpired()) {
                NextPage();
                // NextPage may have exchanged or released the video, hence the new null check; the
                // one now held gets a tick of no length.
                if (video)
                    video->Tick(0.0f, false);
            }
        }
    }
    if (subtitles && video)
        subtitles->Update(video->time);
    return true;
}

float VideoStoryboard::GetBrightness() const
{
    if (!fadeIn.IsExpired())
        return fadeIn.GetProgress();
    if (video && video->GetCurrentFrame() >= video->frameCount)
        return 1.0f - fadeOut.GetProgress();
    return 1.0f;
}

void VideoStoryboard::Render(const math::Vec2& origin, float viewScale)
{
    if (Graphics* graphics = Graphics::Get())
        graphics->SetDefaultStates();
    if (!video)
        return;
    // Worked out again because NextPage may have changed the video and the counters after
    // UpdateMedia set the colour.
    const float grey = GetBrightness();
    video->SetColour(math::Vec4(grey, grey, grey, 1.0f));
    video->Render(origin, viewScale);
}

void VideoStoryboard::RenderDebug(const math::Vec2& origin, float viewScale)
{
    CutsceneStoryboard::RenderDebug(origin, viewScale);
    if (video)
        video->RenderDebug(origin, viewScale);
}

} // namespace cutscene
