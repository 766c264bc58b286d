#pragma once
// Image changes shown as a transition: the piece takes its new image at
// once, and while the animation is active it draws 0.3 s of the change from
// the old image to the new one over the piece, which the room meanwhile
// does not draw. The kinds differ in the transition: "swapimage" (the two
// slide apart with shadows and trade depth), "fadeimage", "flipimage_v" and
// "_h", "scaleimage", "rollimage_vu", "_vd", "_hl", "_hr", "sweepimage_l"
// and "_r", and "fadefx" (a screen-fade pattern). A change whose effect
// flag is set plays the item effect the parameters name when it completes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace vfx {
class Fade;
}

namespace hom {

class HOMMinigameItemAnimChangeImage : public HOMMinigameItemAnim {
public:
    struct ChangeRecord {
        ~ChangeRecord();
        ui::UISprite oldSprite;
        ui::UISprite newSprite;
        math::Counter counter;
        math::Vec2 position; // the piece's when the change started
        HOMItem* item = nullptr;
        std::unique_ptr<vfx::Fade> fade; // fade-FX kind only
        bool effect = false;
        bool shrink = false; // scale kind only
    };

    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    // The pieces are drawn by the room again; the records stay.
    void Stop() override;
    bool IsBusy() override { return !records.empty(); }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void FinishAll() override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    // Always true: the image is set here in every case.
    bool OnChange(HOMItem* item, const std::string& image, int32_t effect, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

    virtual void RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale) = 0;
    virtual void OnRecordStarted(ChangeRecord& /*record*/) {}
    virtual void OnRecordFinished(ChangeRecord& /*record*/, bool /*completed*/) {}
    virtual float GetDuration() const { return 0.3f; }

    std::vector<std::unique_ptr<ChangeRecord>> records;

protected:
    // The piece's rectangle as drawn: its place at the change's start.
    static math::Vec2 DrawnPlace(const ChangeRecord& record, const math::Vec2& offset, float scale)
    {
        return (record.position - offset) * scale;
    }
};

class HOMMinigameItemAnimSwapImage : public HOMMinigameItemAnimChangeImage {
public:
    using HOMMinigameItemAnimChangeImage::HOMMinigameItemAnimChangeImage;
    void RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale) override;
};

class HOMMinigameItemAnimFadeImage : public HOMMinigameItemAnimChangeImage {
public:
    using HOMMinigameItemAnimChangeImage::HOMMinigameItemAnimChangeImage;
    void RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale) override;
};

class HOMMinigameItemAnimFlipImage : public HOMMinigameItemAnimChangeImage {
public:
    HOMMinigameItemAnimFlipImage(HOMMinigameBase* minigame, bool vertical)
        : HOMMinigameItemAnimChangeImage(minigame), vertical(vertical)
    {
    }
    void RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale) override;
    const bool vertical;
};

class HOMMinigameItemAnimScaleImage : public HOMMinigameItemAnimChangeImage {
public:
    using HOMMinigameItemAnimChangeImage::HOMMinigameItemAnimChangeImage;
    // The shrink flag holds for this one change.
    bool OnToggle(HOMItem* item, const std::string& image, bool flag, int32_t valueA, int32_t valueB) override;
    void OnRecordStarted(ChangeRecord& record) override { record.shrink = shrink; }
    void RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale) override;
    bool shrink = false;
};

class HOMMinigameItemAnimRollImage : public HOMMinigameItemAnimChangeImage {
public:
    HOMMinigameItemAnimRollImage(HOMMinigameBase* minigame, bool vertical, bool reverse)
        : HOMMinigameItemAnimChangeImage(minigame), vertical(vertical), reverse(reverse)
    {
    }
    void RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale) override;
    const bool vertical;
    const bool reverse; // up or left
};

class HOMMinigameItemAnimSweepImage : public HOMMinigameItemAnimChangeImage {
public:
    HOMMinigameItemAnimSweepImage(HOMMinigameBase* minigame, bool left)
        : HOMMinigameItemAnimChangeImage(minigame), left(left)
    {
    }
    void RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale) override;
    const bool left;
};

class HOMMinigameItemAnimFadeFXImage : public HOMMinigameItemAnimChangeImage {
public:
    using HOMMinigameItemAnimChangeImage::HOMMinigameItemAnimChangeImage;
    // "fade[effect]": the fade's name ("random" or empty for any), then the
    // completion effect in the brackets.
    void Start() override;
    void OnRecordStarted(ChangeRecord& record) override;
    void OnRecordFinished(ChangeRecord& record, bool completed) override;
    void RenderImage(ChangeRecord& record, const math::Vec2& offset, float scale) override;
    std::string fadeName;
};

} // namespace hom
