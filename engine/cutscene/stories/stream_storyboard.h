#pragma once
// The storyboard whose pages play video streams (the Theora clips of the
// video folders), each drawn as one textured quad: over the whole screen
// with FitToScreen, else at its own size on the design screen, scaled up to
// cover the screen when it is smaller both ways, and centred. FadeIn and
// FadeOut fade its alpha over FadeTime seconds at either end. A page goes
// on when its stream is done and its voice-over has finished. Pages come
// from "infos/stream_storyboard.lua". The clips decode on the video kit's
// worker threads; everything here runs on the main thread.
#include <memory>
#include <string>

#include "engine/cutscene/stories/cutscene_storyboard.h"

class TheoraStream;

namespace cutscene {

class StreamStoryboardData;

class StreamStoryboard : public CutsceneStoryboard {
public:
    StreamStoryboard();
    explicit StreamStoryboard(const StreamStoryboardData& data);
    ~StreamStoryboard() override;

    std::string GetKindName() const override { return "stream"; }
    float GetTime() const override { return time; }
    bool HasMedia() const override { return stream != nullptr; }
    const StoryboardPage* FindPage(const std::string& name) const override;
    bool PlayVideo(const std::string& name) override;
    bool UpdateMedia(float dt) override;
    void Render(const math::Vec2& origin, float viewScale) override;

    // The quad's alpha at the current time.
    float GetAlpha() const;
    const StreamStoryboardPage* GetPage() const { return static_cast<const StreamStoryboardPage*>(currentPage); }

    std::unique_ptr<TheoraStream> stream;
    math::Vec2 offset{0.0f, 0.0f};        // top-left corner, screen fractions
    math::Vec2 size{1.0f, 1.0f};          // screen fractions
    math::Vec2 textureExtent{1.0f, 1.0f}; // the used share of the stream's texture
    float time = 0.0f;
    float duration = 0.0f;

private:
    const StreamStoryboardData* data_ = nullptr; // null: the program's table
};

} // namespace cutscene
