#pragma once
// A room item that plays an Ogg Theora clip over its rectangle ("stream"):
// it loops unless its record's properties say "NoLoop", plays only while it
// is shown and not paused, shows its own picture when the clip yields no
// first frame, stands on the cutscene bars' list while a clip named in the
// scene table plays, and reports the clip's end through the item
// registry's animation-signal channel, which a waiting sequence hears. It
// gives the clip's decoder back when its room is left and reopens it when
// the item is next shown. Main thread only; the decoder runs on the video
// kit's workers.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"
#include "hom/items/video/video_bars_request.h"

class TheoraStream;

namespace hom {

struct NonInteractiveScenesInfo;

class HOMItemStream : public HOMItem {
public:
    explicit HOMItemStream(HOMRoom* room);
    ~HOMItemStream() override;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    void OnVisibleChanged() override;
    // Entering and leaving the room.
    void ReservedHookA() override;
    void ReservedHookB() override;
    void SetImage(const std::string& name) override;
    void GetResourceNames(std::vector<std::string>& out) override;
    bool GetAnimationTime(float& duration, float& time) override;
    void SetAnimationTime(float t) override;
    std::string GetKindName() const override { return "stream"; }
    void* GetKindData() override { return stream.get(); }
    bool CountsForRoomBounds() override { return false; }
    bool ChangesRenderState() override { return true; }
    bool IsVideo() override { return true; }

    void Update(float dt, bool force);

    std::unique_ptr<TheoraStream> stream;
    std::string pendingName;
    bool pending = false;
    math::Vec2 usedArea{1.0f, 1.0f};
    const NonInteractiveScenesInfo* scene = nullptr;
    VideoBarsRequest bars;
    bool canClick = false;
    ui::UISprite placeholder;
    bool checkFirstFrame = false;
    bool updating = false;
    bool visibilityDeferred = false;

private:
    void LoadPending();
    static void OnStreamFinished(TheoraStream* stream, void* self, void* user);
};

} // namespace hom
