#pragma once
// Room items that play a cutscene effect entry (a video-object scene, a
// particle cutscene, snow, a particle file, a panel animation): one kind per
// entry type the cutscene engine knows, plus "container". The entry comes
// from the entry source's caches by the item's file name, is loaded at the
// item's next update, plays while the item is shown and not paused, is
// rewound when the item is hidden, may follow another entry item's time,
// may carry a sound kept in step with it ("<file>_sync"), and with
// "Persistent" saves its file and frame as "file[frame]". Changes of
// visibility that arrive while the entry updates wait for the update's end.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/items/hom_item.h"
#include "hom/items/video/video_bars_request.h"

namespace audio {
class SoundInstance;
}

namespace ui {
class EffectEntry;
}

namespace hom {

struct NonInteractiveScenesInfo;

// The entry type names that are item kinds: the source's, and "video".
std::vector<std::string> CutsceneEntryTypes();
bool IsCutsceneEntryType(const std::string& kind);

class HOMItemVFXEntry : public HOMItem {
public:
    HOMItemVFXEntry(HOMRoom* room, const std::string& entryType);
    ~HOMItemVFXEntry() override;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderDebugInfo(const math::Vec2& offset, float scale, bool detailed) override;
    void PreRender(const math::Vec2& offset, float scale) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    void OnClicked(const math::Vec2& point) override;
    void OnVisibleChanged() override;
    void FinishActions() override;
    void SetImage(const std::string& name) override;
    void GetResourceNames(std::vector<std::string>& out) override;
    bool GetAnimationTime(float& duration, float& time) override;
    void SetAnimationTime(float t) override;
    std::string GetKindName() const override { return entryType; }
    void* GetKindData() override { return entry; }
    bool IsAnimated(int32_t loop) override;
    bool CountsForRoomBounds() override { return false; }
    bool ChangesRenderState() override { return true; }
    // The save string: "file[frame]", the file alone, or nothing.
    std::string GetCustomState() override;
    void SetCustomState(const std::string& text) override;

    // --- Operations of the entry kinds ---------------------------------------
    virtual int32_t GetCurrentFrame() const;
    virtual bool IsPlaying() const { return false; }
    virtual bool FollowsOtherItem() const { return false; }
    virtual bool CountsAllObjects() const;
    virtual void ReadParams();
    virtual void OnEntryLoaded() {}
    virtual void Update(float dt, bool force);
    virtual ui::EffectEntry* AcquireEntry(const std::string& name);

    bool IsAtEnd() const;

    ui::EffectEntry* entry = nullptr;
    std::string entryType;
    std::string pendingFile;
    bool pending = false;
    const NonInteractiveScenesInfo* scene = nullptr;
    VideoBarsRequest bars;
    int32_t seekFrame = -1;
    int32_t restoredFrame = -1;
    bool persistent = false;
    bool persistentRestored = false;
    std::unique_ptr<audio::SoundInstance> syncSound;
    bool updating = false;
    bool visibilityDeferred = false;
    bool loadFailed = false;

protected:
    // Before the entry goes back to its cache.
    virtual void OnEntryReleasing() {}
    void LoadPending();
    void RecordSaveString();
    bool HasParam(const char* flag) const;

private:
    void ReleaseEntry();
    void FollowLeader();
    void SetUpSyncSound(const std::string& file);
    static void OnItemRemoved(HOMItem* removed, void* self, void* user);
};

} // namespace hom
