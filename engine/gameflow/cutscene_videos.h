#pragma once
// What the boot pages ask of the cutscene videos: a video by name that
// knows its frame count and frame time, steps by a time and draws at a
// place. The cutscene video cache implements it and installs itself; until
// then no video is found (the log says so once) and "video" pages are
// dropped.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace gameflow {

class CutsceneVideo {
public:
    virtual ~CutsceneVideo() = default;
    virtual int32_t FrameCount() const = 0;
    virtual float FrameTime() const = 0;
    virtual int32_t CurrentFrame() const = 0;
    virtual void Advance(float dt) = 0;
    virtual void Render(const math::Vec2& pos) = 0;
};

class CutsceneVideos : public ui::ServiceSlot<CutsceneVideos> {
public:
    virtual ~CutsceneVideos() = default;
    // The cache's video of that name (not owned), or null.
    virtual CutsceneVideo* GetVideo(const std::string& name);
};

} // namespace gameflow
