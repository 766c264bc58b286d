#pragma once
// What the boot pages and room items ask of the cutscene videos: a video by
// name that knows its frame count and frame time, steps by a time and draws
// at a place; and, for the "video" entries that room items play, whether it
// plays, the action lists its events name, its end, the objects inside it
// and the voice of a speaking character. The cutscene video cache
// implements it and installs itself; until then no video is found (the log
// says so once) and "video" pages are dropped.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/notify_event.h"
#include "engine/ui/service_slot.h"

namespace audio {
class VOLipSync;
}

namespace ui {
class EffectEntry;
}

namespace gameflow {

// What an object inside a video shows this frame.
struct VideoObjectState {
    math::Vec2 pos{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    float rotation = 0.0f;
    math::Vec2 scale{1.0f, 1.0f};
    uint8_t alpha = 255;
};

class CutsceneVideo {
public:
    // Called for each event of the video that names an action list.
    using EventHandler = void (*)(const std::string& actionList, void* user);

    virtual ~CutsceneVideo() = default;
    virtual int32_t FrameCount() const = 0;
    virtual float FrameTime() const = 0;
    virtual int32_t CurrentFrame() const = 0;
    virtual void Advance(float dt) = 0;
    virtual void Render(const math::Vec2& pos) = 0;

    virtual bool IsPlaying() const { return false; }
    // Back to its first frame; false when this video cannot go back.
    virtual bool Restart() { return false; }
    virtual void SetEventHandler(EventHandler /*handler*/, void* /*user*/) {}
    // False when the video has no object of that name.
    virtual bool FindObject(const std::string& /*name*/, VideoObjectState& /*out*/) const { return false; }
    // The sound plays as the named visual's voice, its mouth moved by the
    // lip sync (not owned); empty names detach the voice.
    virtual void SetVoice(const std::string& /*sound*/, audio::VOLipSync* /*lipSync*/, const std::string& /*visual*/)
    {
    }

    // Notified by the video when it reaches its end.
    num::NotifyEvent<CutsceneVideo> finished;
};

class CutsceneVideos : public ui::ServiceSlot<CutsceneVideos> {
public:
    virtual ~CutsceneVideos() = default;
    // The cache's video of that name (not owned), or null.
    virtual CutsceneVideo* GetVideo(const std::string& name);
    // The video of a "video" entry (the entry's own), or null.
    virtual CutsceneVideo* VideoOfEntry(ui::EffectEntry* /*entry*/) { return nullptr; }
};

} // namespace gameflow
