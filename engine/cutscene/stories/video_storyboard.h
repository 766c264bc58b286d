#pragma once
// The storyboard whose pages play cutscene videos ("cutscenes/<Video>.lua",
// borrowed from the video cache one at a time): each page's video is held
// at its first state while it fades in from black (FadeIn seconds), then
// plays; at its end, or after the page's Duration when it has one, and once
// the voice-over has finished, it fades out to black (FadeOut) and the next
// page follows, unless the page turns AutoAdvance off. Pages come from
// "infos/video_storyboard.lua". Main thread only.
#include <string>

#include "engine/cutscene/stories/cutscene_storyboard.h"

namespace cutscene {

class StoryboardData;
class Video;
class VFXEntry;

class VideoStoryboard : public CutsceneStoryboard {
public:
    // On the program's page table.
    VideoStoryboard();
    // On a table of the caller's, which outlives the storyboard.
    explicit VideoStoryboard(const StoryboardData& data);
    // Gives the video back to the cache.
    ~VideoStoryboard() override;

    std::string GetKindName() const override { return "video"; }
    float GetTime() const override;
    bool HasMedia() const override { return video != nullptr; }
    const StoryboardPage* FindPage(const std::string& name) const override;
    bool PlayVideo(const std::string& name) override;
    bool UpdateMedia(float dt) override;
    void Render(const math::Vec2& origin, float viewScale) override;
    void RenderDebug(const math::Vec2& origin, float viewScale) override;
    void OnPageShown() override;
    void OnNextPage() override { StopVideoSounds(); }
    void OnPrevPage() override { StopVideoSounds(); }
    void OnSkip() override { StopVideoSounds(); }

    // The grey level the video is drawn with now: 0 black, 1 as it is.
    float GetBrightness() const;
    const VideoStoryboardPage* GetPage() const { return static_cast<const VideoStoryboardPage*>(currentPage); }

    math::Counter fadeIn;
    math::Counter fadeOut;
    math::Counter pageDuration;
    Video* video = nullptr;

private:
    void ReleaseVideo();
    void StopVideoSounds();

    const StoryboardData* data_ = nullptr; // null: the program's table
};

} // namespace cutscene
