#pragma once
// Videos as the game flow's screens and the room items play them
// (gameflow::CutsceneVideo): every video entry carries a clip that steps,
// draws and answers for it, hands its key events that name action lists
// to the clip's handler and passes its finish on.
//
// The service (gameflow::CutsceneVideos) answers with the clip of a video
// entry, and gets videos by name for the boot pages, room changes,
// minigame end effects and item animations, which never give them back:
// it holds one video per file, taken from the video cache at its first
// request and restarted at every later one (two pieces that ask for one
// name at once share it, and step it once). What it holds goes back to
// the cache when the service is told to let go or when the cache itself
// deleted it. Main thread only.
#include <string>
#include <vector>

#include "engine/gameflow/cutscene_videos.h"

namespace cutscene {

class VFXEntryCacheSet;
class VidObjBase;
class Video;
struct VidKeyframe;

class VideoClip : public gameflow::CutsceneVideo {
public:
    explicit VideoClip(Video& video) : video_(video) {}

    int32_t FrameCount() const override;
    float FrameTime() const override;
    int32_t CurrentFrame() const override;
    void Advance(float dt) override;
    // At scale 1.
    void Render(const math::Vec2& pos) override;
    // Not paused, and looping or not yet at the end.
    bool IsPlaying() const override;
    bool Restart() override;
    // The video's trigger callback calls the handler with each key's event.
    void SetEventHandler(EventHandler handler, void* user) override;
    // Position (the centre), size, rotation, scale and alpha of the object.
    bool FindObject(const std::string& name, gameflow::VideoObjectState& out) const override;
    void SetVoice(const std::string& sound, audio::VOLipSync* lipSync, const std::string& visual) override;

    Video& GetVideo() const { return video_; }

private:
    static int32_t OnTrigger(VidObjBase* object, const VidKeyframe* key, void* self);

    Video& video_;
    EventHandler handler_ = nullptr;
    void* user_ = nullptr;
};

class VideoClips : public gameflow::CutsceneVideos {
public:
    // The program's, over the program's cache set.
    static VideoClips& Get();

    explicit VideoClips(VFXEntryCacheSet& caches) : caches_(caches) {}
    // Like the cache set, leaves the videos to the cache at exit.
    ~VideoClips() override = default;
    VideoClips(const VideoClips&) = delete;
    VideoClips& operator=(const VideoClips&) = delete;

    gameflow::CutsceneVideo* GetVideo(const std::string& name) override;
    // The clip of a video entry; null for any other entry.
    gameflow::CutsceneVideo* VideoOfEntry(ui::EffectEntry* entry) override;
    // Every video held goes back to the cache.
    void ReleaseAll();

private:
    VFXEntryCacheSet& caches_;
    std::vector<Video*> held_;
};

} // namespace cutscene
