#pragma once
// The skip button that charges up over time: a bar fills while the charge
// runs, and once it is complete an effect bursts around the button (a
// particle system, the panel's "SkipFX" particle or video widget) and the
// button can be pressed. The remaining charge is kept in the save store's
// string data ("%f|%f": remaining, duration) under the minigame's name, so
// a minigame left and opened again resumes it. Abstract: a game derives its
// skip button from it and registers a key for it. Main thread only.
#include <string>

#include "engine/math/counter.h"
#include "engine/ui/ui_widget.h"
#include "hom/minigames/flexui/hom_minigame_flexui.h"
#include "hom/minigames/ui/minigame_confirm.h"

namespace part2d {
class Part2DSystem;
}
namespace ui {
class UIPart2DWidget;
class UIProgress;
class UIVideoWidget;
}

namespace hom {

class HOMFlexUISkipModule : public HOMFlexUIModule {
public:
    using HOMFlexUIModule::HOMFlexUIModule;

    void Bind(ui::UIWidget* panel) override;
    void Unbind() override;
    void Activate() override;
    void Deactivate() override;
    void Tick(float dt) override { TickCharge(dt); }
    void RenderTop(const math::Vec2& offset, float factor) override;
    void OnSolved() override;
    void OnSkip() override;
    void OnReset() override { resetSeen = true; }
    void SetControlsLocked(bool locked) override;

    virtual void ConfirmSkip();
    // The string-data set that keeps the charge.
    virtual std::string GetSaveKey() = 0;
    // The .p2d file of the effect around the button; empty: none.
    virtual std::string GetEffectFile() = 0;
    virtual float GetChargeTime() = 0;
    virtual std::string GetChargedSound() { return ""; }
    virtual int32_t GetBurstCount() { return 50; }
    virtual bool CanSkip() { return true; }
    // A minigame opened as the next one of a chain keeps the charge left.
    virtual bool KeepsChainedCharge() { return true; }
    virtual void TickCharge(float dt);
    virtual bool RestoreCharge();
    virtual void SaveCharge();
    virtual void CreateEffect();
    virtual void StartEffect();

    void OnSkipClicked(int32_t event, ui::UIWidget* widget);
    // Completes the minigame as a skip button does.
    void Skip();

    ui::UIWidget* skipButton = nullptr;
    ui::UIProgress* chargeBar = nullptr;
    ui::UIPart2DWidget* particleWidget = nullptr;
    ui::UIVideoWidget* videoWidget = nullptr;
    part2d::Part2DSystem* particles = nullptr;
    // Complete once remaining is below 0.
    math::Counter charge;
    bool resetSeen = false;
    bool skipped = false;
    bool charging = true;
    bool finished = false;

private:
    bool ButtonUsable();
    void ShowChargeProgress();
    void StopEffects();
    static void SkipConfirmed(void* self);

    HOMMinigameConfirm confirm_;
};

} // namespace hom
