#pragma once
// Video entry items ("video"): a cutscene video played as a room item. Its
// events run the room's named action lists, its end is reported through the
// item registry's animation-signal channel (a waiting sequence or an action
// hears it), items of the room follow objects inside it by the rows of
// "infos/video_sync.lua", a speaking character's voice can move a mouth in
// it, and a missing video shows the placeholder video "temp_video" (while
// the game runs) and counts as finished once. The switch ("videoswitch")
// stands on a frame and plays once each time it is triggered.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/notify_event.h"
#include "hom/items/video/hom_item_vfxentry.h"
#include "hom/items/video/video_skip_flags.h"

namespace audio {
class VOLipSync;
}

namespace gameflow {
class CutsceneVideo;
}

namespace hom {

class HOMAction;
class HOMItemVideo;
struct VideoSyncInfo;
struct VideoSyncSet;

// Room items bound to objects of a video item's video.
class VideoItemSync {
public:
    VideoItemSync(HOMItemVideo& video, const VideoSyncSet& rows) : video(video), rows(rows) {}
    // Binds (once the room has loaded), then moves the bound items; false
    // when the links have nothing left to do.
    bool Tick();
    // The row's frame window holds for frame f.
    static bool RowActive(const VideoSyncInfo& row, int32_t frame);

    struct Binding {
        std::string object;
        HOMItem* item = nullptr;
        const VideoSyncInfo* row = nullptr;
    };
    HOMItemVideo& video;
    const VideoSyncSet& rows;
    std::vector<Binding> bindings;
    bool bindPending = true;

private:
    void Bind();
};

class HOMItemVideo : public HOMItemVFXEntry {
public:
    explicit HOMItemVideo(HOMRoom* room);
    ~HOMItemVideo() override;

    bool IsVideo() override { return true; }
    bool IsPlaying() const override;
    bool FollowsOtherItem() const override { return true; }
    void OnEntryLoaded() override;
    void Update(float dt, bool force) override;
    ui::EffectEntry* AcquireEntry(const std::string& name) override;
    virtual void OnFinished();

    // Fewer than 2 levels or an empty name detaches the voice.
    void SetVoice(const std::string& visualName, const std::string& soundName, int32_t levels);
    // The video of the item's entry, or null.
    gameflow::CutsceneVideo* GetVideo() const;

    num::NotifyEvent<ui::EffectEntry> finished;
    bool missingVideo = false;
    bool missingReported = false;
    std::unique_ptr<VideoItemSync> links;
    std::unique_ptr<audio::VOLipSync> lipSync;
    std::string voiceVisual;
    std::string voiceSound;
    // Finished once at the end of what plays now (action SET_ANIMATION).
    HOMAction* endListener = nullptr;
    // What the cutscene bars see of the player; a skip they request is
    // handed to the entry at the next update.
    VideoSkipFlags skipFlags;

protected:
    void OnEntryReleasing() override;

private:
    static void OnVideoEvent(const std::string& actionList, void* self);
    static void OnVideoFinished(gameflow::CutsceneVideo* video, void* self, void* user);
};

class HOMItemVideoSwitch : public HOMItemVideo {
public:
    explicit HOMItemVideoSwitch(HOMRoom* room) : HOMItemVideo(room) { entryType = "videoswitch"; }

    bool CountsAllObjects() const override { return true; }
    void ReadParams() override;
    void Update(float dt, bool force) override;
    void OnVisibleChanged() override;
    void OnFinished() override;
    bool CanTrigger() override { return true; }
    // False while it plays or a start is requested already.
    bool Trigger() override;
    // True once after each finished play.
    bool IsTriggerDone();

    bool returnOnEnd = false;
    bool playing = false;
    bool finishedPlay = false;
};

} // namespace hom
