#pragma once
// A piece made of several items fades as one picture: the piece and its
// visible children are drawn once into a render target from the renderer's
// pool, and that picture is shown with its own alpha while the real items
// stay hidden, so their overlaps do not show through. "cache_fade" fades a
// revealed piece in and a removed piece out; a piece that gets no picture
// (no render target, under two pixels, its room already drawing into one)
// is shown or hidden at once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/num/param_set.h"
#include "hom/minigames/hom_minigame_itemanim.h"

class ImageCache;

namespace hom {

class HOMRoom;

class HOMMinigameImageCacheAnim : public HOMMinigameItemAnim {
public:
    struct CacheRecord {
        HOMItem* item = nullptr;
        ImageCache* image = nullptr; // from the pool, given back at the end
        math::Counter counter;
        math::Vec2 startPosition, endPosition;
        math::Vec2 startSize, endSize;
        math::Vec2 uvExtent; // the share of the image the picture fills
        float rotation = 0.0f;
        float alpha = 1.0f;
        int32_t direction = 1; // +1 in, -1 out
    };

    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override { parameters.Parse(params, true); }
    void Stop() override;
    // The minigame does not wait for the pictures.
    bool IsBusy() override { return false; }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    // The records go without their end.
    void ForgetItem(HOMItem* item, int32_t value) override;

    virtual void RenderRecord(CacheRecord& record, const math::Vec2& offset, float scale);
    virtual void OnRecordStarted(CacheRecord& /*record*/) {}
    virtual void OnCacheFilled(CacheRecord& /*record*/) {}
    virtual void OnRecordFinished(CacheRecord& /*record*/) {}
    virtual void TickRecord(CacheRecord& /*record*/, float /*dt*/) {}

    // The piece (and its visible children) drawn into a new record's
    // picture; false when no record was made.
    bool CreateCache(HOMItem* item, int32_t direction, bool withChildren);

    std::vector<CacheRecord> records;
    num::ParamSet parameters;
    // The room whose items are being drawn into a picture now.
    static const HOMRoom* cachingRoom;

private:
    void Fill(CacheRecord& record, bool withChildren);
};

class HOMMinigameFadeCacheAnim : public HOMMinigameImageCacheAnim {
public:
    using HOMMinigameImageCacheAnim::HOMMinigameImageCacheAnim;

    bool OnReveal(HOMItem* item, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    void TickRecord(CacheRecord& record, float dt) override;
    void OnRecordFinished(CacheRecord& record) override;
};

} // namespace hom
