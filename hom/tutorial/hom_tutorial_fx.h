#pragma once
// The tutorial's highlight: the whole screen dimmed but for a soft round
// hole around what the player should look at. The hole glides and grows
// from target to target, the dimming fades in and out, and an item target
// zooms the room view a little towards it (the owning tutorial's game state
// takes the view offset and zoom). HOMTutorialFXBase is what the tutorial
// drives; HOMTutorialFX draws it with an alpha grid. A game derives from
// HOMTutorialFX and overrides the tunables. Positions are screen fractions.
#include <cstdint>
#include <memory>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace ui {
class UIWidget;
}

namespace vfx {
class VFXAlphaGrid;
struct AlphaShape;
} // namespace vfx

namespace hom {

class HOMItem;
class HOMTutorial;

class HOMTutorialFXBase {
public:
    virtual ~HOMTutorialFXBase() = default;
    virtual void Init() = 0;
    virtual void Stop() = 0;
    virtual void Update(float dt) = 0;
    virtual void Render(const math::Vec2& offset, float alpha) = 0;
    virtual bool IsActive() const = 0;
    // True keeps the effect's clock running while overlays animate.
    virtual bool RunsWhileOverlaysAnimate() { return false; }
    virtual bool PausesGame() { return false; }
    virtual void Start(const math::Vec2& centre, float radius, bool zoom) = 0;
    virtual void FadeOut() = 0;
    // The hole's radius for a target of that size.
    virtual float GetRadius(const math::Vec2& size) { return (size.x + size.y) / 2.0f; }
    // The room view the effect's zoom settles on: a room point p is seen at
    // (p - offset) * zoom. The plain view for an effect that does not zoom.
    virtual void GetSettledView(math::Vec2& offset, float& zoom) const
    {
        offset = math::Vec2(0.0f, 0.0f);
        zoom = 1.0f;
    }
};

class HOMTutorialFX : public HOMTutorialFXBase {
public:
    explicit HOMTutorialFX(HOMTutorial* tutorial);
    // Gives the game state its plain view back.
    ~HOMTutorialFX() override;
    HOMTutorialFX(const HOMTutorialFX&) = delete;
    HOMTutorialFX& operator=(const HOMTutorialFX&) = delete;

    void Init() override;
    void Stop() override;
    void Update(float dt) override;
    void Render(const math::Vec2& offset, float alpha) override;
    bool IsActive() const override { return alpha > 0.0f; }
    void Start(const math::Vec2& centre, float radius, bool zoom) override;
    void FadeOut() override;
    float GetRadius(const math::Vec2& size) override { return RadiusScale() * (size.x + size.y) / 2.0f; }
    void GetSettledView(math::Vec2& offset, float& scale) const override
    {
        offset = offsetTo;
        scale = zoomTo;
    }

    // The hole on the item's middle, with a zoom towards it.
    void HighlightItem(const HOMItem* item);
    // The hole on the widget's middle; widgets never zoom.
    void HighlightWidget(const ui::UIWidget* widget);

    // --- Tunables ------------------------------------------------------------
    virtual int32_t GridColumns() { return 40; }
    virtual int32_t GridRows() { return 40; }
    virtual float FadeTime() { return 2.0f; }
    // How much faster the clock runs while fading out.
    virtual float FadeOutSpeed() { return 2.0f; }
    virtual float MaxAlpha() { return 0.8f; }
    virtual float HoleSoftness() { return 0.5f; }
    virtual float RadiusScale() { return 1.1f; }
    virtual float MoveSpeed() { return 1.0f; }
    virtual float RadiusSpeed() { return 1.0f; }
    virtual float ZoomFactor() { return 1.1f; }
    virtual float ZoomTime() { return 1.0f; }

    // --- What it shows now ----------------------------------------------------
    const vfx::VFXAlphaGrid* GetGrid() const { return grid.get(); }
    math::Vec2 GetCentre() const { return centre; }
    float GetCurrentRadius() const { return radius; }
    float GetAlpha() const { return alpha; }
    float GetZoom() const { return zoom; }
    math::Vec2 GetViewOffset() const { return viewOffset; }
    bool IsFadingOut() const { return fadingOut; }

protected:
    HOMTutorial* tutorial;
    std::unique_ptr<vfx::VFXAlphaGrid> grid;
    vfx::AlphaShape* hole = nullptr; // owned by the grid
    math::Counter fadeTimer;
    math::Counter zoomTimer;
    math::Vec2 centre{0.0f, 0.0f};
    math::Vec2 targetCentre{0.0f, 0.0f};
    math::Vec2 viewOffset{0.0f, 0.0f};
    math::Vec2 offsetFrom{0.0f, 0.0f};
    math::Vec2 offsetTo{0.0f, 0.0f};
    float radius = 0.25f;
    float targetRadius = 0.25f;
    float zoom = 1.0f;
    float zoomFrom = 1.0f;
    float zoomTo = 1.0f;
    float alpha = 0.0f;
    bool fadingOut = false;

private:
    // The game state's view offset and zoom.
    void ApplyView(const math::Vec2& offset, float scale);
};

} // namespace hom
