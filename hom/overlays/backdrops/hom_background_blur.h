#pragma once
// "blur", "darkblur" and their variants: the scene beneath the overlay,
// captured at a reduced size, blurred and drawn back tinted, fading in as
// the overlay opens and out as it closes. Blurs stack: the newest one
// covers the others, copies the picture of the first, and (when the policy
// asks for opaque room blurs) lets the one below show until it has faded
// in. "blurzoom" also zooms into the blurred picture once it is fully in.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "engine/vfx/blur/blur.h"
#include "hom/overlays/backdrops/hom_shadow.h"

namespace hom {

class HOMBackgroundBlur : public HOMShadowBase {
public:
    struct Tint {
        float red, green, blue;
    };

    HOMBackgroundBlur(HOMOverlay* owner, float downscaleFactor, float targetStrength, int32_t passCount, Tint colour);
    ~HOMBackgroundBlur() override;

    void OnStart() override { started = true; }
    void FadeOut() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    bool CoversScreen() const override { return true; }
    bool NeedsSceneBelow() const override;
    bool RendersDuringAnimation() const override { return true; }
    bool IsFadedIn() const override;
    bool IsActive() const override;
    virtual float FadeInSpeed() const { return 2.0f; }
    virtual float FadeOutSpeed() const { return 3.0f; }

    // The live blurs, oldest first.
    static const std::vector<HOMBackgroundBlur*>& Live();
    // Set while a blur draws the scene into its picture.
    static bool capturingScene;

    std::unique_ptr<vfx::VFXBlur> blur;
    Tint tint;
    float downscale;
    float amount = 0.0f;
    float strength;
    int32_t passes;
    bool fadingOut = false;
    bool covered = false;
    bool recapture = false;
    bool started = false;
    bool shareBelow;

protected:
    // The blur just before and just after this one in the live list.
    HOMBackgroundBlur* Below() const;
    HOMBackgroundBlur* Above() const;

private:
    void Capture(bool forced);
};

class HOMBackgroundBlurZoom : public HOMBackgroundBlur {
public:
    static constexpr float kZoomSeconds = 0.25f;

    HOMBackgroundBlurZoom(HOMOverlay* owner, Tint colour);
    void OnStart() override;
    void FadeOut() override;
    void Tick(float dt) override;
    float FadeInSpeed() const override { return 3.0f; }
    float FadeOutSpeed() const override;

    math::Counter zoomCounter;
    bool zoomingIn = true;
    bool reevaluate = false;
    float zoomStart = 1.0f;
    float zoomTarget = 1.15f;
    float zoomReached = 1.0f;
    float inheritedZoom = -1.0f;
};

} // namespace hom
