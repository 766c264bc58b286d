#pragma once
// The video-stream visual: a Theora clip played as a texture on a turned
// quad at the object. Opening a clip waits briefly for its first frame,
// and the object takes the clip's picture size (the colour half of a clip
// that carries its alpha beside its colour).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/cutscene/video/video_vis.h"

class TheoraStream;

namespace cutscene {

class VideoVisStream : public VideoVisBase {
public:
    // The wait for the first frame: pauses and tries.
    static constexpr uint32_t kFirstFrameWaitMs = 10;
    static constexpr uint32_t kFirstFrameTries = 25;

    explicit VideoVisStream(VidObjBase* object);
    ~VideoVisStream() override;

    // Only a clip with a frame draws.
    void Render(const math::Vec2& position, float scale) override;
    void RenderDebug(const math::Vec2& /*position*/, float /*scale*/) override {}
    // The clip's next frame; a clip that Flush closed opens again first.
    bool Update(float dt) override;
    // Nothing for the name it has (case matters); otherwise the clip of
    // the name, or none (logged) when it cannot be opened.
    void Load(const std::string& resource) override;
    // Closes the clip.
    void Flush() override;
    // Opens again a clip that Flush closed.
    void Renew() override;
    void SetAnimTime(float seconds) override;
    bool HitTest(const math::Vec2& point) override { return stream && BoxContains(point); }
    bool HasHitShape() override { return stream != nullptr; }

    std::unique_ptr<TheoraStream> stream;

private:
    void Open();

    bool flushed_ = false;
};

} // namespace cutscene
