#pragma once
// Swaps of two pieces drawn as travel: each piece goes from its place to the
// other's and is put there when the travel ends, and the arrival event
// (key 0) tells of each landing, A first. "picswap" draws the pieces on two
// opposite arcs while the room does not; "picswaplock" adds a growing,
// fading copy of a piece that lands with its landing flag; "itemswap" moves
// the items themselves and leaves the drawing to the room; "pathswap" runs
// the pieces along a path of the minigame's layout that joins their places
// (optionally at a speed); "vidpathswap" plays cutscene videos over the
// pieces before, during or after the travel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/num/notify_event.h"
#include "engine/num/param_set.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace gameflow {
class CutsceneVideo;
}

namespace hom {

struct PathInfo;

class HOMMinigamePicswapAnim : public HOMMinigameItemAnim {
public:
    struct SwapRecord {
        HOMItem* a = nullptr;
        HOMItem* b = nullptr;
        math::Vec2 destinationB; // A's place when the swap starts
        math::Vec2 destinationA; // B's place
        math::Vec2 arcOffset;
        math::Counter counter;
        bool landingA = false;
        bool landingB = false;
        // Path swaps: the joining path, the displacement of the path's ends
        // from the pieces' places, and whether it joins them backwards.
        PathInfo* path = nullptr;
        math::Vec2 startOffset;
        math::Vec2 endOffset;
        bool reverse = false;
        // Video path swaps: in-video A, in-video B, out-video A, out-video B.
        gameflow::CutsceneVideo* videos[4] = {nullptr, nullptr, nullptr, nullptr};
    };

    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    void Stop() override;
    bool IsBusy() override { return !records.empty(); }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void FinishAll() override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    void ForgetItem(HOMItem* item, int32_t value) override;
    num::NotifyEvent<HOMItem>* GetArrivalEvent(const std::string& key) override;

    virtual void OnRecordStarted(SwapRecord& /*record*/) {}
    virtual void OnRecordFinished(SwapRecord& /*record*/) {}
    virtual void OnItemArrived(HOMItem* item, bool landing);
    // True once the record's travel is over.
    virtual bool TickRecord(SwapRecord& record, float dt);
    virtual void RenderRecord(SwapRecord& record, const math::Vec2& offset, float scale);
    virtual void GetRecordPositions(SwapRecord& record, math::Vec2& a, math::Vec2& b);
    // The counter's progress through the easing, when there is one.
    float GetProgress(const SwapRecord& record) const;

    std::vector<std::unique_ptr<SwapRecord>> records;
    num::NotifyEvent<HOMItem> arrived;
    num::ParamSet parameters;
    int32_t easing = 0;
    float easingParam1 = 0.0f;
    float easingParam2 = 0.0f;

protected:
    // Puts both pieces on their destinations, shows them and tells of the
    // landings.
    void Land(SwapRecord& record);
    void ArcPositions(const SwapRecord& record, math::Vec2& a, math::Vec2& b) const;
};

class HOMMinigamePicswapLockAnim : public HOMMinigamePicswapAnim {
public:
    using HOMMinigamePicswapAnim::HOMMinigamePicswapAnim;

    void Stop() override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    void OnItemArrived(HOMItem* item, bool landing) override;

    struct LockEffect {
        ui::UISprite sprite;
        math::Counter counter;
        math::Vec2 centre;
        math::Vec2 size; // the piece's, drawn growing
    };
    std::vector<std::unique_ptr<LockEffect>> lockEffects;
};

class HOMMinigameItemswapAnim : public HOMMinigamePicswapAnim {
public:
    using HOMMinigamePicswapAnim::HOMMinigamePicswapAnim;

    void Tick(float dt) override;
    void RenderMain(const math::Vec2&, float) override {}
    bool OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
};

class HOMMinigamePathswapAnim : public HOMMinigamePicswapAnim {
public:
    using HOMMinigamePicswapAnim::HOMMinigamePicswapAnim;

    void OnRecordStarted(SwapRecord& record) override;
    void GetRecordPositions(SwapRecord& record, math::Vec2& a, math::Vec2& b) override;
};

class HOMMinigameVideoPathswapAnim : public HOMMinigamePathswapAnim {
public:
    using HOMMinigamePathswapAnim::HOMMinigamePathswapAnim;

    void Start() override;
    void OnRecordStarted(SwapRecord& record) override;
    void OnRecordFinished(SwapRecord& record) override;
    bool TickRecord(SwapRecord& record, float dt) override;
    void RenderRecord(SwapRecord& record, const math::Vec2& offset, float scale) override;

    std::string videoInA, videoInB, videoOutA, videoOutB;
    math::Vec2 videoPos{0.5f, 0.5f};
    bool perPieceNames = false; // IsPostcat
    bool waitForVideo = false;
    bool inOutMode = true;
};

} // namespace hom
