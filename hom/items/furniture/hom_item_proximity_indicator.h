#pragma once
// The hot-and-cold gauge (kind "indicatordist"): how near a point (a
// tracked item, or the pointer) is to the nearest of some target items of
// the room, shown by switching between pictures from near to far,
// cross-fading between neighbours, scaling, and pulsing faster as the
// point comes closer, with a sound event on each pulse when asked. Its
// settings are a record of the minigame indicator table, named by the
// item's parameter, else its image, else its name; the targets are looked
// up on the first tick in the room. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"

namespace hom {

struct MinigameIndicatorInfo;

class HOMItemProximityIndicator : public HOMItem {
public:
    // The item sound event played on each pulse.
    static constexpr int32_t kPulseEvent = 9;

    using HOMItem::HOMItem;
    ~HOMItemProximityIndicator() override;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    // A line from the point to the nearest target's centre.
    void RenderDebugInfo(const math::Vec2& offset, float viewScale, bool detailed) override;
    // The back picture faded by 1 - alpha, the front one by alpha, both by
    // the pulse.
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override;
    // The front picture.
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "indicatordist"; }

    // The non-null items become the targets; false for an empty list.
    virtual bool SetTargets(const std::vector<HOMItem*>& items);
    virtual void Enable();
    // Freezes on the first picture of the record.
    virtual void Disable();

    ui::UISprite front;
    ui::UISprite back;
    std::vector<HOMItem*> targets;
    float scaleMin = 0.0f;
    float scaleMax = 1.0f;
    const MinigameIndicatorInfo* record = nullptr;
    HOMItem* tracked = nullptr;
    bool enabled = true;
    bool targetsPending = false;
    // Into targets; -1 for none.
    int32_t nearest = -1;
    math::Vec2 reference{0.0f, 0.0f};
    float phase = 0.0f;
    float pulse = 1.0f;

private:
    // Loads the picture with the item's place and size.
    void LoadPicture(ui::UISprite& picture, const std::string& name);
    void ResolveTargets();
    void Subscribe(bool on);
    static void OnItemGone(HOMItem* item, void* self, void* user);
    // The nearest passing target's distance; nearest set, -1 when none
    // lies within MaxDistance.
    float FindNearest();
    void Pulse(float dt, float t);
    void ChoosePictures(float band, int32_t farthest);

    bool subscribed_ = false;
};

} // namespace hom
