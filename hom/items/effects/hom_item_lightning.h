#pragma once
// The item "lightning": bolts fired at random intervals between fixed
// points of the room, in bursts, with a flash layer (another item of the
// room, shown only while a bolt lives), an action list run and a sound
// played with each bolt. The controller reads "effects/<name>.lua":
//
//   Lightning = { Image = "effects/lightning.png", MinInterval = 4, MaxInterval = 9,
//                 MinTrigger = 1, MaxTrigger = 3, FlashLayer = "window_flash",
//                 TriggerEvent = "storm_bolt", TriggerSound = "thunder",
//                 Bolts = { { From = { 0.85, 0.02 }, To = { 0.9, 0.2 } } },
//                 -- and the bolt's shape: Jitter, Recursions, Duration, RepeatC, RayWidth, Color ...
//               }
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/vfx/env/lightning.h"
#include "hom/items/hom_item.h"

namespace hom {

class LightningControl {
public:
    struct Bolt {
        math::Vec2 From;
        math::Vec2 To;
    };

    explicit LightningControl(HOMRoom* room);
    LightningControl(const LightningControl&) = delete;
    LightningControl& operator=(const LightningControl&) = delete;

    // Reads the file (nothing without one) and draws the first interval.
    void Load(const std::string& path);
    void Tick(float dt);
    // The flash item hidden for now (not recorded), and its room told.
    void HideFlash();

    std::unique_ptr<vfx::Lightning> effect;
    HOMRoom* room;
    HOMItem* flash = nullptr;
    std::string FlashLayer;
    std::string TriggerEvent;
    std::string TriggerSound;
    math::Counter interval;
    float MinInterval = 5.0f;
    float MaxInterval = 10.0f;
    int32_t MinTrigger = 1;
    int32_t MaxTrigger = 1;
    int32_t strikesLeft = 0;
    bool flashPending = false;
    std::vector<Bolt> bolts;

private:
    void SetUpFlash();
    void Fire();
    void ShowFlash(bool on);
    static void OnStrikeEnded(const math::Vec2* from, const math::Vec2* to, int32_t flash, void* user);
};

class HOMItemLightning : public HOMItem {
public:
    explicit HOMItemLightning(HOMRoom* room) : HOMItem(room) {}

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    // A new controller for "effects/<name>.lua" (the item's image stays).
    void SetImage(const std::string& name) override;
    // The controller ticks unless the item is paused, shown or not; the
    // moment the item is hidden its flash goes too.
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2&) override { return false; }
    std::string GetKindName() const override { return "lightning"; }
    void* GetKindData() override { return control.get(); }
    bool CountsForRoomBounds() override { return false; }

    std::unique_ptr<LightningControl> control;
    bool wasVisible = false;
};

} // namespace hom
